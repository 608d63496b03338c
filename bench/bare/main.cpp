// The yardstick: a bare Qt Widgets program with one full-screen window, a label and a
// one-second timer, started the same way as the real program.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget finestra;
    finestra.setWindowTitle(QStringLiteral("nudo"));
    QLabel etichetta(QStringLiteral(" "), &finestra);
    etichetta.setGeometry(168, 504, 329, 41);
    int secondi = 0;
    QTimer orologio;
    QObject::connect(&orologio, &QTimer::timeout, [&] { etichetta.setText(QString::number(++secondi)); });
    orologio.start(1000);
    finestra.setGeometry(QGuiApplication::primaryScreen()->geometry());
    finestra.show();
    return QApplication::exec();
}
