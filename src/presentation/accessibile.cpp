/*
 * Derives from a control's type, state and text what assistive technology is given. The functions
 * keep no state of their own: the caller passes in the previous text, the focus and the
 * visibility. Names and the blank check share one trimming helper, while announcements go out
 * through testoAnnunciato, which bounds their length.
 */
#include "accessibile.h"

#include "schermo.h"
#include "testo.h"

#include <algorithm>

namespace tarsola {

namespace {

bool spazio(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\u00a0'; }

std::u16string senzaSpaziIntorno(const std::u16string& t) {
    const auto da = std::find_if_not(t.begin(), t.end(), spazio);
    // The backward search stops at da, so a text of spaces alone gives an empty range instead of
    // iterators that cross.
    const auto a = std::find_if_not(t.rbegin(), std::make_reverse_iterator(da), spazio).base();
    return std::u16string(da, a);
}

}  // namespace

Ruolo ruolo(const Controllo& c) {
    switch (c.tipo) {
        case Tipo::Pulsante: return Ruolo::Pulsante;
        case Tipo::Casella: return c.abilitato() ? Ruolo::Casella : Ruolo::TestoLetto;
        case Tipo::Etichetta: return Ruolo::Testo;
        case Tipo::Cornice: return Ruolo::Gruppo;
        case Tipo::Opzione: return Ruolo::Radio;
        case Tipo::Figura: return Ruolo::Immagine;
        case Tipo::Menu: return Ruolo::VoceMenu;
        case Tipo::Timer: return Ruolo::Nessuno;
    }
    return Ruolo::Nessuno;
}

RuoloFinestra ruoloFinestra(const Finestra& f, const Finestra& principale) {
    // Compared by address: an equal copy of the main window would count as a dialog.
    return &f == &principale ? RuoloFinestra::Principale : RuoloFinestra::Dialogo;
}

std::u16string nomeAccessibile(const Controllo& c) {
    if (!c.nomeAccessibile().empty()) return c.nomeAccessibile();
    switch (c.tipo) {
        case Tipo::Pulsante:
        case Tipo::Opzione:
        case Tipo::Etichetta:
        case Tipo::Cornice: return senzaSpaziIntorno(c.testo());
        default: return {};
    }
}

std::u16string testoAnnunciato(const std::u16string& testo) {
    if (contaCaratteri(testo) <= annuncioMassimo) return testo;
    std::u16string inizio = testo.substr(0, inizioCarattere(testo, annuncioMassimo));
    const std::size_t s = inizio.rfind(u' ');
    // A last space at index 150 cuts there; one at 100 or before is ignored, so a long unbroken
    // word keeps its beginning.
    if (s != std::u16string::npos && s > annuncioMassimo / 2) inizio.resize(s);
    return inizio + u'…';
}

std::optional<std::u16string> annuncio(const Controllo& c, bool suSchermo, bool haFocus, const std::u16string& prima) {
    // Only the blank test trims, so "7 " after "7" still counts as a change.
    if (!suSchermo || c.testo() == prima || senzaSpaziIntorno(c.testo()).empty()) return std::nullopt;
    if (c.tipo != Tipo::Etichetta && (c.tipo != Tipo::Casella || haFocus)) return std::nullopt;
    return testoAnnunciato(c.testo());
}

}  // namespace tarsola
