// The worksheet of the problem on screen: a header, a title, two tables of the item with
// its qualities and dotted blanks, the statement, the total sentence and ten ruled lines.
// It reads the program's state and changes nothing.
#include "scheda.h"

#include "maiuscolo.h"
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

void disegnaScheda(Stampante& s, const DatiScheda& d) {
    s.impostaCentimetri();
    s.impostaX(3);
    s.impostaY(2);
    s.impostaDimensione(10);
    s.stampa(u"Progetto Zelmora " + std::u16string(u"* ") + d.titolo + u"* ", true);
    s.impostaX(8);
    s.impostaY(3);
    s.impostaDimensione(14);
    s.stampa(maiuscolo(d.titolo), true);
    s.rigaVuota();
    s.rigaVuota();
    s.impostaDimensione(12);
    tabella(s, d.oggetto, d.qualitaPrima, d.qualitaSeconda);
    for (int i = 0; i < 4; ++i) s.rigaVuota();
    s.impostaX(3);
    s.stampa(d.addendi + u". ", true);
    s.rigaVuota();
    s.impostaX(3);
    s.stampa(d.inTutto + u". . . .  ." + d.oggetto + u".", true);
    riquadro(s, 4, 8.5);
    s.impostaX(2);
    s.impostaY(14);
    s.impostaDimensione(12);
    // The second table has the two qualities the other way round.
    tabella(s, d.oggetto, d.qualitaSeconda, d.qualitaPrima);
    riquadro(s, 13, 17.5);
    for (int i = 1; i <= 10; ++i) s.linea(2, 18 + i, 18, 18 + i);
}

}  // namespace tarsola
