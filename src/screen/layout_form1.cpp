// The main window: every control in stacking order (top first), then the menu bar.
#include "layout.h"

namespace tarsola {

namespace {

// Sizes are in points. This font serves twice: layoutForm1 takes it as the window's own, and rows
// such as the four language buttons name it too, because crea copies a control's font from its row
// and never falls back on the window's. A change here alters both.
constexpr Carattere finestra{8.25, true, false};
// Same size as the window's font, but with the first flag off. The two pictures, Text1, Text2 and
// livello use it, so the two constants cannot be merged.
constexpr Carattere f8{8.25, false, false};
// Shared by the six option rows inside scegli. A larger size here changes all six, while their
// boxes stay between 375 and 615 twips high.
constexpr Carattere f12{12, false, false};
constexpr Carattere f12b{12, true, false};
// The three f13 fonts are 13.5 points, not 13: the names drop the half.
constexpr Carattere f13{13.5, false, false};
constexpr Carattere f13b{13.5, true, false};
// The one font here with the second flag set; only the avanzamento row uses it.
constexpr Carattere f13u{13.5, false, true};
constexpr Carattere f18{18, false, false};
constexpr Carattere f18b{18, true, false};

// An empty optional means that the row names no colour. crea copies it as it is, so the control is
// left without a colour of its own, which is not the same as naming bianco or the window's grey.
constexpr std::optional<Colore> nessuno;
// Components run red, green, blue. The window's foreground in layoutForm1, {255, 192, 255},
// differs from this one only in its blue.
constexpr Colore rosa{255, 192, 192};
constexpr Colore verde{128, 255, 128};
constexpr Colore giallo{255, 255, 0};
// Used on both sides: behind avanzamento and numErrato, but as the text colour of storia. A new
// shade has to suit both uses.
constexpr Colore rosso{255, 0, 0};
constexpr Colore bianco{255, 255, 255};
// Text colour of totale, the one row that names both its colours; it is read against bianco.
constexpr Colore salmone{255, 128, 128};
constexpr Colore verdeChiaro{0, 255, 0};

using enum Tipo;

// clang-format off
const VoceLayout controlli[] = {
    // name, kind, in, left, top, width, height, text, font, back, fore, visible, enabled, tab, events
    {"ComSPAGNOLO", Pulsante, nullptr, 2040, 4800, 3015, 855, u"ESPAGÑOL", finestra, nessuno, nessuno, true, true, 41, CLICK},
    {"ComINGLESE", Pulsante, nullptr, 2040, 3840, 3015, 975, u"ENGLISH", finestra, nessuno, nessuno, true, true, 40, CLICK},
    {"COMFRANCESE", Pulsante, nullptr, 2040, 2880, 3015, 975, u"FRANCAIS", finestra, nessuno, nessuno, true, true, 39, CLICK},
    {"COMitaliano", Pulsante, nullptr, 2040, 1920, 3015, 975, u"ITALIANO", finestra, rosa, nessuno, true, true, 38, CLICK},
    {"stampa", Pulsante, nullptr, 8640, 7200, 2415, 255, u" ", f12b, nessuno, nessuno, false, false, 36, CLICK},
    {"ZERO", Pulsante, nullptr, 120, 5880, 375, 1455, u"ZERO", f12b, nessuno, nessuno, true, true, 35, CLICK},
    {"inizio", Pulsante, nullptr, 120, 4560, 375, 1215, u"HOME", f12b, nessuno, nessuno, false, true, 34, CLICK},
    {"Timer1", Timer, nullptr, 0, 0, 0, 0, nullptr, finestra, nessuno, nessuno, true, true, -1, TICK},
    {"TestoProblema", Cornice, nullptr, 8400, 5520, 2895, 1575, u" ", finestra, nessuno, nessuno, false, true, 28, NESSUNO},
    {"scrivotesto", Pulsante, "TestoProblema", 120, 840, 2295, 495, u" ", f12b, nessuno, nessuno, true, true, 32, CLICK},
    {"altroproblema", Pulsante, "TestoProblema", 120, 240, 2295, 495, u" ", f12b, nessuno, nessuno, true, true, 31, CLICK},
    {"storia", Casella, nullptr, 720, 5880, 7575, 1575, u" ", f18, nessuno, rosso, false, false, 25, NESSUNO, true},
    {"scegli", Cornice, nullptr, 1200, 4560, 6495, 1095, u" ", f13, nessuno, nessuno, false, true, 17, NESSUNO},
    {"Option7", Opzione, "scegli", 5400, 360, 735, 615, u"16", f12, nessuno, nessuno, true, true, 23, CLICK},
    {"Option6", Opzione, "scegli", 4560, 360, 615, 615, u"14", f12, nessuno, nessuno, true, true, 22, CLICK},
    {"Option5", Opzione, "scegli", 3600, 420, 615, 495, u"12", f12, nessuno, nessuno, true, true, 21, CLICK},
    {"Option4", Opzione, "scegli", 2640, 420, 615, 495, u"10", f12, nessuno, nessuno, true, true, 20, CLICK},
    {"Option3", Opzione, "scegli", 1560, 480, 615, 375, u"8", f12, nessuno, nessuno, true, true, 19, CLICK},
    {"Option2", Opzione, "scegli", 600, 480, 495, 375, u"6", f12, nessuno, nessuno, true, true, 18, CLICK},
    {"controlla", Pulsante, nullptr, 8520, 3960, 3255, 615, u"  ", f18, nessuno, nessuno, false, false, 15, CLICK},
    {"avanzamento", Pulsante, nullptr, 8520, 3360, 2895, 615, u"  ", f13u, rosso, nessuno, false, true, 12, CLICK},
    {"Picture2", Figura, nullptr, 3960, 3000, 3855, 855, nullptr, f8, nessuno, nessuno, false, true, 11, NESSUNO},
    {"Picture1", Figura, nullptr, 120, 3000, 3855, 855, nullptr, f8, nessuno, nessuno, false, true, 10, NESSUNO},
    {"numeroG2", Casella, nullptr, 5640, 2280, 975, 495, u" ", f18, nessuno, nessuno, false, false, 9, CHANGE | KEYPRESS},
    {"numeroG1", Casella, nullptr, 2280, 2280, 975, 495, u" ", f18, nessuno, nessuno, false, false, 8, CHANGE | KEYPRESS},
    {"qualita2", Casella, nullptr, 4440, 1320, 3255, 495, u" ", f13, nessuno, nessuno, false, false, 7, NESSUNO},
    {"qualita1", Casella, nullptr, 720, 1560, 2535, 495, u" ", f13, nessuno, verdeChiaro, false, false, 6, NESSUNO},
    {"parte2", Casella, nullptr, 4440, 360, 3255, 495, u" ", f13, nessuno, nessuno, false, false, 5, NESSUNO},
    {"parte1", Casella, nullptr, 720, 360, 2535, 495, u" ", f13, nessuno, nessuno, false, false, 4, NESSUNO},
    {"totale", Casella, nullptr, 8760, 1380, 975, 675, u" ", f18, bianco, salmone, false, false, 3, CHANGE | KEYPRESS},
    {"insieme", Casella, nullptr, 8040, 360, 3135, 675, u" ", f18, nessuno, nessuno, false, false, 2, NESSUNO},
    {"Text2", Casella, nullptr, 3960, 120, 3855, 2895, u" ", f8, rosa, nessuno, false, false, 1, NESSUNO, false, true},
    {"Text1", Casella, nullptr, 120, 120, 5055, 2895, u" ", f8, verde, nessuno, false, false, 0, NESSUNO},
    {"storia2", Casella, nullptr, 720, 4320, 7575, 1455, u" ", f13b, giallo, nessuno, false, true, 29, CHANGE | KEYPRESS, true},
    {"numErrato", Etichetta, nullptr, 3600, 3840, 735, 495, u" ", f18b, rosso, nessuno, false, true, 42, NESSUNO},
    {"erroritesto", Etichetta, nullptr, 8160, 2520, 2895, 375, u" ", finestra, nessuno, nessuno, false, true, 37, NESSUNO},
    {"oraggiornata", Etichetta, nullptr, 2520, 7560, 4935, 615, u" ", finestra, nessuno, nessuno, true, true, 33, NESSUNO},
    {"lunghezzaTesto", Etichetta, nullptr, 8520, 5400, 2655, 615, u" ", f12b, nessuno, nessuno, false, true, 30, NESSUNO},
    {"NumProblema", Etichetta, nullptr, 5160, 3960, 1815, 255, u" ", finestra, nessuno, nessuno, true, true, 27, NESSUNO},
    {"riscontro", Etichetta, nullptr, 1560, 3960, 2655, 375, u" ", f12b, nessuno, nessuno, true, true, 26, NESSUNO},
    {"livello", Etichetta, nullptr, 480, 3960, 1815, 375, u" ", f8, nessuno, nessuno, false, true, 24, CLICK},
    {"indicazioni", Etichetta, nullptr, 8280, 3360, 3615, 615, u" ", f18, nessuno, nessuno, true, true, 13, NESSUNO},
};
// clang-format on

const VoceMenu menu[] = {
    {"italianosi", u"Italiano", CLICK}, {"francesesi", u"Francais", CLICK}, {"inglesesi", u"English", CLICK},
    {"spagnolosi", u"Español", CLICK},  {"informazioni", u"info", CLICK},   {"posta", u"mail", CLICK},
};

}  // namespace

// The tables are held as spans and Finestra keeps a reference to this object, which scarica reads
// again to put starting values back, so all of it must live as long as the screen. The inner size,
// 11700 x 8145 twips, is 780 x 543 pixels at 15 twips a pixel, yet the controls reach further:
// indicazioni ends at 8280 + 3615 = 11895 and oraggiornata at 7560 + 615 = 8175. Unless the load
// handling changes the controls, the first focus goes to ZERO, whose tab 35 is the lowest among
// those visible and enabled.
const LayoutFinestra layoutForm1{
    "Form1",
    u"Progetto Zelmora ** Tarsola addizione",
    11700,
    8145,
    finestra,
    Colore{192, 192, 192},
    Colore{255, 192, 255},
    Colore{192, 192, 192},
    controlli,
    menu,
};

}  // namespace tarsola
