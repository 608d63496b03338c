// A worksheet to the system's default printer through CUPS: found, drawn on its default
// paper, sent, and what the print system answered. It blocks for as long as the print
// system does, so it runs off the window's thread.
#pragma once

#include "stampante.h"

#include <atomic>
#include <functional>

namespace tarsola {

enum class RispostaCups {
    NessunaStampante,  // no default printer, or no print system answering at once
    Accettata,
    InPausa,    // accepted, and waiting in the queue of a paused printer
    Rifiutata,  // the print system did not take the job
    Annullata,  // given up by the window before it was sent
};

// annullato is read between the steps: once it is set, nothing more is sent, and a job
// already created is cancelled.
RispostaCups stampaSullaPredefinita(const std::function<void(Stampante&)>& disegna, const std::atomic<bool>& annullato);

// How many calls into the print system's library were made on the application's own thread
// since start-up. The window never makes one; a class set printed without a window does.
int chiamateCupsSulThreadDellaFinestra();

}  // namespace tarsola
