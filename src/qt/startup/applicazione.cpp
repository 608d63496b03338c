#include "applicazione.h"

#include "dialogo_serie.h"
#include "identita.h"
#include "layout.h"
#include "lingua_desktop.h"
#include "lingue.h"
#include "misura.h"
#include "riga_di_comando.h"
#include "stile_in_scala.h"

#include <QApplication>
#include <QHashSeed>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include <cmath>

namespace tarsola {

namespace {

// The main window's client area before it is shown: the screen less a title bar and a
// menu bar of the usual height. Once shown, the real area sets the scale.
// Measured without loading any font, so the window still appears as fast as a bare one:
// a menu bar is about a quarter of an inch high.
QSize areaStimata(const QScreen* monitor) {
    const QSize dimensione = monitor ? monitor->geometry().size() : QSize(1920, 1080);
    const double dpi = monitor && monitor->logicalDotsPerInchY() > 0 ? monitor->logicalDotsPerInchY() : 96;
    const int titolo = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight) + 4;
    const int menu = static_cast<int>(std::lround(dpi / 4));
    return {dimensione.width(), dimensione.height() - titolo - menu};
}

}  // namespace

Applicazione::Applicazione(FonteCasuale* casuale, bool dimensioneOriginale, bool leggiAdAltaVoce) {
    QScreen* monitor = QGuiApplication::primaryScreen();
    // The design fills the screen: as many pixels a twip as let everything it places fit
    // below the title bar and the menu bar, or 15 twips a pixel when asked for its own size.
    const QSize area = areaStimata(monitor);
    const double pixelPerTwip = dimensioneOriginale
                                    ? pixelPerTwipOriginale
                                    : pixelPerTwipCheEntra(area.width(), area.height(), estensione(layoutForm1));
    const QSize dimensione = monitor ? monitor->geometry().size() : QSize(1920, 1080);
    programma_ = std::make_unique<Programma>(static_cast<int>(std::lround(dimensione.width() / pixelPerTwip)),
                                             static_cast<int>(std::lround(dimensione.height() / pixelPerTwip)),
                                             casuale ? *casuale : diSistema_);
    programma_->f1.impostaStampante(&stampante_);
    // A worksheet's job is named in the interface's language, so that it can be told apart in the queue.
    stampante_.titolo = [this] {
        const std::u16string cosa = lingua(programma_->f1.linguaInterfaccia()).testi.stampa.lavoro;
        return QStringLiteral("Tarsola addizione: %1").arg(QString::fromStdU16String(cosa)).toStdString();
    };
    stampante_.alTermine = [this](const EsitoStampa& esito) {
        daConsegnare_.push_back([this, esito] { programma_->f1.stampaConclusa(esito); });
        consegna();
    };
    if (leggiAdAltaVoce) {
        lettore_ = std::make_unique<LettoreQt>();
        lettore_->alSenzaVoce = [this](IdLingua l) {
            daConsegnare_.push_back([this, l] { programma_->f1.senzaVoce(l); });
            consegna();
        };
        programma_->f1.impostaLettore(lettore_.get());
        // The speech service is reached once the window is up: it does not slow its first frame.
        QTimer::singleShot(0, [this] { lettore_->avvia(); });
    }
    vista_ = std::make_unique<VistaQt>(programma_->schermo, pixelPerTwip, !dimensioneOriginale);
    vista_->primaDelMessaggio = [this] { traduciToolkit(programma_->f1.linguaInterfaccia()); };
    // When the screen changes size the window follows it, and the design is scaled again.
    if (monitor)
        QObject::connect(monitor, &QScreen::geometryChanged, vista_.get(),
                         [this] { vista_->finestraCambiata(programma_->schermo.principale()); });
}

void Applicazione::consegna() {
    if (consegnando_) return;
    consegnando_ = true;
    while (!daConsegnare_.empty()) {
        const std::function<void()> evento = daConsegnare_.front();
        if (!programma_->schermo.eventoEsterno(evento)) {
            QTimer::singleShot(100, vista_.get(), [this] { consegna(); });
            break;
        }
        daConsegnare_.pop_front();
    }
    consegnando_ = false;
}

// The reader's news comes no more once the program is going.
Applicazione::~Applicazione() {
    if (lettore_) lettore_->alSenzaVoce = nullptr;
}

void preparaToolkit() {
    impostaIdentita();
    QGuiApplication::setDesktopFileName(QString::fromUtf16(idApplicazione));
    QApplication::setStyle(new StileInScala(QStyleFactory::create(QStringLiteral("Fusion"))));
    // The main window's close ends the program, whatever other window is open.
    QApplication::setQuitOnLastWindowClosed(false);
}

int eseguiFinestra(int argc, char** argv) {
    // The toolkit's hash tables take a random seed at each start, and the PDF writer lists a
    // page's faces in the order of one: a set drawn again from its seed would come out with
    // its fonts in another order whenever a name needs a fallback face. One seed for every
    // run keeps a set's PDF the same but for its date.
    QHashSeed::setDeterministicGlobalSeed();
    RigaDiComando riga;
    if (const auto esito = primaDellaFinestra(argc, argv, riga)) return *esito;
    // The menu bar belongs to the window: no global menu service is looked for.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    preparaToolkit();
    if (riga.dato("worksheets-dialog")) return eseguiDialogoSerie();
    Applicazione applicazione(nullptr, riga.dato("original-size"), riga.dato("read-aloud"));
    applicazione.avvia();
    // The icon is built in, so the window shows it even where the icon theme lacks it. It is
    // set once the window is up: decoding its sizes would otherwise delay the window. A
    // window's icon is shown at most 128 pixels wide (title bar, task switcher); the larger
    // size, a quarter of a megabyte held for the whole run, is left to the desktop entry's
    // icon in the theme. The images are read as PNG only: a reader left to guess the format
    // loads every image plugin Qt has to ask each of them.
    QTimer::singleShot(0, [] {
        QIcon icona;
        for (const int lato : latiIcona) {
            if (lato > 128) continue;
            QImageReader lettore(QStringLiteral(":/icone/%1x%1/tarsola.png").arg(lato), "png");
            lettore.setAutoDetectImageFormat(false);
            if (const QImage immagine = lettore.read(); !immagine.isNull())
                icona.addPixmap(QPixmap::fromImage(immagine));
        }
        QApplication::setWindowIcon(icona);
    });
    return QApplication::exec();
}

}  // namespace tarsola
