/*
 * Converts text between UTF-8, UTF-16 and code points, and does the caret arithmetic on UTF-16
 * text whose line breaks may be \r\n. Malformed input never stops a conversion: each bad piece
 * becomes U+FFFD and reading goes on. The caret functions work in UTF-16 units and treat a
 * surrogate pair or a \r\n as one step, so that a caret does not land inside either. The last
 * three functions deal with text in which a line break counts as a single position.
 */
#include "testo.h"

#include <algorithm>

namespace tarsola {

// A second half is skipped only when its first half stands before it, so a lone half still counts
// as one character. A \r\n counts as two here.
std::size_t contaCaratteri(std::u16string_view t) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (!(secondaMeta(t[i]) && i > 0 && primaMeta(t[i - 1]))) ++n;
    return n;
}

// If n exceeds the number of characters, the result is t.size().
std::size_t inizioCarattere(std::u16string_view t, std::size_t n) {
    std::size_t i = 0;
    for (; i < t.size() && n > 0; --n) i += primaMeta(t[i]) && i + 1 < t.size() && secondaMeta(t[i + 1]) ? 2 : 1;
    return i;
}

void aggiungiCodice(std::u16string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp >= 0x10000) {
        // U+1F600 leaves 0xF600: the upper ten bits, 0x3D, give 0xD83D and the lower ten, 0x200,
        // give 0xDE00.
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(cp));
    }
}

std::u32string codici(std::u16string_view t) {
    std::u32string out;
    for (std::size_t i = 0; i < t.size(); ++i) {
        char32_t cp = t[i];
        if (primaMeta(t[i]) && i + 1 < t.size() && secondaMeta(t[i + 1])) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (t[i + 1] - 0xDC00);
            ++i;
        } else if (primaMeta(t[i]) || secondaMeta(t[i])) {
            cp = 0xFFFD;
        }
        out.push_back(cp);
    }
    return out;
}

std::u16string utf16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits tell how many bytes follow; -1 marks a stray continuation byte
        // or an impossible lead.
        const int seguito = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (seguito < 0) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = seguito == 0 ? b : (b & (0x3F >> seguito));
        bool buono = true;
        for (int k = 1; k <= seguito; ++k) {
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                buono = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        if (!buono) {
            out.push_back(0xFFFD);
            // Step over the lead byte alone, so that a good byte after a cut sequence is still
            // read: C3 41 gives U+FFFD and then A.
            ++i;
            continue;
        }
        // The smallest value each length may encode. C0 80 decodes to 0, below 0x80, and is
        // replaced as overlong; aggiungiCodice replaces surrogates and values past 0x10FFFF.
        const char32_t minimo[] = {0, 0x80, 0x800, 0x10000};
        aggiungiCodice(out, cp < minimo[seguito] ? 0xFFFD : cp);
        i += seguito + 1;
    }
    return out;
}

std::string utf8(std::u16string_view t) {
    std::string out;
    out.reserve(t.size());
    // codici has already replaced lone halves, so no surrogate is ever encoded as three bytes.
    for (const char32_t cp : codici(t)) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

// Units to step back over or delete before the caret. p must not exceed t.size(), since only its
// lower bound is checked.
int unitaPrima(std::u16string_view t, int p) {
    if (p <= 0) return 0;
    if (p >= 2 && ((t[p - 2] == u'\r' && t[p - 1] == u'\n') || (primaMeta(t[p - 2]) && secondaMeta(t[p - 1]))))
        return 2;
    return 1;
}

int unitaDopo(std::u16string_view t, int p) {
    const int n = static_cast<int>(t.size());
    if (p >= n) return 0;
    if (p + 1 < n && ((t[p] == u'\r' && t[p + 1] == u'\n') || (primaMeta(t[p]) && secondaMeta(t[p + 1])))) return 2;
    return 1;
}

// A position inside a pair moves forward past it, not back: in "a\r\nb", 2 becomes 3.
int allineaCaret(std::u16string_view t, int p) {
    p = std::clamp(p, 0, static_cast<int>(t.size()));
    if (p > 0 && p < static_cast<int>(t.size()) &&
        ((t[p - 1] == u'\r' && t[p] == u'\n') || (primaMeta(t[p - 1]) && secondaMeta(t[p]))))
        ++p;
    return p;
}

int inizioRiga(std::u16string_view t, int p) {
    while (p > 0 && t[p - 1] != u'\n') --p;
    return p;
}

// Stops before the \r, so the end of a line never falls between \r and \n.
int fineRiga(std::u16string_view t, int p) {
    const int n = static_cast<int>(t.size());
    while (p < n && t[p] != u'\r' && t[p] != u'\n') ++p;
    return p;
}

// Counts \r\n as one position but a surrogate pair as two: in "a\r\nb", caret 3 gives 2.
int posizioneDocumento(std::u16string_view testo, int caret) {
    int posizione = 0;
    for (int i = 0; i < caret && i < static_cast<int>(testo.size()); ++i) {
        if (testo[i] == u'\r' && i + 1 < static_cast<int>(testo.size()) && testo[i + 1] == u'\n') ++i;
        ++posizione;
    }
    return posizione;
}

// The way back: in "a\r\nb", position 2 gives 3, after the whole break. A position past the end
// gives the text's size.
int posizioneModello(std::u16string_view testo, int posizione) {
    int i = 0;
    for (int p = 0; p < posizione && i < static_cast<int>(testo.size()); ++p) {
        if (testo[i] == u'\r' && i + 1 < static_cast<int>(testo.size()) && testo[i + 1] == u'\n') ++i;
        ++i;
    }
    return i;
}

// The \r of a \r\n is dropped and a lone \r becomes \n, so "a\rb\r\nc" gives "a\nb\nc".
std::u16string acapoSemplici(std::u16string_view testo) {
    std::u16string out;
    out.reserve(testo.size());
    for (std::size_t i = 0; i < testo.size(); ++i) {
        if (testo[i] != u'\r') out.push_back(testo[i]);
        else if (i + 1 >= testo.size() || testo[i + 1] != u'\n') out.push_back(u'\n');
    }
    return out;
}

}  // namespace tarsola
