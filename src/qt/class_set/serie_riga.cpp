// The class set from the command line: --worksheets and the options that go with it, read
// from the command line as the program read it, and the set made with no display.
#include "carta.h"
#include "conversioni_qt.h"
#include "elenco_nomi.h"
#include "esito_stampa.h"
#include "lingua_desktop.h"
#include "pagina_pdf.h"
#include "riga_di_comando.h"
#include "salva_pdf.h"
#include "serie_qt.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <limits>
#include <string_view>

namespace tarsola {

namespace {

// One line on standard error and status 2, in the desktop's language: a set that cannot be
// asked for so.
int rifiuta(const char* programma, const QString& perche) {
    const auto valore = [](std::string_view nome) {
        for (const Opzione& o : opzioniProgramma)
            if (nome == o.nome) return nomeValore(o);
        return QString();
    };
    std::fprintf(stderr,
                 "%s: %s\n%s %s --worksheets N|--names FILE [--language %s] [--level L|L1,L2|L1-L2] "
                 "[--large] [--grey] [--output FILE.pdf [--paper %s]] [--seed S [--sheet K]]\n",
                 programma, qPrintable(perche), qPrintable(qtesto(messaggiRiga().uso)), programma,
                 qPrintable(valore("language")), qPrintable(valore("paper")));
    return 2;
}

// Standard output was closed when the program started: what was to go there goes to standard
// error instead.
bool uscitaChiusa = false;

// A closed standard stream would be taken by the next file opened, and a line for the teacher
// written into it: each is held open on /dev/null instead, and a closed standard output noted.
void proteggiFlussi() {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        if (fd == STDOUT_FILENO) uscitaChiusa = true;
        ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);  // takes the lowest free descriptor: fd
    }
    // A reader that has gone (a pipe closed) makes a write fail, not the program end.
    std::signal(SIGPIPE, SIG_IGN);
}

// A line for the teacher, on standard output, or on standard error where standard output
// cannot take it: the line that names a saved file is never lost.
void dici(std::FILE* verso, const QString& riga) {
    if (verso == stdout && uscitaChiusa) verso = stderr;
    if (std::fprintf(verso, "%s\n", qPrintable(riga)) >= 0 && std::fflush(verso) == 0) return;
    if (verso == stdout) {
        std::fprintf(stderr, "%s\n", qPrintable(riga));
        std::fflush(stderr);
    }
}

}  // namespace

std::optional<int> eseguiSerie(const RigaDiComando& riga, int argc, char** argv) {
    const char* programma = argc > 0 ? argv[0] : "tarsola";
    const MessaggiRiga& m = messaggiRiga();
    std::vector<const char*> diSerie, conValore;  // the class set's options, and those that take a value
    for (const Opzione& o : opzioniProgramma) {
        if (!o.diSerie) continue;
        diSerie.push_back(o.nome);
        if (o.valore) conValore.push_back(o.nome);
    }
    const bool serie = riga.dato("worksheets") || riga.dato("names");
    for (const char* nome : diSerie)
        if (riga.dato(nome) && !serie) return rifiuta(programma, qtesto(m.conSerie).arg(QString::fromLatin1(nome)));
    if (!serie) return std::nullopt;
    proteggiFlussi();
    if (riga.dato("worksheets-dialog")) return rifiuta(programma, qtesto(m.serieODialogo));
    for (const char* nome : conValore)
        if (riga.valori(nome).size() > 1) return rifiuta(programma, qtesto(m.ripetuta).arg(QString::fromLatin1(nome)));
    // A value that is an option was not meant as a value: "--output --seed 4" lacks the file.
    // Negative numbers stay values; a file whose name starts with "-" is written "./-name".
    for (const char* nome : conValore) {
        const QString v = riga.valore(nome);
        const bool file = std::string_view(nome) == "output" || std::string_view(nome) == "names";
        if (riga.dato(nome) && (v.startsWith(QStringLiteral("--")) || (file && v.startsWith(u'-') && v.size() > 1)))
            return rifiuta(programma, qtesto(m.opzioneComeValore).arg(QString::fromLatin1(nome), v));
    }

    SerieDaFare fare;
    RichiestaSerie& r = fare.richiesta;
    bool ok = false;
    r.lingua = linguaDelDesktop();
    if (riga.dato("language")) {
        const QString l = riga.valore("language");
        const std::optional<IdLingua> scelta = linguaDiCodice(l);
        if (!scelta) return rifiuta(programma, qtesto(m.lingua).arg(l));
        r.lingua = *scelta;
    }
    // The class list, in the desktop's language's words (the teacher's).
    const MessaggiSerie& perInsegnante = lingua(linguaDelDesktop()).testi.serie;
    if (riga.dato("names")) {
        const ElencoLetto elenco = leggiFileNomi(riga.valore("names"), perInsegnante);
        if (!elenco.errore.isEmpty()) return rifiuta(programma, elenco.errore);
        r.nomi = elenco.nomi;
        r.fileNomi = QFileInfo(riga.valore("names")).fileName().toStdU16String();
    }
    if (riga.dato("worksheets")) {
        r.quante = riga.valore("worksheets").toInt(&ok);
        if (!ok || r.quante < 1 || r.quante > serieMassima)
            return rifiuta(programma, qtesto(m.quante).arg(serieMassima).arg(riga.valore("worksheets")));
        if (!r.nomi.empty() && r.quante != static_cast<int>(r.nomi.size()))
            return rifiuta(programma, qtesto(m.nomiEQuante).arg(r.quante).arg(r.nomi.size()));
    } else {
        r.quante = static_cast<int>(r.nomi.size());
    }
    if (riga.dato("level")) {
        r.livelli = livelliDaTesto(riga.valore("level").toStdU16String());
        if (r.livelli.empty()) return rifiuta(programma, qtesto(m.livello).arg(riga.valore("level")));
    }
    r.grande = riga.dato("large");
    r.grigio = riga.dato("grey");
    fare.seme = semeNuovo();
    if (riga.dato("seed")) {
        fare.seme = riga.valore("seed").toLongLong(&ok);
        if (!ok)
            return rifiuta(programma, qtesto(m.seme)
                                          .arg(std::numeric_limits<std::int64_t>::min())
                                          .arg(std::numeric_limits<std::int64_t>::max())
                                          .arg(riga.valore("seed")));
    }
    if (riga.dato("sheet")) {
        if (!riga.dato("seed")) return rifiuta(programma, qtesto(m.foglioSenzaSeme));
        const QString chiesto = riga.valore("sheet");
        int k = chiesto.toInt(&ok);
        if (!ok && !r.nomi.empty()) {
            // A child's sheet by the name on the list.
            const std::vector<int> fogli = fogliDelNome(r.nomi, chiesto.toStdU16String());
            if (fogli.empty()) return rifiuta(programma, qtesto(m.foglioSenzaNome).arg(chiesto));
            // Two children answer to the name: neither is made until the teacher says which.
            if (fogli.size() > 1)
                return rifiuta(programma, qtesto(m.foglioDoppio).arg(chiesto, qtesto(fogliConNomi(r.nomi, fogli))));
            k = fogli.front();
            ok = true;
        }
        if (!ok || k < 1 || k > r.quante) return rifiuta(programma, qtesto(m.foglio).arg(r.quante).arg(chiesto));
        fare.solo = k;
    }
    const QString fileUscita = riga.valore("output");
    if (riga.dato("output")) {
        const MessaggiStampa& perche = lingua(linguaDelDesktop()).testi.stampa;
        if (const auto motivo = fileUscita.isEmpty() ? EsitoStampa::Motivo::NonUnFile : nonScrivibile(fileUscita))
            return rifiuta(programma, qtesto(m.scrivere).arg(fileUscita, qtesto(testoMotivo(*motivo, perche))));
        // The set would replace the list it is made from.
        if (riga.dato("names") && stessoFile(fileUscita, riga.valore("names")))
            return rifiuta(programma, qtesto(m.uscitaElenco).arg(fileUscita));
    }
    bool letter = cartaLetterDelLuogo();
    if (riga.dato("paper")) {
        const QString c = riga.valore("paper").toLower();
        if (c != QLatin1String(cartaA4.nome) && c != QLatin1String(cartaLetter.nome))
            return rifiuta(programma, qtesto(m.carta).arg(riga.valore("paper")));
        if (!riga.dato("output")) return rifiuta(programma, qtesto(m.cartaSenzaUscita));
        letter = c == QLatin1String(cartaLetter.nome);
    }

    // Fonts and the PDF need Qt's drawing, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argcQt = 1;
    QGuiApplication app(argcQt, argv);
    const TestiLingua& messaggi = lingua(linguaDelDesktop()).testi;  // the teacher's
    // Names printed cut, or on the list twice: the teacher is told which, and the set is made.
    for (const QString& avviso : {nomiTagliatiDetti(r, messaggi.serie), nomiDoppiDetti(r, messaggi.serie)})
        if (!avviso.isEmpty()) dici(stdout, avviso);
    const Disegno disegno = fare.disegno();
    if (!fileUscita.isEmpty()) {
        // Saved where it was asked to go: nothing to say, unless it could not be.
        const Riferito salvata = salvaSerie(disegno, fileUscita, letter ? paginaLetter() : paginaA4(), messaggi);
        if (salvata.tono == TonoSerie::Errore) dici(stderr, salvata.riga);
        return salvata.uscita;
    }
    const Riferito stampata = stampaSerie(disegno, fare.titolo(messaggi), messaggi);
    if (!stampata.riga.isEmpty()) dici(stampata.tono == TonoSerie::Errore ? stderr : stdout, stampata.riga);
    return stampata.uscita;
}

}  // namespace tarsola
