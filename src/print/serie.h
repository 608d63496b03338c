// A class set of worksheets: a different problem on each sheet, drawn by the program
// itself as it draws one for a child, then one page with the answers.
#pragma once

#include "casuale.h"
#include "lingue.h"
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
    std::function<void(Stampante&)> disegna;  // the sheet, as Print draws it
};

struct RichiestaSerie {
    IdLingua lingua = IdLingua::Italiano;
    // Each of 6, 8, 10, 12, 14 and 16 at most once, from the lowest: the sheets are spread
    // over them in turn, in blocks as even as the number allows, the lowest level first.
    std::vector<int> livelli{10};
    int quante = 1;  // 1 to 200
};

inline constexpr int serieMassima = 200;
// The levels a set draws from: livelloMinimo to livelloMassimo, the even ones.
inline constexpr int livelloMinimo = 6;
inline constexpr int livelloMassimo = 16;
bool livelloValido(int livello);

// What the answer page says of the set besides its answers.
struct IntestazioneSerie {
    std::u16string data;  // the day it was made, written as its language writes dates
    std::u16string seme;  // the seed that makes the set again
};

// A day as the sheets' language writes it on the answer page: 14/12/2026, and in English
// the ISO form, 2026-12-14.
std::u16string dataSerie(IdLingua lingua, int anno, int mese, int giorno);

// The levels as the answer page and the dialog give them: "10", "6, 10", "6, 8, 10".
std::u16string testoLivelli(const std::vector<int>& livelli);

// Plays each problem through the program as a child would (language, level, AHEAD, the
// right numbers, CHECK, PRINT) and keeps what it drew and the page it printed. No two
// sheets have the same topic and quantities while the level has enough of them.
std::vector<FoglioSerie> preparaSerie(const RichiestaSerie& richiesta, FonteCasuale& casuale);

// Every sheet, a page each, then the answer page; or the one sheet numbered solo (from 1)
// alone, as it was in the set. Each sheet carries, above the worksheet, its number in the
// set, its level, and a line for the child's name and one for the date. The job is not
// closed.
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
