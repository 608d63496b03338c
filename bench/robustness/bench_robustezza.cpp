// What long runs and big inputs cost, through the model: the drain of a week of ticks that
// a message box held back, and a key typed into a box that holds a megabyte.
#include "casuale.h"
#include "programma.h"

#include <benchmark/benchmark.h>

#include <string>

namespace tarsola {
namespace {

// A message box that stays open while the clock ticks on.
struct ScatolaAperta : Dialoghi {
    Programma* p = nullptr;
    long long tick = 0;
    void messaggio(const std::u16string&) override {
        for (long long i = 0; i < tick; ++i) p->schermo.tick(p->f1.Timer1);
    }
};

void BM_DrenaggioDiUnaSettimana(benchmark::State& stato) {
    CasualeDiSistema casuale;
    Programma p(28800, 16200, casuale, Informazioni{});
    ScatolaAperta scatola;
    scatola.p = &p;
    p.schermo.impostaDialoghi(&scatola);
    p.avvia();
    for (auto _ : stato) {
        stato.PauseTiming();
        scatola.tick = 0;
        p.schermo.click(p.f1.informazioni);  // nothing held back: a warm start
        scatola.tick = 7LL * 24 * 3600;
        stato.ResumeTiming();
        // The box is "answered" at once; the time is the week of ticks queued and drained.
        p.schermo.click(p.f1.informazioni);
    }
}
BENCHMARK(BM_DrenaggioDiUnaSettimana)->Unit(benchmark::kMillisecond);

void BM_TastoInUnaCasellaDaUnMega(benchmark::State& stato) {
    CasualeDiSistema casuale;
    Programma p(28800, 16200, casuale, Informazioni{});
    p.avvia();
    Schermo& s = p.schermo;
    Form1& f = p.f1;
    s.click(f.COMitaliano);
    s.click(f.Option3);  // quantities of one digit
    s.click(f.avanzamento);
    s.carattere(U'0' + static_cast<char32_t>(f.numero1));
    s.carattere(U'0' + static_cast<char32_t>(f.numero2));
    s.incolla(std::u16string(1 << 20, u'7'));  // the total box holds a megabyte of digits
    if (s.focus() != &f.totale || f.totale.testo().size() != 1 << 20) stato.SkipWithError("not in the total box");
    // A digit typed at the end, then taken away again with Delete (a Backspace would be a
    // key that is no digit, and the total box would empty itself).
    for (auto _ : stato) {
        s.carattere(U'7');
        s.tasto(Tasto::Left);
        s.tasto(Tasto::Delete);
    }
    if (f.totale.testo().size() != 1 << 20) stato.SkipWithError("the box lost its text");
    stato.SetLabel("a digit typed, then deleted");
}
BENCHMARK(BM_TastoInUnaCasellaDaUnMega)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarsola

BENCHMARK_MAIN();
