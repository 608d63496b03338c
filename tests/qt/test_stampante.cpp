// The real printer's threads: none outlives the printer. A print system that takes the
// connection and never answers (a frozen scheduler) holds the page's thread inside the print
// system's library; the printer going then (the window closed, a class set's end) gives the
// page the rest of its time limit, gives it up, and waits for the thread.
#include "cups_fermo.h"
#include "stampante_qt.h"

#include <QDir>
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
