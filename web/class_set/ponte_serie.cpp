// The class set page's side of the program: its words and limits, and a set's pages, made
// as the desktop makes them from the same seed.
#include "carta.h"
#include "elenco_nomi.h"
#include "indirizzo_serie.h"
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

const MessaggiSerie& testiDi(int lingua) {
    return tarsola::lingua(static_cast<IdLingua>(linguaValida(lingua) ? lingua : 0)).testi.serie;
}

Json errori(const std::vector<CampoSbagliato>& sbagliati) {
    Json::Array a;
    for (const CampoSbagliato& c : sbagliati) {
        Json e = Json::oggetto();
        e.aggiungi("field", c.campo);
        e.aggiungi("text", utf8(c.testo));
        a.emplace_back(std::move(e));
    }
    return Json(std::move(a));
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
EMSCRIPTEN_KEEPALIVE const char* tw_serie(const char* livelli, const char* seme, const char* nomi, const char* fileNomi,
                                          int lingua, int quante, int solo, int anno, int mese, int giorno, int grande,
                                          int grigio) {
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

// What the page's address asks a set for (the query as the browser gives it), read as the
// desktop reads its command line: each value a set takes, and, by its field, every one it
// cannot, said in the page's language.
EMSCRIPTEN_KEEPALIVE const char* tw_indirizzo_serie(const char* query, int linguaPagina) {
    const IndirizzoSerie a = leggiIndirizzoSerie(query, testiDi(linguaPagina), serieSolita);
    Json j = Json::oggetto();
    if (a.lingua) j.aggiungi("language", static_cast<int>(*a.lingua));
    if (a.livelli) {
        Json::Array l;
        for (const int v : *a.livelli) l.emplace_back(v);
        j.aggiungi("levels", std::move(l));
    }
    if (a.quante) j.aggiungi("count", *a.quante);
    if (a.seme) j.aggiungi("seed", std::to_string(*a.seme));
    if (a.foglio) j.aggiungi("sheet", *a.foglio);
    if (a.letter) j.aggiungi("paper", *a.letter ? cartaLetter.nome : cartaA4.nome);
    if (a.grande) j.aggiungi("large", *a.grande);
    if (a.grigio) j.aggiungi("grey", *a.grigio);
    j.aggiungi("errors", errori(a.sbagliati));
    risposta() = j.scrivi();
    return risposta().c_str();
}

// What is wrong with the page's form for a set, by its field, in the page's language: the
// count as typed (when no class list gives it), the seed as typed, the sheet against the
// set, a class list that was refused and is still chosen. An empty list: nothing.
EMSCRIPTEN_KEEPALIVE const char* tw_controlla_serie(const char* quante, const char* seme, int nomi, int foglio,
                                                    int elencoRifiutato, int linguaPagina) {
    const MessaggiSerie& t = testiDi(linguaPagina);
    std::vector<CampoSbagliato> sbagliati;
    const std::optional<int> n = nomi > 0 ? std::optional<int>(nomi) : quanteDaTesto(utf16(quante));
    if (elencoRifiutato) sbagliati.push_back({"list", t.elencoDaSistemare});
    if (!n) sbagliati.push_back({"count", sostituisci(t.quanteSbagliate, {utf16(std::to_string(serieMassima))})});
    if (!semeDaTesto(utf16(seme))) sbagliati.push_back({"seed", t.semeSbagliato});
    if (n && (foglio < 0 || foglio > *n))
        sbagliati.push_back({"sheet", sostituisci(t.foglioSbagliato, {utf16(std::to_string(*n))})});
    risposta() = errori(sbagliati).scrivi();
    return risposta().c_str();
}

// A class list's bytes, read as the desktop reads a file: its names, or what to tell the
// teacher, in the language given, naming the file.
EMSCRIPTEN_KEEPALIVE const char* tw_elenco(const std::uint8_t* byte, const char* file, int quanti, int lingua) {
    const ElencoNomi e = leggiElencoNomi(
        std::string_view(reinterpret_cast<const char*>(byte), static_cast<std::size_t>(std::max(quanti, 0))));
    const MessaggiSerie& t = testiDi(lingua);
    Json j = Json::oggetto();
    Json::Array nomi;
    for (const std::u16string& n : e.nomi) nomi.emplace_back(utf8(n));
    j.aggiungi("names", std::move(nomi));
    j.aggiungi("error", utf8(messaggioElenco(e, utf16(file), t)));
    j.aggiungi("counted", utf8(sostituisci(t.nomiNellElenco, {utf16(std::to_string(e.nomi.size()))})));
    risposta() = j.scrivi();
    return risposta().c_str();
}

// What to tell the teacher, in the language given, of the names that a set prints cut and
// of those on the list more than once, a line each; empty when there is nothing to tell.
EMSCRIPTEN_KEEPALIVE const char* tw_avvisi_nomi(const char* nomi, int lingua, int grande, int messaggi) {
    std::string& r = risposta();
    r.clear();
    std::optional<RichiestaSerie> richiesta = richiestaDi(lingua, "10", -1, nomi, "", grande, 0);
    if (!richiesta) return r.c_str();
    StampanteWeb misura;
    const MessaggiSerie& t = testiDi(messaggi);
    for (const std::u16string& avviso :
         {messaggioNomiTagliati(misura, *richiesta, t), messaggioNomiDoppi(richiesta->nomi, t)})
        if (!avviso.empty()) r += (r.empty() ? "" : "\n") + utf8(avviso);
    return r.c_str();
}

// The class set page's own words, in a language: its labels, buttons and languages' names.
EMSCRIPTEN_KEEPALIVE const char* tw_testi_serie(int lingua) {
    const MessaggiSerie& t = testiDi(lingua);
    Json j = Json::oggetto();
    const std::pair<const char*, const Voce*> voci[] = {{"title", &t.finestra},
                                                        {"language", &t.lingua},
                                                        {"level", &t.livello},
                                                        {"to", &t.finoA},
                                                        {"count", &t.quante},
                                                        {"paper", &t.carta},
                                                        {"seed", &t.seme},
                                                        {"sheet", &t.foglio},
                                                        {"all", &t.tutte},
                                                        {"print", &t.stampa},
                                                        {"working", &t.inCorso},
                                                        {"list", &t.elenco},
                                                        {"noList", &t.senzaElenco},
                                                        {"large", &t.grande},
                                                        {"grey", &t.grigio},
                                                        {"removeList", &t.togliElenco},
                                                        {"mendFirst", &t.correggiPrima}};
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
    limiti.aggiungi("defaultCount", serieSolita);
    j.aggiungi("limits", std::move(limiti));
    // The regions whose paper is US Letter, for the paper a browser's region prints on.
    Json::Array regioni;
    for (const std::string_view r : regioniLetter) regioni.emplace_back(std::string(r));
    j.aggiungi("letterRegions", std::move(regioni));
    j.aggiungi("papers", carteDellaPagina());  // "paper" is the label's word
    risposta() = j.scrivi();
    return risposta().c_str();
}

}  // extern "C"
