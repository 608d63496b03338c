// The real program on the offscreen platform, for the print tests: it plays the worked
// example (the draws given as arguments) in the language whose big button is named first,
// clicks Print on the real button as many times as asked, one click right after the other,
// and waits until every page has ended. It writes to standard output the message boxes'
// texts and when each came (ms from the first click), the time each click took, the
// longest the window's thread went without turning its event loop while pages were on
// their way (ms, for the benchmark), how often it turned while a page was on its way, how
// many calls into the print system the window's own thread made, and the line heights
// that the worksheet's layout is built on.
//   tarsola-prova-stampa BUTTON CLICKS DRAW...
#include "cups_libreria.h"
#include "pagina_pdf.h"
#include "programma_qt.h"
#include "risolvi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

using namespace tarsola;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: tarsola-prova-stampa BUTTON CLICKS DRAW...\n";
        return 2;
    }
    std::vector<double> estrazioni;
    for (int i = 3; i < argc; ++i) estrazioni.push_back(std::strtod(argv[i], nullptr));
    ProgrammaQt programma(argc, argv, estrazioni);
    Programma& p = programma.programma();
    Form1& f = p.f1;
    risolviProblema(p, p.form1[argv[1]], f.Option4);

    QElapsedTimer dallInizio;
    dallInizio.start();
    // Message boxes are read and answered as soon as they show.
    QTimer risposta;
    QObject::connect(&risposta, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            std::cout << "message=" << box->text().toStdString() << std::endl;
            std::cout << "message_ms=" << dallInizio.elapsed() << std::endl;
            box->accept();
        }
    });
    risposta.start(10);
    // The window's thread turns its loop every few milliseconds unless something holds it.
    // The turn in which a message box comes up is not counted: building the box is the
    // answer the window gives, not a wait on the print system.
    qint64 ultimo = 0, buco = 0, giriInAttesa = 0;
    bool scatolaPrima = false;
    QTimer battito;
    QObject::connect(&battito, &QTimer::timeout, [&] {
        const qint64 ora = dallInizio.elapsed();
        if (programma.applicazione().stampante().inCorso() > 0) ++giriInAttesa;
        const bool scatola = QApplication::activeModalWidget() != nullptr;
        if (scatola == scatolaPrima) buco = std::max(buco, ora - ultimo);
        scatolaPrima = scatola;
        ultimo = ora;
    });
    battito.start(5);

    auto* stampa = qobject_cast<QPushButton*>(programma.vista().widget(f.stampa));
    if (!stampa || !stampa->isVisible()) {
        std::cerr << "the Print button is not on screen\n";
        return 1;
    }
    for (int i = std::atoi(argv[2]); i > 0; --i) {
        QElapsedTimer orologio;
        orologio.start();
        stampa->click();
        std::cout << "ms=" << static_cast<double>(orologio.nsecsElapsed()) / 1e6 << '\n';
    }
    while (programma.applicazione().stampante().inCorso() > 0 || QApplication::activeModalWidget()) {
        if (dallInizio.elapsed() > 120000) {
            std::cerr << "the pages did not end within two minutes\n";
            return 1;
        }
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    // A message told last is answered by the next turn of the timer.
    QElapsedTimer coda;
    coda.start();
    while (coda.elapsed() < 300) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    std::cout << "maxgap_ms=" << buco << '\n';
    std::cout << "turns_while_printing=" << giriInAttesa << '\n';
    std::cout << "cups_calls_on_window_thread=" << chiamateCupsSulThreadDellaFinestra() << '\n';

    PaginaPdf misura(paginaA4());
    for (const double punti : {10.0, 12.0, 14.0}) std::cout << "h" << punti << '=' << misura.altezzaRiga(punti) << '\n';
    auto riga = [](const char* nome, const std::u16string& testo) {
        std::cout << nome << '=' << QString::fromStdU16String(testo).toStdString() << '\n';
    };
    riga("testoAddendi", f.testoAddendi);
    riga("testoTitolo", f.testoTitolo);
    riga("testoInTutto", f.testoInTutto);
    riga("oggetto", p.modulo.oggetto);
    riga("qualitaPrima", p.modulo.qualitaPrima);
    riga("qualitaSeconda", p.modulo.qualitaSeconda);
    return 0;
}
