// The worksheet's page, apart from the window: everything it shows, and its drawing.
#pragma once

#include <string>

namespace tarsola {

class Stampante;

// What the page shows, as the program held it when Print was clicked.
struct DatiScheda {
    std::u16string titolo;   // testoTitolo
    std::u16string inTutto;  // testoInTutto
    std::u16string oggetto, qualitaPrima, qualitaSeconda;
    std::u16string addendi;  // testoAddendi
};

// Draws the page, from setting centimetres to the last ruled line; the job is not closed.
void disegnaScheda(Stampante& s, const DatiScheda& d);

}  // namespace tarsola
