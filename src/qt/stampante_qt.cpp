#include "stampante_qt.h"

#include "conversioni_qt.h"
#include "pagina_pdf.h"
#include "salva_pdf.h"

#include <QCoreApplication>
#include <QDir>

#include <csignal>
#include <thread>

namespace tarsola {

StampanteQt::StampanteQt() : questa_(std::make_shared<StampanteQt*>(this)) {
    // A PDF over the file-size limit fails with its reason instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    attesa_.setSingleShot(true);
    attesa_.setInterval(attesaMassimaMs);
    connect(&attesa_, &QTimer::timeout, this, [this] { nonRisponde(); });
}

StampanteQt::~StampanteQt() {
    *questa_ = nullptr;
    if (annullato_) *annullato_ = true;
}

void StampanteQt::sulFiloDellaFinestra(std::shared_ptr<StampanteQt*> questa, std::function<void(StampanteQt&)> f) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    QMetaObject::invokeMethod(
        app,
        [questa = std::move(questa), f = std::move(f)] {
            if (*questa) f(**questa);
        },
        Qt::QueuedConnection);
}

EsitoStampa StampanteQt::stampaPagina(std::function<void(Stampante&)> disegna) {
    coda_.push_back(std::move(disegna));
    if (coda_.size() == 1) avviaProssimo();
    return EsitoStampa::di(EsitoStampa::Tipo::InCorso);
}

void StampanteQt::avviaProssimo() {
    if (coda_.empty()) return;
    const int lavoro = ++lavoro_;
    annullato_ = std::make_shared<std::atomic<bool>>(false);
    inAttesaCups_ = true;
    attesa_.start();
    // The thread owns what it uses; a print system that never answers keeps only it waiting.
    std::thread([lavoro, disegna = coda_.front(), annullato = annullato_, questa = questa_] {
        const RispostaCups r = stampaSullaPredefinita(disegna, *annullato);
        sulFiloDellaFinestra(questa, [lavoro, r](StampanteQt& s) { s.rispostaCups(lavoro, r); });
    }).detach();
}

void StampanteQt::rispostaCups(int lavoro, RispostaCups risposta) {
    if (lavoro != lavoro_ || !inAttesaCups_) return;  // an answer that came too late
    inAttesaCups_ = false;
    attesa_.stop();
    switch (risposta) {
        case RispostaCups::Accettata: concludi(EsitoStampa::di(EsitoStampa::Tipo::Stampata)); break;
        case RispostaCups::InPausa: concludi(EsitoStampa::di(EsitoStampa::Tipo::InPausa)); break;
        case RispostaCups::NessunaStampante: salvaInPdf(EsitoStampa::Perche::NessunaStampante); break;
        case RispostaCups::Rifiutata: salvaInPdf(EsitoStampa::Perche::Rifiutata); break;
        case RispostaCups::Annullata: break;  // the window has given up on it already
    }
}

// The print system has not answered in time: it is given up, and the page saved instead.
void StampanteQt::nonRisponde() {
    if (!inAttesaCups_) return;
    inAttesaCups_ = false;
    *annullato_ = true;
    salvaInPdf(EsitoStampa::Perche::NonRisponde);
}

void StampanteQt::salvaInPdf(EsitoStampa::Perche perche) {
    const int lavoro = lavoro_;
    std::thread([lavoro, perche, disegna = coda_.front(), questa = questa_, nome = nomePdf] {
        const PdfSalvato salvato = salvaPdf(disegnaPdf(disegna, paginaA4()), nome);
        EsitoStampa esito;
        if (salvato.errore) {
            esito.tipo = EsitoStampa::Tipo::NonSalvata;
            esito.motivo = *salvato.errore;
            esito.perche = perche;
            esito.invece = true;
        } else {
            esito.tipo = EsitoStampa::Tipo::SalvataInPdf;
            esito.perche = perche;
            esito.file = testoModello(QDir::toNativeSeparators(salvato.file));
        }
        sulFiloDellaFinestra(questa, [lavoro, esito](StampanteQt& s) {
            if (lavoro == s.lavoro_) s.concludi(esito);
        });
    }).detach();
}

// The next page sets off before this one's end is told: telling it may open a message box.
void StampanteQt::concludi(const EsitoStampa& esito) {
    coda_.pop_front();
    avviaProssimo();
    if (alTermine) alTermine(esito);
}

}  // namespace tarsola
