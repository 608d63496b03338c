// tarsola-script: runs the program without a display, one command a line, and
// answers get and dump with one line of JSON each.
#include "driver.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace tarsola {
namespace {

enum class Letta { Riga, Fine, TroppoLunga };

// One line, without its line feed; a line over the limit is refused as soon as it is, so
// that an endless one (/dev/zero) is never held.
Letta leggiRiga(std::istream& ingresso, std::string& riga) {
    riga.clear();
    std::streambuf* sb = ingresso.rdbuf();
    for (;;) {
        const int c = sb->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            ingresso.setstate(std::ios::eofbit);
            return riga.empty() ? Letta::Fine : Letta::Riga;
        }
        if (c == '\n') return Letta::Riga;
        if (riga.size() == rigaMassima) return Letta::TroppoLunga;
        riga.push_back(static_cast<char>(c));
    }
}

// 0 when every line was understood, 2 at the first that is not, 1 when the commands cannot
// be read or the answers cannot be written (a full disk).
int principale(std::istream& ingresso, const std::string& nome) {
    Driver driver(std::cout, [](const std::string& testo) { std::cerr << "note: " << testo << '\n'; });
    std::string riga;
    long long numero = 0;
    bool prima = true;
    auto scritto = [] {
        std::cout.flush();
        if (std::cout) return true;
        std::cerr << "error: cannot write the answers to standard output\n";
        return false;
    };
    for (;;) {
        const Letta letta = leggiRiga(ingresso, riga);
        if (letta == Letta::Fine) break;
        ++numero;
        if (letta == Letta::TroppoLunga) {
            std::cerr << "error: line " << numero << " is longer than " << (rigaMassima >> 20) << " MiB\n";
            return 2;
        }
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        if (riga.empty() || riga.front() == '#') continue;
        try {
            const bool avanti = driver.esegui(riga, prima);
            if (!scritto()) return 1;
            if (!avanti) return 0;
        } catch (const ErroreRiga& e) {
            if (!scritto()) return 1;
            std::cerr << "error: line " << numero << ": " << e.perche << '\n';
            return 2;
        }
        prima = false;
    }
    if (ingresso.bad()) {
        std::cerr << "error: cannot read " << nome << " after line " << numero << '\n';
        return 2;
    }
    return scritto() ? 0 : 1;
}

}  // namespace
}  // namespace tarsola

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << tarsola::aiutoDriver;
        return 0;
    }
    if (argc > 2) {
        std::cerr << "usage: tarsola-script [FILE]\n";
        return 2;
    }
    if (argc == 2) {
        std::error_code errore;
        if (std::filesystem::is_directory(argv[1], errore)) {
            std::cerr << "error: cannot read " << argv[1] << ": it is a folder\n";
            return 2;
        }
        std::ifstream file(argv[1], std::ios::binary);
        if (!file) {
            std::cerr << "error: cannot read " << argv[1] << ": " << std::strerror(errno) << '\n';
            return 2;
        }
        return tarsola::principale(file, argv[1]);
    }
    return tarsola::principale(std::cin, "standard input");
}
