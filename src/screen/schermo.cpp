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
    testo_ = std::move(testo);
    const bool caretMosso = caret_ != 0;
    caret_ = 0;
    schermo_.cambiato(*this, Proprieta::Testo);
    if (caretMosso) schermo_.cambiato(*this, Proprieta::Caret);
    schermo_.solleva(alCambio);  // nested, runs to its end before we return
}

void Controllo::impostaCaption(std::u16string testo) {
    if (testo == testo_) return;
    testo_ = std::move(testo);
    schermo_.cambiato(*this, Proprieta::Testo);
}

void Controllo::impostaVisibile(bool v) {
    if (v == visibile_) return;
    visibile_ = v;
    schermo_.cambiato(*this, Proprieta::Visibile);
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
        schermo_.nota("focus request to " + schermo_.nomeCompleto(*this) + " ignored: " +
                      (schermo_.suSchermo(*this) ? "it is disabled" : "it is not on screen"));
        return;
    }
    schermo_.impostaFocus(finestra_, this);
    if (schermo_.attiva() != &finestra_) schermo_.attiva(finestra_);
}

void Controllo::impostaCaret(int posizione) {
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

// ---- Schermo ----

Schermo::Schermo(int larghezzaSchermo, int altezzaSchermo)
    : larghezzaSchermo_(larghezzaSchermo), altezzaSchermo_(altezzaSchermo) {}

Finestra& Schermo::crea(const LayoutFinestra& layout) {
    auto f = std::make_unique<Finestra>(layout);
    for (const VoceLayout& v : layout.controlli) {
        auto c = std::make_unique<Controllo>(*this, *f);
        c->nome = v.nome;
        c->tipo = v.tipo;
        c->left = v.left;
        c->top = v.top;
        c->width = v.width;
        c->height = v.height;
        c->tab = v.tab;
        c->carattere = v.carattere;
        c->sfondo = v.sfondo;
        c->primoPiano = v.primoPiano;
        c->multiLinea = v.multiLinea;
        c->centrato = v.centrato;
        c->eventiGestiti = v.eventi;
        c->testo_ = v.testo ? v.testo : u"";
        c->visibile_ = v.visibile;
        c->abilitato_ = v.abilitato;
        f->controlli_.push_back(std::move(c));
    }
    for (const VoceLayout& v : layout.controlli)
        if (v.contenitore) (*f)[v.nome].contenitore = &(*f)[v.contenitore];
    for (const VoceMenu& m : layout.menu) {
        auto c = std::make_unique<Controllo>(*this, *f);
        c->nome = m.nome;
        c->tipo = Tipo::Menu;
        c->testo_ = m.caption;
        c->eventiGestiti = m.eventi;
        f->controlli_.push_back(std::move(c));
    }
    finestre_.push_back(std::move(f));
    return *finestre_.back();
}

std::string Schermo::nomeCompleto(const Controllo& c) const {
    return &c.finestra() == finestre_.front().get() ? c.nome : c.finestra().nome() + "." + c.nome;
}

void Schermo::nota(const std::string& testo) const {
    if (note_) note_(testo);
}

void Schermo::mostraMessaggio(const std::u16string& testo) {
    if (dialoghi_) dialoghi_->messaggio(testo);
}

void Schermo::impostaGeometria(Finestra& f, int left, int top, int width, int height) {
    if (f.left == left && f.top == top && f.width == width && f.height == height) return;
    f.left = left;
    f.top = top;
    f.width = width;
    f.height = height;
    finestraCambiata(f);
}

void Schermo::cambiato(const Controllo& c, Proprieta p) const {
    if (osservatore_) osservatore_->controlloCambiato(c, p);
}

void Schermo::finestraCambiata(const Finestra& f) const {
    if (osservatore_) osservatore_->finestraCambiata(f);
}

void Schermo::focusCambiato() const {
    if (osservatore_) osservatore_->focusCambiato();
}

bool Schermo::suSchermo(const Controllo& c) const {
    if (c.tipo == Tipo::Timer) return false;
    if (!c.finestra().mostrata) return false;
    if (c.tipo == Tipo::Menu) return true;
    for (const Controllo* k = &c; k; k = k->contenitore)
        if (!k->visibile_) return false;
    return true;
}

bool Schermo::puoPrendereFocus(const Controllo& c) const {
    switch (c.tipo) {
        case Tipo::Pulsante:
        case Tipo::Casella:
        case Tipo::Opzione:
        case Tipo::Figura:
            return c.abilitato_ && suSchermo(c);
        default:
            return false;
    }
}

void Schermo::impostaFocus(Finestra& f, Controllo* c) {
    if (f.focus == c) return;
    f.focus = c;
    focusCambiato();
}

// A control that left the screen or was disabled loses the focus; nothing takes it
// until the program, a click or Tab gives it again.
void Schermo::verificaFocus() {
    for (auto& f : finestre_)
        if (f->focus && !puoPrendereFocus(*f->focus)) impostaFocus(*f, nullptr);
}

void Schermo::focusIniziale(Finestra& f) {
    Controllo* migliore = nullptr;
    for (const auto& c : f.controlli_)
        if (c->tab >= 0 && puoPrendereFocus(*c) && (!migliore || c->tab < migliore->tab)) migliore = c.get();
    impostaFocus(f, migliore);
}

void Schermo::esegui(const std::function<void()>& gestore) {
    struct Livello {
        int& p;
        explicit Livello(int& q) : p(q) { ++p; }
        ~Livello() { --p; }
    };
    {
        Livello livello(profondita_);
        gestore();
    }
    // Ticks that fell while a handler ran (a message box was open) run now, in order.
    while (profondita_ == 0 && !tickInAttesa_.empty()) {
        Controllo* t = tickInAttesa_.front();
        tickInAttesa_.erase(tickInAttesa_.begin());
        if (t->intervallo_ > 0 && t->alTick) {
            Livello livello(profondita_);
            t->alTick();
        }
    }
}

void Schermo::carica(Finestra& f) {
    if (f.caricata) return;
    f.caricata = true;
    finestraCambiata(f);
    solleva(f.alCaricamento);
}

void Schermo::mostra(Finestra& f) {
    if (!f.caricata) carica(f);
    if (!f.mostrata) {
        f.mostrata = true;
        finestraCambiata(f);
        if (!f.focus) focusIniziale(f);
    }
    attiva(f);
}

void Schermo::scarica(Finestra& f) {
    if (!f.caricata) return;
    f.caricata = false;
    f.mostrata = false;
    f.focus = nullptr;
    // An unloaded window shows its layout's starting values when it comes back.
    for (const VoceLayout& v : f.layout().controlli) {
        Controllo& c = f[v.nome];
        c.testo_ = v.testo ? v.testo : u"";
        c.caret_ = 0;
        c.visibile_ = v.visibile;
        c.abilitato_ = v.abilitato;
        cambiato(c, Proprieta::Testo);
    }
    finestraCambiata(f);
    if (attiva_ == &f) {
        attiva_ = nullptr;
        for (auto& altra : finestre_)
            if (altra->mostrata) attiva_ = altra.get();
        focusCambiato();
    }
}

void Schermo::attiva(Finestra& f) {
    if (!f.mostrata) return;
    if (f.focus && !puoPrendereFocus(*f.focus)) f.focus = nullptr;
    attiva_ = &f;
    focusCambiato();
}

// ---- User input ----

void Schermo::clickFinestra(Finestra& f) {
    if (!f.mostrata) {
        nota("click on " + f.nome() + " ignored: the window is not shown");
        return;
    }
    attiva(f);
}

void Schermo::click(Controllo& c) {
    if (profondita_ > 0) {
        nota("click on " + nomeCompleto(c) + " ignored: a handler is still running");
        return;
    }
    Finestra& f = c.finestra();
    if (!f.mostrata) {
        nota("click on " + nomeCompleto(c) + " ignored: its window is not shown");
        return;
    }
    if (attiva_ != &f) attiva(f);
    if (c.tipo == Tipo::Timer) {
        nota("click on " + nomeCompleto(c) + " ignored: a timer takes no click");
        return;
    }
    if (!suSchermo(c)) {
        nota("click on " + nomeCompleto(c) + " ignored: it is not on screen");
        return;
    }
    if (!c.abilitato_) {
        nota("click on " + nomeCompleto(c) + " ignored: it is disabled");
        return;
    }
    switch (c.tipo) {
        case Tipo::Pulsante:
            impostaFocus(f, &c);
            solleva(c.alClick);
            break;
        case Tipo::Opzione:
            impostaFocus(f, &c);
            for (const auto& altro : f.controlli_) {
                if (altro->tipo == Tipo::Opzione && altro->contenitore == c.contenitore &&
                    altro.get() != &c && altro->selezionato_) {
                    altro->selezionato_ = false;
                    cambiato(*altro, Proprieta::Selezione);
                }
            }
            if (!c.selezionato_) {
                c.selezionato_ = true;
                cambiato(c, Proprieta::Selezione);
            }
            solleva(c.alClick);
            break;
        case Tipo::Figura:
            impostaFocus(f, &c);
            break;
        case Tipo::Casella:
            impostaFocus(f, &c);
            c.impostaCaret(static_cast<int>(c.testo_.size()));
            break;
        case Tipo::Etichetta:
        case Tipo::Menu:
            solleva(c.alClick);
            break;
        default:
            break;
    }
}

void Schermo::premiPulsante(Controllo& c) {
    if (c.tipo == Tipo::Pulsante) {
        solleva(c.alClick);
    } else if (c.tipo == Tipo::Opzione) {
        click(c);
    }
}

void Schermo::modificaUtente(Controllo& c, std::u16string testo, int caret) {
    if (testo == c.testo_) {
        c.impostaCaret(caret);
        return;
    }
    c.testo_ = std::move(testo);
    c.caret_ = std::clamp(caret, 0, static_cast<int>(c.testo_.size()));
    cambiato(c, Proprieta::Testo);
    cambiato(c, Proprieta::Caret);
    solleva(c.alCambio);
}

void Schermo::inserisci(Controllo& c, std::u16string testo) {
    const int caret = allineaCaret(c.testo_, c.caret_);
    std::u16string nuovo = c.testo_;
    nuovo.insert(static_cast<std::size_t>(caret), testo);
    modificaUtente(c, std::move(nuovo), caret + static_cast<int>(testo.size()));
}

void Schermo::carattere(char32_t codice) {
    if (profondita_ > 0) return;
    if (codice == U'\t') return tasto(Tasto::Tab);
    if (codice == U'\n' || codice == U'\r') return tasto(Tasto::Enter);
    if (codice == 8) return tasto(Tasto::Backspace);
    if (codice == 27) return tasto(Tasto::Escape);
    if (codice < 0x20 || codice == 0x7F || codice > 0x10FFFF || (codice >= 0xD800 && codice <= 0xDFFF))
        return;
    Controllo* c = focus();
    if (!c) return;  // no control has the focus: the key goes nowhere
    if (c->tipo == Tipo::Pulsante || c->tipo == Tipo::Opzione) {
        if (codice == U' ') premiPulsante(*c);
        return;
    }
    if (c->tipo != Tipo::Casella) return;
    std::u16string unita;
    aggiungiCodice(unita, codice);
    // The key code is the character's UTF-16 code, as a 16-bit integer.
    const auto codiceTasto = static_cast<std::int16_t>(unita.front());
    if (c->alTasto) esegui([&] { c->alTasto(codiceTasto); });
    inserisci(*c, unita);
}

void Schermo::tasto(Tasto t) {
    if (profondita_ > 0) return;
    if (t == Tasto::Tab || t == Tasto::TabIndietro) return spostaTab(t == Tasto::Tab);
    if (t == Tasto::Space) return carattere(U' ');
    Controllo* c = focus();
    if (!c) return;
    if (c->tipo == Tipo::Pulsante) {
        if (t == Tasto::Enter) premiPulsante(*c);
        return;
    }
    if (c->tipo != Tipo::Casella) return;
    const std::u16string& s = c->testo_;
    const int caret = allineaCaret(s, c->caret_);
    auto premi = [&](std::int16_t codice) {
        if (c->alTasto) esegui([&] { c->alTasto(codice); });
    };
    switch (t) {
        case Tasto::Backspace: {
            premi(8);
            const int p = allineaCaret(c->testo_, c->caret_);
            const int n = unitaPrima(c->testo_, p);
            std::u16string nuovo = c->testo_;
            nuovo.erase(static_cast<std::size_t>(p - n), static_cast<std::size_t>(n));
            modificaUtente(*c, std::move(nuovo), p - n);
            break;
        }
        case Tasto::Delete: {
            const int n = unitaDopo(s, caret);
            std::u16string nuovo = s;
            nuovo.erase(static_cast<std::size_t>(caret), static_cast<std::size_t>(n));
            modificaUtente(*c, std::move(nuovo), caret);
            break;
        }
        case Tasto::Enter:
            premi(13);
            if (c->multiLinea) inserisci(*c, u"\r\n");
            break;
        case Tasto::Escape:
            premi(27);
            break;
        case Tasto::Left:
            c->impostaCaret(caret - unitaPrima(s, caret));
            break;
        case Tasto::Right:
            c->impostaCaret(caret + unitaDopo(s, caret));
            break;
        case Tasto::Home:
            c->impostaCaret(c->multiLinea ? inizioRiga(s, caret) : 0);
            break;
        case Tasto::End:
            c->impostaCaret(c->multiLinea ? fineRiga(s, caret) : static_cast<int>(s.size()));
            break;
        default:
            break;
    }
}

void Schermo::incolla(const std::u16string& testo) {
    if (profondita_ > 0) return;
    Controllo* c = focus();
    if (!c || c->tipo != Tipo::Casella) return;
    // A multi-line box takes every line break as CR LF; a one-line box takes the first line.
    std::u16string pulito;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        const char16_t ch = testo[i];
        if (ch == u'\r' || ch == u'\n') {
            if (!c->multiLinea) break;
            pulito += u"\r\n";
            if (ch == u'\r' && i + 1 < testo.size() && testo[i + 1] == u'\n') ++i;
        } else if (ch >= 0x20 || ch == u'\t') {
            if (ch != 0x7F) pulito.push_back(ch);
        }
    }
    if (!pulito.empty()) inserisci(*c, std::move(pulito));
}

void Schermo::caretUtente(int posizione) {
    if (profondita_ > 0) return;
    Controllo* c = focus();
    if (!c || c->tipo != Tipo::Casella) return;
    c->impostaCaret(allineaCaret(c->testo_, posizione));
}

void Schermo::spostaTab(bool avanti) {
    if (!attiva_) return;
    std::vector<Controllo*> ordine;
    for (const auto& c : attiva_->controlli_)
        if (c->tab >= 0 && puoPrendereFocus(*c)) ordine.push_back(c.get());
    if (ordine.empty()) return;
    std::stable_sort(ordine.begin(), ordine.end(),
                     [](const Controllo* a, const Controllo* b) { return a->tab < b->tab; });
    Controllo* attuale = attiva_->focus;
    Controllo* prossimo = avanti ? ordine.front() : ordine.back();
    if (attuale) {
        const auto it = std::find(ordine.begin(), ordine.end(), attuale);
        if (it != ordine.end()) {
            const auto i = static_cast<std::size_t>(it - ordine.begin());
            prossimo = avanti ? ordine[(i + 1) % ordine.size()] : ordine[(i + ordine.size() - 1) % ordine.size()];
        }
    }
    impostaFocus(*attiva_, prossimo);
}

void Schermo::tick(Controllo& timer) {
    if (timer.intervallo_ <= 0 || !timer.alTick) return;
    if (profondita_ > 0) {
        tickInAttesa_.push_back(&timer);  // runs as soon as the running handler ends
        return;
    }
    esegui(timer.alTick);
}

void Schermo::chiudi(Finestra& f) {
    if (!f.mostrata) {
        nota("close " + f.nome() + " ignored: the window is not shown");
        return;
    }
    // Closing the main window (the first one created) ends the program, whatever else is open.
    if (&f == finestre_.front().get()) {
        terminato_ = true;
        if (osservatore_) osservatore_->terminato();
        return;
    }
    scarica(f);
}

}  // namespace tarsola
