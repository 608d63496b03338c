#include "serie_qt.h"

#include "esito_stampa.h"
#include "lingua_desktop.h"
#include "lingue.h"
#include "pagina_pdf.h"
#include "salva_pdf.h"
#include "serie.h"
#include "stampante_qt.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string_view>

namespace tarsola {

namespace {

const TestiLingua& testiDi(IdLingua l) { return lingue[static_cast<std::size_t>(l)].testi; }

QString qtesto(const std::u16string& t) { return QString::fromStdU16String(t); }

// A seed a teacher can copy by hand: six digits at most.
std::int64_t semeNuovo() {
    std::random_device caso;
    return std::uniform_int_distribution<std::int64_t>(1, 999999)(caso);
}

// Today, as the sheets' language writes it.
std::u16string dataDiOggi(IdLingua l) {
    const QDate oggi = QDate::currentDate();
    return dataSerie(l, oggi.year(), oggi.month(), oggi.day());
}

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
    std::fprintf(stderr,
                 "%s: %s\n%s %s --worksheets N [--language it|fr|en|es] [--level L|L1,L2|L1-L2] "
                 "[--output FILE.pdf [--paper a4|letter]] [--seed S [--sheet K]]\n",
                 programma, qPrintable(perche), qPrintable(qtesto(messaggiRiga().uso)), programma);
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

using Disegno = std::function<void(Stampante&)>;

// A set to make: what it holds, and how it is drawn (all its pages, or one sheet).
struct SerieDaFare {
    RichiestaSerie richiesta;
    std::int64_t seme = 0;
    std::optional<int> solo;

    Disegno disegno() const {
        CasualeConSeme casuale(static_cast<std::uint64_t>(seme));
        const MessaggiSerie& testi = testiDi(richiesta.lingua).serie;
        const IntestazioneSerie intestazione{dataDiOggi(richiesta.lingua), QString::number(seme).toStdU16String()};
        return [fogli = preparaSerie(richiesta, casuale), &testi, intestazione, solo = solo](Stampante& s) {
            disegnaSerie(s, fogli, testi, intestazione, solo);
        };
    }

    // The job's name in the printer's queue, in the messages' language: the set, its
    // sheets and its seed, so that a teacher can tell the jobs apart.
    std::string titolo(const TestiLingua& messaggi) const {
        const MessaggiSerie& t = messaggi.serie;
        const QString foglio = solo
                                   ? QStringLiteral("%1 %2 / %3").arg(qtesto(t.scheda)).arg(*solo).arg(richiesta.quante)
                                   : QStringLiteral("%1 %2").arg(richiesta.quante).arg(qtesto(t.schede));
        return QStringLiteral("Tarsola addizione: %1 (%2, %3 %4)")
            .arg(qtesto(t.finestra), foglio, qtesto(t.seme))
            .arg(seme)
            .toStdString();
    }
};

using Tono = DialogoSerie::Tono;

// What to tell the teacher, and how.
struct Riferito {
    QString riga;
    Tono tono = Tono::Bene;
};

// A set that went to a file instead of the printer is a warning: it still has to be printed.
Tono tonoDi(const EsitoStampa& e) {
    switch (e.tipo) {
        case EsitoStampa::Tipo::Stampata:
        case EsitoStampa::Tipo::InCorso: return Tono::Bene;
        case EsitoStampa::Tipo::InPausa:
        case EsitoStampa::Tipo::SalvataInPdf: return Tono::Avviso;
        case EsitoStampa::Tipo::NonSalvata:
        case EsitoStampa::Tipo::Fallita: return Tono::Errore;
    }
    return Tono::Errore;
}

// Sends the set to the default printer as Print sends a page (the same time limit, and a
// PDF, named in the messages' language, when the printer cannot take it), and waits for
// the end. The line to show, in the messages' language (empty when it simply went to the
// printer), and how it went. Every thread the printer started has ended when it returns.
Riferito stampaSerie(const Disegno& disegno, const std::string& titolo, const TestiLingua& messaggi) {
    StampanteQt stampante;
    stampante.nomePdf = qtesto(std::u16string(messaggi.serie.file));
    stampante.titolo = [titolo] { return titolo; };
    QEventLoop ciclo;
    EsitoStampa esito = EsitoStampa::di(EsitoStampa::Tipo::InCorso);
    stampante.alTermine = [&](const EsitoStampa& e) {
        esito = e;
        ciclo.quit();
    };
    const EsitoStampa subito = stampante.stampaPagina(disegno);
    // Only a job still in progress enters the loop, and alTermine stores its outcome before
    // quitting. Any other immediate answer is already final.
    if (subito.tipo == EsitoStampa::Tipo::InCorso) ciclo.exec();
    else esito = subito;
    return {qtesto(testoEsitoStampa(esito, esitiSerie(messaggi))), tonoDi(esito)};
}

// Saves the set in the file, on the paper given; what to say when it could not be.
Riferito salvaSerie(const Disegno& disegno, const QString& file, const QPageLayout& carta,
                    const TestiLingua& messaggi) {
    const PdfSalvato salvato = salvaPdfIn(disegnaPdf(disegno, carta), file);
    if (!salvato.errore) return {qtesto(std::u16string(messaggi.serie.fatto)) + salvato.file, Tono::Bene};
    EsitoStampa e = EsitoStampa::di(EsitoStampa::Tipo::NonSalvata);
    e.motivo = *salvato.errore;
    return {qtesto(testoEsitoStampa(e, esitiSerie(messaggi))), Tono::Errore};
}

}  // namespace

std::optional<int> eseguiSerie(int argc, char** argv) {
    const char* programma = argc > 0 ? argv[0] : "tarsola";
    const MessaggiRiga& m = messaggiRiga();
    QStringList argomenti;
    for (int i = 0; i < argc; ++i) argomenti << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QString valore = QStringLiteral("value");
    const char* const conValore[] = {"worksheets", "language", "level", "output", "paper", "seed", "sheet"};
    for (const char* nome : conValore)
        parser.addOption(QCommandLineOption(QString::fromLatin1(nome), QString(), valore));
    parser.addOption(QCommandLineOption(QStringLiteral("worksheets-dialog")));
    parser.parse(argomenti);  // the window's own check has refused what nobody takes
    const auto dato = [&](const char* nome) { return parser.isSet(QString::fromLatin1(nome)); };
    const auto valoreDi = [&](const char* nome) { return parser.value(QString::fromLatin1(nome)); };
    const bool serie = dato("worksheets");
    for (const char* nome : conValore)
        if (dato(nome) && !serie) return rifiuta(programma, qtesto(m.conSerie).arg(QString::fromLatin1(nome)));
    if (!serie) return std::nullopt;
    if (dato("worksheets-dialog")) return rifiuta(programma, qtesto(m.serieODialogo));
    for (const char* nome : conValore)
        if (parser.values(QString::fromLatin1(nome)).size() > 1)
            return rifiuta(programma, qtesto(m.ripetuta).arg(QString::fromLatin1(nome)));
    // A value that is an option was not meant as a value: "--output --seed 4" lacks the file.
    // Negative numbers stay values; a file whose name starts with "-" is written "./-name".
    for (const char* nome : conValore) {
        const QString v = valoreDi(nome);
        if (dato(nome) && (v.startsWith(QStringLiteral("--")) ||
                           (std::string_view(nome) == "output" && v.startsWith(u'-') && v.size() > 1)))
            return rifiuta(programma, qtesto(m.opzioneComeValore).arg(QString::fromLatin1(nome), v));
    }

    SerieDaFare fare;
    RichiestaSerie& r = fare.richiesta;
    bool ok = false;
    r.quante = valoreDi("worksheets").toInt(&ok);
    if (!ok || r.quante < 1 || r.quante > serieMassima)
        return rifiuta(programma, qtesto(m.quante).arg(serieMassima).arg(valoreDi("worksheets")));
    r.lingua = linguaDelDesktop();
    if (dato("language")) {
        const QString l = valoreDi("language");
        const std::optional<IdLingua> scelta = linguaDiCodice(l);
        if (!scelta) return rifiuta(programma, qtesto(m.lingua).arg(l));
        r.lingua = *scelta;
    }
    if (dato("level")) {
        r.livelli = leggiLivelli(valoreDi("level"));
        if (r.livelli.empty()) return rifiuta(programma, qtesto(m.livello).arg(valoreDi("level")));
    }
    fare.seme = semeNuovo();
    if (dato("seed")) {
        fare.seme = valoreDi("seed").toLongLong(&ok);
        if (!ok)
            return rifiuta(programma, qtesto(m.seme)
                                          .arg(std::numeric_limits<std::int64_t>::min())
                                          .arg(std::numeric_limits<std::int64_t>::max())
                                          .arg(valoreDi("seed")));
    }
    if (dato("sheet")) {
        if (!dato("seed")) return rifiuta(programma, qtesto(m.foglioSenzaSeme));
        const int k = valoreDi("sheet").toInt(&ok);
        if (!ok || k < 1 || k > r.quante)
            return rifiuta(programma, qtesto(m.foglio).arg(r.quante).arg(valoreDi("sheet")));
        fare.solo = k;
    }
    const QString uscita = valoreDi("output");
    if (dato("output") && (uscita.isEmpty() || !scrivibile(uscita)))
        return rifiuta(programma, qtesto(m.scrivere).arg(uscita));
    bool letter = cartaLetterDelLuogo();
    if (dato("paper")) {
        const QString c = valoreDi("paper").toLower();
        if (c != QStringLiteral("a4") && c != QStringLiteral("letter"))
            return rifiuta(programma, qtesto(m.carta).arg(valoreDi("paper")));
        if (!dato("output")) return rifiuta(programma, qtesto(m.cartaSenzaUscita));
        letter = c == QStringLiteral("letter");
    }

    // Fonts and the PDF need Qt's drawing, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argcQt = 1;
    QGuiApplication app(argcQt, argv);
    const TestiLingua& messaggi = testiDi(linguaDelDesktop());  // the teacher's
    const Disegno disegno = fare.disegno();
    if (!uscita.isEmpty()) {
        const Riferito salvata = salvaSerie(disegno, uscita, letter ? paginaLetter() : paginaA4(), messaggi);
        if (salvata.tono == Tono::Errore) std::fprintf(stderr, "%s\n", qPrintable(salvata.riga));
        return salvata.tono == Tono::Errore ? 1 : 0;
    }
    const Riferito stampata = stampaSerie(disegno, fare.titolo(messaggi), messaggi);
    const bool bene = stampata.tono != Tono::Errore;
    if (!stampata.riga.isEmpty()) std::fprintf(bene ? stdout : stderr, "%s\n", qPrintable(stampata.riga));
    return bene ? 0 : 1;
}

DialogoSerie::DialogoSerie(IdLingua l) : messaggi_(testiDi(l)), testi_(messaggi_.serie) {
    setObjectName(QStringLiteral("serie"));
    setWindowTitle(qtesto(testi_.finestra));
    auto* modulo = new QFormLayout(this);
    lingua_ = new QComboBox(this);
    lingua_->setObjectName(QStringLiteral("lingua"));
    for (const Lingua& voce : lingue) lingua_->addItem(qtesto(std::u16string(voce.testi.serie.nomeLingua)));
    lingua_->setCurrentIndex(static_cast<int>(l));
    // The levels: one, or from one to a higher one for a mixed class.
    livello_ = new QComboBox(this);
    livello_->setObjectName(QStringLiteral("livello"));
    finoA_ = new QComboBox(this);
    finoA_->setObjectName(QStringLiteral("finoA"));
    for (int v = 6; v <= 16; v += 2) {
        livello_->addItem(QString::number(v), v);
        finoA_->addItem(QString::number(v), v);
    }
    livello_->setCurrentIndex(2);  // 10, as the command line's default
    finoA_->setCurrentIndex(2);
    connect(livello_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (finoA_->currentIndex() < i) finoA_->setCurrentIndex(i);
    });
    connect(finoA_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (livello_->currentIndex() > i) livello_->setCurrentIndex(i);
    });
    auto* livelli = new QHBoxLayout;
    livelli->addWidget(livello_);
    auto* tra = new QLabel(qtesto(std::u16string(testi_.finoA)), this);
    tra->setBuddy(finoA_);
    livelli->addWidget(tra);
    livelli->addWidget(finoA_);
    quante_ = new QSpinBox(this);
    quante_->setObjectName(QStringLiteral("quante"));
    quante_->setRange(1, serieMassima);
    quante_->setValue(25);
    carta_ = new QComboBox(this);
    carta_->setObjectName(QStringLiteral("carta"));
    carta_->addItem(QStringLiteral("A4"));
    carta_->addItem(QStringLiteral("Letter"));
    carta_->setCurrentIndex(cartaLetterDelLuogo() ? 1 : 0);
    // Drawn once: a retry, or a second try after a failure, makes the same set.
    seme_ = new QLineEdit(QString::number(semeNuovo()), this);
    seme_->setObjectName(QStringLiteral("seme"));
    // Any whole number a seed can be, as on the command line; what is not one is said at Print.
    seme_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,19}")), seme_));
    foglio_ = new QSpinBox(this);
    foglio_->setObjectName(QStringLiteral("foglio"));
    foglio_->setRange(0, quante_->value());
    foglio_->setSpecialValueText(qtesto(std::u16string(testi_.tutte)));
    connect(quante_, &QSpinBox::valueChanged, foglio_, [this](int n) { foglio_->setMaximum(n); });
    modulo->addRow(qtesto(testi_.lingua), lingua_);
    modulo->addRow(qtesto(testi_.livello), livelli);
    modulo->addRow(qtesto(testi_.quante), quante_);
    modulo->addRow(qtesto(testi_.carta), carta_);
    modulo->addRow(qtesto(testi_.seme), seme_);
    modulo->addRow(qtesto(testi_.foglio), foglio_);
    lavoro_ = new QLabel(qtesto(std::u16string(testi_.inCorso)), this);
    lavoro_->setObjectName(QStringLiteral("inCorso"));
    lavoro_->setVisible(false);
    modulo->addRow(lavoro_);
    auto* pulsanti = new QDialogButtonBox(this);
    pulsanti->addButton(qtesto(testi_.annulla), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("annulla"));
    stampa_ = pulsanti->addButton(qtesto(testi_.stampa), QDialogButtonBox::AcceptRole);
    stampa_->setObjectName(QStringLiteral("stampa"));
    salva_ = pulsanti->addButton(qtesto(testi_.salva), QDialogButtonBox::ActionRole);
    salva_->setObjectName(QStringLiteral("salva"));
    modulo->addRow(pulsanti);
    connect(pulsanti, &QDialogButtonBox::rejected, this, [this] {
        if (!occupato_) reject();
    });
    connect(stampa_, &QPushButton::clicked, this, [this] { fai(QString()); });
    connect(salva_, &QPushButton::clicked, this, [this] {
        if (occupato_) return;
        const QString file = scegliFile ? scegliFile() : QString();
        if (!file.isEmpty()) fai(file);
    });
    scegliFile = [this] {
        return QFileDialog::getSaveFileName(
            this, qtesto(testi_.salva),
            QDir(cartellaCasa()).filePath(qtesto(std::u16string(testi_.file)) + QStringLiteral(".pdf")),
            QStringLiteral("PDF (*.pdf)"));
    };
    riferisci = [this](const QString& testo, Tono tono) {
        switch (tono) {
            case Tono::Bene: QMessageBox::information(this, windowTitle(), testo); break;
            case Tono::Avviso: QMessageBox::warning(this, windowTitle(), testo); break;
            case Tono::Errore: QMessageBox::critical(this, windowTitle(), testo); break;
        }
    };
}

void DialogoSerie::lavora(bool si) {
    occupato_ = si;
    stampa_->setEnabled(!si);
    salva_->setEnabled(!si);
    lavoro_->setVisible(si);
    if (si) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

void DialogoSerie::fai(const QString& file) {
    if (occupato_) return;  // one set a click: a second click while it goes out is not a second set
    // An emptied seed is no seed: it is asked for, not taken as 0.
    bool semeLetto = false;
    const std::int64_t seme = seme_->text().toLongLong(&semeLetto);
    if (!semeLetto) {
        riferisci(qtesto(testi_.semeSbagliato), Tono::Errore);
        seme_->setFocus();
        return;
    }
    lavora(true);
    // The sign of work is drawn before the set is made.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    SerieDaFare fare;
    fare.richiesta.lingua = static_cast<IdLingua>(lingua_->currentIndex());
    fare.richiesta.livelli.clear();
    for (int v = livello_->currentData().toInt(); v <= finoA_->currentData().toInt(); v += 2)
        fare.richiesta.livelli.push_back(v);
    fare.richiesta.quante = quante_->value();
    fare.seme = seme;
    if (foglio_->value() > 0) fare.solo = foglio_->value();
    const Disegno disegno = fare.disegno();
    Riferito r = file.isEmpty()
                     ? stampaSerie(disegno, fare.titolo(messaggi_), messaggi_)
                     : salvaSerie(disegno, file, carta_->currentIndex() == 1 ? paginaLetter() : paginaA4(), messaggi_);
    lavora(false);
    // The teacher is told before the dialog closes, also that the set went to the printer.
    if (r.riga.isEmpty()) r.riga = qtesto(testi_.esiti.inviate);
    riferisci(r.riga, r.tono);
    if (r.tono != Tono::Errore) accept();
}

int eseguiDialogoSerie() {
    traduciToolkit(linguaDelDesktop());  // the file dialog and the message boxes speak it too
    DialogoSerie d(linguaDelDesktop());
    d.show();
    d.exec();
    return 0;  // done or cancelled, the teacher has the answer on screen
}

}  // namespace tarsola
