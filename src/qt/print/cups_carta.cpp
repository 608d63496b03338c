#include "cups_carta.h"

#include "pagina_pdf.h"

#include <QByteArray>
#include <QList>
#include <QPageSize>

#include <unistd.h>

#include <strings.h>

namespace tarsola {

namespace {

QPageLayout layoutDi(const cups_size_t& carta) {
    // CUPS gives hundredths of a millimetre.
    return QPageLayout(QPageSize(QSizeF(carta.width / 100.0, carta.length / 100.0), QPageSize::Millimeter),
                       QPageLayout::Portrait,
                       QMarginsF(carta.left / 100.0, carta.top / 100.0, carta.right / 100.0, carta.bottom / 100.0),
                       QPageLayout::Millimeter);
}

bool valida(const cups_size_t& carta) { return carta.width > 0 && carta.length > 0; }

bool stessoNome(const char* a, const char* b) { return a && b && ::strcasecmp(a, b) == 0; }

class Ricerca {
public:
    Ricerca(http_t* http, cups_dest_t* dest, cups_dinfo_t* info) : http_(http), dest_(dest), info_(info) {}

    // A paper by a name the print system knows, as it is written.
    bool perNome(const char* nome) {
        return nome && *nome && c_.getDestMediaByName(http_, dest_, info_, nome, CUPS_MEDIA_FLAGS_DEFAULT, &carta) &&
               valida(carta);
    }

    bool perMisura(int larghezza, int lunghezza) {
        return larghezza > 0 && lunghezza > 0 &&
               c_.getDestMediaBySize(http_, dest_, info_, larghezza, lunghezza, CUPS_MEDIA_FLAGS_DEFAULT, &carta) &&
               valida(carta);
    }

    // The paper a user names, in any form the print system takes.
    bool sceltaDallUtente(const char* nome) {
        if (perNome(nome)) return true;
        // One of the printer's own papers, by any of the names the print system's tables give
        // it (its PWG, IPP and PPD names: "Letter", "letter", "LETTER", "na-letter"), whatever
        // the case.
        const int quante = c_.getDestMediaCount(http_, dest_, info_, CUPS_MEDIA_FLAGS_DEFAULT);
        for (int i = 0; i < quante; ++i) {
            cups_size_t offerta{};
            if (!c_.getDestMediaByIndex(http_, dest_, info_, i, CUPS_MEDIA_FLAGS_DEFAULT, &offerta)) continue;
            pwg_media_t* m = c_.mediaForPwg(offerta.media);
            if (!m) m = c_.mediaForSize(offerta.width, offerta.length);
            if (stessoNome(nome, offerta.media) ||
                (m && (stessoNome(nome, m->pwg) || stessoNome(nome, m->legacy) || stessoNome(nome, m->ppd)))) {
                carta = offerta;
                if (valida(carta)) return true;
            }
        }
        // A size the printer's driver names its own way ("Letter.Fullbleed").
        if (perPpd(nome)) return true;
        // A size the print system's tables know by that name.
        if (pwg_media_t* m = c_.mediaForPpd(nome); m && perMisura(m->width, m->length)) return true;
        if (pwg_media_t* m = c_.mediaForLegacy(nome); m && perMisura(m->width, m->length)) return true;
        return false;
    }

    cups_size_t carta{};

private:
    bool perPpd(const char* nome) {
        const char* file = c_.getPpd(http_, dest_->name);
        if (!file) return false;
        const QByteArray copia(file);
        ppd_file_t* ppd = c_.ppdOpen(copia.constData());
        ::unlink(copia.constData());
        if (!ppd) return false;
        bool trovata = false;
        if (ppd_size_t* misura = c_.ppdPageSize(ppd, nome))
            // The driver's sizes are in points; the print system's in hundredths of a millimetre.
            trovata = perMisura(static_cast<int>(misura->width * 2540.0 / 72.0 + 0.5),
                                static_cast<int>(misura->length * 2540.0 / 72.0 + 0.5));
        c_.ppdClose(ppd);
        return trovata;
    }

    const Cups& c_ = cups();
    http_t* http_;
    cups_dest_t* dest_;
    cups_dinfo_t* info_;
};

}  // namespace

QPageLayout cartaDellaStampante(http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
    if (!info) return cartaLetterDelLuogo() ? paginaLetter() : paginaA4();
    const Cups& c = cups();
    Ricerca r(http, dest, info);
    // The user's choice for this printer: a list may name the tray or the paper's kind beside
    // its size ("Letter,Tray1").
    for (const char* opzione : {"media", "PageSize", "PageRegion"}) {
        const char* valore = c.getOption(opzione, dest->num_options, dest->options);
        if (!valore) continue;
        for (const QByteArray& parte : QByteArray(valore).split(','))
            if (const QByteArray nome = parte.trimmed(); !nome.isEmpty() && r.sceltaDallUtente(nome.constData()))
                return layoutDi(r.carta);
    }
    if (ipp_attribute_t* a = c.findDestDefault(http, dest, info, "media"); a && r.perNome(c.getString(a, 0, nullptr)))
        return layoutDi(r.carta);
    if (ipp_attribute_t* a = c.findDestDefault(http, dest, info, "media-col")) {
        if (ipp_t* col = c.getCollection(a, 0)) {
            if (ipp_attribute_t* nome = c.findAttribute(col, "media-size-name", IPP_TAG_ZERO);
                nome && r.perNome(c.getString(nome, 0, nullptr)))
                return layoutDi(r.carta);
            if (ipp_attribute_t* misura = c.findAttribute(col, "media-size", IPP_TAG_BEGIN_COLLECTION)) {
                ipp_t* m = c.getCollection(misura, 0);
                ipp_attribute_t* x = m ? c.findAttribute(m, "x-dimension", IPP_TAG_INTEGER) : nullptr;
                ipp_attribute_t* y = m ? c.findAttribute(m, "y-dimension", IPP_TAG_INTEGER) : nullptr;
                if (x && y && r.perMisura(c.getInteger(x, 0), c.getInteger(y, 0))) return layoutDi(r.carta);
            }
        }
    }
    if (r.perNome(cartaLetterDelLuogo() ? "na_letter_8.5x11in" : "iso_a4_210x297mm")) return layoutDi(r.carta);
    if (cups_size_t carta{}; c.getDestMediaDefault(http, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &carta) && valida(carta))
        return layoutDi(carta);
    return paginaA4();
}

}  // namespace tarsola
