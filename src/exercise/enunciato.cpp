// The problem statement, composed stage by stage from the slots, the topic and the numbers.
// Pieces are joined as they are: every space comes from a piece.
#include "form1.h"
#include "numeri.h"

namespace tarsola {

void Form1::componiApertura() { testoStoria = testoCiSono + u":" + modulo.oggetto + modulo.qualitaPrima; }

void Form1::componiPrimoNumero() {
    testoStoria = testoCiSono + u":" + modulo.oggetto + modulo.qualitaPrima + testoNumero(numero1);
}

void Form1::componiAddendi() {
    testoAddendi = testoStoria + u"," + modulo.oggetto + modulo.qualitaSeconda + testoNumero(numero2);
}

void Form1::componiProblema() {
    modulo.testoProblema = testoAddendi + u". " + testoInTutto + testoNumero(somma) + modulo.oggetto + u".";
}

void Form1::componiSenzaNumero2() { testoSenzaNumero2 = testoStoria + u"," + modulo.oggetto + modulo.qualitaSeconda; }

void Form1::componiSenzaTotale() {
    testoSenzaTotale = testoAddendi + u". " + testoInTutto + u"....." + modulo.oggetto + u".";
}

}  // namespace tarsola
