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

// Where a class set's sheet shows the two rows of bars, top and bottom (cm): under the
// first table, one under each of its halves (x from 2 to 8 and from 8 to 14), as the
// pictures stand under the two quantities on screen.
struct Striscia {
    double alto, basso;
};
inline constexpr Striscia strisciaBarre{8.6, 9.55};

// The same page in large print, for the youngest: the texts at 16 to 18 points (each fitted
// to its column), no number alone at the start of a line, fewer and wider ruled lines,
// everything placed below the room left at the top (its header's), down to the page's end.
// Its rows of bars go in strisciaBarreGrande.
inline constexpr double cimaSchedaGrande = 2.6;
inline constexpr Striscia strisciaBarreGrande{9.15, 10.35};
void disegnaSchedaGrande(Stampante& s, const DatiScheda& d);

// A text whose numbers stay with the word before them: a line never starts with a number.
std::u16string numeriLegati(std::u16string testo);

// Prints a text at x on the current line, at the largest size from massimo down to minimo,
// in half points, at which it is no wider than larghezza; cut and ended with "…" at the
// smallest where it fits at none. The size is left at massimo.
void stampaAdattato(Stampante& s, const std::u16string& testo, double x, double larghezza, double massimo,
                    double minimo, bool aCapo);

}  // namespace tarsola
