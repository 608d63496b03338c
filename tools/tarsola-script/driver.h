// The driver's commands, one line at a time, over a program of its own: the command-line
// driver and the fuzzer both run them.
#pragma once

#include "casuale.h"
#include "programma.h"
#include "stampante.h"
#include "stato.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tarsola {

// The longest line the driver reads: a longer one is refused before it is held whole.
inline constexpr std::size_t rigaMassima = std::size_t{64} << 20;  // 64 MiB

// What tarsola-script --help prints.
extern const char* const aiutoDriver;

// A line that is not understood, and why.
struct ErroreRiga {
    std::string perche;
};

// A bad token as an error message quotes it: its first 80 characters at most, with
// control characters escaped as \xNN, and "..." when it went on.
std::string citazione(std::string_view token);

class Driver {
public:
    using Note = std::function<void(const std::string&)>;
    // get and dump answer on risposte; the model's notes go to note.
    Driver(std::ostream& risposte, Note note);

    // Runs one command (not a comment, not empty); throws ErroreRiga when the line is not
    // understood. Returns false when the program has ended (close Form1).
    bool esegui(std::string_view riga, bool prima);

    // The program, once the first command has started it.
    Programma* programma() { return programma_.get(); }
    Registri registri() const { return {dialoghi_.messaggi, stampante_.pagine(), lettore_.richieste()}; }

private:
    class DialoghiRegistrati : public Dialoghi {
    public:
        void messaggio(const std::u16string& testo) override { messaggi.push_back(testo); }
        std::vector<std::u16string> messaggi;
    };

    struct Riga;
    // Each command, by what it does.
    void click(const Riga& r);
    void scrivi(const Riga& r);
    void tasto(const Riga& r);
    void caret(const Riga& r);
    void tick(const Riga& r);
    void estrazioni(const Riga& r);
    void lettura(const Riga& r);
    void voci(const Riga& r);
    void chiudi(const Riga& r);
    void leggi(const Riga& r);
    void tutto(const Riga& r);
    bool ripeti(const Riga& r);

    void avvia(int larghezza, int altezza);
    Controllo& controllo(std::string_view nome) const;
    Finestra* finestra(std::string_view nome) const;
    void get(std::string_view percorso) const;

    std::ostream& risposte_;
    Note note_;
    CasualeConCoda casuale_;
    DialoghiRegistrati dialoghi_;
    StampanteRegistrata stampante_;
    LettoreRegistrato lettore_;
    std::unique_ptr<Programma> programma_;
};

}  // namespace tarsola
