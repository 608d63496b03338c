#include "serie_qt.h"

#include "esito_stampa.h"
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
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>

namespace tarsola {

namespace {

constexpr const char* codiciLingua[] = {"it", "fr", "en", "es"};

const TestiLingua& testiDi(IdLingua l) { return lingue[static_cast<std::size_t>(l)].testi; }

QString qtesto(const std::u16string& t) { return QString::fromStdU16String(t); }

// The sheets' language and the messages speak the desktop's language when it is one of
// the four, English otherwise.
IdLingua linguaDelDesktop() {
    const QString l = QLocale().name().left(2);
    for (int i = 0; i < 4; ++i)
        if (l == QString::fromLatin1(codiciLingua[i])) return static_cast<IdLingua>(i);
    return IdLingua::Inglese;
}

// The paper of the user's locale (LC_PAPER, else LANG): US Letter where it is 279 mm tall,
// A4 everywhere else and when the locale cannot be read.
bool cartaLetterDelLuogo() {
    const locale_t luogo = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr));
    if (!luogo) return false;
    const auto altezza = reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_PAPER_HEIGHT, luogo));
    freelocale(luogo);
    return altezza == 279;
}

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

// One line on standard error and status 2: a set that cannot be asked for so.
int rifiuta(const char* programma, const QString& perche) {
    std::fprintf(stderr,
                 "%s: %s\nUsage: %s --worksheets N [--language it|fr|en|es] [--level L|L1,L2|L1-L2] "
                 "[--output FILE.pdf [--paper a4|letter]] [--seed S [--sheet K]]\n",
                 programma, qPrintable(perche), programma);
    return 2;
}

// A folder where the file can be made: it exists and can be written.
bool scrivibile(const QString& file) {
    const QFileInfo f(file);
    if (f.isDir()) return false;
    if (f.exists() && !f.isWritable()) return false;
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
};

// Sends the set to the default printer as Print sends a page (the same time limit, and a
// PDF, named in the messages' language, when the printer cannot take it), and waits for
// the end. The line to show, in the messages' language, and whether it went well.
std::pair<QString, bool> stampaSerie(const Disegno& disegno, const TestiLingua& messaggi) {
    StampanteQt stampante;
    stampante.nomePdf = qtesto(std::u16string(messaggi.serie.file));
    QEventLoop ciclo;
    EsitoStampa esito = EsitoStampa::di(EsitoStampa::Tipo::InCorso);
    stampante.alTermine = [&](const EsitoStampa& e) {
        esito = e;
        ciclo.quit();
    };
    const EsitoStampa subito = stampante.stampaPagina(disegno);
    if (subito.tipo == EsitoStampa::Tipo::InCorso) ciclo.exec();
    else esito = subito;
    const bool bene = esito.tipo != EsitoStampa::Tipo::NonSalvata && esito.tipo != EsitoStampa::Tipo::Fallita;
    return {qtesto(testoEsitoStampa(esito, esitiSerie(messaggi))), bene};
}

// Saves the set in the file, on the paper given; what to say when it could not be.
std::pair<QString, bool> salvaSerie(const Disegno& disegno, const QString& file, const QPageLayout& carta,
                                    const TestiLingua& messaggi) {
    const PdfSalvato salvato = salvaPdfIn(disegnaPdf(disegno, carta), file);
    if (!salvato.errore) return {qtesto(std::u16string(messaggi.serie.fatto)) + salvato.file, true};
    EsitoStampa e = EsitoStampa::di(EsitoStampa::Tipo::NonSalvata);
    e.motivo = *salvato.errore;
    return {qtesto(testoEsitoStampa(e, esitiSerie(messaggi))), false};
}

}  // namespace

std::optional<int> eseguiSerie(int argc, char** argv) {
    const char* programma = argc > 0 ? argv[0] : "tarsola";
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
        if (dato(nome) && !serie)
            return rifiuta(programma, QStringLiteral("--%1 goes with --worksheets").arg(QString::fromLatin1(nome)));
    if (!serie) return std::nullopt;
    if (dato("worksheets-dialog"))
        return rifiuta(programma, QStringLiteral("--worksheets makes a set with no window; --worksheets-dialog opens "
                                                 "the dialog instead: give one of them"));
    for (const char* nome : conValore)
        if (parser.values(QString::fromLatin1(nome)).size() > 1)
            return rifiuta(programma, QStringLiteral("--%1 is given more than once").arg(QString::fromLatin1(nome)));

    SerieDaFare fare;
    RichiestaSerie& r = fare.richiesta;
    bool ok = false;
    r.quante = valoreDi("worksheets").toInt(&ok);
    if (!ok || r.quante < 1 || r.quante > serieMassima)
        return rifiuta(programma, QStringLiteral("the number of worksheets must be 1 to %1, not '%2'")
                                      .arg(serieMassima)
                                      .arg(valoreDi("worksheets")));
    r.lingua = linguaDelDesktop();
    if (dato("language")) {
        const QString l = valoreDi("language");
        int i = 0;
        while (i < 4 && l != QString::fromLatin1(codiciLingua[i])) ++i;
        if (i == 4) return rifiuta(programma, QStringLiteral("unknown language '%1'").arg(l));
        r.lingua = static_cast<IdLingua>(i);
    }
    if (dato("level")) {
        r.livelli = leggiLivelli(valoreDi("level"));
        if (r.livelli.empty())
            return rifiuta(programma, QStringLiteral("unknown level '%1': the levels are 6, 8, 10, 12, 14 and 16, "
                                                     "several as 6,10 or 6-10")
                                          .arg(valoreDi("level")));
    }
    fare.seme = semeNuovo();
    if (dato("seed")) {
        fare.seme = valoreDi("seed").toLongLong(&ok);
        if (!ok)
            return rifiuta(programma, QStringLiteral("the seed must be a whole number from %1 to %2, not '%3'")
                                          .arg(std::numeric_limits<std::int64_t>::min())
                                          .arg(std::numeric_limits<std::int64_t>::max())
                                          .arg(valoreDi("seed")));
    }
    if (dato("sheet")) {
        if (!dato("seed"))
            return rifiuta(programma, QStringLiteral("--sheet makes one sheet of a set again: give the set's --seed, "
                                                     "printed on its answer page"));
        const int k = valoreDi("sheet").toInt(&ok);
        if (!ok || k < 1 || k > r.quante)
            return rifiuta(programma,
                           QStringLiteral("--sheet must be 1 to %1, not '%2'").arg(r.quante).arg(valoreDi("sheet")));
        fare.solo = k;
    }
    const QString uscita = valoreDi("output");
    if (dato("output") && (uscita.isEmpty() || !scrivibile(uscita)))
        return rifiuta(programma, QStringLiteral("cannot write '%1'").arg(uscita));
    bool letter = cartaLetterDelLuogo();
    if (dato("paper")) {
        const QString c = valoreDi("paper").toLower();
        if (c != QStringLiteral("a4") && c != QStringLiteral("letter"))
            return rifiuta(programma, QStringLiteral("unknown paper '%1': a4 or letter").arg(valoreDi("paper")));
        if (!dato("output"))
            return rifiuta(programma, QStringLiteral("--paper goes with --output: a printer uses its own paper"));
        letter = c == QStringLiteral("letter");
    }

    // Fonts and the PDF need Qt's drawing, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argcQt = 1;
    QGuiApplication app(argcQt, argv);
    const TestiLingua& messaggi = testiDi(linguaDelDesktop());  // the teacher's
    const Disegno disegno = fare.disegno();
    if (!uscita.isEmpty()) {
        const auto [riga, bene] = salvaSerie(disegno, uscita, letter ? paginaLetter() : paginaA4(), messaggi);
        if (!bene) std::fprintf(stderr, "%s\n", qPrintable(riga));
        return bene ? 0 : 1;
    }
    const auto [riga, bene] = stampaSerie(disegno, messaggi);
    if (!riga.isEmpty()) std::fprintf(bene ? stdout : stderr, "%s\n", qPrintable(riga));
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
    seme_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{1,18}")), seme_));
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
    riferisci = [this](const QString& testo, bool bene) {
        if (bene) QMessageBox::information(this, windowTitle(), testo);
        else QMessageBox::warning(this, windowTitle(), testo);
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
    lavora(true);
    // The sign of work is drawn before the set is made.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    SerieDaFare fare;
    fare.richiesta.lingua = static_cast<IdLingua>(lingua_->currentIndex());
    fare.richiesta.livelli.clear();
    for (int v = livello_->currentData().toInt(); v <= finoA_->currentData().toInt(); v += 2)
        fare.richiesta.livelli.push_back(v);
    fare.richiesta.quante = quante_->value();
    fare.seme = seme_->text().toLongLong();
    if (foglio_->value() > 0) fare.solo = foglio_->value();
    const Disegno disegno = fare.disegno();
    const auto [riga, bene] =
        file.isEmpty()
            ? stampaSerie(disegno, messaggi_)
            : salvaSerie(disegno, file, carta_->currentIndex() == 1 ? paginaLetter() : paginaA4(), messaggi_);
    lavora(false);
    if (!riga.isEmpty()) riferisci(riga, bene);
    if (bene) accept();
}

int eseguiDialogoSerie() {
    DialogoSerie d(linguaDelDesktop());
    d.show();
    d.exec();
    return 0;  // done or cancelled, the teacher has the answer on screen
}

}  // namespace tarsola
