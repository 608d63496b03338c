// A class set of worksheets made and sent by the desktop: to the default printer, or into
// a PDF. The command line (serie_riga.cpp) and the teacher's dialog (dialogo_serie.cpp)
// both make their sets here.
#pragma once

#include "lingue.h"
#include "serie.h"

#include <QPageLayout>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarsola {

class RigaDiComando;

using Disegno = std::function<void(Stampante&)>;

// How a set went, as the teacher is told: well, with a warning (saved in a file, still to
// be printed), or not at all.
enum class TonoSerie { Bene, Avviso, Errore };

// The command line's exit status for each way a set can go: printed (or saved where it was
// asked to go), neither printed nor saved, asked for wrongly, waiting in a printer's queue
// (paused, held, or a printer that does not answer), saved as a PDF in the printer's stead.
namespace uscita {
inline constexpr int fatta = 0, fallita = 1, sbagliata = 2, inCoda = 3, inPdf = 4;
}

// What to tell the teacher, how, and the command line's exit status for it.
struct Riferito {
    QString riga;
    TonoSerie tono = TonoSerie::Bene;
    int uscita = uscita::fatta;
};

// A set to make: what it holds, and how it is drawn (all its pages, or one sheet).
struct SerieDaFare {
    RichiestaSerie richiesta;
    std::int64_t seme = 0;
    std::optional<int> solo;

    // Its drawing, dated today.
    Disegno disegno() const;
    // The job's name in the printer's queue, in the messages' language: the set, its
    // sheets and its seed, so that a teacher can tell the jobs apart.
    std::string titolo(const TestiLingua& messaggi) const;
};

// A seed a teacher can copy by hand: six digits at most.
std::int64_t semeNuovo();

// A class list read from its file: its names, or what to tell the teacher (in the words
// given) when it cannot make a set.
struct ElencoLetto {
    std::vector<std::u16string> nomi;
    QString errore;
};
ElencoLetto leggiFileNomi(const QString& file, const MessaggiSerie& testi);

// What to tell the teacher of the names printed cut on their sheets, if any (they are
// measured in the printed pages' face).
QString nomiTagliatiDetti(const RichiestaSerie& richiesta, const MessaggiSerie& testi);

// What to tell the teacher of the names on the list more than once, if any.
QString nomiDoppiDetti(const RichiestaSerie& richiesta, const MessaggiSerie& testi);

// Sends the set to the default printer as Print sends a page (the same time limit, and a
// PDF, named in the messages' language, when the printer cannot take it), and waits for
// the end. The line to show, in the messages' language (empty when it simply went to the
// printer), and how it went. Every thread the printer started has ended when it returns.
Riferito stampaSerie(const Disegno& disegno, const std::string& titolo, const TestiLingua& messaggi);

// Saves the set in the file, on the paper given; what to say when it could not be.
Riferito salvaSerie(const Disegno& disegno, const QString& file, const QPageLayout& carta, const TestiLingua& messaggi);

// Makes the set the command line asks for with --worksheets, with no display: the exit
// status; nothing when it asks for none.
std::optional<int> eseguiSerie(const RigaDiComando& riga, int argc, char** argv);

}  // namespace tarsola
