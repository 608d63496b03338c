#include "cups_lavoro.h"

#include "pagina_pdf.h"

#include <cups/cups.h>

#include <cstring>
#include <memory>

namespace tarsola {

namespace {

constexpr const char* nomeLavoro = "Tarsola addizione";

// The printer's default paper and printable area; A4 with 5 mm margins when it gives none.
QPageLayout paginaDi(cups_dest_t* dest, cups_dinfo_t* info) {
    cups_size_t carta{};
    if (!info || !cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, 0, &carta) || carta.width <= 0 ||
        carta.length <= 0)
        return paginaA4();
    // CUPS gives hundredths of a millimetre.
    return QPageLayout(QPageSize(QSizeF(carta.width / 100.0, carta.length / 100.0), QPageSize::Millimeter),
                       QPageLayout::Portrait,
                       QMarginsF(carta.left / 100.0, carta.top / 100.0, carta.right / 100.0, carta.bottom / 100.0),
                       QPageLayout::Millimeter);
}

bool inPausa(const cups_dest_t* dest) {
    cups_dest_t* ora = cupsGetNamedDest(CUPS_HTTP_DEFAULT, dest->name, dest->instance);
    if (!ora) return false;
    const char* stato = cupsGetOption("printer-state", ora->num_options, ora->options);
    const bool ferma = stato && std::strcmp(stato, "5") == 0;  // IPP's "stopped"
    cupsFreeDests(1, ora);
    return ferma;
}

}  // namespace

RispostaCups stampaSullaPredefinita(const std::function<void(Stampante&)>& disegna,
                                    const std::atomic<bool>& annullato) {
    std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr),
                                                              [](cups_dest_t* d) { cupsFreeDests(1, d); });
    if (!dest) return RispostaCups::NessunaStampante;
    if (annullato) return RispostaCups::Annullata;
    std::unique_ptr<cups_dinfo_t, void (*)(cups_dinfo_t*)> info(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.get()),
                                                                [](cups_dinfo_t* i) { cupsFreeDestInfo(i); });
    const QByteArray pdf = disegnaPdf(disegna, paginaDi(dest.get(), info.get()));
    if (annullato) return RispostaCups::Annullata;

    int lavoro = 0;
    if (cupsCreateDestJob(CUPS_HTTP_DEFAULT, dest.get(), info.get(), &lavoro, nomeLavoro, 0, nullptr) !=
            IPP_STATUS_OK ||
        lavoro <= 0)
        return RispostaCups::Rifiutata;
    auto rinuncia = [&](RispostaCups r) {
        cupsCancelDestJob(CUPS_HTTP_DEFAULT, dest.get(), lavoro);
        return r;
    };
    if (annullato) return rinuncia(RispostaCups::Annullata);
    if (cupsStartDestDocument(CUPS_HTTP_DEFAULT, dest.get(), info.get(), lavoro, nomeLavoro, CUPS_FORMAT_PDF, 0,
                              nullptr, 1) != HTTP_STATUS_CONTINUE)
        return rinuncia(RispostaCups::Rifiutata);
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), static_cast<std::size_t>(pdf.size())) !=
        HTTP_STATUS_CONTINUE) {
        cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest.get(), info.get());
        return rinuncia(RispostaCups::Rifiutata);
    }
    if (cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest.get(), info.get()) != IPP_STATUS_OK)
        return rinuncia(RispostaCups::Rifiutata);
    if (annullato) return rinuncia(RispostaCups::Annullata);
    return inPausa(dest.get()) ? RispostaCups::InPausa : RispostaCups::Accettata;
}

}  // namespace tarsola
