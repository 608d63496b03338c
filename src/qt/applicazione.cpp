#include "applicazione.h"

#include "riga_di_comando.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QScreen>
#include <QStyleFactory>

#include <cmath>

namespace tarsola {

namespace {
constexpr double twipPerPollice = 1440;
}

Applicazione::Applicazione(FonteCasuale* casuale) {
    QScreen* schermo = QGuiApplication::primaryScreen();
    const double dpi = schermo && schermo->logicalDotsPerInchX() > 0 ? schermo->logicalDotsPerInchX() : 96;
    const double twipPerPixel = twipPerPollice / dpi;
    const QSize dimensione = schermo ? schermo->geometry().size() : QSize(1920, 1080);
    programma_ = std::make_unique<Programma>(static_cast<int>(std::lround(dimensione.width() * twipPerPixel)),
                                             static_cast<int>(std::lround(dimensione.height() * twipPerPixel)),
                                             casuale ? *casuale : diSistema_);
    programma_->f1.impostaStampante(&stampante_);
    vista_ = std::make_unique<VistaQt>(programma_->schermo, 1 / twipPerPixel);
}

void preparaToolkit() {
    impostaIdentita();
    QGuiApplication::setDesktopFileName(QString::fromUtf16(idApplicazione));
    // The icon is built in, so the window shows it even where the icon theme lacks it.
    QIcon icona;
    for (const int lato : {16, 22, 24, 32, 48, 64, 128, 256})
        icona.addFile(QStringLiteral(":/icone/%1x%1/org.zelmora.TarsolaAddizione.png").arg(lato));
    QApplication::setWindowIcon(icona);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The main window's close ends the program, whatever other window is open.
    QApplication::setQuitOnLastWindowClosed(false);
}

int eseguiFinestra(int argc, char** argv) {
    if (const auto esito = primaDellaFinestra(argc, argv)) return *esito;
    // The menu bar belongs to the window: no global menu service is looked for.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    preparaToolkit();
    QCommandLineParser parser;  // Qt has taken its own options out by now
    preparaOpzioni(parser);
    parser.process(app);
    Applicazione applicazione;
    applicazione.avvia();
    return QApplication::exec();
}

}  // namespace tarsola
