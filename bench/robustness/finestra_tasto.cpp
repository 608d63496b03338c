// In the real window: the time from a digit typed into the total box, which holds a
// megabyte of digits, until the window answers again (the next event runs, everything
// painted). Run it under an X server: bench/robustness/run.
#include "programma_qt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace tarsola;

namespace {

double finoAllaRisposta(QWidget* box, Qt::Key tasto, const QString& testo) {
    QElapsedTimer orologio;
    bool risposto = false;
    orologio.start();
    QKeyEvent premuto(QEvent::KeyPress, tasto, Qt::NoModifier, testo);
    QApplication::sendEvent(box, &premuto);
    QTimer::singleShot(0, [&] { risposto = true; });
    while (!risposto) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->repaint();
    return static_cast<double>(orologio.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    ProgrammaQt programma(argc, argv);
    Programma& p = programma.programma();
    Schermo& s = p.schermo;
    Form1& f = p.f1;
    s.click(f.COMitaliano);
    s.click(f.Option3);
    s.click(f.avanzamento);
    s.carattere(U'0' + static_cast<char32_t>(f.numero1));
    s.carattere(U'0' + static_cast<char32_t>(f.numero2));
    const std::size_t unita = argc > 1 ? std::stoul(argv[1]) : std::size_t{1} << 20;
    s.incolla(std::u16string(unita, u'7'));
    QApplication::processEvents();
    QWidget* box = programma.vista().widget(f.totale);
    if (s.focus() != &f.totale || !box) {
        std::fprintf(stderr, "the total box does not have the focus\n");
        return 1;
    }

    // A digit typed at the end, then taken away with Left and Delete, as in the model's benchmark.
    std::vector<double> tempi;
    for (int prova = 0; prova < 15; ++prova) {
        tempi.push_back(finoAllaRisposta(box, Qt::Key_7, QStringLiteral("7")));
        finoAllaRisposta(box, Qt::Key_Left, {});
        finoAllaRisposta(box, Qt::Key_Delete, {});
    }
    std::sort(tempi.begin(), tempi.end());
    std::printf(
        "a digit typed into a box holding %zu characters, until the window answers: median %.1f ms "
        "(min %.1f, max %.1f)\n",
        unita, tempi[tempi.size() / 2], tempi.front(), tempi.back());
    return f.totale.testo().size() == unita ? 0 : 1;
}
