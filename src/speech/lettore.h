// Reading aloud, for a child who cannot read yet: what is said and in which language is the
// program's; a reader only speaks it. The desktop's reader is the platform's speech service,
// the page's the browser's; the driver's and the tests' records what it is asked.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarsola {

enum class IdLingua;

class Lettore {
public:
    virtual ~Lettore() = default;
    // Says the text in the language, in place of whatever it was saying: nothing is ever
    // said over something else. A reader with no voice for the language says nothing and
    // tells the program so, later, through Form1::senzaVoce.
    virtual void leggi(const std::u16string& testo, IdLingua lingua) = 0;
    // Stops whatever it is saying.
    virtual void taci() = 0;
};

// The driver's and the tests' reader: every request, in order. Its voices are those of the
// languages given (all four unless told); asked for another, it keeps the language, for the
// program to be told once the request's handling is over.
class LettoreRegistrato : public Lettore {
public:
    struct Richiesta {
        bool taci = false;
        std::u16string testo;
        IdLingua lingua{};
    };

    LettoreRegistrato();
    void leggi(const std::u16string& testo, IdLingua lingua) override;
    void taci() override;

    void impostaVoci(std::vector<IdLingua> voci) { voci_ = std::move(voci); }
    const std::vector<Richiesta>& richieste() const { return richieste_; }
    // The languages asked for that no voice speaks, since the last call.
    std::vector<IdLingua> prendiSenzaVoce();

private:
    std::vector<IdLingua> voci_;
    std::vector<Richiesta> richieste_;
    std::vector<IdLingua> senzaVoce_;
};

// The words of the statement whose last letter lies after the first da characters and within
// the first a, one space between them, without the punctuation around them: what a copy
// grown from da to a characters has just completed.
std::u16string paroleCopiate(std::u16string_view modello, int da, int a);

}  // namespace tarsola
