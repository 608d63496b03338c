// In the real window: the time from a megabyte pasted into the copy box (Ctrl+V) until the
// window answers again (its event loop runs the next event, after the error window has
// opened and everything has been painted). Run it under an X server: bench/copy/run.
#include "programma_qt.h"
#include "risolvi.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace tarsola;

int main(int argc, char** argv) {
    ProgrammaQt programma(argc, argv);
    Programma& p = programma.programma();
    Schermo& s = p.schermo;
    Form1& f = p.f1;
    risolviProblema(p, f.COMitaliano, f.Option7);
    // The instructions box is answered as soon as it shows.
    QTimer risposta;
    QObject::connect(&risposta, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
    });
    risposta.start(20);
    s.click(f.scrivotesto);
    risposta.stop();
    QApplication::clipboard()->setText(QString(1 << 20, u'x'));

    std::vector<double> tempi;
    for (int prova = 0; prova < 7; ++prova) {
        s.chiudi(p.form3);
        s.clickFinestra(p.form1);
        f.storia2.impostaTesto(u"");
        QApplication::processEvents();
        QWidget* box = programma.vista().widget(f.storia2);
        QElapsedTimer orologio;
        bool risposto = false;
        orologio.start();
        QKeyEvent incolla(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QApplication::sendEvent(box, &incolla);
        QTimer::singleShot(0, [&] { risposto = true; });
        while (!risposto) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->repaint();
        tempi.push_back(static_cast<double>(orologio.nsecsElapsed()) / 1e6);
    }
    std::sort(tempi.begin(), tempi.end());
    std::printf("1 MB paste into the copy box, until the window answers: median %.1f ms (min %.1f, max %.1f)\n",
                tempi[tempi.size() / 2], tempi.front(), tempi.back());
    return 0;
}
