#include "schermo.h"

#include "testo.h"

#include <algorithm>

namespace tarsola {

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
    comunicaTesti();  // the screen behind the box is up to date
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
    if (!osservatore_) return;
    // A text or caption may change many times within one event (a wrong copy, then its
    // correction; the clock over the ticks that a message box held back): the view hears
    // of it once, when the event is over.
    if (p == Proprieta::Testo && (profondita_ > 0 || inModifica_)) {
        if (std::find(testiInSospeso_.begin(), testiInSospeso_.end(), &c) == testiInSospeso_.end())
            testiInSospeso_.push_back(&c);
        return;
    }
    osservatore_->controlloCambiato(c, p);
}

void Schermo::comunicaTesti() const {
    std::vector<const Controllo*> testi;
    testi.swap(testiInSospeso_);
    if (osservatore_)
        for (const Controllo* c : testi) osservatore_->controlloCambiato(*c, Proprieta::Testo);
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
        case Tipo::Figura: return c.abilitato_ && suSchermo(c);
        default: return false;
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

bool Schermo::rifiuta(const std::string& cosa) const {
    if (profondita_ == 0) return false;
    nota(cosa + " ignored: a handler is still running");
    return true;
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
    if (profondita_ == 0) comunicaTesti();
    // Ticks that fell while a handler ran (a message box was open) run now, in order, each
    // its own handling; the view hears of what they changed once they have all run.
    if (profondita_ > 0 || tickInAttesa_.empty()) return;
    while (!tickInAttesa_.empty()) {
        Controllo* t = tickInAttesa_.front();
        tickInAttesa_.pop_front();
        if (t->intervallo_ > 0 && t->alTick) {
            Livello livello(profondita_);
            t->alTick();
        }
    }
    comunicaTesti();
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
    finestraCambiata(f);
    // An unloaded window shows its layout's starting values when it comes back; every
    // property put back is told, so a view shows the window as the model holds it.
    for (const VoceLayout& v : f.layout().controlli) {
        Controllo& c = f[v.nome];
        auto ripristina = [&](auto& campo, auto valore, Proprieta p) {
            if (campo == valore) return;
            campo = valore;
            cambiato(c, p);
        };
        if (const std::u16string iniziale = v.testo ? v.testo : u""; c.testo_ != iniziale) c.segnaModifica(0);
        ripristina(c.testo_, std::u16string(v.testo ? v.testo : u""), Proprieta::Testo);
        ripristina(c.caret_, 0, Proprieta::Caret);
        ripristina(c.visibile_, v.visibile, Proprieta::Visibile);
        ripristina(c.abilitato_, v.abilitato, Proprieta::Abilitato);
        ripristina(c.selezionato_, false, Proprieta::Selezione);
        ripristina(c.nomeAccessibile_, std::u16string(), Proprieta::NomeAccessibile);
        if (!c.disegno_.empty() || !c.riquadri_.empty()) {
            c.disegno_.clear();
            c.riquadri_.clear();
            cambiato(c, Proprieta::Disegno);
        }
    }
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

}  // namespace tarsola
