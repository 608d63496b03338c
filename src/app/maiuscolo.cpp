/*
 * Capitals are found by code distance, 32 down; U+00F7 is a sign and stays, U+00FF goes to U+0178.
 */
#include "maiuscolo.h"

namespace tarsola {

std::u16string maiuscolo(std::u16string_view testo) {
    std::u16string out(testo);
    for (char16_t& c : out) {
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
        else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c = static_cast<char16_t>(c - 32);
        else if (c == 0xFF) c = 0x178;
    }
    return out;
}

}  // namespace tarsola
