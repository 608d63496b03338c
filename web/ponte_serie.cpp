// The class set page's side of the program: its words and limits, and a set's pages, made
// as the desktop makes them from the same seed.
#include "carta.h"
#include "elenco_nomi.h"
#include "json.h"
#include "lingue.h"
#include "serie.h"
#include "stampante_web.h"
#include "testo.h"

#include <emscripten.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace tarsola {
namespace {

bool linguaValida(int lingua) { return lingua >= 0 && static_cast<std::size_t>(lingua) < lingue.size(); }

// The request the page's choices make, or nothing when the desktop would not take it. With
// names, there is one sheet a child (quante, if given, must be their number).
std::optional<RichiestaSerie> richiestaDi(int lingua, const char* livelli, int quante, const char* nomi,
                                          const char* fileNomi, int grande, int grigio) {
    if (!linguaValida(lingua)) return std::nullopt;
    RichiestaSerie r;
    r.lingua = static_cast<IdLingua>(lingua);
    r.livelli = livelliDaTesto(utf16(livelli));
    if (r.livelli.empty()) return std::nullopt;
    const std::u16string tutti = utf16(nomi);
    for (std::size_t i = 0; i < tutti.size();) {
        const std::size_t a = std::min(tutti.find(u'\n', i), tutti.size());
        if (a > i) r.nomi.push_back(tutti.substr(i, a - i));
        i = a + 1;
    }
    r.fileNomi = utf16(fileNomi);
    r.quante = r.nomi.empty() ? quante : static_cast<int>(r.nomi.size());
    if (quante >= 0 && r.quante != quante) return std::nullopt;
    if (r.nomi.empty() && (r.quante < 1 || r.quante > serieMassima)) return std::nullopt;
    r.grande = grande != 0;
    r.grigio = grigio != 0;
    return r;
}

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
// request is not one the desktop takes. The levels as the address gives them ("6-10",
// "6,12"); the class list's names one a line (read already by tw_elenco) and its file's
// name; large print and grey bars; the day is the browser's.
EMSCRIPTEN_KEEPALIVE const char* tw_serie(int lingua, const char* livelli, int quante, const char* seme, int solo,
                                          int anno, int mese, int giorno, const char* nomi, const char* fileNomi,
                                          int grande, int grigio) {
    std::string& r = risposta();
    r.clear();
    std::optional<RichiestaSerie> richiesta = richiestaDi(lingua, livelli, quante, nomi, fileNomi, grande, grigio);
    char* fine = nullptr;
    errno = 0;
    const long long s = std::strtoll(seme, &fine, 10);
    if (!richiesta || solo < 0 || solo > richiesta->quante || errno != 0 || fine == seme || *fine != '\0')
        return r.c_str();
    std::optional<int> uno;
    if (solo > 0) uno = solo;
    StampanteWeb stampante;
    r = stampante.soloPagina(disegnoSerie(*richiesta, s, {anno, mese, giorno}, uno));
    return r.c_str();
}

// A class list's bytes, read as the desktop reads a file: its names, or what to tell the
// teacher, in the language given, naming the file.
EMSCRIPTEN_KEEPALIVE const char* tw_elenco(const std::uint8_t* byte, int quanti, const char* file, int lingua) {
    const ElencoNomi e = leggiElencoNomi(
        std::string_view(reinterpret_cast<const char*>(byte), static_cast<std::size_t>(std::max(quanti, 0))));
    const MessaggiSerie& t = tarsola::lingua(static_cast<IdLingua>(linguaValida(lingua) ? lingua : 0)).testi.serie;
    Json j = Json::oggetto();
    Json::Array nomi;
    for (const std::u16string& n : e.nomi) nomi.emplace_back(utf8(n));
    j.aggiungi("names", std::move(nomi));
    j.aggiungi("error", utf8(messaggioElenco(e, utf16(file), t)));
    j.aggiungi("counted", utf8(sostituisci(t.nomiNellElenco, {utf16(std::to_string(e.nomi.size()))})));
    risposta() = j.scrivi();
    return risposta().c_str();
}

// What to tell the teacher, in the language given, of the names that a set prints cut;
// empty when none is.
EMSCRIPTEN_KEEPALIVE const char* tw_nomi_tagliati(int lingua, const char* nomi, int grande, int messaggi) {
    std::string& r = risposta();
    r.clear();
    std::optional<RichiestaSerie> richiesta = richiestaDi(lingua, "10", -1, nomi, "", grande, 0);
    if (!richiesta) return r.c_str();
    StampanteWeb misura;
    const MessaggiSerie& t = tarsola::lingua(static_cast<IdLingua>(linguaValida(messaggi) ? messaggi : 0)).testi.serie;
    r = utf8(messaggioNomiTagliati(misura, *richiesta, t));
    return r.c_str();
}

// The class set page's own words, in a language: its labels, buttons and languages' names.
EMSCRIPTEN_KEEPALIVE const char* tw_testi_serie(int lingua) {
    const MessaggiSerie& t = tarsola::lingua(static_cast<IdLingua>(linguaValida(lingua) ? lingua : 0)).testi.serie;
    Json j = Json::oggetto();
    const std::pair<const char*, const Voce*> voci[] = {
        {"title", &t.finestra},     {"language", &t.lingua}, {"level", &t.livello},   {"to", &t.finoA},
        {"count", &t.quante},       {"paper", &t.carta},     {"seed", &t.seme},       {"sheet", &t.foglio},
        {"all", &t.tutte},          {"print", &t.stampa},    {"working", &t.inCorso}, {"list", &t.elenco},
        {"noList", &t.senzaElenco}, {"large", &t.grande},    {"grey", &t.grigio}};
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
    limiti.aggiungi("listBytes", static_cast<int>(elencoMassimoByte));
    j.aggiungi("limits", std::move(limiti));
    j.aggiungi("papers", carteDellaPagina());  // "paper" is the label's word
    risposta() = j.scrivi();
    return risposta().c_str();
}

}  // extern "C"
