// The real program reading aloud, on the offscreen platform, for the speech test: it starts
// with reading on (the desktop's reader, through the speech service that SPEECHD_ADDRESS
// names), plays the worked example and the steps given, each through the real widgets, and
// waits after each until the reader has handed every request to the service. It writes to
// standard output, one a line, each message box's text, where the focus was before and
// after a click on the statement, the statement once it is whole, and each step as it is
// done. With --off, reading aloud is off, as the program starts unless asked.
//   tarsola-prova-lettura [--off] BUTTON STEP...
// Steps: solve (the worked example to its right total, in the language of BUTTON), tap (a
// click on the statement), copy N (the copy opened, the statement's first N letters typed,
// a key at a time), slip (a wrong letter, then the error window's button), home, zero,
// until FILE (the window goes on until FILE exists: the test makes it once it has heard
// what was said), close (the window's close command), nowait (the steps after it do not
// wait for the reader: a service that hangs holds it). A reader that never hands its
// requests on holds the program: the test that runs it gives up on it.
#include "applicazione.h"
#include "lettore_qt.h"
#include "risolvi.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <iostream>
#include <string>

using namespace tarsola;

namespace {

// Answers a message box as soon as it shows, writing its text out.
void rispondi() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        std::cout << "message=" << box->text().toStdString() << std::endl;
        box->accept();
    }
}

// Turns the event loop until the reader has handed everything on, no message box is open
// and, when one is named, the file segnale exists.
bool aspettaIlLettore = true;

void attendi(Applicazione& a, const QString& segnale = {}) {
    for (;;) {
        const bool fermo = !aspettaIlLettore || !a.lettore() || a.lettore()->libero();
        const bool arrivato = segnale.isEmpty() || QFileInfo::exists(segnale);
        if (fermo && arrivato && !QApplication::activeModalWidget()) {
            QApplication::processEvents();  // what the thread told back
            if (!QApplication::activeModalWidget()) return;
        }
        // Woken by the toolkit at the latest by the message boxes' timer, every 10 ms.
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

std::string nomeFocus(const Programma& p) {
    const Controllo* f = p.schermo.focus();
    return f ? p.schermo.nomeCompleto(*f) : "none";
}

}  // namespace

int main(int argc, char** argv) {
    const bool spento = argc > 1 && std::string(argv[1]) == "--off";
    const int primo = spento ? 2 : 1;  // the language's button
    if (argc <= primo) {
        std::cerr << "usage: tarsola-prova-lettura [--off] BUTTON STEP...\n";
        return 2;
    }
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    preparaToolkit();
    CasualeConCoda casuale;
    for (int i = 0; i < 8; ++i)
        for (const double r : {0.45, 0.9, 0.36}) casuale.accoda(r);
    Applicazione a(&casuale, false, !spento);
    a.avvia();
    QTimer risposta;  // message boxes wait in a loop of their own
    QObject::connect(&risposta, &QTimer::timeout, &rispondi);
    risposta.start(10);
    Programma& p = a.programma();
    Form1& f = p.f1;
    VistaQt& v = a.vista();
    auto premi = [&](const Controllo& c) {
        auto* b = qobject_cast<QPushButton*>(v.widget(c));
        if (!b || !b->isVisible()) {
            std::cerr << c.nome << " is not on screen\n";
            std::exit(1);
        }
        b->click();
    };
    // A key typed in the copy box, as the window's keyboard gives it.
    auto tasto = [&](char32_t c) { QTest::keyClicks(v.widget(f.storia2), QString::fromUcs4(&c, 1)); };
    for (int i = primo + 1; i < argc; ++i) {
        const std::string passo = argv[i];
        if (passo == "solve") {
            risolviProblema(p, p.form1[argv[primo]], f.Option4);
            attendi(a);
            std::cout << "statement=" << QString::fromStdU16String(f.storia.testo()).toStdString() << std::endl;
        } else if (passo == "tap") {
            auto* t = qobject_cast<QPlainTextEdit*>(v.widget(f.storia));
            if (!t || !t->isVisible()) {
                std::cerr << "the statement is not on screen\n";
                return 1;
            }
            std::cout << "focus_before=" << nomeFocus(p) << std::endl;
            QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->viewport()->rect().center());
            attendi(a);
            std::cout << "focus_after=" << nomeFocus(p) << std::endl;
        } else if (passo == "copy" && i + 1 < argc) {
            const int n = std::atoi(argv[++i]);
            premi(f.scrivotesto);  // the instructions' box is answered meanwhile
            attendi(a);
            const std::u32string enunciato = p.modulo.testoProblema.empty()
                                                 ? std::u32string()
                                                 : QString::fromStdU16String(p.modulo.testoProblema).toStdU32String();
            for (int k = 0; k < n && k < static_cast<int>(enunciato.size()); ++k) {
                tasto(enunciato[static_cast<std::size_t>(k)]);
                attendi(a);
            }
        } else if (passo == "slip") {
            tasto(U'#');
            attendi(a);
            premi(p.form3["chiudi"]);
            attendi(a);
        } else if (passo == "home") {
            premi(f.inizio);
            attendi(a);
        } else if (passo == "zero") {
            premi(f.ZERO);
            attendi(a);
        } else if (passo == "until" && i + 1 < argc) {
            attendi(a, QString::fromLocal8Bit(argv[++i]));
        } else if (passo == "nowait") {
            aspettaIlLettore = false;
        } else if (passo == "close") {
            v.finestra(p.form1)->close();
            attendi(a);
        } else {
            std::cerr << "unknown step " << passo << '\n';
            return 2;
        }
        std::cout << "done=" << passo << " copy=" << QString::fromStdU16String(f.storia2.testo()).toStdString()
                  << std::endl;
    }
    std::cout << "ended=" << (p.schermo.terminato() ? "yes" : "no") << std::endl;
    return 0;
}
