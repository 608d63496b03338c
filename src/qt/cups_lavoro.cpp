#include "cups_lavoro.h"

#include "pagina_pdf.h"

#include <QCoreApplication>
#include <QThread>

#include <cups/cups.h>
#include <dlfcn.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

namespace tarsola {

namespace {

// The print system's library is loaded the first time a page goes out, not at start-up:
// with the libraries it pulls in, it would slow the window's start and grow its memory
// (bench/startup --tunings, 1920x1080: the first complete frame 44.7 and 43.9 ms against
// 50.5 and 47.0 ms when it is linked, the window mapped 3.5 ms sooner, 3.4 MB less).
struct Cups {
    decltype(&::cupsServer) server = nullptr;
    decltype(&::ippPort) port = nullptr;
    decltype(&::cupsEncryption) encryption = nullptr;
    decltype(&::httpConnect2) connect = nullptr;
    decltype(&::httpSetTimeout) setTimeout = nullptr;
    decltype(&::httpClose) close = nullptr;
    decltype(&::cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&::cupsFreeDests) freeDests = nullptr;
    decltype(&::cupsCopyDestInfo) copyDestInfo = nullptr;
    decltype(&::cupsFreeDestInfo) freeDestInfo = nullptr;
    decltype(&::cupsFindDestDefault) findDestDefault = nullptr;
    decltype(&::cupsGetDestMediaByName) getDestMediaByName = nullptr;
    decltype(&::cupsGetDestMediaBySize) getDestMediaBySize = nullptr;
    decltype(&::cupsGetDestMediaDefault) getDestMediaDefault = nullptr;
    decltype(&::cupsCreateDestJob) createDestJob = nullptr;
    decltype(&::cupsCancelDestJob) cancelDestJob = nullptr;
    decltype(&::cupsStartDestDocument) startDestDocument = nullptr;
    decltype(&::cupsWriteRequestData) writeRequestData = nullptr;
    decltype(&::cupsFinishDestDocument) finishDestDocument = nullptr;
    decltype(&::cupsGetOption) getOption = nullptr;
    decltype(&::cupsUser) user = nullptr;
    decltype(&::cupsDoRequest) doRequest = nullptr;
    decltype(&::ippNewRequest) newRequest = nullptr;
    decltype(&::ippAddString) addString = nullptr;
    decltype(&::ippFindAttribute) findAttribute = nullptr;
    decltype(&::ippGetString) getString = nullptr;
    decltype(&::ippGetInteger) getInteger = nullptr;
    decltype(&::ippGetCollection) getCollection = nullptr;
    decltype(&::ippDelete) del = nullptr;
    bool pronta = false;
};

std::atomic<int> chiamateSulThreadDellaFinestra{0};

// Every call into the print system's library goes through here, so the thread that makes it
// is noted: a call on the application's own thread would hold the window for as long as the
// print system takes to answer.
const Cups& cups() {
    if (const QCoreApplication* app = QCoreApplication::instance(); app && QThread::currentThread() == app->thread())
        chiamateSulThreadDellaFinestra.fetch_add(1, std::memory_order_relaxed);
    static Cups c;
    static std::once_flag una;
    std::call_once(una, [] {
        void* libreria = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!libreria) return;
        bool tutte = true;
        auto prendi = [&](auto& f, const char* nome) {
            f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(dlsym(libreria, nome));
            tutte = tutte && f != nullptr;
        };
        prendi(c.server, "cupsServer");
        prendi(c.port, "ippPort");
        prendi(c.encryption, "cupsEncryption");
        prendi(c.connect, "httpConnect2");
        prendi(c.setTimeout, "httpSetTimeout");
        prendi(c.close, "httpClose");
        prendi(c.getNamedDest, "cupsGetNamedDest");
        prendi(c.freeDests, "cupsFreeDests");
        prendi(c.copyDestInfo, "cupsCopyDestInfo");
        prendi(c.freeDestInfo, "cupsFreeDestInfo");
        prendi(c.findDestDefault, "cupsFindDestDefault");
        prendi(c.getDestMediaByName, "cupsGetDestMediaByName");
        prendi(c.getDestMediaBySize, "cupsGetDestMediaBySize");
        prendi(c.getDestMediaDefault, "cupsGetDestMediaDefault");
        prendi(c.createDestJob, "cupsCreateDestJob");
        prendi(c.cancelDestJob, "cupsCancelDestJob");
        prendi(c.startDestDocument, "cupsStartDestDocument");
        prendi(c.writeRequestData, "cupsWriteRequestData");
        prendi(c.finishDestDocument, "cupsFinishDestDocument");
        prendi(c.getOption, "cupsGetOption");
        prendi(c.user, "cupsUser");
        prendi(c.doRequest, "cupsDoRequest");
        prendi(c.newRequest, "ippNewRequest");
        prendi(c.addString, "ippAddString");
        prendi(c.findAttribute, "ippFindAttribute");
        prendi(c.getString, "ippGetString");
        prendi(c.getInteger, "ippGetInteger");
        prendi(c.getCollection, "ippGetCollection");
        prendi(c.del, "ippDelete");
        c.pronta = tutte;
    });
    return c;
}

// How often a wait on the print system stops to see whether the window has given up.
constexpr double sguardoSecondi = 0.2;
constexpr int connessioneMassimaMs = 5000;

long long adesso() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The wait goes on until the window gives up, or, while a job sent is followed, until
// following it is over.
int continua(http_t*, void* dati) {
    const auto* c = static_cast<const ControlloLavoro*>(dati);
    if (c->annullato) return 0;
    const long long fino = c->seguitoFino;
    return fino != 0 && (c->basta || adesso() > fino) ? 0 : 1;
}

using Connessione = std::unique_ptr<http_t, void (*)(http_t*)>;
using Destinazione = std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)>;

// A connection of this thread's own to the print system the user's settings name. With a
// control it stops waiting as soon as the window gives up; without one, once the print
// system has been silent for 2 seconds.
Connessione connetti(ControlloLavoro* controllo) {
    const Cups& c = cups();
    http_t* http =
        c.connect(c.server(), c.port(), nullptr, AF_UNSPEC, c.encryption(), 1, connessioneMassimaMs, nullptr);
    if (http && controllo) c.setTimeout(http, sguardoSecondi, continua, controllo);
    else if (http) c.setTimeout(http, 2.0, nullptr, nullptr);
    return Connessione(http, [](http_t* h) {
        if (h) cups().close(h);
    });
}

Destinazione destinazione(http_t* http, const char* nome, const char* istanza) {
    return Destinazione(cups().getNamedDest(http, nome, istanza), [](cups_dest_t* d) {
        if (d) cups().freeDests(1, d);
    });
}

QPageLayout layoutDi(const cups_size_t& carta) {
    // CUPS gives hundredths of a millimetre.
    return QPageLayout(QPageSize(QSizeF(carta.width / 100.0, carta.length / 100.0), QPageSize::Millimeter),
                       QPageLayout::Portrait,
                       QMarginsF(carta.left / 100.0, carta.top / 100.0, carta.right / 100.0, carta.bottom / 100.0),
                       QPageLayout::Millimeter);
}

bool valida(const cups_size_t& carta) { return carta.width > 0 && carta.length > 0; }

// The paper the pages are drawn on: the one the user chose for this printer (its "media"
// option), else the printer's own default (media-default, or the size in
// media-col-default), else the user's paper (LC_PAPER) where the printer has it, else
// whatever CUPS takes as the default, else A4. CUPS's own default answers US Letter for a
// printer with no "media" option whatever the printer's default is, so it comes last.
QPageLayout paginaDi(http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
    if (!info) return cartaLetterDelLuogo() ? paginaLetter() : paginaA4();
    const Cups& c = cups();
    cups_size_t carta{};
    const auto perNome = [&](const char* nome) {
        return nome && *nome && c.getDestMediaByName(http, dest, info, nome, CUPS_MEDIA_FLAGS_DEFAULT, &carta) &&
               valida(carta);
    };
    if (perNome(c.getOption("media", dest->num_options, dest->options))) return layoutDi(carta);
    if (ipp_attribute_t* a = c.findDestDefault(http, dest, info, "media"); a && perNome(c.getString(a, 0, nullptr)))
        return layoutDi(carta);
    if (ipp_attribute_t* a = c.findDestDefault(http, dest, info, "media-col")) {
        if (ipp_t* col = c.getCollection(a, 0)) {
            if (ipp_attribute_t* nome = c.findAttribute(col, "media-size-name", IPP_TAG_ZERO);
                nome && perNome(c.getString(nome, 0, nullptr)))
                return layoutDi(carta);
            if (ipp_attribute_t* misura = c.findAttribute(col, "media-size", IPP_TAG_BEGIN_COLLECTION)) {
                ipp_t* m = c.getCollection(misura, 0);
                ipp_attribute_t* x = m ? c.findAttribute(m, "x-dimension", IPP_TAG_INTEGER) : nullptr;
                ipp_attribute_t* y = m ? c.findAttribute(m, "y-dimension", IPP_TAG_INTEGER) : nullptr;
                if (x && y &&
                    c.getDestMediaBySize(http, dest, info, c.getInteger(x, 0), c.getInteger(y, 0),
                                         CUPS_MEDIA_FLAGS_DEFAULT, &carta) &&
                    valida(carta))
                    return layoutDi(carta);
            }
        }
    }
    if (perNome(cartaLetterDelLuogo() ? "na_letter_8.5x11in" : "iso_a4_210x297mm")) return layoutDi(carta);
    if (c.getDestMediaDefault(http, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &carta) && valida(carta))
        return layoutDi(carta);
    return paginaA4();
}

// The printer is stopped now.
bool ferma(http_t* http, const cups_dest_t* dest) {
    Destinazione ora = destinazione(http, dest->name, dest->instance);
    if (!ora) return false;
    const char* stato = cups().getOption("printer-state", ora->num_options, ora->options);
    return stato && std::strcmp(stato, "5") == 0;  // IPP's "stopped"
}

// The job as the print system tells it: its state (0 when it does not answer), and whether
// it ever started printing.
struct StatoLavoro {
    int stato = 0;
    bool avviato = false;
};

StatoLavoro statoLavoro(http_t* http, int lavoro) {
    const Cups& c = cups();
    ipp_t* richiesta = c.newRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const std::string uri = "ipp://localhost/jobs/" + std::to_string(lavoro);
    c.addString(richiesta, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
    c.addString(richiesta, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, c.user());
    ipp_t* risposta = c.doRequest(http, richiesta, "/jobs/");
    if (!risposta) return {};
    StatoLavoro s;
    if (ipp_attribute_t* a = c.findAttribute(risposta, "job-state", IPP_TAG_ENUM)) s.stato = c.getInteger(a, 0);
    // A job that never started has no time of processing (an out-of-band "no value").
    if (ipp_attribute_t* a = c.findAttribute(risposta, "time-at-processing", IPP_TAG_INTEGER))
        s.avviato = c.getInteger(a, 0) > 0;
    c.del(risposta);
    return s;
}

// Follows a job sent until the print system says it is printed, or what else became of it.
RispostaCups segui(http_t* http, cups_dest_t* dest, int lavoro, ControlloLavoro& controllo) {
    using namespace std::chrono;
    controllo.seguitoFino = adesso() + seguitoMassimoMs * 1000000LL;
    auto pausa = milliseconds(50);
    while (!controllo.basta && !controllo.annullato && adesso() < controllo.seguitoFino) {
        const StatoLavoro l = statoLavoro(http, lavoro);
        switch (l.stato) {
            case IPP_JSTATE_COMPLETED: return RispostaCups::Accettata;
            case IPP_JSTATE_ABORTED:
            case IPP_JSTATE_CANCELED: return RispostaCups::Interrotta;
            case 0: return RispostaCups::Accettata;  // no longer told: it went its way
            case IPP_JSTATE_PENDING:
            case IPP_JSTATE_HELD:
            case IPP_JSTATE_STOPPED:
                // A stopped printer: one paused by someone keeps the job until it is let go;
                // one that stopped while printing this job (its backend failed, and the
                // scheduler stops such a printer) keeps it for nothing.
                if (ferma(http, dest)) return l.avviato ? RispostaCups::Ferma : RispostaCups::InPausa;
                break;
            default: break;
        }
        std::this_thread::sleep_for(pausa);
        pausa = std::min(pausa * 2, milliseconds(400));
    }
    return controllo.annullato ? RispostaCups::Annullata : RispostaCups::Accettata;
}

}  // namespace

int chiamateCupsSulThreadDellaFinestra() { return chiamateSulThreadDellaFinestra.load(); }

RispostaCups stampaSullaPredefinita(const LavoroCups& lavoro, ControlloLavoro& controllo) {
    if (!cups().pronta) return RispostaCups::NessunaStampante;
    Connessione http = connetti(&controllo);
    if (controllo.annullato) return RispostaCups::Annullata;
    if (!http) return RispostaCups::NessunaStampante;
    Destinazione dest = destinazione(http.get(), nullptr, nullptr);
    if (controllo.annullato) return RispostaCups::Annullata;
    if (!dest) return RispostaCups::NessunaStampante;
    std::unique_ptr<cups_dinfo_t, void (*)(cups_dinfo_t*)> info(cups().copyDestInfo(http.get(), dest.get()),
                                                                [](cups_dinfo_t* i) {
                                                                    if (i) cups().freeDestInfo(i);
                                                                });
    if (controllo.annullato) return RispostaCups::Annullata;
    const QByteArray pdf = disegnaPdf(lavoro.disegna, paginaDi(http.get(), dest.get(), info.get()));
    if (controllo.annullato) return RispostaCups::Annullata;

    int numero = 0;
    // One side of the paper a page, whatever the queue's default: a worksheet is written
    // on, and a class set's sheets are handed out one each.
    char nomeLati[] = "sides", unLato[] = "one-sided";
    cups_option_t lati{nomeLati, unLato};
    const char* titolo = lavoro.titolo.c_str();
    if (cups().createDestJob(http.get(), dest.get(), info.get(), &numero, titolo, 1, &lati) != IPP_STATUS_OK ||
        numero <= 0)
        return controllo.annullato ? RispostaCups::Annullata : RispostaCups::Rifiutata;
    // A job given up is cancelled over a connection that still waits: the one above may
    // have stopped waiting because the window gave up.
    auto rinuncia = [&](RispostaCups r) {
        if (Connessione altra = connetti(nullptr)) cups().cancelDestJob(altra.get(), dest.get(), numero);
        return r;
    };
    if (controllo.annullato) return rinuncia(RispostaCups::Annullata);
    if (cups().startDestDocument(http.get(), dest.get(), info.get(), numero, titolo, CUPS_FORMAT_PDF, 0, nullptr, 1) !=
        HTTP_STATUS_CONTINUE)
        return rinuncia(controllo.annullato ? RispostaCups::Annullata : RispostaCups::Rifiutata);
    if (cups().writeRequestData(http.get(), pdf.constData(), static_cast<std::size_t>(pdf.size())) !=
        HTTP_STATUS_CONTINUE) {
        cups().finishDestDocument(http.get(), dest.get(), info.get());
        return rinuncia(controllo.annullato ? RispostaCups::Annullata : RispostaCups::Rifiutata);
    }
    if (cups().finishDestDocument(http.get(), dest.get(), info.get()) != IPP_STATUS_OK)
        return rinuncia(controllo.annullato ? RispostaCups::Annullata : RispostaCups::Rifiutata);
    if (controllo.annullato) return rinuncia(RispostaCups::Annullata);
    controllo.inviato = true;
    if (lavoro.inviato) lavoro.inviato();
    const RispostaCups r = segui(http.get(), dest.get(), numero, controllo);
    // A job left in a stopped queue would come out when the printer is started again, after
    // the user was told that the page went to a file instead.
    return r == RispostaCups::Ferma ? rinuncia(r) : r;
}

}  // namespace tarsola
