// The real printer: worksheets go to the system's default printer, or, when there is
// none, when it does not answer in time, does not take them or loses them, to a PDF in the
// user's documents folder. Nothing of it runs on the window's thread but the bookkeeping:
// the print system and the disk are talked to on threads of their own, one page after the
// other, and each page's end is told through alTermine. Every thread it starts is waited
// for before it goes: none outlives the printer.
#pragma once

#include "cups_lavoro.h"
#include "stampante.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tarsola {

class StampanteQt : public QObject, public DestinazioneStampa {
    Q_OBJECT

public:
    // How long the print system may take to find the printer and take the page.
    static constexpr int attesaMassimaMs = 5000;

    StampanteQt();
    // A page the print system is still taking is given the rest of its time limit; then
    // whatever still runs is given up, and every thread is waited for.
    ~StampanteQt() override;

    // Queues the page and returns at once (InCorso); its end comes through alTermine.
    EsitoStampa stampaPagina(std::function<void(Stampante&)> disegna) override;
    std::function<void(const EsitoStampa&)> alTermine;              // on the window's thread
    QString nomePdf = QStringLiteral("Tarsola-scheda");             // what a PDF saved instead is called
    std::function<std::string()> titolo;                            // the job's name in the queue
    int inCorso() const { return static_cast<int>(coda_.size()); }  // pages not yet ended
    int filiVivi() const;                                           // threads not yet ended, for tests

    // Runs on the window's thread what the threads have handed over.
    Q_INVOKABLE void consegna();

private:
    using Disegno = std::function<void(Stampante&)>;
    struct Filo {
        std::thread filo;
        std::shared_ptr<std::atomic<bool>> finito;
    };
    void avvia(std::function<void()> lavoro);  // on a thread of its own, waited for later
    void avviaProssimo();
    void inviato(int lavoro);
    void rispostaCups(int lavoro, const EsitoCups& risposta);
    void nonRisponde();
    void salvaInPdf(EsitoStampa::Perche perche, const EsitoCups& detto = {});
    void concludi(const EsitoStampa& esito);
    // What the threads hand to the window's thread, under a lock of the program's own; the
    // printer is told through the toolkit's event loop to fetch it.
    struct Casella {
        std::mutex serratura;
        StampanteQt* stampante = nullptr;  // null once the printer is gone
        std::deque<std::function<void(StampanteQt&)>> posta;
    };
    // Runs f on the window's thread later, unless the printer is gone by then. Called
    // from the other threads, which never touch the printer itself.
    static void sulFiloDellaFinestra(const std::shared_ptr<Casella>& casella, std::function<void(StampanteQt&)> f);

    std::deque<Disegno> coda_;  // the first is on its way
    int lavoro_ = 0;            // which attempt the answers belong to
    bool inAttesaCups_ = false;
    std::shared_ptr<ControlloLavoro> controllo_;
    std::shared_ptr<std::atomic<bool>> cupsFinito_;  // the print system's thread for the page on its way
    std::vector<Filo> fili_;
    QTimer attesa_;
    std::shared_ptr<Casella> casella_;
};

}  // namespace tarsola
