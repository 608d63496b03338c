// A worksheet to the system's default printer through CUPS: found, drawn on its paper, sent,
// and followed until the print system says what became of it. It blocks for as long as the
// print system does, so it runs off the window's thread; it talks to the print system over a
// connection of its own that gives up as soon as the window asks, so that the thread can
// always be waited for.
#pragma once

#include "stampante.h"

#include <atomic>
#include <functional>
#include <string>

namespace tarsola {

enum class RispostaCups {
    NessunaStampante,  // no default printer, or no print system answering
    Accettata,         // printed, or still printing or waiting its turn in a working queue
    InPausa,           // accepted, and waiting in the queue of a paused printer
    NonRisponde,       // accepted, then the print system stopped answering, or lost the job
    InAttesa,          // accepted, and still waiting for a printer that does not answer
    Trattenuta,        // accepted, and held in its queue
    Rifiutata,         // the print system did not take the job
    Annullata,         // given up by the window
    Interrotta,        // taken, then aborted or cancelled by the print system
    Bloccata,          // taken, then stopped by the print system (a filter failed) while the printer goes on
    Ferma,             // taken, and left in the queue of a printer that stopped (not paused)
};

// What became of a job, with the queue it went to and what the print system said of it.
struct EsitoCups {
    RispostaCups risposta = RispostaCups::NessunaStampante;
    std::string coda;       // the queue's name
    std::string messaggio;  // the queue's or the job's own message, as the print system gives it
};

// Shared by the window and the thread that prints: read between the steps and whenever the
// print system keeps the thread waiting.
struct ControlloLavoro {
    std::atomic<bool> annullato{false};  // give up: nothing more is sent, a job made is cancelled
    std::atomic<bool> basta{false};      // stop following a job sent; it stays in its queue
    std::atomic<bool> inviato{false};    // set by the thread: the job is in the queue
    // While a job sent is followed: when following it ends (steady clock, ns), so that a
    // print system that stops answering then is not waited for past it; and when the
    // question asked of it now is given up on.
    std::atomic<long long> seguitoFino{0};
    std::atomic<long long> rispostaFino{0};
};

struct LavoroCups {
    std::function<void(Stampante&)> disegna;
    std::string titolo;             // the job's name in the queue
    std::function<void()> inviato;  // called once the job is in the queue, before it is followed
};

// How long a job sent is followed at most: past it, a job still printing or waiting its
// turn in a working queue is taken as printed, and one whose printer does not answer is said.
constexpr int seguitoMassimoMs = 20000;
// How long the print system may go without answering, before a job is sent and while it is
// followed.
constexpr int silenzioMassimoMs = 5000;

EsitoCups stampaSullaPredefinita(const LavoroCups& lavoro, ControlloLavoro& controllo);

// Whether the printer's own words say it cannot be reached: its state's reasons
// ("offline-report", "connecting-to-device", "timed-out"...) or its message, one of the print
// system's messages of a device that does not answer, in English or in any language the print
// system translates it to (a shared queue speaks the language of the job it was sending).
bool stampanteNonRisponde(const std::string& motivi, const std::string& messaggio);

}  // namespace tarsola
