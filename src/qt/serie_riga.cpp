// The class set from the command line: --worksheets and the options that go with it, read
// from the command line as the program read it, and the set made with no display.
#include "carta.h"
#include "conversioni_qt.h"
#include "lingua_desktop.h"
#include "pagina_pdf.h"
#include "riga_di_comando.h"
#include "serie_qt.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string_view>

namespace tarsola {

namespace {

// "10", "6,10" or "6-10": the levels, each at most once, from the lowest; empty when not so.
std::vector<int> leggiLivelli(const QString& testo) {
    std::vector<int> livelli;
    const auto uno = [](const QString& t, bool& ok) {
        const int v = t.trimmed().toInt(&ok);
        ok = ok && livelloValido(v);
        return v;
    };
    bool ok = false;
    if (testo.count(u'-') == 1 && !testo.contains(u',')) {
        bool ok2 = false;
        const int da = uno(testo.section(u'-', 0, 0), ok), a = uno(testo.section(u'-', 1, 1), ok2);
        if (!ok || !ok2 || da > a) return {};
        for (int v = da; v <= a; v += 2) livelli.push_back(v);
        return livelli;
    }
    for (const QString& parte : testo.split(u',')) {
        livelli.push_back(uno(parte, ok));
        if (!ok) return {};
    }
    std::sort(livelli.begin(), livelli.end());
    livelli.erase(std::unique(livelli.begin(), livelli.end()), livelli.end());
    return livelli;
}

// One line on standard error and status 2, in the desktop's language: a set that cannot be
// asked for so.
int rifiuta(const char* programma, const QString& perche) {
    const auto valore = [](std::string_view nome) {
        for (const Opzione& o : opzioniProgramma)
            if (nome == o.nome) return nomeValore(o);
        return QString();
    };
    std::fprintf(stderr,
                 "%s: %s\n%s %s --worksheets N [--language %s] [--level L|L1,L2|L1-L2] "
                 "[--output FILE.pdf [--paper %s]] [--seed S [--sheet K]]\n",
                 programma, qPrintable(perche), qPrintable(qtesto(messaggiRiga().uso)), programma,
                 qPrintable(valore("language")), qPrintable(valore("paper")));
    return 2;
}

// A folder where the file can be made: it exists and can be written. What is there already
// is a file, a pipe or a device to write into, never a folder or anything else.
bool scrivibile(const QString& file) {
    const QFileInfo f(file);
    if (f.isDir()) return false;
    if (f.exists() && !f.isWritable()) return false;
    if (struct stat st{}; f.exists() && ::stat(QFile::encodeName(file).constData(), &st) == 0 && !S_ISREG(st.st_mode) &&
                          !S_ISFIFO(st.st_mode) && !S_ISCHR(st.st_mode))
        return false;
    const QByteArray cartella = QFile::encodeName(f.absolutePath());
    return ::access(cartella.constData(), W_OK | X_OK) == 0;
}

}  // namespace

std::optional<int> eseguiSerie(const RigaDiComando& riga, int argc, char** argv) {
    const char* programma = argc > 0 ? argv[0] : "tarsola";
    const MessaggiRiga& m = messaggiRiga();
    std::vector<const char*> conValore;  // the class set's options
    for (const Opzione& o : opzioniProgramma)
        if (o.diSerie) conValore.push_back(o.nome);
    const bool serie = riga.dato("worksheets");
    for (const char* nome : conValore)
        if (riga.dato(nome) && !serie) return rifiuta(programma, qtesto(m.conSerie).arg(QString::fromLatin1(nome)));
    if (!serie) return std::nullopt;
    if (riga.dato("worksheets-dialog")) return rifiuta(programma, qtesto(m.serieODialogo));
    for (const char* nome : conValore)
        if (riga.valori(nome).size() > 1) return rifiuta(programma, qtesto(m.ripetuta).arg(QString::fromLatin1(nome)));
    // A value that is an option was not meant as a value: "--output --seed 4" lacks the file.
    // Negative numbers stay values; a file whose name starts with "-" is written "./-name".
    for (const char* nome : conValore) {
        const QString v = riga.valore(nome);
        if (riga.dato(nome) && (v.startsWith(QStringLiteral("--")) ||
                                (std::string_view(nome) == "output" && v.startsWith(u'-') && v.size() > 1)))
            return rifiuta(programma, qtesto(m.opzioneComeValore).arg(QString::fromLatin1(nome), v));
    }

    SerieDaFare fare;
    RichiestaSerie& r = fare.richiesta;
    bool ok = false;
    r.quante = riga.valore("worksheets").toInt(&ok);
    if (!ok || r.quante < 1 || r.quante > serieMassima)
        return rifiuta(programma, qtesto(m.quante).arg(serieMassima).arg(riga.valore("worksheets")));
    r.lingua = linguaDelDesktop();
    if (riga.dato("language")) {
        const QString l = riga.valore("language");
        const std::optional<IdLingua> scelta = linguaDiCodice(l);
        if (!scelta) return rifiuta(programma, qtesto(m.lingua).arg(l));
        r.lingua = *scelta;
    }
    if (riga.dato("level")) {
        r.livelli = leggiLivelli(riga.valore("level"));
        if (r.livelli.empty()) return rifiuta(programma, qtesto(m.livello).arg(riga.valore("level")));
    }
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
        const int k = riga.valore("sheet").toInt(&ok);
        if (!ok || k < 1 || k > r.quante)
            return rifiuta(programma, qtesto(m.foglio).arg(r.quante).arg(riga.valore("sheet")));
        fare.solo = k;
    }
    const QString uscita = riga.valore("output");
    if (riga.dato("output") && (uscita.isEmpty() || !scrivibile(uscita)))
        return rifiuta(programma, qtesto(m.scrivere).arg(uscita));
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
    const Disegno disegno = fare.disegno();
    if (!uscita.isEmpty()) {
        const Riferito salvata = salvaSerie(disegno, uscita, letter ? paginaLetter() : paginaA4(), messaggi);
        if (salvata.tono == TonoSerie::Errore) std::fprintf(stderr, "%s\n", qPrintable(salvata.riga));
        return salvata.tono == TonoSerie::Errore ? 1 : 0;
    }
    const Riferito stampata = stampaSerie(disegno, fare.titolo(messaggi), messaggi);
    const bool bene = stampata.tono != TonoSerie::Errore;
    if (!stampata.riga.isEmpty()) std::fprintf(bene ? stdout : stderr, "%s\n", qPrintable(stampata.riga));
    return bene ? 0 : 1;
}

}  // namespace tarsola
