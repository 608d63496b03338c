// Plays a problem to its right total through the model, as a child would: a language, a
// level, AHEAD, then the two quantities and their total, and Check.
#pragma once

#include "programma.h"

#include <string>

namespace tarsola {

inline void risolviProblema(Programma& p, Controllo& lingua, Controllo& livello) {
    Schermo& s = p.schermo;
    Form1& f = p.f1;
    s.click(lingua);
    s.click(livello);
    s.click(f.avanzamento);
    for (const int n : {int(f.numero1), int(f.numero2), f.numero1 + f.numero2})
        for (const char c : std::to_string(n)) s.carattere(static_cast<char32_t>(c));
    s.click(f.controlla);
}

}  // namespace tarsola
