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
    Accettata,         // printing, printed, or waiting its turn in a working queue
    InPausa,           // accepted, and waiting in the queue of a paused printer
    Rifiutata,         // the print system did not take the job
    Annullata,         // given up by the window
    Interrotta,        // taken, then aborted or cancelled by the print system
    Ferma,             // taken, and left in the queue of a printer that stopped (not paused)
};

// Shared by the window and the thread that prints: read between the steps and whenever the
// print system keeps the thread waiting.
struct ControlloLavoro {
    std::atomic<bool> annullato{false};  // give up: nothing more is sent, a job made is cancelled
    std::atomic<bool> basta{false};      // stop following a job sent; it stays in its queue
    std::atomic<bool> inviato{false};    // set by the thread: the job is in the queue
    // While a job sent is followed: when following it ends (steady clock, ns), so that a
    // print system that stops answering then is not waited for past it.
    std::atomic<long long> seguitoFino{0};
};

struct LavoroCups {
    std::function<void(Stampante&)> disegna;
    std::string titolo;             // the job's name in the queue
    std::function<void()> inviato;  // called once the job is in the queue, before it is followed
};

// How long a job sent is followed at most: past it, a job still printing or waiting its
// turn in a working queue is taken as printed.
constexpr int seguitoMassimoMs = 20000;

RispostaCups stampaSullaPredefinita(const LavoroCups& lavoro, ControlloLavoro& controllo);

// How many calls into the print system's library were made on the application's own thread
// since start-up. The window never makes one; a class set printed without a window does.
int chiamateCupsSulThreadDellaFinestra();

}  // namespace tarsola
