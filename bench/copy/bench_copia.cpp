// The copy check through the model: one keystroke into the copy box with the longest
// statement of any language as the model, and a megabyte pasted into the copy box.
#include "casuale.h"
#include "lingue.h"
#include "programma.h"

#include <benchmark/benchmark.h>

#include <string>

namespace tarsola {
namespace {

// A program in the copy box, with the longest statement that any language and topic make
// (8 + 8 = 16) as the model.
struct InCopia {
    CasualeDiSistema casuale;
    Programma p{28800, 16200, casuale, Informazioni{}};
    Form1& f = p.f1;

    InCopia() {
        p.avvia();
        p.schermo.click(f.COMitaliano);
        p.schermo.click(f.Option7);
        p.schermo.click(f.avanzamento);
        std::u16string lungo;
        // Each language's texts, loaded as its menu command loads them.
        void (Form1::*const procedure[])() = {&Form1::italianosi_Click, &Form1::francesesi_Click,
                                              &Form1::inglesesi_Click, &Form1::spagnolosi_Click};
        for (std::size_t j = 0; j < lingue.size(); ++j) {
            const Lingua& l = lingue[j];
            for (std::size_t i = 0; i + 2 < l.parole.size(); i += 3) {
                (f.*procedure[j])();
                f.numero1 = f.numero2 = 8;
                f.somma = 16;
                p.modulo.oggetto = l.parole[i];
                p.modulo.qualitaPrima = l.parole[i + 1];
                p.modulo.qualitaSeconda = l.parole[i + 2];
                f.componiPrimoNumero();
                f.componiAddendi();
                f.componiProblema();
                if (p.modulo.testoProblema.size() > lungo.size()) lungo = p.modulo.testoProblema;
            }
        }
        p.modulo.testoProblema = lungo;
        f.storia2.mostra();
        f.storia2.abilita();
        f.storia2.prendiFocus();
    }
};

void BM_TastoNellaCopia(benchmark::State& stato) {
    InCopia c;
    const std::u16string& modello = c.p.modulo.testoProblema;
    std::size_t k = 0;
    for (auto _ : stato) {
        // Type the statement to its last character but one, then start again.
        if (k + 1 >= modello.size()) {
            stato.PauseTiming();
            c.f.storia2.impostaTesto(u"");
            k = 0;
            stato.ResumeTiming();
        }
        c.p.schermo.carattere(modello[k++]);
    }
    stato.counters["model_length"] = static_cast<double>(modello.size());
}
BENCHMARK(BM_TastoNellaCopia);

void BM_IncollaUnMegaNellaCopia(benchmark::State& stato) {
    InCopia c;
    const std::u16string mega(1 << 20, u'x');
    for (auto _ : stato) {
        c.p.schermo.incolla(mega);
        stato.PauseTiming();
        c.p.schermo.chiudi(c.p.form3);
        c.f.storia2.impostaTesto(u"");
        c.p.schermo.clickFinestra(c.p.form1);
        stato.ResumeTiming();
    }
}
BENCHMARK(BM_IncollaUnMegaNellaCopia)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarsola

BENCHMARK_MAIN();
