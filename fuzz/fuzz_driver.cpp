// The fuzzer: its input is a script of driver commands, one a line. Every command runs
// through the program as the driver runs it (a line the driver does not understand is
// passed over), and after each one what must always hold is checked; a breach aborts, so
// libFuzzer keeps the input that shows it.
//
// Besides the driver's commands, the line "print twice" prints, then prints again and
// checks that the second printing gives the same page and changes nothing else.
#include "driver.h"
#include "variabili.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tarsola {
namespace {

// No tick command runs for longer than this many ticks: a billion would stall the run.
constexpr long long tickMassimi = 5000;

[[noreturn]] void violata(const std::string& cosa) {
    std::fprintf(stderr, "fuzz: broken: %s\n", cosa.c_str());
    std::abort();
}

void verifica(bool condizione, const char* cosa) {
    if (!condizione) violata(cosa);
}

std::int16_t variabile(const Form1& f, std::string_view nome) {
    std::int16_t valore = 0;
    perOgniVariabile(f, [&](std::string_view n, ValoreVariabile v) {
        if (n == nome)
            if (const auto* p = std::get_if<const std::int16_t*>(&v)) valore = **p;
    });
    return valore;
}

// The counters never wrap round: each stays where its own rules keep it.
void contatoriInRegola(const Programma& p) {
    const Form1& f = p.f1;
    for (const char* nome : {"scelteLingua", "minuti", "numeroProblema", "numeroErrori"})
        if (variabile(f, nome) < 0) violata(std::string(nome) + " is negative");
    verifica(f.secondi >= 0 && f.secondi < 60, "secondi outside 0-59");
    verifica(p.modulo.numeroErrori >= 0, "numeroErrori is negative");
    verifica(f.copia.lunghezzaAttesa >= 0 && f.copia.lunghezzaScritta >= 0, "a copy length is negative");
}

// The focus is nowhere, or on a control that can take it.
void focusInRegola(const Schermo& s) {
    const Controllo* c = s.focus();
    verifica(!c || s.puoPrendereFocus(*c), "the focus is on a control that cannot take it");
}

// A window that is not loaded holds its layout's starting values.
void scaricateComeNelLayout(const Schermo& s) {
    for (const auto& f : s.finestre()) {
        if (f->caricata) continue;
        verifica(!f->mostrata && f->caption == f->layout().caption, "an unloaded window is shown or retitled");
        for (const VoceLayout& v : f->layout().controlli) {
            const Controllo& c = (*f)[v.nome];
            const bool uguale = c.testo() == (v.testo ? std::u16string(v.testo) : std::u16string()) &&
                                c.visibile() == v.visibile && c.abilitato() == v.abilitato && c.caret() == 0 &&
                                !c.selezionato() && c.disegno().empty();
            if (!uguale) violata(f->nome() + "." + v.nome + " differs from its layout while unloaded");
        }
    }
}

class Fuzz {
public:
    explicit Fuzz(std::ostream& nulla) : driver_(nulla, [](const std::string&) {}) {}

    // Returns false when the program has ended.
    bool riga(std::string_view r, bool prima) {
        if (r == "print twice") return stampaDueVolte();
        std::string limitata;
        if (r.starts_with("tick ")) {
            // Over-long runs of ticks are cut; anything else is the driver's to judge.
            long long n = 0;
            const auto [fine, errore] = std::from_chars(r.data() + 5, r.data() + r.size(), n);
            if (errore == std::errc() && fine == r.data() + r.size() && n > tickMassimi)
                limitata = "tick " + std::to_string(tickMassimi);
        }
        try {
            if (!driver_.esegui(limitata.empty() ? r : limitata, prima)) return false;
        } catch (const ErroreRiga&) {
            return true;  // a line the driver rejects changes nothing
        }
        controlla();
        return true;
    }

private:
    void controlla() {
        Programma* p = driver_.programma();
        if (!p) return;
        contatoriInRegola(*p);
        focusInRegola(p->schermo);
        scaricateComeNelLayout(p->schermo);
        // From the first time the copy box is empty, the copy is always a beginning of the
        // statement it copies.
        const std::u16string& copia = p->f1.storia2.testo();
        if (copia.empty()) copiaIniziata_ = true;
        if (copiaIniziata_ && !p->modulo.testoProblema.starts_with(copia))
            violata("the copy is not a beginning of the statement");
    }

    bool stampaDueVolte() {
        Programma* p = driver_.programma();
        if (!p || !p->f1.stampa.visibile() || !p->f1.stampa.abilitato()) return true;
        try {
            driver_.esegui("click stampa", false);
            const std::size_t pagine = driver_.registri().stampati.size();
            const std::string prima = statoSenzaPagine();
            driver_.esegui("click stampa", false);
            const auto& stampati = driver_.registri().stampati;
            verifica(statoSenzaPagine() == prima, "printing again changed the program's state");
            verifica(stampati.size() == pagine + (pagine > 0 ? 1 : 0), "printing again printed no page");
            if (pagine > 0)
                verifica(paginaJson(stampati[pagine]).scrivi() == paginaJson(stampati[pagine - 1]).scrivi(),
                         "printing again gave a different page");
        } catch (const ErroreRiga&) {
            violata("the driver rejected its own click on stampa");
        }
        controlla();
        return !p->schermo.terminato();
    }

    std::string statoSenzaPagine() {
        const std::vector<StampanteRegistrata::Pagina> nessuna;
        const Registri r = driver_.registri();
        return statoJson(*driver_.programma(), Registri{r.messaggi, nessuna}).scrivi();
    }

    Driver driver_;
    bool copiaIniziata_ = false;
};

}  // namespace
}  // namespace tarsola

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti) {
    std::ostream nulla(nullptr);  // get and dump answer into nothing
    tarsola::Fuzz fuzz(nulla);
    const std::string_view testo(reinterpret_cast<const char*>(dati), quanti);
    bool prima = true;
    std::size_t inizio = 0;
    while (inizio <= testo.size()) {
        std::size_t fine = testo.find('\n', inizio);
        if (fine == std::string_view::npos) fine = testo.size();
        std::string_view r = testo.substr(inizio, fine - inizio);
        if (!r.empty() && r.back() == '\r') r.remove_suffix(1);
        if (!r.empty() && r.front() != '#') {
            if (!fuzz.riga(r, prima)) break;
            prima = false;
        }
        inizio = fine + 1;
    }
    return 0;
}
