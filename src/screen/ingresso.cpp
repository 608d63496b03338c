// User input: each operation is one event, and its handlers run to their end.
#include "schermo.h"

#include "testo.h"

#include <algorithm>

namespace tarsola {

void Schermo::clickFinestra(Finestra& f) {
    if (rifiuta("click on " + f.nome())) return;
    if (!f.mostrata) {
        nota("click on " + f.nome() + " ignored: the window is not shown");
        return;
    }
    attiva(f);
}

// The checks go from the window inwards: the window is activated before the control is looked at,
// so a click on a disabled or hidden control of a shown window still brings that window forward.
void Schermo::click(Controllo& c, Puntatore puntatore) {
    if (rifiuta("click on " + nomeCompleto(c))) return;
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
        // A disabled text box that has a click handler still raises it, but takes neither focus
        // nor caret.
        if (c.tipo == Tipo::Casella && c.alClick) return solleva(c.alClick);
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
            // The options sharing this one's container are cleared first, so two are not selected
            // at once when the view hears of the change. Clicking the option already selected
            // changes no selection but still raises its click.
            for (const auto& altro : f.controlli_) {
                if (altro->tipo == Tipo::Opzione && altro->contenitore == c.contenitore && altro.get() != &c &&
                    altro->selezionato_) {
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
            if (puntatore == Puntatore::Mouse) impostaFocus(f, &c);
            break;
        case Tipo::Casella:
            impostaFocus(f, &c);
            // The caret goes to the end before the click handler runs; for a mouse click the view
            // then calls caretUtente with the place clicked, if the box still has the focus.
            c.impostaCaret(static_cast<int>(c.testo_.size()));
            solleva(c.alClick);
            break;
        case Tipo::Etichetta:
        case Tipo::Menu: solleva(c.alClick); break;
        default: break;
    }
}

// A button's handler runs directly, the focus being there already; an option goes through click so
// that its neighbours are cleared too.
void Schermo::premiPulsante(Controllo& c) {
    if (c.tipo == Tipo::Pulsante) {
        solleva(c.alClick);
    } else if (c.tipo == Tipo::Opzione) {
        click(c);
    }
}

// Typing, deleting and pasting all end here: quanti UTF-16 units from da give way to nuovo. The
// range must start within the text. When nothing is removed or added, the caret is set and no
// change is raised.
void Schermo::modificaUtente(Controllo& c, std::size_t da, std::size_t quanti, std::u16string_view nuovo, int caret) {
    // The box's text is changed in place: a key in a box that holds a megabyte copies nothing.
    if (quanti == 0 && nuovo.empty()) {
        c.impostaCaret(caret);
        return;
    }
    c.testo_.replace(da, quanti, nuovo);
    c.segnaModifica(da);
    c.caret_ = std::clamp(caret, 0, static_cast<int>(c.testo_.size()));
    // The view hears of the text once the change handling is over: a pasted megabyte that
    // the handling cuts back never reaches the widget.
    inModifica_ = true;
    cambiato(c, Proprieta::Testo);
    cambiato(c, Proprieta::Caret);
    solleva(c.alCambio);
    inModifica_ = false;
    comunicaTesti();
}

// One insertion is one change, however long the text. With the caret at 3, inserting two units
// leaves it at 5.
void Schermo::inserisci(Controllo& c, std::u16string_view testo) {
    const int caret = allineaCaret(c.testo_, c.caret_);
    modificaUtente(c, static_cast<std::size_t>(caret), 0, testo, caret + static_cast<int>(testo.size()));
}

void Schermo::carattere(char32_t codice) {
    if (rifiuta("a key")) return;
    if (codice == U'\t') return tasto(Tasto::Tab);
    if (codice == U'\n' || codice == U'\r') return tasto(Tasto::Enter);
    if (codice == 8) return tasto(Tasto::Backspace);
    if (codice == 27) return tasto(Tasto::Escape);
    // What remains here are control codes without a key of their own, lone surrogates and values
    // past Unicode's end; they are dropped before any handler sees them.
    if (codice < 0x20 || codice == 0x7F || codice > 0x10FFFF || (codice >= 0xD800 && codice <= 0xDFFF)) return;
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
    // The handler runs before the character goes in, and inserisci reads the caret afresh, so a
    // caret it moves decides where the character lands. The box was chosen beforehand and stays
    // the target even if the focus moves. Codes from 0x8000 up arrive negative, and a surrogate
    // pair sends its first half: U+1F600 gives 0xD83D, that is -10179.
    if (c->alTasto) esegui([&] { c->alTasto(codiceTasto); });
    inserisci(*c, unita);
}

void Schermo::tasto(Tasto t) {
    if (rifiuta("a key")) return;
    // Tab comes before the focus check, so it can give the focus to a control when none has it.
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
            // Text and caret are read again because the key handler just run may have changed
            // both; the values taken at the top could point past the end.
            const int p = allineaCaret(c->testo_, c->caret_);
            const int n = unitaPrima(c->testo_, p);
            modificaUtente(*c, static_cast<std::size_t>(p - n), static_cast<std::size_t>(n), {}, p - n);
            break;
        }
        case Tasto::Delete: {
            const int n = unitaDopo(s, caret);
            modificaUtente(*c, static_cast<std::size_t>(caret), static_cast<std::size_t>(n), {}, caret);
            break;
        }
        case Tasto::Enter:
            // The handler hears Enter in a one-line box too, though no line break goes in there.
            premi(13);
            if (c->multiLinea) inserisci(*c, u"\r\n");
            break;
        case Tasto::Escape: premi(27); break;
        case Tasto::Left: c->impostaCaret(caret - unitaPrima(s, caret)); break;
        case Tasto::Right: c->impostaCaret(caret + unitaDopo(s, caret)); break;
        case Tasto::Home: c->impostaCaret(c->multiLinea ? inizioRiga(s, caret) : 0); break;
        case Tasto::End: c->impostaCaret(c->multiLinea ? fineRiga(s, caret) : static_cast<int>(s.size())); break;
        default: break;
    }
}

void Schermo::incolla(const std::u16string& testo) {
    if (rifiuta("a paste")) return;
    Controllo* c = focus();
    if (!c || c->tipo != Tipo::Casella) return;
    // A multi-line box takes every line break as CR LF; a one-line box takes the first line.
    std::u16string pulito;
    // In a multi-line box "a\nb\r\nc" gets two breaks, the CR LF pair counting once; a one-line
    // box gets "a".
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
    if (!pulito.empty()) inserisci(*c, pulito);
}

// Replaces the sostituiti units before the caret by backspacing and typing what differs, so key
// and change handlers run as for real keys. Recomposing "cafe" as "café" keeps "caf", sends one
// Backspace and types "é".
void Schermo::ricomponi(int sostituiti, std::u16string_view testo) {
    Controllo* c = focus();
    std::size_t tenuti = 0, ritirati = 0;
    if (c && c->tipo == Tipo::Casella && sostituiti > 0) {
        const int caret = allineaCaret(c->testo_, c->caret_);
        const int inizio = allineaCaret(c->testo_, std::max(0, caret - sostituiti));
        const std::u16string_view vecchio = std::u16string_view(c->testo_).substr(
            static_cast<std::size_t>(inizio), static_cast<std::size_t>(caret - inizio));
        // The letters kept, whole characters only.
        while (tenuti < vecchio.size() && tenuti < testo.size() && vecchio[tenuti] == testo[tenuti]) ++tenuti;
        // The match may stop between the halves of a surrogate pair, as with D83D DE00 against
        // D83D DE01; one unit is given back so the whole character is replaced.
        if (allineaCaret(vecchio, static_cast<int>(tenuti)) != static_cast<int>(tenuti)) --tenuti;
        // Counts characters, not units, since each Backspace removes a whole character.
        for (std::size_t i = tenuti; i < vecchio.size();
             i += static_cast<std::size_t>(unitaDopo(vecchio, static_cast<int>(i))))
            ++ritirati;
    }
    for (std::size_t n = 0; n < ritirati; ++n) tasto(Tasto::Backspace);
    for (const char32_t codice : codici(testo.substr(tenuti))) carattere(codice);
}

void Schermo::caretUtente(int posizione) {
    if (rifiuta("a caret move")) return;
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
    // A stable sort keeps controls with equal tab numbers in the window's own order.
    std::stable_sort(ordine.begin(), ordine.end(),
                     [](const Controllo* a, const Controllo* b) { return a->tab < b->tab; });
    Controllo* attuale = attiva_->focus;
    Controllo* prossimo = avanti ? ordine.front() : ordine.back();
    if (attuale) {
        const auto it = std::find(ordine.begin(), ordine.end(), attuale);
        if (it != ordine.end()) {
            const auto i = static_cast<std::size_t>(it - ordine.begin());
            // Both directions wrap round: with three controls, going back from index 0 gives (0 +
            // 3 - 1) % 3 = 2. A focused control outside the list leads to the first or the last.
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

// False tells the caller that gestore was refused and has not run.
bool Schermo::eventoEsterno(const std::function<void()>& gestore) {
    if (rifiuta("an outside event")) return false;
    esegui(gestore);
    return true;
}

void Schermo::chiudi(Finestra& f) {
    if (rifiuta("close " + f.nome())) return;
    if (!f.mostrata) {
        nota("close " + f.nome() + " ignored: the window is not shown");
        return;
    }
    // Closing the main window (the first one created) ends the program, whatever else is open.
    if (&f == finestre_.front().get()) {
        // The close handler runs before terminato_ is set, and the observer is told last.
        solleva(f.alChiusura);
        terminato_ = true;
        if (osservatore_) osservatore_->terminato();
        return;
    }
    scarica(f);
}

}  // namespace tarsola
