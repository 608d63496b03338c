#include "elenco_nomi.h"

#include "lingue.h"
#include "serie.h"
#include "stampante.h"
#include "tabelle_unicode.h"
#include "testo.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace tarsola {

namespace {

// Strict UTF-8: one code point from the bytes at i, moving i past it; none where the bytes
// are not UTF-8 (an overlong form, a surrogate, past U+10FFFF, a sequence cut short).
std::optional<char32_t> prossimoCodice(std::string_view b, std::size_t& i) {
    const auto u = [&](std::size_t k) { return static_cast<unsigned char>(b[k]); };
    const unsigned char c = u(i);
    if (c < 0x80) return ++i, c;
    int seguito = 0;
    char32_t cp = 0, minimo = 0;
    if ((c & 0xE0) == 0xC0) seguito = 1, cp = c & 0x1F, minimo = 0x80;
    else if ((c & 0xF0) == 0xE0) seguito = 2, cp = c & 0x0F, minimo = 0x800;
    else if ((c & 0xF8) == 0xF0) seguito = 3, cp = c & 0x07, minimo = 0x10000;
    else return std::nullopt;
    if (i + static_cast<std::size_t>(seguito) >= b.size()) return std::nullopt;  // cut short
    for (int k = 1; k <= seguito; ++k) {
        const unsigned char d = u(i + static_cast<std::size_t>(k));
        if ((d & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (d & 0x3F);
    }
    if (cp < minimo || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    i += static_cast<std::size_t>(seguito) + 1;
    return cp;
}

bool spazio(char16_t c) { return c == u' ' || c == u'\t' || c == u'\u00a0'; }

// White space, the no-break spaces among it.
bool spazioUnicode(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// What stands around a name without being part of it: white space, and what shows nothing at
// all (zero-width spaces and joiners, the byte-order mark, soft hyphens, bidi controls).
bool margine(char32_t c) { return spazioUnicode(c) || inTabella(c, ignorabili); }

bool apostrofo(char32_t c) {
    return c == U'\'' || c == 0x2019 || c == 0x2018 || c == 0x02BC || c == 0x02BB || c == U'`' || c == 0xB4 ||
           c == 0x2032 || c == 0x02B9 || c == 0xFF07 || c == 0x055A || c == 0xA78C;
}

bool trattino(char32_t c) {
    return c == U'-' || (c >= 0x2010 && c <= 0x2015) || c == 0x2212 || c == 0xFE63 || c == 0xFF0D;
}

// What a name is compared by, as a teacher types it: small letters, accents and other
// marks on the letters left out, the letters a keyboard lacks as their base letters, every
// apostrophe and dash the same, one space between words, and what shows nothing left out.
std::u16string chiave(std::u16string_view nome) {
    std::u16string k;
    for (const char32_t c : codici(nome)) {
        if (inTabella(c, ignorabili) || inTabella(c, diacritici)) continue;
        if (spazioUnicode(c)) {
            if (!k.empty() && k.back() != u' ') k += u' ';
            continue;
        }
        if (apostrofo(c)) k += u'\'';
        else if (trattino(c)) k += u'-';
        else if (c >= U'A' && c <= U'Z') k += static_cast<char16_t>(c + 32);
        else if (const auto p = std::lower_bound(pieghe.begin(), pieghe.end(), c,
                                                 [](const PiegaUnicode& v, char32_t x) { return v.codice < x; });
                 p != pieghe.end() && p->codice == c)
            k.append(p->in, p->quanti);
        else aggiungiCodice(k, c);
    }
    while (!k.empty() && k.back() == u' ') k.pop_back();
    return k;
}

}  // namespace

ElencoNomi leggiElencoNomi(std::string_view byte) {
    ElencoNomi e;
    if (byte.size() > elencoMassimoByte) {
        e.errore = ElencoNomi::Errore::TroppoGrande;
        return e;
    }
    if (byte.empty()) {
        e.errore = ElencoNomi::Errore::Vuoto;
        return e;
    }
    std::size_t i = byte.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    int riga = 1;
    const auto rifiutaRiga = [&](int quale) {
        e.errore = ElencoNomi::Errore::NonUnNome;
        e.riga = quale;
        e.nomi.clear();
        return e;
    };
    std::u32string nome;
    // A line is its name without what stands around it; one with nothing else is blank, and
    // one with nothing that shows (format characters, marks with no letter) holds no name.
    const auto chiudiRiga = [&] {
        const auto da = std::find_if_not(nome.begin(), nome.end(), margine);
        const auto a = std::find_if_not(nome.rbegin(), std::make_reverse_iterator(da), margine).base();
        const bool vuota = da == a;
        const bool segno = std::any_of(da, a, [](char32_t c) { return !inTabella(c, senzaSegno); });
        if (!vuota && segno) {
            std::u16string n;
            for (auto k = da; k != a; ++k) aggiungiCodice(n, *k);
            e.nomi.push_back(std::move(n));
        }
        nome.clear();
        ++riga;
        return vuota || segno;
    };
    while (i < byte.size()) {
        const std::optional<char32_t> c = prossimoCodice(byte, i);
        if (!c) {
            e.errore = ElencoNomi::Errore::NonUtf8;
            e.riga = riga;
            e.nomi.clear();
            return e;
        }
        if (*c == U'\n') {
            if (!chiudiRiga()) return rifiutaRiga(riga - 1);
            continue;
        }
        if (*c == U'\r' && i < byte.size() && byte[i] == '\n') continue;  // a CR LF line end
        if (*c == U'\t') {
            nome += U' ';
            continue;
        }
        if (*c < 0x20 || *c == 0x7F || (*c >= 0x80 && *c < 0xA0) || *c == 0x2028 || *c == 0x2029)
            return rifiutaRiga(riga);
        nome += *c;
    }
    if (!chiudiRiga()) return rifiutaRiga(riga - 1);
    if (e.nomi.empty()) e.errore = ElencoNomi::Errore::SoloVuote;
    else if (static_cast<int>(e.nomi.size()) > serieMassima) {
        e.errore = ElencoNomi::Errore::Troppi;
        e.quanti = static_cast<int>(e.nomi.size());
        e.nomi.clear();
    }
    return e;
}

std::u16string sostituisci(std::u16string testo, std::initializer_list<std::u16string_view> valori) {
    std::u16string out;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        const std::size_t n = i + 1 < testo.size() ? static_cast<std::size_t>(testo[i + 1] - u'1') : valori.size();
        if (testo[i] == u'%' && n < valori.size()) {
            out += *(valori.begin() + n);
            ++i;
        } else {
            out += testo[i];
        }
    }
    return out;
}

std::u16string messaggioElenco(const ElencoNomi& e, std::u16string_view file, const MessaggiSerie& t) {
    if (!e.errore) return {};
    const std::u16string riga = utf16(std::to_string(e.riga));
    switch (*e.errore) {
        case ElencoNomi::Errore::Vuoto: return sostituisci(t.elencoVuoto, {file});
        case ElencoNomi::Errore::SoloVuote: return sostituisci(t.elencoSoloVuote, {file});
        case ElencoNomi::Errore::Troppi:
            return sostituisci(t.elencoTroppi,
                               {file, utf16(std::to_string(e.quanti)), utf16(std::to_string(serieMassima))});
        case ElencoNomi::Errore::NonUtf8: return sostituisci(t.elencoNonUtf8, {file, riga});
        case ElencoNomi::Errore::NonUnNome: return sostituisci(t.elencoNonUnNome, {file, riga});
        case ElencoNomi::Errore::TroppoGrande: return sostituisci(t.elencoTroppoGrande, {file});
    }
    return {};
}

NomeAdattato adattaNome(Stampante& s, const std::u16string& nome, double larghezza, double massimo, double minimo) {
    NomeAdattato n{nome, massimo, false};
    // The printer's size is not read back: the caller sets its own again after this.
    for (double p = massimo; p >= minimo - 1e-9; p -= 0.5) {
        s.impostaDimensione(p);
        if (s.misura(nome) <= larghezza) {
            n.punti = p;
            return n;
        }
    }
    n.punti = minimo;
    n.tagliato = true;
    s.impostaDimensione(minimo);
    // As many whole characters as fit before the ellipsis, found by halves: a line of a
    // class list may be a hundred thousand characters long.
    const std::u32string c = codici(nome);
    const auto tagliato = [&](std::size_t quanti) {
        std::u16string t;
        for (std::size_t k = 0; k < quanti; ++k) aggiungiCodice(t, c[k]);
        while (!t.empty() && spazio(t.back())) t.pop_back();
        return t + u'…';
    };
    std::size_t entrano = 0, oltre = c.size();  // the first fit, the second does not
    while (oltre - entrano > 1) {
        const std::size_t met = entrano + (oltre - entrano) / 2;
        (s.misura(tagliato(met)) <= larghezza ? entrano : oltre) = met;
    }
    n.testo = tagliato(entrano);
    return n;
}

std::vector<int> fogliDelNome(const std::vector<std::u16string>& nomi, std::u16string_view cercato) {
    std::vector<int> fogli;
    const std::u16string k = chiave(cercato);
    if (k.empty()) return fogli;
    for (std::size_t i = 0; i < nomi.size(); ++i)
        if (chiave(nomi[i]) == k) fogli.push_back(static_cast<int>(i) + 1);
    return fogli;
}

std::vector<std::vector<int>> nomiDoppi(const std::vector<std::u16string>& nomi) {
    std::map<std::u16string, std::vector<int>> perChiave;
    std::vector<std::u16string> ordine;
    for (std::size_t i = 0; i < nomi.size(); ++i) {
        std::vector<int>& fogli = perChiave[chiave(nomi[i])];
        if (fogli.size() == 1) ordine.push_back(chiave(nomi[i]));
        fogli.push_back(static_cast<int>(i) + 1);
    }
    std::vector<std::vector<int>> doppi;
    for (const std::u16string& k : ordine) doppi.push_back(perChiave[k]);
    return doppi;
}

std::u16string nomeDetto(const std::u16string& nome) {
    constexpr std::size_t mostrati = 100;
    const std::u32string c = codici(nome);
    if (c.size() <= mostrati) return nome;
    std::u16string detto;
    for (std::size_t k = 0; k < mostrati; ++k) aggiungiCodice(detto, c[k]);
    return detto + u'…';
}

std::u16string fogliConNomi(const std::vector<std::u16string>& nomi, const std::vector<int>& fogli) {
    std::u16string testo;
    for (const int f : fogli) {
        if (!testo.empty()) testo += u", ";
        testo += utf16(std::to_string(f));
        if (f >= 1 && static_cast<std::size_t>(f) <= nomi.size())
            testo += u" " + nomeDetto(nomi[static_cast<std::size_t>(f) - 1]);
    }
    return testo;
}

std::u16string messaggioNomiDoppi(const std::vector<std::u16string>& nomi, const MessaggiSerie& testi) {
    std::u16string elenco;
    for (const std::vector<int>& fogli : nomiDoppi(nomi))
        elenco += (elenco.empty() ? u"" : u"; ") + fogliConNomi(nomi, fogli);
    return elenco.empty() ? elenco : sostituisci(testi.nomiDoppi, {elenco});
}

}  // namespace tarsola
