// The worksheet of the problem on screen: a header, a title, two tables of the item with
// its qualities and dotted blanks, the statement, the total sentence and ten ruled lines.
// It reads the program's state and changes nothing.
#include "scheda.h"

#include "elenco_nomi.h"
#include "maiuscolo.h"
#include "stampante.h"

#include <algorithm>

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

// The page's header line and its title, each where and as large as given.
void testata(Stampante& s, const DatiScheda& d, double y, double punti, double yTitolo, double puntiTitolo) {
    s.impostaCentimetri();
    s.impostaX(3);
    s.impostaY(y);
    s.impostaDimensione(punti);
    s.stampa(u"Progetto Zelmora " + std::u16string(u"* ") + d.titolo + u"* ", true);
    s.impostaX(8);
    s.impostaY(yTitolo);
    s.impostaDimensione(puntiTitolo);
    s.stampa(maiuscolo(d.titolo), true);
}

// The large print's table: each text fitted to its column (the first two halves of the box,
// the third column to the page's edge).
void tabellaGrande(Stampante& s, double alto, const std::u16string& oggetto, const std::u16string& primaQualita,
                   const std::u16string& secondaQualita) {
    constexpr double punti = 16, minimo = 11;
    s.impostaY(alto);
    stampaAdattato(s, oggetto, 2.2, 5.6, punti, minimo, false);
    stampaAdattato(s, oggetto, 8.2, 5.6, punti, minimo, false);
    stampaAdattato(s, oggetto, 16, 3.9, punti, minimo, false);
    s.impostaY(alto + 1.2);
    stampaAdattato(s, primaQualita, 2.2, 5.6, punti, minimo, false);
    stampaAdattato(s, secondaQualita, 8.2, 5.6, punti, minimo, false);
    s.impostaY(alto + 2.9);
    s.impostaDimensione(punti);
    for (const double x : {4.0, 10.0, 16.0}) {
        s.impostaX(x);
        s.stampa(u"........", false);
    }
}

}  // namespace

std::u16string numeriLegati(std::u16string testo) {
    for (std::size_t i = 0; i + 1 < testo.size(); ++i)
        if (testo[i] == u' ' && testo[i + 1] >= u'0' && testo[i + 1] <= u'9') testo[i] = u' ';
    return testo;
}

void stampaAdattato(Stampante& s, const std::u16string& testo, double x, double larghezza, double massimo,
                    double minimo, bool aCapo) {
    const NomeAdattato a = adattaNome(s, testo, larghezza, massimo, minimo);
    s.impostaDimensione(a.punti);
    s.impostaX(x);
    s.stampa(a.testo, aCapo);
    s.impostaDimensione(massimo);
}

void disegnaSchedaGrande(Stampante& s, const DatiScheda& d) {
    testata(s, d, cimaSchedaGrande, 12, 3.3, 18);
    tabellaGrande(s, 4.8, d.oggetto, d.qualitaPrima, d.qualitaSeconda);
    riquadro(s, 4.5, 9.0);
    // The statement and the total sentence, under the rows of bars.
    s.impostaDimensione(18);
    s.impostaX(3);
    s.impostaY(10.8);
    s.stampa(numeriLegati(d.addendi + u". "), true);
    s.rigaVuota();
    s.impostaX(3);
    s.stampa(numeriLegati(d.inTutto + u". . . .  ." + d.oggetto + u"."), true);
    // The second table, with the two qualities the other way round, where the sentences end.
    const double alto = std::max(s.y() + 0.5, 15.0);
    tabellaGrande(s, alto + 0.3, d.oggetto, d.qualitaSeconda, d.qualitaPrima);
    riquadro(s, alto, alto + 4.5);
    // Lines wide apart for a large hand, as many as the page holds.
    for (double y = alto + 5.7; y <= 28.2; y += 1.3) s.linea(2, y, 18, y);
}

void disegnaScheda(Stampante& s, const DatiScheda& d) {
    testata(s, d, 2, 10, 3, 14);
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
