// A class list: one child a line, in a UTF-8 text file, read for a class set, and a name
// fitted to the line it is printed on.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarsola {

class Stampante;
struct MessaggiSerie;

// A list is read from its first bytes at most: a file larger is no class list.
inline constexpr std::size_t elencoMassimoByte = 100 * 1024;

struct ElencoNomi {
    enum class Errore {
        Vuoto,         // the file holds nothing
        SoloVuote,     // only blank lines
        Troppi,        // more names than a set has sheets (quanti says how many)
        NonUtf8,       // not UTF-8 text (riga says where)
        NonUnNome,     // a line holding what no name holds: control characters, or nothing that shows (riga)
        TroppoGrande,  // larger than elencoMassimoByte
    };
    std::vector<std::u16string> nomi;  // in the list's order, each without the spaces around it
    std::optional<Errore> errore;
    int riga = 0;    // the line the error is on, from 1
    int quanti = 0;  // the names counted, for Troppi
};

// Reads a class list: one child a line (LF or CR LF), blank lines skipped, the white space
// around a name dropped (no-break spaces too) with whatever shows nothing at all (zero-width
// spaces, word joiners, byte-order marks, soft hyphens, bidi controls), a tab inside one read
// as a space. A line left with nothing else is blank; one with only format characters or
// marks with no letter under them holds no name.
ElencoNomi leggiElencoNomi(std::string_view byte);

// What a teacher is told of a list that cannot make a set, naming its file; empty for a
// good list.
std::u16string messaggioElenco(const ElencoNomi& e, std::u16string_view file, const MessaggiSerie& t);

// A message with %1, %2... replaced by the values given, in order.
std::u16string sostituisci(std::u16string testo, std::initializer_list<std::u16string_view> valori);

// A name as printed on its line: at the largest size from massimo down to minimo, in half
// points, at which it fits the width; where it fits at none, cut and ended with "…" at the
// smallest. The printer's own measures are used; its size is left at the one returned.
struct NomeAdattato {
    std::u16string testo;
    double punti = 0;
    bool tagliato = false;
};
NomeAdattato adattaNome(Stampante& s, const std::u16string& nome, double larghezza, double massimo, double minimo);

// A child's sheet by the name on the list: compared as the teacher types it, whatever the
// case, the accents and the spaces ("nguyen ngoc anh" is Nguyễn Ngọc Ánh's, "d'angelo"
// D’Angelo's), the same name written in composed or decomposed letters the same. The sheets
// (from 1) that carry that name.
std::vector<int> fogliDelNome(const std::vector<std::u16string>& nomi, std::u16string_view cercato);

// The names that the list holds more than once, compared as fogliDelNome compares them: the
// sheets of each, in the list's order.
std::vector<std::vector<int>> nomiDoppi(const std::vector<std::u16string>& nomi);

// The sheets given, each with its number and its name ("3 José Pérez, 7 Jose Perez").
std::u16string fogliConNomi(const std::vector<std::u16string>& nomi, const std::vector<int>& fogli);

// What to tell the teacher of the names on the list more than once, if any: each with its
// sheets, so that she can tell them apart on the set.
std::u16string messaggioNomiDoppi(const std::vector<std::u16string>& nomi, const MessaggiSerie& testi);

// A name as a message shows it: a line of a list can be far longer than any name, and is
// shown by its first hundred characters and "…", so that the message fits its box.
std::u16string nomeDetto(const std::u16string& nome);

}  // namespace tarsola
