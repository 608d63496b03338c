// What a screen reader is told of a control: its role, its name, its language, and what is
// announced when its text changes.
#pragma once

#include "controllo.h"

#include <optional>
#include <string>

namespace tarsola {

// The role a control plays, which each view gives in its platform's own terms (AT-SPI's
// through the toolkit, ARIA's in the page).
enum class Ruolo {
    Pulsante,    // a button
    Casella,     // a text box the child types in
    TestoLetto,  // a text box the child reads (the statement, the error window's copy)
    Testo,       // a label
    Gruppo,      // a frame of controls
    Radio,       // a level option
    Immagine,    // a picture of bars
    VoceMenu,    // a command of the menu bar
    Nessuno,     // a timer: nothing to show
};
Ruolo ruolo(const Controllo& c);

// A window's role: the main window, or a window of its own in front of it (the error window).
enum class RuoloFinestra { Principale, Dialogo };
RuoloFinestra ruoloFinestra(const Finestra& f, const Finestra& principale);

// The name a screen reader says a control by: the one the program gave it, or else the
// caption a button, an option, a label or a frame shows, as written (a tall button's
// letters one a line still one word), without the spaces around it.
std::u16string nomeAccessibile(const Controllo& c);

// The most a screen reader is told of one changed text: its beginning says what changed,
// and a long paste read whole would keep it speaking for hours. A text longer is cut at a
// space in its second half where there is one, and ended with "…".
inline constexpr std::size_t annuncioMassimo = 200;
std::u16string testoAnnunciato(const std::u16string& testo);

// What a screen reader is told of a control whose text changed from prima: the new text,
// bounded, of a label or of a text box that does not have the focus (the child hears what
// changed elsewhere; in the box typed in the typing itself is heard), while it is on screen;
// nothing of a text gone blank.
std::optional<std::u16string> annuncio(const Controllo& c, bool suSchermo, bool haFocus, const std::u16string& prima);

}  // namespace tarsola
