#include "cups_lavoro.h"

#include "pagina_pdf.h"

#include <QCoreApplication>
#include <QThread>

#include <cups/cups.h>
#include <dlfcn.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <type_traits>

namespace tarsola {

namespace {

// The print system's library is loaded the first time a page goes out, not at start-up:
// with the libraries it pulls in, it would slow the window's start and grow its memory
// (bench/startup --tunings, 1920x1080: the first complete frame 44.7 and 43.9 ms against
// 50.5 and 47.0 ms when it is linked, the window mapped 3.5 ms sooner, 3.4 MB less).
struct Cups {
    decltype(&::cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&::cupsFreeDests) freeDests = nullptr;
    decltype(&::cupsCopyDestInfo) copyDestInfo = nullptr;
    decltype(&::cupsFreeDestInfo) freeDestInfo = nullptr;
    decltype(&::cupsGetDestMediaDefault) getDestMediaDefault = nullptr;
    decltype(&::cupsCreateDestJob) createDestJob = nullptr;
    decltype(&::cupsCancelDestJob) cancelDestJob = nullptr;
    decltype(&::cupsStartDestDocument) startDestDocument = nullptr;
    decltype(&::cupsWriteRequestData) writeRequestData = nullptr;
    decltype(&::cupsFinishDestDocument) finishDestDocument = nullptr;
    decltype(&::cupsGetOption) getOption = nullptr;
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
        auto prendi = [&](auto& f, const char* nome) {
            f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(dlsym(libreria, nome));
            return f != nullptr;
        };
        c.pronta = prendi(c.getNamedDest, "cupsGetNamedDest") && prendi(c.freeDests, "cupsFreeDests") &&
                   prendi(c.copyDestInfo, "cupsCopyDestInfo") && prendi(c.freeDestInfo, "cupsFreeDestInfo") &&
                   prendi(c.getDestMediaDefault, "cupsGetDestMediaDefault") &&
                   prendi(c.createDestJob, "cupsCreateDestJob") && prendi(c.cancelDestJob, "cupsCancelDestJob") &&
                   prendi(c.startDestDocument, "cupsStartDestDocument") &&
                   prendi(c.writeRequestData, "cupsWriteRequestData") &&
                   prendi(c.finishDestDocument, "cupsFinishDestDocument") && prendi(c.getOption, "cupsGetOption");
    });
    return c;
}

constexpr const char* nomeLavoro = "Tarsola addizione";

// The printer's default paper and printable area; A4 with 5 mm margins when it gives none.
QPageLayout paginaDi(cups_dest_t* dest, cups_dinfo_t* info) {
    cups_size_t carta{};
    if (!info || !cups().getDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, 0, &carta) || carta.width <= 0 ||
        carta.length <= 0)
        return paginaA4();
    // CUPS gives hundredths of a millimetre.
    return QPageLayout(QPageSize(QSizeF(carta.width / 100.0, carta.length / 100.0), QPageSize::Millimeter),
                       QPageLayout::Portrait,
                       QMarginsF(carta.left / 100.0, carta.top / 100.0, carta.right / 100.0, carta.bottom / 100.0),
                       QPageLayout::Millimeter);
}

bool inPausa(const cups_dest_t* dest) {
    cups_dest_t* ora = cups().getNamedDest(CUPS_HTTP_DEFAULT, dest->name, dest->instance);
    if (!ora) return false;
    const char* stato = cups().getOption("printer-state", ora->num_options, ora->options);
    const bool ferma = stato && std::strcmp(stato, "5") == 0;  // IPP's "stopped"
    cups().freeDests(1, ora);
    return ferma;
}

}  // namespace

int chiamateCupsSulThreadDellaFinestra() { return chiamateSulThreadDellaFinestra.load(); }

RispostaCups stampaSullaPredefinita(const std::function<void(Stampante&)>& disegna,
                                    const std::atomic<bool>& annullato) {
    std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> dest(cups().getNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr),
                                                              [](cups_dest_t* d) { cups().freeDests(1, d); });
    if (!dest) return RispostaCups::NessunaStampante;
    if (annullato) return RispostaCups::Annullata;
    std::unique_ptr<cups_dinfo_t, void (*)(cups_dinfo_t*)> info(cups().copyDestInfo(CUPS_HTTP_DEFAULT, dest.get()),
                                                                [](cups_dinfo_t* i) { cups().freeDestInfo(i); });
    const QByteArray pdf = disegnaPdf(disegna, paginaDi(dest.get(), info.get()));
    if (annullato) return RispostaCups::Annullata;

    int lavoro = 0;
    // One side of the paper a page, whatever the queue's default: a worksheet is written
    // on, and a class set's sheets are handed out one each.
    char nomeLati[] = "sides", unLato[] = "one-sided";
    cups_option_t lati{nomeLati, unLato};
    if (cups().createDestJob(CUPS_HTTP_DEFAULT, dest.get(), info.get(), &lavoro, nomeLavoro, 1, &lati) !=
            IPP_STATUS_OK ||
        lavoro <= 0)
        return RispostaCups::Rifiutata;
    auto rinuncia = [&](RispostaCups r) {
        cups().cancelDestJob(CUPS_HTTP_DEFAULT, dest.get(), lavoro);
        return r;
    };
    if (annullato) return rinuncia(RispostaCups::Annullata);
    if (cups().startDestDocument(CUPS_HTTP_DEFAULT, dest.get(), info.get(), lavoro, nomeLavoro, CUPS_FORMAT_PDF, 0,
                                 nullptr, 1) != HTTP_STATUS_CONTINUE)
        return rinuncia(RispostaCups::Rifiutata);
    if (cups().writeRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), static_cast<std::size_t>(pdf.size())) !=
        HTTP_STATUS_CONTINUE) {
        cups().finishDestDocument(CUPS_HTTP_DEFAULT, dest.get(), info.get());
        return rinuncia(RispostaCups::Rifiutata);
    }
    if (cups().finishDestDocument(CUPS_HTTP_DEFAULT, dest.get(), info.get()) != IPP_STATUS_OK)
        return rinuncia(RispostaCups::Rifiutata);
    if (annullato) return rinuncia(RispostaCups::Annullata);
    return inPausa(dest.get()) ? RispostaCups::InPausa : RispostaCups::Accettata;
}

}  // namespace tarsola
