// The program in a real window: the model, its Qt view and the system's random source.
#pragma once

#include "casuale.h"
#include "programma.h"
#include "vista.h"

#include <memory>

namespace tarsola {

class Applicazione {
public:
    // Needs a QApplication. The screen's size and logical resolution size the model.
    Applicazione();
    void avvia() { programma_->avvia(); }

    Programma& programma() { return *programma_; }
    VistaQt& vista() { return *vista_; }

private:
    CasualeDiSistema casuale_;
    std::unique_ptr<Programma> programma_;
    std::unique_ptr<VistaQt> vista_;
};

// Sets up the toolkit the program's way and runs the window until it is closed.
int eseguiFinestra(int argc, char** argv);

}  // namespace tarsola
