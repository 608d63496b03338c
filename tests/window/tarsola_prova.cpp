// The real program in its real window, for the tests that drive it with real X events:
// the random draws given as arguments come first, and when the window is closed the
// model's state is written to standard output, one "name=value" a line. Where the
// design's origin and the info menu command land on the screen, and the pixels a twip the
// design is drawn at, are written to standard error once the window is shown.
#include "finestra_con_menu.h"
#include "programma_qt.h"
#include "testo.h"

#include <QApplication>
#include <QMenuBar>
#include <QTimer>

#include <cstdlib>
#include <iostream>
#include <vector>

using namespace tarsola;

int main(int argc, char** argv) {
    std::vector<double> estrazioni;
    for (int i = 1; i < argc; ++i) estrazioni.push_back(std::strtod(argv[i], nullptr));
    ProgrammaQt programma(argc, argv, estrazioni);
    Applicazione& applicazione = programma.applicazione();
    // Where the design's origin lands on the screen, for the test to aim its clicks.
    QTimer::singleShot(300, [&] {
        FinestraConMenu* principale = applicazione.vista().principale();
        const QPoint o = principale->areaCentrale()->mapToGlobal(QPoint(0, 0));
        const QPoint info = principale->barraMenu()->mapToGlobal(
            principale->barraMenu()
                ->actionGeometry(applicazione.vista().azione(applicazione.programma().f1.informazioni))
                .center());
        std::cerr << "origine=" << o.x() << ',' << o.y() << " info=" << info.x() << ',' << info.y()
                  << " scala=" << applicazione.vista().pixelPerTwip() << std::endl;
    });
    const int esito = QApplication::exec();
    const Programma& p = applicazione.programma();
    auto riga = [](const char* nome, const std::u16string& valore) {
        std::cout << nome << '=' << utf8(valore) << '\n';
    };
    riga("storia2", p.f1.storia2.testo());
    std::cout << "storia2.enabled=" << p.f1.storia2.abilitato() << '\n';
    std::cout << "numeroErrori=" << p.modulo.numeroErrori << '\n';
    riga("testoCopiato", p.modulo.testoCopiato);
    riga("testoProblema", p.modulo.testoProblema);
    std::cout << "altroproblema.onScreen=" << p.schermo.suSchermo(p.f1.altroproblema) << '\n';
    return esito;
}
