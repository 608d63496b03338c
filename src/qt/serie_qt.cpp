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
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

#include <unistd.h>

#include <cstdio>
#include <random>

namespace tarsola {

namespace {

constexpr const char* codiciLingua[] = {"it", "fr", "en", "es"};

const TestiLingua& testiDi(IdLingua l) { return lingue[static_cast<std::size_t>(l)].testi; }

QString qtesto(const std::u16string& t) { return QString::fromStdU16String(t); }

// One line on standard error and status 2: a set that cannot be asked for so.
int rifiuta(const char* programma, const QString& perche) {
    std::fprintf(stderr,
                 "%s: %s\nUsage: %s --worksheets N [--language it|fr|en|es] "
                 "[--level 6|8|10|12|14|16] [--output FILE.pdf] [--seed S]\n",
                 programma, qPrintable(perche), programma);
    return 2;
}

// The set's PDF: every sheet, then the answers.
QByteArray pdfSerie(const std::vector<FoglioSerie>& fogli, const MessaggiSerie& testi) {
    return disegnaPdf([&](Stampante& s) { disegnaSerie(s, fogli, testi); }, paginaA4());
}

// A folder where the file can be made: it exists and can be written.
bool scrivibile(const QString& file) {
    const QFileInfo f(file);
    if (f.isDir()) return false;
    if (f.exists() && !f.isWritable()) return false;
    const QByteArray cartella = QFile::encodeName(f.absolutePath());
    return ::access(cartella.constData(), W_OK | X_OK) == 0;
}

// Sends the set to the default printer as Print sends a page (the same time limit, and a
// PDF when the printer cannot take it), and waits for the end. The line to show and
// whether it went well.
std::pair<QString, bool> stampaSerie(const std::vector<FoglioSerie>& fogli, const TestiLingua& testi) {
    StampanteQt stampante;
    QEventLoop ciclo;
    EsitoStampa esito = EsitoStampa::di(EsitoStampa::Tipo::InCorso);
    stampante.alTermine = [&](const EsitoStampa& e) {
        esito = e;
        ciclo.quit();
    };
    const MessaggiSerie serie = testi.serie;
    const EsitoStampa subito = stampante.stampaPagina([fogli, serie](Stampante& s) { disegnaSerie(s, fogli, serie); });
    if (subito.tipo == EsitoStampa::Tipo::InCorso) ciclo.exec();
    else esito = subito;
    const bool bene = esito.tipo != EsitoStampa::Tipo::NonSalvata && esito.tipo != EsitoStampa::Tipo::Fallita;
    return {qtesto(testoEsitoStampa(esito, testi.stampa)), bene};
}

}  // namespace

std::optional<int> eseguiSerie(int argc, char** argv) {
    const char* programma = argc > 0 ? argv[0] : "tarsola";
    QStringList argomenti;
    for (int i = 0; i < argc; ++i) argomenti << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QString valore = QStringLiteral("value");
    for (const char* nome : {"worksheets", "language", "level", "output", "seed"})
        parser.addOption(QCommandLineOption(QString::fromLatin1(nome), QString(), valore));
    parser.parse(argomenti);  // the window's own check has refused what nobody takes
    const bool serie = parser.isSet(QStringLiteral("worksheets"));
    for (const char* nome : {"language", "level", "output", "seed"})
        if (parser.isSet(QString::fromLatin1(nome)) && !serie)
            return rifiuta(programma, QStringLiteral("--%1 goes with --worksheets").arg(QString::fromLatin1(nome)));
    if (!serie) return std::nullopt;

    RichiestaSerie r;
    bool ok = false;
    r.quante = parser.value(QStringLiteral("worksheets")).toInt(&ok);
    if (!ok || r.quante < 1 || r.quante > serieMassima)
        return rifiuta(programma, QStringLiteral("the number of worksheets must be 1 to %1, not '%2'")
                                      .arg(serieMassima)
                                      .arg(parser.value(QStringLiteral("worksheets"))));
    if (parser.isSet(QStringLiteral("language"))) {
        const QString l = parser.value(QStringLiteral("language"));
        int i = 0;
        while (i < 4 && l != QString::fromLatin1(codiciLingua[i])) ++i;
        if (i == 4) return rifiuta(programma, QStringLiteral("unknown language '%1'").arg(l));
        r.lingua = static_cast<IdLingua>(i);
    }
    if (parser.isSet(QStringLiteral("level"))) {
        r.livello = parser.value(QStringLiteral("level")).toInt(&ok);
        if (!ok || !livelloValido(r.livello))
            return rifiuta(programma, QStringLiteral("unknown level '%1'").arg(parser.value(QStringLiteral("level"))));
    }
    std::uint64_t seme = std::random_device{}() ^ (std::uint64_t{std::random_device{}()} << 32);
    if (parser.isSet(QStringLiteral("seed"))) {
        seme = parser.value(QStringLiteral("seed")).toULongLong(&ok);
        if (!ok)
            return rifiuta(
                programma,
                QStringLiteral("the seed must be a whole number, not '%1'").arg(parser.value(QStringLiteral("seed"))));
    }
    const QString uscita = parser.value(QStringLiteral("output"));
    if (parser.isSet(QStringLiteral("output")) && (uscita.isEmpty() || !scrivibile(uscita)))
        return rifiuta(programma, QStringLiteral("cannot write '%1'").arg(uscita));

    // Fonts and the PDF need Qt's drawing, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argcQt = 1;
    QGuiApplication app(argcQt, argv);
    CasualeConSeme casuale(seme);
    const TestiLingua& testi = testiDi(r.lingua);
    const std::vector<FoglioSerie> fogli = preparaSerie(r, casuale);
    if (!uscita.isEmpty()) {
        const PdfSalvato salvato = salvaPdfIn(pdfSerie(fogli, testi.serie), uscita);
        if (salvato.errore) {
            EsitoStampa e = EsitoStampa::di(EsitoStampa::Tipo::NonSalvata);
            e.motivo = *salvato.errore;
            std::fprintf(stderr, "%s\n", qPrintable(qtesto(testoEsitoStampa(e, testi.stampa))));
            return 1;
        }
        return 0;
    }
    const auto [riga, bene] = stampaSerie(fogli, testi);
    if (!riga.isEmpty()) std::fprintf(bene ? stdout : stderr, "%s\n", qPrintable(riga));
    return bene ? 0 : 1;
}

namespace {

// The dialog speaks the desktop's language when it is one of the four, English otherwise.
IdLingua linguaDelDesktop() {
    const QString l = QLocale().name().left(2);
    for (int i = 0; i < 4; ++i)
        if (l == QString::fromLatin1(codiciLingua[i])) return static_cast<IdLingua>(i);
    return IdLingua::Inglese;
}

}  // namespace

DialogoSerie::DialogoSerie(IdLingua l) : testi_(testiDi(l).serie) {
    setObjectName(QStringLiteral("serie"));
    setWindowTitle(qtesto(testi_.finestra));
    auto* modulo = new QFormLayout(this);
    lingua_ = new QComboBox(this);
    lingua_->setObjectName(QStringLiteral("lingua"));
    for (const char* nome : {"Italiano", "Français", "English", "Español"}) lingua_->addItem(QString::fromUtf8(nome));
    lingua_->setCurrentIndex(static_cast<int>(l));
    livello_ = new QComboBox(this);
    livello_->setObjectName(QStringLiteral("livello"));
    for (int v = 6; v <= 16; v += 2) livello_->addItem(QString::number(v), v);
    livello_->setCurrentIndex(2);  // 10, as the command line's default
    quante_ = new QSpinBox(this);
    quante_->setObjectName(QStringLiteral("quante"));
    quante_->setRange(1, serieMassima);
    quante_->setValue(25);
    modulo->addRow(qtesto(testi_.lingua), lingua_);
    modulo->addRow(qtesto(testi_.livello), livello_);
    modulo->addRow(qtesto(testi_.quante), quante_);
    auto* pulsanti = new QDialogButtonBox(this);
    pulsanti->addButton(qtesto(testi_.annulla), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("annulla"));
    stampa_ = pulsanti->addButton(qtesto(testi_.stampa), QDialogButtonBox::AcceptRole);
    stampa_->setObjectName(QStringLiteral("stampa"));
    salva_ = pulsanti->addButton(qtesto(testi_.salva), QDialogButtonBox::ActionRole);
    salva_->setObjectName(QStringLiteral("salva"));
    modulo->addRow(pulsanti);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(stampa_, &QPushButton::clicked, this, [this] { fai(QString()); });
    connect(salva_, &QPushButton::clicked, this, [this] {
        const QString file = scegliFile ? scegliFile() : QString();
        if (!file.isEmpty()) fai(file);
    });
    scegliFile = [this] {
        return QFileDialog::getSaveFileName(this, qtesto(testi_.salva),
                                            QDir(cartellaCasa()).filePath(QStringLiteral("Tarsola-schede.pdf")),
                                            QStringLiteral("PDF (*.pdf)"));
    };
    riferisci = [this](const QString& testo, bool bene) {
        if (bene) QMessageBox::information(this, windowTitle(), testo);
        else QMessageBox::warning(this, windowTitle(), testo);
    };
}
void DialogoSerie::fai(const QString& file) {
    RichiestaSerie r;
    r.lingua = static_cast<IdLingua>(lingua_->currentIndex());
    r.livello = livello_->currentData().toInt();
    r.quante = quante_->value();
    const TestiLingua& testi = testiDi(r.lingua);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CasualeConSeme casuale(std::random_device{}());
    const std::vector<FoglioSerie> fogli = preparaSerie(r, casuale);
    QString riga;
    bool bene = true;
    if (!file.isEmpty()) {
        const PdfSalvato salvato = salvaPdfIn(pdfSerie(fogli, testi.serie), file);
        bene = !salvato.errore;
        EsitoStampa e = EsitoStampa::di(EsitoStampa::Tipo::NonSalvata);
        if (salvato.errore) e.motivo = *salvato.errore;
        riga = bene ? qtesto(std::u16string(testi_.fatto)) + salvato.file : qtesto(testoEsitoStampa(e, testi.stampa));
    } else {
        std::tie(riga, bene) = stampaSerie(fogli, testi);
    }
    QApplication::restoreOverrideCursor();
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
