#include "testo_mostrato.h"

#include "tabelle_unicode.h"
#include "testo.h"

namespace tarsola {

std::u16string testoMostrato(const Controllo& c) {
    return c.tipo == Tipo::Casella ? testoMostrato(c.testo(), c.abilitato()) : c.testo();
}

std::u16string testoMostrato(std::u16string_view testo, bool siScrive) {
    if (siScrive) return std::u16string(testo);
    std::u16string mostrato;
    std::size_t punti = 0, segniDiFila = 0;
    // Only the beginning is read: as much as the characters shown and their marks can take.
    constexpr std::size_t letti = (segniSuUnaLettera + 2) * lettereMostrate;
    for (std::size_t i = 0; i < testo.size();) {
        if (i >= letti) return mostrato + u'…';
        const std::size_t da = i;
        char32_t c = testo[i++];
        if (primaMeta(static_cast<char16_t>(c)) && i < testo.size() && secondaMeta(testo[i]))
            c = 0x10000 + ((c - 0xD800) << 10) + (testo[i++] - 0xDC00u);
        if (!inTabella(c, segni)) segniDiFila = 0;
        else if (++segniDiFila > segniSuUnaLettera) continue;  // one more on a letter that has enough
        if (punti == lettereMostrate) return mostrato + u'…';
        mostrato.append(testo.substr(da, i - da));
        ++punti;
    }
    return mostrato;
}

}  // namespace tarsola
