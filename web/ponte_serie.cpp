// The class set page's side of the program: its words and limits, and a set's pages, made
// as the desktop makes them from the same seed.
#include "carta.h"
#include "json.h"
#include "lingue.h"
#include "serie.h"
#include "stampante_web.h"
#include "testo.h"

#include <emscripten.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace tarsola {
namespace {

bool linguaValida(int lingua) { return lingua >= 0 && static_cast<std::size_t>(lingua) < lingue.size(); }

// What the last call answers, kept until the next.
std::string& risposta() {
    static std::string r;
    return r;
}

}  // namespace
}  // namespace tarsola

using namespace tarsola;

extern "C" {

// A class set, as the desktop makes it from the same seed: its pages, all of them or the
// one sheet solo (from 1), for the class set's page to print; an empty text when the
// request is not one the desktop takes. The levels run from da to a; the day is the
// browser's.
EMSCRIPTEN_KEEPALIVE const char* tw_serie(int lingua, int da, int a, int quante, const char* seme, int solo, int anno,
                                          int mese, int giorno) {
    std::string& r = risposta();
    r.clear();
    char* fine = nullptr;
    errno = 0;
    const long long s = std::strtoll(seme, &fine, 10);
    if (!linguaValida(lingua) || !livelloValido(da) || !livelloValido(a) || da > a || quante < 1 ||
        quante > serieMassima || solo < 0 || solo > quante || errno != 0 || fine == seme || *fine != '\0')
        return r.c_str();
    RichiestaSerie richiesta;
    richiesta.lingua = static_cast<IdLingua>(lingua);
    richiesta.livelli.clear();
    for (int l = da; l <= a; l += 2) richiesta.livelli.push_back(l);
    richiesta.quante = quante;
    std::optional<int> uno;
    if (solo > 0) uno = solo;
    StampanteWeb stampante;
    r = stampante.soloPagina(disegnoSerie(richiesta, s, {anno, mese, giorno}, uno));
    return r.c_str();
}

// The class set page's own words, in a language: its labels, buttons and languages' names.
EMSCRIPTEN_KEEPALIVE const char* tw_testi_serie(int lingua) {
    const MessaggiSerie& t = tarsola::lingua(static_cast<IdLingua>(linguaValida(lingua) ? lingua : 0)).testi.serie;
    Json j = Json::oggetto();
    const std::pair<const char*, const Voce*> voci[] = {
        {"title", &t.finestra}, {"language", &t.lingua}, {"level", &t.livello},  {"to", &t.finoA},
        {"count", &t.quante},   {"paper", &t.carta},     {"seed", &t.seme},      {"sheet", &t.foglio},
        {"all", &t.tutte},      {"print", &t.stampa},    {"working", &t.inCorso}};
    for (const auto& [nome, voce] : voci) j.aggiungi(nome, utf8(std::u16string(*voce)));
    Json::Array nomi;
    for (const Lingua& l : lingue) nomi.emplace_back(utf8(std::u16string(l.testi.serie.nomeLingua)));
    j.aggiungi("languages", std::move(nomi));
    Json::Array codici;
    for (const Lingua& l : lingue) codici.emplace_back(l.codice);
    j.aggiungi("codes", std::move(codici));
    // What the set can be: how many sheets at most, its levels, the seed's digits at most (a
    // whole number of 64 bits).
    Json limiti = Json::oggetto();
    limiti.aggiungi("sheets", serieMassima);
    Json::Array livelli;
    for (int l = livelloMinimo; l <= livelloMassimo; l += 2) livelli.emplace_back(l);
    limiti.aggiungi("levels", std::move(livelli));
    limiti.aggiungi("seedDigits", std::numeric_limits<std::int64_t>::digits10 + 1);
    j.aggiungi("limits", std::move(limiti));
    j.aggiungi("paper", carteDellaPagina());
    risposta() = j.scrivi();
    return risposta().c_str();
}

}  // extern "C"
