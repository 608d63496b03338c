// A class set of worksheets: a different problem on each sheet, drawn by the program
// itself as it draws one for a child, then one page with the answers.
#pragma once

#include "casuale.h"
#include "lingue.h"
#include "scheda.h"
#include "stampante.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarsola {

struct FoglioSerie {
    std::int16_t numero1 = 0, numero2 = 0, somma = 0;
    int livello = 10;
    std::u16string enunciato;                 // the problem's statement
    std::u16string oggetto, prima, seconda;   // its topic
    std::u16string nome;                      // the child's, from the class list; empty: a line to write it on
    DatiScheda dati;                          // what the worksheet shows
    std::vector<Riquadro> barre[2];           // the two rows of bars as the pictures held them (0 to 100)
    std::function<void(Stampante&)> disegna;  // the sheet, as Print draws it
};

struct RichiestaSerie {
    IdLingua lingua = IdLingua::Italiano;
    // Each of 6, 8, 10, 12, 14 and 16 at most once, from the lowest: the sheets are spread
    // over them in turn, in blocks as even as the number allows, the lowest level first.
    std::vector<int> livelli{10};
    int quante = 1;  // 1 to 200
    // A class list: one sheet a child, in the list's order, as many as quante; and the
    // list's file name, for the command line on the answer page.
    std::vector<std::u16string> nomi;
    std::u16string fileNomi;
    bool grande = false;  // large print, for the youngest
    bool grigio = false;  // the bars in two greys, for a black-and-white printer
};

inline constexpr int serieMassima = 200;
// The number of sheets the dialog and the class set page offer before the teacher chooses.
inline constexpr int serieSolita = 25;
// The levels a set draws from: livelloMinimo to livelloMassimo, the even ones.
inline constexpr int livelloMinimo = 6;
inline constexpr int livelloMassimo = 16;
bool livelloValido(int livello);

// What the answer page says of the set besides its answers.
struct IntestazioneSerie {
    std::u16string data;       // the day it was made, written as its language writes dates
    std::u16string seme;       // the seed that makes the set again
    std::u16string comando;    // the command line that makes it again
    std::u16string indirizzo;  // and the class set page's address
    bool grande = false;
    bool grigio = false;
};

// The command line and the class set page's address that make a set again (its sheets;
// the paper and the one sheet are the teacher's to add): the page cannot load a class
// list from its address, which holds the rest.
std::u16string comandoSerie(const RichiestaSerie& richiesta, std::int64_t seme);
std::u16string indirizzoSerie(const RichiestaSerie& richiesta, std::int64_t seme);

// The names of the class list that are too long for their line on a sheet and are printed
// cut, as a printer measures them.
std::vector<std::u16string> nomiTagliati(Stampante& misura, const RichiestaSerie& richiesta);
// What the teacher is told of them, in the words given; empty when no name is cut.
std::u16string messaggioNomiTagliati(Stampante& misura, const RichiestaSerie& richiesta, const MessaggiSerie& testi);

// A day as the sheets' language writes it on the answer page: 14/12/2026, and in English
// the ISO form, 2026-12-14.
std::u16string dataSerie(IdLingua lingua, int anno, int mese, int giorno);

// The levels as the answer page and the dialog give them: "10", "6, 10", "6, 8, 10".
std::u16string testoLivelli(const std::vector<int>& livelli);

// The levels a command line or the class set page's address asks for: "10", "6,10" or
// "6-10" (6, 8 and 10); each at most once, from the lowest. Empty when the text is none.
std::vector<int> livelliDaTesto(std::u16string_view testo);

// Plays each problem through the program as a child would (language, level, AHEAD, the
// right numbers, CHECK, PRINT) and keeps what it drew and the page it printed. No two
// sheets have the same topic and quantities while the level has enough of them.
std::vector<FoglioSerie> preparaSerie(const RichiestaSerie& richiesta, FonteCasuale& casuale);

// Every sheet, a page each, then the answer page; or the one sheet numbered solo (from 1)
// alone, as it was in the set. Each sheet carries, above the worksheet, its number in the
// set, its level, the child's name (or a line for it) and a line for the date, and under
// its first table the problem's two rows of bars. The answer page is the teacher's: a
// table of every sheet's number, name, level and answer, by level, and what makes the set
// again. The job is not closed.
void disegnaSerie(Stampante& s, const std::vector<FoglioSerie>& fogli, const MessaggiSerie& testi,
                  const IntestazioneSerie& intestazione, std::optional<int> solo = std::nullopt);

// A day, for the answer page.
struct Giorno {
    int anno, mese, giorno;
};

// The set a request, a seed and a day make: its sheets drawn now from the seed, as the
// desktop and the browser both draw them, and its drawing, all of it or the one sheet solo,
// in the request's language, to run on any printer as often as needed.
std::function<void(Stampante&)> disegnoSerie(const RichiestaSerie& richiesta, std::int64_t seme, Giorno giorno,
                                             std::optional<int> solo = std::nullopt);

}  // namespace tarsola
