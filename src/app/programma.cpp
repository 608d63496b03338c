/*
 * Ties one screen model, its two windows and the forms over them together, then starts Form1.
 */
#include "programma.h"

#include "layout.h"
#include "testi_costruzione.h"
#include "testo.h"

namespace tarsola {

Informazioni informazioniDiCostruzione() {
    return {utf16(costruzione::autore), utf16(costruzione::sito), utf16(costruzione::posta)};
}

// Members initialise in declaration order: schermo first, since it creates both windows, and f3
// before f1, which takes it.
Programma::Programma(int larghezza, int altezza, FonteCasuale& casuale, Informazioni info)
    : schermo(larghezza, altezza), form1(schermo.crea(layoutForm1)), form3(schermo.crea(layoutForm3)),
      f3(schermo, form3, modulo), f1(schermo, form1, modulo, f3, casuale, std::move(info)) {}

void Programma::avvia() {
    schermo.carica(form1);
    schermo.mostra(form1);
}

}  // namespace tarsola
