// The whole program without a toolkit: the screen model, both windows and the state.
#pragma once

#include "form1.h"
#include "form3.h"
#include "schermo.h"

#include <memory>

namespace tarsola {

// Texts chosen when the program is built (see the README).
Informazioni informazioniDiCostruzione();

class Programma {
public:
    // The screen is larghezza x altezza twips.
    Programma(int larghezza, int altezza, FonteCasuale& casuale, Informazioni info = informazioniDiCostruzione());

    // Creates nothing anew: runs the load handling, shows Form1 and gives the focus.
    void avvia();

    Schermo schermo;
    Finestra& form1;
    Finestra& form3;
    Modulo1 modulo;
    Form3 f3;
    Form1 f1;
};

}  // namespace tarsola
