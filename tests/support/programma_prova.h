// A whole program without a window, for tests: a seeded random source and recorded messages.
#pragma once

#include "casuale.h"
#include "programma.h"

#include <random>
#include <vector>

namespace tarsola {

class CasualeFisso : public FonteCasuale {
public:
    void risemina() override {}
    double prossimo() override { return static_cast<double>(g_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 g_{20261213};
};

class MessaggiRegistrati : public Dialoghi {
public:
    void messaggio(const std::u16string& t) override { testi.push_back(t); }
    std::vector<std::u16string> testi;
};

struct ProgrammaProva {
    CasualeFisso casuale;
    MessaggiRegistrati messaggi;
    Programma p{28800, 16200, casuale, Informazioni{u"Autore", u"sito", u"posta"}};
    Form1& f = p.f1;

    ProgrammaProva() {
        p.schermo.impostaDialoghi(&messaggi);
        p.avvia();
    }
    void click(Controllo& c) { p.schermo.click(c); }
};

}  // namespace tarsola
