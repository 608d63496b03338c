// A class set of worksheets: a different problem on each sheet, drawn by the program
// itself as it draws one for a child, then one page with the answers.
#pragma once

#include "casuale.h"
#include "lingue.h"
#include "stampante.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tarsola {

struct FoglioSerie {
    std::int16_t numero1 = 0, numero2 = 0, somma = 0;
    std::u16string enunciato;                 // the problem's statement
    std::u16string oggetto, prima, seconda;   // its topic
    std::function<void(Stampante&)> disegna;  // the sheet, as Print draws it
};

struct RichiestaSerie {
    IdLingua lingua = IdLingua::Italiano;
    int livello = 10;  // 6, 8, 10, 12, 14 or 16
    int quante = 1;    // 1 to 200
};

inline constexpr int serieMassima = 200;
bool livelloValido(int livello);

// Plays each problem through the program as a child would (language, level, AHEAD, the
// right numbers, CHECK, PRINT) and keeps what it drew and the page it printed. No two
// sheets have the same topic and quantities while the level has enough of them.
std::vector<FoglioSerie> preparaSerie(const RichiestaSerie& richiesta, FonteCasuale& casuale);

// Every sheet, a page each, then the answer page; the job is not closed.
void disegnaSerie(Stampante& s, const std::vector<FoglioSerie>& fogli, const MessaggiSerie& testi);

}  // namespace tarsola
