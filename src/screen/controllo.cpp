// The program's operations on one control, and finding a window's controls by name.
#include "schermo.h"

#include "testo.h"

#include <algorithm>
#include <stdexcept>

namespace tarsola {

// ---- Finestra ----

Controllo* Finestra::trova(std::string_view nome) const {
    for (const auto& c : controlli_)
        if (c->nome == nome) return c.get();
    return nullptr;
}

// For names that must exist: where trova gives null, this throws, so the reference returned is
// valid.
Controllo& Finestra::operator[](std::string_view nomeControllo) const {
    if (Controllo* c = trova(nomeControllo)) return *c;
    throw std::logic_error("no control " + std::string(nomeControllo) + " in " + nome());
}

// ---- Controllo: the program's operations ----

void Controllo::impostaTesto(std::u16string testo) {
    if (tipo != Tipo::Casella) {
        impostaCaption(std::move(testo));
        return;
    }
    if (testo == testo_) return;  // the same text raises nothing
    // Counts the leading units both texts share, while the old text is still there to compare:
    // "abcd" becoming "abXd" records 2.
    segnaModifica(static_cast<std::size_t>(
        std::mismatch(testo.begin(), testo.end(), testo_.begin(), testo_.end()).first - testo.begin()));
    testo_ = std::move(testo);
    // A new text sends the caret to the start. Text and caret are both in their final state before
    // the first notice goes out, and the change handler runs last.
    const bool caretMosso = caret_ != 0;
    caret_ = 0;
    schermo_.cambiato(*this, Proprieta::Testo);
    if (caretMosso) schermo_.cambiato(*this, Proprieta::Caret);
    schermo_.solleva(alCambio);  // nested, runs to its end before we return
}

void Controllo::impostaCaption(std::u16string testo) {
    if (testo == testo_) return;
    // Nothing is compared here, so no unit counts as kept. Unlike a text box, a caption raises no
    // change event.
    segnaModifica(0);
    testo_ = std::move(testo);
    schermo_.cambiato(*this, Proprieta::Testo);
}

void Controllo::impostaVisibile(bool v) {
    if (v == visibile_) return;
    visibile_ = v;
    schermo_.cambiato(*this, Proprieta::Visibile);
    // Hiding a control, or a container around it, can take away the focused control's right to the
    // focus, so this check must follow the new state.
    schermo_.verificaFocus();
}

void Controllo::impostaAbilitato(bool a) {
    if (a == abilitato_) return;
    abilitato_ = a;
    schermo_.cambiato(*this, Proprieta::Abilitato);
    schermo_.verificaFocus();
}

void Controllo::prendiFocus() {
    if (!schermo_.puoPrendereFocus(*this)) {
        schermo_.nota("focus request to " + schermo_.nomeCompleto(*this) +
                      " ignored: " + (schermo_.suSchermo(*this) ? "it is disabled" : "it is not on screen"));
        return;
    }
    // The focus is set inside the control's own window first, so the window already has it when it
    // becomes the active one.
    schermo_.impostaFocus(finestra_, this);
    if (schermo_.attiva() != &finestra_) schermo_.attiva(finestra_);
}

void Controllo::impostaCaret(int posizione) {
    // The text's size is itself a valid position, after the last unit. Whole characters are not
    // checked here; callers that need them align the position first.
    const int nuova = std::clamp(posizione, 0, static_cast<int>(testo_.size()));
    if (nuova == caret_) return;
    caret_ = nuova;
    schermo_.cambiato(*this, Proprieta::Caret);
}

void Controllo::aggiorna() {
    if (tipo != Tipo::Figura || (disegno_.empty() && riquadri_.empty())) return;
    disegno_.clear();
    riquadri_.clear();
    schermo_.cambiato(*this, Proprieta::Disegno);
}

void Controllo::impostaScala(double sinistra, double alto, double larghezza, double altezza) {
    scala_ = {sinistra, alto, larghezza, altezza};
    schermo_.cambiato(*this, Proprieta::Scala);
}

void Controllo::disegnaRiquadro(double x1, double y1, double x2, double y2, Colore colore) {
    const Riquadro r{x1, y1, x2, y2, colore};
    if (!disegno_.empty() && disegno_.back() == r) return;  // drawn again on top of itself
    // Drawing A, B, then A again leaves disegno_ as B, A and riquadri_ as A, B: the first keeps
    // the painting order, the second the order of first appearance. Boxes are equal only if
    // corners and colour all match.
    std::erase(disegno_, r);
    disegno_.push_back(r);
    if (std::find(riquadri_.begin(), riquadri_.end(), r) == riquadri_.end()) riquadri_.push_back(r);
    schermo_.cambiato(*this, Proprieta::Disegno);
}

void Controllo::impostaIntervallo(int millisecondi) {
    if (millisecondi == intervallo_) return;
    intervallo_ = millisecondi;
    schermo_.cambiato(*this, Proprieta::Intervallo);
}

void Controllo::impostaNomeAccessibile(std::u16string nuovo) {
    if (nuovo == nomeAccessibile_) return;
    nomeAccessibile_ = std::move(nuovo);
    schermo_.cambiato(*this, Proprieta::NomeAccessibile);
}

}  // namespace tarsola
