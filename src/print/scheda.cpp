// The worksheet of the problem on screen: a header, a title, two tables of the item with
// its qualities and dotted blanks, the statement, the total sentence and ten ruled lines.
// It reads the program's state and changes nothing.
#include "form1.h"
#include "numeri.h"
#include "stampante.h"

namespace tarsola {

namespace {

// A table: the item three times, the two qualities, the three dotted blanks.
void tabella(Stampante& s, const std::u16string& oggetto, const std::u16string& primaQualita,
             const std::u16string& secondaQualita) {
    s.impostaX(2);
    s.stampa(oggetto, false);
    s.impostaX(8);
    s.stampa(oggetto, false);
    s.impostaX(16);
    s.stampa(oggetto, false);
    s.impostaX(2);
    s.impostaY(s.y() + 1);
    s.stampa(primaQualita, false);
    s.impostaX(8);
    s.stampa(secondaQualita, true);
    s.impostaY(s.y() + 1);
    s.impostaX(4);
    s.stampa(u"........", false);
    s.impostaX(10);
    s.stampa(u"........", false);
    s.impostaX(16);
    s.stampa(u"........", true);
}

// A box from x = 2 to 14 split at x = 8, from y = alto to basso.
void riquadro(Stampante& s, double alto, double basso) {
    s.linea(2, alto, 2, basso);
    s.linea(8, alto, 8, basso);
    s.linea(14, alto, 14, basso);
    s.linea(2, basso, 14, basso);
    s.linea(2, alto, 14, alto);
}

}  // namespace

void Form1::stampa_Click() {
    if (!stampante_) return;
    Stampante& s = *stampante_;
    s.impostaCentimetri();
    s.impostaX(3);
    s.impostaY(2);
    s.impostaDimensione(10);
    s.stampa(u"Progetto Zelmora " + std::u16string(u"* ") + testoTitolo + u"* ", true);
    s.impostaX(8);
    s.impostaY(3);
    s.impostaDimensione(14);
    s.stampa(maiuscolo(testoTitolo), true);
    s.rigaVuota();
    s.rigaVuota();
    s.impostaDimensione(12);
    tabella(s, modulo.oggetto, modulo.qualitaPrima, modulo.qualitaSeconda);
    for (int i = 0; i < 4; ++i) s.rigaVuota();
    s.impostaX(3);
    s.stampa(testoAddendi + u". ", true);
    s.rigaVuota();
    s.impostaX(3);
    s.stampa(testoInTutto + u". . . .  ." + modulo.oggetto + u".", true);
    riquadro(s, 4, 8.5);
    s.impostaX(2);
    s.impostaY(14);
    s.impostaDimensione(12);
    // The second table has the two qualities the other way round.
    tabella(s, modulo.oggetto, modulo.qualitaSeconda, modulo.qualitaPrima);
    riquadro(s, 13, 17.5);
    for (int i = 1; i <= 10; ++i) s.linea(2, 18 + i, 18, 18 + i);
    const EsitoStampa risultato = s.fine();
    // Where the page went when it could not go to a printer, in the child's language.
    if (risultato.tipo == EsitoStampa::Tipo::SalvataInPdf) schermo_.mostraMessaggio(testoSchedaInPdf + risultato.file);
    else if (risultato.tipo == EsitoStampa::Tipo::Fallita) schermo_.mostraMessaggio(testoStampaFallita);
}

}  // namespace tarsola
