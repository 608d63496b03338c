// The class set page's address and form, read as the desktop reads its command line: what
// each asks a set for, and, by its field, every value that a set cannot take, to be said.
#pragma once

#include "lingue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarsola {

// A value the page cannot use, said by the field it belongs to: the address's or the form's
// name for it ("language", "level", "count", "seed", "sheet", "paper", "large", "grey",
// "list"), or, for what the page takes no value of, the name as the address writes it.
struct CampoSbagliato {
    std::string campo;
    std::u16string testo;
};

struct IndirizzoSerie {
    std::optional<IdLingua> lingua;
    std::optional<std::vector<int>> livelli;
    std::optional<int> quante;
    std::optional<std::int64_t> seme;
    std::optional<int> foglio;
    std::optional<bool> letter, grande, grigio;
    std::vector<CampoSbagliato> sbagliati;  // in the address's order
};

// Reads an address's query (what follows "?", as the browser gives it, its values
// percent-encoded): each value it gives that a set takes, and each that it cannot, said in
// the words given. A sheet must be within the count the address gives, or the page's own.
IndirizzoSerie leggiIndirizzoSerie(std::string_view query, const MessaggiSerie& t, int quanteSolite);

// A seed as the teacher writes it: a whole number of 64 bits, its digits alone after an
// optional minus.
std::optional<std::int64_t> semeDaTesto(std::u16string_view testo);

// A count of sheets as the teacher writes it: 1 to serieMassima, digits alone.
std::optional<int> quanteDaTesto(std::u16string_view testo);

}  // namespace tarsola
