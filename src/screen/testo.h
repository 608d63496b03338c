// Text helpers shared by the model, the program and the driver.
#pragma once

#include <string>
#include <string_view>

namespace tarsola {

// UTF-8 <-> UTF-16. Invalid UTF-8 becomes U+FFFD, a lone surrogate likewise.
std::u16string utf16(std::string_view utf8);
std::string utf8(std::u16string_view testo);

// One code point appended as UTF-16; the code points of a UTF-16 text.
void aggiungiCodice(std::u16string& testo, char32_t codice);
std::u32string codici(std::u16string_view testo);

// The caret moves over a line break (CR LF) or a surrogate pair as one unit.
int unitaPrima(std::u16string_view testo, int posizione);
int unitaDopo(std::u16string_view testo, int posizione);
// A caret position never splits a unit: one inside a unit moves to its end.
int allineaCaret(std::u16string_view testo, int posizione);
// Start and end of the line that holds the caret, in a multi-line box.
int inizioRiga(std::u16string_view testo, int posizione);
int fineRiga(std::u16string_view testo, int posizione);

// A text document shows a line break (CR LF) as one position, the model counts two:
// the caret in the document's positions, and back.
int posizioneDocumento(std::u16string_view testo, int caret);
int posizioneModello(std::u16string_view testo, int posizione);

}  // namespace tarsola
