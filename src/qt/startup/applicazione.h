// The program in a real window: the model, its Qt view and a random source.
#pragma once

#include "casuale.h"
#include "lettore_qt.h"
#include "programma.h"
#include "stampante_qt.h"
#include "vista.h"

#include <deque>
#include <functional>
#include <memory>

namespace tarsola {

class Applicazione {
public:
    // Needs a QApplication. The design is drawn as large as fits the screen, or at its own
    // size (15 twips a pixel) with dimensioneOriginale; the model's screen is the real
    // one in twips at that scale. The random source is the system's unless another is
    // given (tests queue their draws). With leggiAdAltaVoce the program reads aloud, through
    // the desktop's speech service.
    explicit Applicazione(FonteCasuale* casuale = nullptr, bool dimensioneOriginale = false,
                          bool leggiAdAltaVoce = false);
    ~Applicazione();
    void avvia() { programma_->avvia(); }

    Programma& programma() { return *programma_; }
    VistaQt& vista() { return *vista_; }
    StampanteQt& stampante() { return stampante_; }
    LettoreQt* lettore() { return lettore_.get(); }

private:
    // Tells the program what came from outside (how a page ended, a language with no voice),
    // in order, each as an event of its own, once no handler runs (a message box may be open).
    void consegna();

    // First, so that it goes last: it may end the program (see LettoreQt).
    std::unique_ptr<LettoreQt> lettore_;
    CasualeDiSistema diSistema_;
    StampanteQt stampante_;
    std::deque<std::function<void()>> daConsegnare_;
    bool consegnando_ = false;
    std::unique_ptr<Programma> programma_;
    std::unique_ptr<VistaQt> vista_;
};

// Sets up the toolkit the program's way: the application's name, style and menu bar.
void preparaToolkit();

// Sets up the toolkit and runs the window until it is closed.
int eseguiFinestra(int argc, char** argv);

}  // namespace tarsola
