#include "stampante_qt.h"

#include "conversioni_qt.h"
#include "pagina_pdf.h"
#include "salva_pdf.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>

#include <algorithm>
#include <chrono>
#include <csignal>

namespace tarsola {

StampanteQt::StampanteQt() : casella_(std::make_shared<Casella>()) {
    casella_->stampante = this;
    // A PDF over the file-size limit fails with its reason instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    attesa_.setSingleShot(true);
    attesa_.setInterval(attesaMassimaMs);
    connect(&attesa_, &QTimer::timeout, this, [this] { nonRisponde(); });
}

StampanteQt::~StampanteQt() {
    {
        const std::lock_guard chiusa(casella_->serratura);
        casella_->stampante = nullptr;
    }
    if (controllo_) {
        controllo_->basta = true;  // a job in its queue is left to print
        // A page the print system is still taking may finish within its time limit.
        if (inAttesaCups_ && cupsFinito_) {
            const QDeadlineTimer fine(std::max(0, attesa_.isActive() ? attesa_.remainingTime() : 0));
            while (!*cupsFinito_ && !controllo_->inviato && !fine.hasExpired())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        controllo_->annullato = true;
    }
    for (Filo& f : fili_) f.filo.join();
}

int StampanteQt::filiVivi() const {
    return static_cast<int>(std::count_if(fili_.begin(), fili_.end(), [](const Filo& f) { return !*f.finito; }));
}

void StampanteQt::avvia(std::function<void()> lavoro) {
    // The threads that have ended are let go of first.
    for (auto i = fili_.begin(); i != fili_.end();) {
        if (*i->finito) {
            i->filo.join();
            i = fili_.erase(i);
        } else {
            ++i;
        }
    }
    auto finito = std::make_shared<std::atomic<bool>>(false);
    fili_.push_back({std::thread([lavoro = std::move(lavoro), finito] {
                         lavoro();
                         *finito = true;
                     }),
                     finito});
}

// The printer cannot go while the lock is held, so the call is queued only to a printer
// that is there; a call still queued when it goes is dropped with it by the toolkit.
void StampanteQt::sulFiloDellaFinestra(const std::shared_ptr<Casella>& casella, std::function<void(StampanteQt&)> f) {
    const std::lock_guard chiusa(casella->serratura);
    if (!casella->stampante) return;
    casella->posta.push_back(std::move(f));
    QMetaObject::invokeMethod(casella->stampante, "consegna", Qt::QueuedConnection);
}

void StampanteQt::consegna() {
    std::deque<std::function<void(StampanteQt&)>> arrivata;
    {
        const std::lock_guard chiusa(casella_->serratura);
        arrivata.swap(casella_->posta);
    }
    for (auto& f : arrivata) f(*this);
}

EsitoStampa StampanteQt::stampaPagina(std::function<void(Stampante&)> disegna) {
    coda_.push_back(std::move(disegna));
    if (coda_.size() == 1) avviaProssimo();
    return EsitoStampa::di(EsitoStampa::Tipo::InCorso);
}

void StampanteQt::avviaProssimo() {
    if (coda_.empty()) return;
    const int lavoro = ++lavoro_;
    controllo_ = std::make_shared<ControlloLavoro>();
    inAttesaCups_ = true;
    attesa_.start();
    LavoroCups l;
    l.disegna = coda_.front();
    l.titolo = titolo ? titolo() : std::string("Tarsola addizione");
    l.inviato = [lavoro, casella = casella_] {
        sulFiloDellaFinestra(casella, [lavoro](StampanteQt& s) { s.inviato(lavoro); });
    };
    avvia([lavoro, l = std::move(l), controllo = controllo_, casella = casella_] {
        const EsitoCups r = stampaSullaPredefinita(l, *controllo);
        sulFiloDellaFinestra(casella, [lavoro, r](StampanteQt& s) { s.rispostaCups(lavoro, r); });
    });
    cupsFinito_ = fili_.back().finito;
}

// The job is in the print system's queue: it is followed now, with no time limit of the
// window's, as a long job on a real printer takes its time.
void StampanteQt::inviato(int lavoro) {
    if (lavoro == lavoro_ && inAttesaCups_) attesa_.stop();
}

void StampanteQt::rispostaCups(int lavoro, const EsitoCups& risposta) {
    if (lavoro != lavoro_ || !inAttesaCups_) return;  // an answer that came too late
    inAttesaCups_ = false;
    attesa_.stop();
    using T = EsitoStampa::Tipo;
    using P = EsitoStampa::Perche;
    const auto inCoda = [&](T tipo) {
        EsitoStampa e = EsitoStampa::di(tipo);
        e.coda = testoModello(QString::fromStdString(risposta.coda));
        e.messaggio = testoModello(QString::fromStdString(risposta.messaggio));
        concludi(e);
    };
    switch (risposta.risposta) {
        case RispostaCups::Accettata: concludi(EsitoStampa::di(T::Stampata)); break;
        case RispostaCups::InPausa: concludi(EsitoStampa::di(T::InPausa)); break;
        case RispostaCups::InAttesa: inCoda(T::InAttesa); break;
        case RispostaCups::Trattenuta: inCoda(T::Trattenuta); break;
        case RispostaCups::NessunaStampante: salvaInPdf(P::NessunaStampante); break;
        case RispostaCups::NonRisponde: salvaInPdf(P::NonRisponde); break;
        case RispostaCups::Rifiutata: salvaInPdf(P::Rifiutata); break;
        case RispostaCups::Interrotta: salvaInPdf(P::Interrotta); break;
        case RispostaCups::Ferma: salvaInPdf(P::Ferma); break;
        case RispostaCups::Bloccata: salvaInPdf(P::Bloccata, risposta); break;
        case RispostaCups::Annullata: break;  // the window has given up on it already
    }
}

// The print system has not answered in time: it is given up, and the page saved instead.
// A job already in its queue is not: its answer is on its way.
void StampanteQt::nonRisponde() {
    if (!inAttesaCups_ || controllo_->inviato) return;
    inAttesaCups_ = false;
    controllo_->annullato = true;
    salvaInPdf(EsitoStampa::Perche::NonRisponde);
}

void StampanteQt::salvaInPdf(EsitoStampa::Perche perche, const EsitoCups& detto) {
    const int lavoro = lavoro_;
    const std::u16string coda = testoModello(QString::fromStdString(detto.coda));
    const std::u16string messaggio = testoModello(QString::fromStdString(detto.messaggio));
    avvia([lavoro, perche, coda, messaggio, disegna = coda_.front(), casella = casella_, nome = nomePdf] {
        const PdfSalvato salvato = salvaPdf(disegnaPdf(disegna, paginaA4()), nome);
        EsitoStampa esito;
        esito.coda = coda;
        esito.messaggio = messaggio;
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
        sulFiloDellaFinestra(casella, [lavoro, esito](StampanteQt& s) {
            if (lavoro == s.lavoro_) s.concludi(esito);
        });
    });
}

// The next page sets off before this one's end is told: telling it may open a message box.
void StampanteQt::concludi(const EsitoStampa& esito) {
    coda_.pop_front();
    avviaProssimo();
    if (alTermine) alTermine(esito);
}

}  // namespace tarsola
