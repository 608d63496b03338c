#include "programma.h"

#include "layout.h"
#include "testo.h"

#ifndef TARSOLA_AUTORE
#define TARSOLA_AUTORE "gli autori del Progetto Zelmora"
#endif
#ifndef TARSOLA_SITO
#define TARSOLA_SITO "(nessun sito indicato)"
#endif
#ifndef TARSOLA_POSTA
#define TARSOLA_POSTA "(nessun indirizzo indicato)"
#endif

namespace tarsola {

Informazioni informazioniDiCostruzione() {
    return {utf16(TARSOLA_AUTORE), utf16(TARSOLA_SITO), utf16(TARSOLA_POSTA)};
}

Programma::Programma(int larghezza, int altezza, FonteCasuale& casuale, Informazioni info)
    : schermo(larghezza, altezza),
      form1(schermo.crea(layoutForm1)),
      form3(schermo.crea(layoutForm3)),
      f1(schermo, form1, modulo, casuale, std::move(info)) {}

void Programma::avvia() {
    schermo.carica(form1);
    schermo.mostra(form1);
}

}  // namespace tarsola
