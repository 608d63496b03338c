// The error window: a small second window with the error heading, the wrong copy and a button.
#include "layout.h"

namespace tarsola {

namespace {

constexpr std::optional<Colore> nessuno;
using enum Tipo;

// clang-format off
const VoceLayout controlli[] = {
    {"errore", Etichetta, nullptr, 600, 360, 3255, 735, u" ", Carattere{12}, nessuno, nessuno, true, true, 1, NESSUNO},
    {"Text1", Casella, nullptr, 0, 1320, 4575, 1215, u" ", Carattere{12}, nessuno, nessuno, true, false, 2, NESSUNO, true},
    {"chiudi", Pulsante, nullptr, 1200, 2760, 2175, 375, u"chiudi", Carattere{8.25}, nessuno, nessuno, true, true, 0, CLICK},
};
// clang-format on

}  // namespace

const LayoutFinestra layoutForm3{
    "Form3", u" Attenzione", 4680, 3195, Carattere{18}, nessuno, nessuno, nessuno, controlli, {},
};

}  // namespace tarsola
