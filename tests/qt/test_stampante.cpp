// The real printer's threads: none outlives the printer. A print system that takes the
// connection and never answers (a frozen scheduler) holds the page's thread inside the print
// system's library; the printer going then (the window closed, a class set's end) gives the
// page the rest of its time limit, gives it up, and waits for the thread.
#include "cups_fermo.h"
#include "cups_lavoro.h"
#include "stampante_qt.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace tarsola;

namespace {

// The threads of this process, as the kernel lists them.
int fili() {
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

}  // namespace

class TestStampante : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Whether the printer's own words say it cannot be reached: its state's reasons, or its
    // message, in English or in the print system's own translation for the job's language
    // (read from its catalogue: one written here, as the print system keeps it).
    void thePrintersOwnWordsTellAPrinterThatDoesNotAnswer_data() {
        QTest::addColumn<QString>("motivi");
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<bool>("nonRisponde");
        QTest::newRow("offline") << "offline-report"
                                 << "" << true;
        QTest::newRow("connecting") << "connecting-to-device"
                                    << "" << true;
        QTest::newRow("among others") << "cups-waiting-for-job-completed,timed-out"
                                      << "" << true;
        QTest::newRow("an error of its own") << "media-empty-error"
                                             << "" << true;
        QTest::newRow("a warning only") << "toner-low-warning"
                                        << "" << false;
        QTest::newRow("printing") << ""
                                  << "Printing." << false;
        QTest::newRow("nothing") << ""
                                 << "" << false;
        QTest::newRow("may not exist") << ""
                                       << "The printer may not exist or is unavailable at this time." << true;
        QTest::newRow("English words, spaces around") << ""
                                                      << " The printer is not responding.\n"
                                                      << true;
        QTest::newRow("translated") << ""
                                    << "La stampante non risponde." << true;
        QTest::newRow("translated over lines") << ""
                                               << "In attesa che la stampante ritorni disponibile." << true;
        // On a shared queue the message is in the language of the job being sent, whoever's.
        QTest::newRow("another catalogue") << ""
                                           << "L'imprimante ne répond pas." << true;
        QTest::newRow("a translation of another message") << ""
                                                          << "Stampa in corso." << false;
        QTest::newRow("another catalogue, another message") << ""
                                                            << "Impression." << false;
    }
    void thePrintersOwnWordsTellAPrinterThatDoesNotAnswer() {
        QFETCH(QString, motivi);
        QFETCH(QString, messaggio);
        QFETCH(bool, nonRisponde);
        QTemporaryDir dati;
        const auto catalogo = [&](const QString& lingua, const QByteArray& voci) {
            QVERIFY(QDir(dati.path()).mkpath(QStringLiteral("locale/") + lingua));
            QFile f(dati.filePath(QStringLiteral("locale/%1/cups_%1.po").arg(lingua)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("msgid \"\"\nmsgstr \"\"\n\"Language: " + lingua.toLatin1() + "\\n\"\n\n" + voci);
        };
        catalogo(QStringLiteral("it"),
                 "msgid \"Printing.\"\nmsgstr \"Stampa in corso.\"\n\n"
                 "msgid \"The printer is not responding.\"\nmsgstr \"La stampante non risponde.\"\n\n"
                 "msgid \"Waiting for printer to become available.\"\nmsgstr \"\"\n"
                 "\"In attesa che la stampante \"\n\"ritorni disponibile.\"\n");
        catalogo(QStringLiteral("fr"),
                 "msgid \"Printing.\"\nmsgstr \"Impression.\"\n\n"
                 "msgid \"The printer is not responding.\"\nmsgstr \"L'imprimante ne répond pas.\"\n\n"
                 "msgid \"The printer is offline.\"\nmsgstr \"\"\n");
        qputenv("CUPS_DATADIR", dati.path().toLocal8Bit());
        QCOMPARE(stampanteNonRisponde(motivi.toStdString(), messaggio.toStdString()), nonRisponde);
        qunsetenv("CUPS_DATADIR");
    }

    // The printer goes while its page's thread waits inside the print system: the
    // destructor returns with no thread of its left, and nothing is told afterwards.
    void goingWhileAPageIsInsideThePrintSystemLeavesNoThread() {
        CupsFermo fermo;
        QVERIFY(fermo.pronto());
        const int prima = fili();
        int detti = 0;
        {
            StampanteQt stampante;
            stampante.alTermine = [&](const EsitoStampa&) { ++detti; };
            stampante.stampaPagina([](Stampante& s) { s.stampa(u"x", true); });
            QCOMPARE(stampante.filiVivi(), 1);
            QTest::qWait(300);  // the thread is now waiting for an answer that never comes
            QCOMPARE(stampante.filiVivi(), 1);
            QVERIFY(fili() > prima);
        }
        QCOMPARE(fili(), prima);
        QTest::qWait(100);
        QCOMPARE(detti, 0);
    }

    // The pages that end leave no thread behind: each page's threads are let go of.
    void endedPagesLeaveNoThreads() {
        CupsFermo fermo;
        QVERIFY(fermo.pronto());
        QTemporaryDir casa;
        qputenv("HOME", casa.path().toLocal8Bit());
        StampanteQt stampante;
        int detti = 0;
        EsitoStampa ultimo;
        stampante.alTermine = [&](const EsitoStampa& e) {
            ++detti;
            ultimo = e;
        };
        const int prima = fili();
        stampante.stampaPagina([](Stampante& s) { s.stampa(u"x", true); });
        QTRY_COMPARE_WITH_TIMEOUT(detti, 1, StampanteQt::attesaMassimaMs * 3);
        QCOMPARE(ultimo.tipo, EsitoStampa::Tipo::SalvataInPdf);
        QCOMPARE(ultimo.perche, EsitoStampa::Perche::NonRisponde);
        QTRY_COMPARE(stampante.filiVivi(), 0);
        QTRY_COMPARE(fili(), prima);
    }
};

QTEST_MAIN(TestStampante)
#include "test_stampante.moc"
