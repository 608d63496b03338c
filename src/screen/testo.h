// Text helpers shared by the model, the program and the driver.
#pragma once

#include <string>
#include <string_view>

namespace tarsola {

// The two halves of a surrogate pair.
constexpr bool primaMeta(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
constexpr bool secondaMeta(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Characters as the child counts them: a surrogate pair is one, a lone half is one too.
std::size_t contaCaratteri(std::u16string_view testo);
// Where the n-th character starts, in UTF-16 units; the text's end when it has fewer.
std::size_t inizioCarattere(std::u16string_view testo, std::size_t n);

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

// A text as a text document or a web page holds it: each line break (CR LF, or a CR
// alone) one line feed.
std::u16string acapoSemplici(std::u16string_view testo);

// A text document shows a line break (CR LF) as one position, the model counts two:
// the caret in the document's positions, and back.
int posizioneDocumento(std::u16string_view testo, int caret);
int posizioneModello(std::u16string_view testo, int posizione);

}  // namespace tarsola
