// The real program on the offscreen platform, for the print tests: it plays the worked
// example (the draws given as arguments) in the language whose big button is named first,
// clicks Print on the real button as many times as asked, and writes to standard output
// the message boxes' texts, the time each click took until its job ended (ms), and the
// line heights that the worksheet's layout is built on.
//   tarsola-prova-stampa BUTTON CLICKS DRAW...
#include "programma_qt.h"
#include "risolvi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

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
    Schermo& s = p.schermo;
    Form1& f = p.f1;
    risolviProblema(p, p.form1[argv[1]], f.Option4);

    // Message boxes are read and answered as soon as they show.
    QTimer risposta;
    QObject::connect(&risposta, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            std::cout << "message=" << box->text().toStdString() << std::endl;
            box->accept();
        }
    });
    risposta.start(10);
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

    QPrinter misura(QPrinter::HighResolution);
    misura.setOutputFormat(QPrinter::PdfFormat);
    for (const double punti : {10.0, 12.0, 14.0}) {
        QFont carattere = QGuiApplication::font();
        carattere.setPointSizeF(punti);
        std::cout << "h" << punti << '=' << QFontMetricsF(carattere, &misura).lineSpacing() / misura.resolution() * 2.54
                  << '\n';
    }
    std::cout << "testoAddendi=" << QString::fromStdU16String(f.testoAddendi).toStdString() << '\n';
    return 0;
}
