// The real program in its real window, started as main() starts it, for the test and
// bench programs that drive it: the toolkit set up the program's way, then the window.
// Draws given are queued in front of the random source's own.
#pragma once

#include "applicazione.h"

#include <QApplication>

#include <memory>
#include <vector>

namespace tarsola {

class ProgrammaQt {
public:
    ProgrammaQt(int& argc, char** argv, const std::vector<double>& estrazioni = {}) {
        // The menu bar belongs to the window, as in the program.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
        app_ = std::make_unique<QApplication>(argc, argv);
        preparaToolkit();
        for (const double r : estrazioni) casuale_.accoda(r);
        applicazione_ = std::make_unique<Applicazione>(&casuale_);
        applicazione_->avvia();
    }

    Applicazione& applicazione() { return *applicazione_; }
    Programma& programma() { return applicazione_->programma(); }
    VistaQt& vista() { return applicazione_->vista(); }

private:
    std::unique_ptr<QApplication> app_;
    CasualeConCoda casuale_;
    std::unique_ptr<Applicazione> applicazione_;  // goes before the QApplication
};

}  // namespace tarsola
