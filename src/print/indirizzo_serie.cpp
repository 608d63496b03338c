/*
 * Turns a query string into the optional settings of a class set, with a message for each value
 * refused. The query is cut at "&" and "=" before decoding, so an encoded separator stays inside
 * its value; the name then picks the check its value goes through. A refused value leaves its
 * setting empty and reading goes on, so one pass can gather several messages. The sheet is settled
 * after the loop, because its limit depends on the count.
 */
#include "indirizzo_serie.h"

#include "elenco_nomi.h"
#include "serie.h"
#include "testo.h"

#include <algorithm>
#include <limits>

namespace tarsola {

namespace {

// Takes hex digits in either case; -1 marks any other character, which decodifica tests before
// combining two digits.
int cifra(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A form's encoding undone: "+" a space, "%xx" a byte.
std::string decodifica(std::string_view v) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Only a literal "+" becomes a space: "%2B" gives 2 * 16 + 11 = 43, a real plus. A "%"
        // without two hex digits after it is kept as it stands.
        if (v[i] == '+') out += ' ';
        else if (v[i] == '%' && i + 2 < v.size() && cifra(v[i + 1]) >= 0 && cifra(v[i + 2]) >= 0) {
            out += static_cast<char>(cifra(v[i + 1]) * 16 + cifra(v[i + 2]));
            i += 2;
        } else out += v[i];
    }
    return out;
}

std::u16string numero(long long n) { return utf16(std::to_string(n)); }

}  // namespace

std::optional<std::int64_t> semeDaTesto(std::u16string_view testo) {
    const bool meno = !testo.empty() && testo.front() == u'-';
    if (meno) testo.remove_prefix(1);
    // Nineteen digits are at most 9999999999999999999, which fits in 64 unsigned bits, so the sum
    // below cannot wrap. Leading zeros count towards the nineteen, and a lone "-" is refused here
    // as empty.
    if (testo.empty() || testo.size() > 19) return std::nullopt;
    std::uint64_t v = 0;
    for (const char16_t c : testo) {
        if (c < u'0' || c > u'9') return std::nullopt;
        v = v * 10 + static_cast<std::uint64_t>(c - u'0');
    }
    // The negative side reaches one further than the positive: 9223372036854775808 is accepted
    // only after a minus.
    const std::uint64_t massimo = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (meno ? 1 : 0);
    if (v > massimo) return std::nullopt;
    if (!meno) return static_cast<std::int64_t>(v);
    // The lowest value is returned directly, since its magnitude does not fit the signed type to
    // be negated.
    return v == massimo ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(v);
}

std::optional<int> quanteDaTesto(std::u16string_view testo) {
    if (testo.empty() || testo.size() > 3) return std::nullopt;
    int v = 0;
    for (const char16_t c : testo) {
        if (c < u'0' || c > u'9') return std::nullopt;
        v = v * 10 + (c - u'0');
    }
    return v >= 1 && v <= serieMassima ? std::optional<int>(v) : std::nullopt;
}

IndirizzoSerie leggiIndirizzoSerie(std::string_view query, const MessaggiSerie& t, int quanteSolite) {
    IndirizzoSerie a;
    if (query.starts_with('?')) query.remove_prefix(1);
    std::vector<std::string> visti;
    std::u16string foglioChiesto;
    const auto sbagliato = [&](std::string campo, std::u16string testo) {
        a.sbagliati.push_back({std::move(campo), std::move(testo)});
    };
    for (std::size_t i = 0; i < query.size();) {
        // Without another "&" the search gives npos, cut here to the query's end; the step past it
        // then ends the loop.
        const std::size_t fine = std::min(query.find('&', i), query.size());
        const std::string_view coppia = query.substr(i, fine - i);
        i = fine + 1;
        if (coppia.empty()) continue;
        const std::size_t uguale = coppia.find('=');
        const std::string chiave = decodifica(coppia.substr(0, uguale));
        const std::u16string valore =
            uguale == std::string_view::npos ? std::u16string() : utf16(decodifica(coppia.substr(uguale + 1)));
        // Names are compared decoded. The first occurrence stands, even if its value was refused,
        // and each later one only adds a message.
        if (std::find(visti.begin(), visti.end(), chiave) != visti.end()) {
            sbagliato(chiave, sostituisci(t.indirizzoDoppio, {utf16(chiave)}));
            continue;
        }
        visti.push_back(chiave);
        if (chiave == "language") {
            a.lingua = linguaDiCodice(utf8(valore));
            if (!a.lingua) {
                std::u16string codici;
                for (const Lingua& l : lingue) codici += (codici.empty() ? u"" : u", ") + utf16(l.codice);
                sbagliato(chiave, sostituisci(t.indirizzoLingua, {valore, codici}));
            }
        } else if (chiave == "level") {
            if (std::vector<int> l = livelliDaTesto(valore); !l.empty()) a.livelli = std::move(l);
            else sbagliato(chiave, sostituisci(t.indirizzoLivello, {valore}));
        } else if (chiave == "count") {
            a.quante = quanteDaTesto(valore);
            if (!a.quante) sbagliato(chiave, sostituisci(t.indirizzoQuante, {valore, numero(serieMassima)}));
        } else if (chiave == "seed") {
            a.seme = semeDaTesto(valore);
            if (!a.seme)
                sbagliato(chiave,
                          sostituisci(t.indirizzoSeme, {valore, numero(std::numeric_limits<std::int64_t>::min()),
                                                        numero(std::numeric_limits<std::int64_t>::max())}));
        } else if (chiave == "sheet") {
            foglioChiesto = valore;
            a.foglio = quanteDaTesto(valore);
            // Zero is never a valid sheet, so it makes the range check after the loop fail.
            if (!a.foglio) a.foglio = 0;  // said below, against the count
        } else if (chiave == "paper") {
            if (valore == u"a4" || valore == u"letter") a.letter = valore == u"letter";
            else sbagliato(chiave, sostituisci(t.indirizzoCarta, {valore}));
        } else if (chiave == "large" || chiave == "grey") {
            std::optional<bool>& si = chiave == "large" ? a.grande : a.grigio;
            if (valore == u"0" || valore == u"1") si = valore == u"1";
            else sbagliato(chiave, sostituisci(t.indirizzoSiNo, {utf16(chiave), valore}));
        } else {
            sbagliato(chiave, sostituisci(t.indirizzoSconosciuto, {utf16(std::string(coppia.substr(0, uguale)))}));
        }
    }
    // A sheet beyond the set it would be made from.
    const int quante = a.quante.value_or(quanteSolite);
    // With "sheet=12&count=10", 12 is over 10, so the sheet is cleared and the message quotes
    // both. A refused count leaves quanteSolite as the limit.
    if (a.foglio && (*a.foglio < 1 || *a.foglio > quante)) {
        a.foglio.reset();
        sbagliato("sheet", sostituisci(t.indirizzoFoglio, {foglioChiesto, numero(quante)}));
    }
    return a;
}

}  // namespace tarsola
