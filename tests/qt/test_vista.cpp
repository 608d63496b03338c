// The real window on the offscreen platform: its widgets follow the model, and input
// reaches the model as the model's own operations.
#include "applicazione.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tarsola;

class TestVista : public QObject {
    Q_OBJECT

    std::unique_ptr<Applicazione> app_;
    Form1* f_ = nullptr;

    QWidget* w(const Controllo& c) { return app_->vista().widget(c); }
    bool mostrato(const Controllo& c) { return w(c) && w(c)->isVisible(); }
    QString testo(const Controllo& c) {
        QWidget* x = w(c);
        if (auto* l = qobject_cast<QLabel*>(x)) return l->text();
        if (auto* b = qobject_cast<QPushButton*>(x)) return b->text();
        if (auto* e = qobject_cast<QLineEdit*>(x)) return e->text();
        if (auto* t = qobject_cast<QPlainTextEdit*>(x)) return t->toPlainText();
        if (auto* g = qobject_cast<QGroupBox*>(x)) return g->title();
        return {};
    }

private Q_SLOTS:
    void init() {
        app_ = std::make_unique<Applicazione>();
        app_->avvia();
        f_ = &app_->programma().f1;
        QVERIFY(QTest::qWaitForWindowExposed(app_->vista().principale()));
    }
    void cleanup() { app_.reset(); }

    void startScreenMirrorsTheModel() {
        QMainWindow* finestra = app_->vista().principale();
        QCOMPARE(finestra->windowTitle(), QStringLiteral("Progetto Zelmora ** Tarsola addizione"));
        QCOMPARE(finestra->frameGeometry().topLeft(), QPoint(0, 0));
        for (Controllo* c : {&f_->COMitaliano, &f_->COMFRANCESE, &f_->ComINGLESE, &f_->ComSPAGNOLO})
            QVERIFY(mostrato(*c));
        QCOMPARE(testo(f_->ComSPAGNOLO), QStringLiteral("ESPAGÑOL"));
        for (Controllo* c : {&f_->ZERO, &f_->avanzamento, &f_->scegli, &f_->stampa, &f_->numeroG1})
            QVERIFY(!mostrato(*c));
        QVERIFY(mostrato(f_->oraggiornata));
        // Design positions in twips, 15 twips a pixel at 96 dots per inch.
        QCOMPARE(w(f_->COMitaliano)->geometry(), QRect(136, 128, 201, 65));
        QCOMPARE(w(f_->oraggiornata)->geometry(), QRect(168, 504, 329, 41));
        QVERIFY(!app_->vista().azione(f_->italianosi)->isEnabled());
        QVERIFY(!app_->vista().azione(f_->spagnolosi)->isEnabled());
        QVERIFY(app_->vista().azione(f_->informazioni)->isEnabled());
        QCOMPARE(QApplication::focusWidget(), w(f_->COMitaliano));
        QCOMPARE(app_->vista().timer(f_->Timer1)->interval(), 1000);
    }

    void clicksAndKeysReachTheModel() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(app_->programma().schermo.focus(), &f_->COMFRANCESE);
        QCOMPARE(QApplication::focusWidget(), w(f_->COMFRANCESE));
        QTest::mouseClick(w(f_->COMitaliano), Qt::LeftButton);
        QCOMPARE(f_->scelteLingua, std::int16_t(1));
        QCOMPARE(testo(f_->scegli), QStringLiteral("Scegli un numero"));
        QVERIFY(!mostrato(f_->COMitaliano));
        QVERIFY(mostrato(f_->ZERO));
        QTest::mouseClick(w(f_->Option4), Qt::LeftButton);
        QTest::mouseClick(w(f_->avanzamento), Qt::LeftButton);
        QCOMPARE(w(f_->numeroG1)->geometry(), QRect(152, 152, 65, 33));
        QCOMPARE(QApplication::focusWidget(), w(f_->numeroG1));
        QCOMPARE(testo(f_->storia), QString::fromStdU16String(f_->testoStoria));

        // An accented letter is judged like any wrong key: the box is emptied.
        QKeyEvent accentata(QEvent::KeyPress, Qt::Key_Egrave, Qt::NoModifier, QStringLiteral("è"));
        QApplication::sendEvent(QApplication::focusWidget(), &accentata);
        QCOMPARE(f_->ultimoTasto, std::int16_t(232));
        QCOMPARE(testo(f_->numeroG1), QString());
        QVERIFY(mostrato(f_->numErrato));
        // A letter committed by an input method arrives the same way.
        QInputMethodEvent composto;
        composto.setCommitString(QStringLiteral("é"));
        QApplication::sendEvent(QApplication::focusWidget(), &composto);
        QCOMPARE(f_->ultimoTasto, std::int16_t(233));

        // A paste from the keyboard is one change with no key press.
        QGuiApplication::clipboard()->setText(QString::number(f_->numero1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f_->ultimoTasto, std::int16_t(233));
        QCOMPARE(testo(f_->numeroG1), QString::number(f_->numero1));
        QCOMPARE(QApplication::focusWidget(), w(f_->numeroG2));
        QCOMPARE(testo(f_->storia), QString::fromStdU16String(f_->testoSenzaNumero2));
        QVERIFY(!w(f_->numeroG1)->isEnabled());
    }

    void barsAreFilledAndTheHomeBoxCoversThem() {
        QTest::mouseClick(w(f_->COMitaliano), Qt::LeftButton);
        QTest::mouseClick(w(f_->Option7), Qt::LeftButton);
        QTest::mouseClick(w(f_->avanzamento), Qt::LeftButton);
        // The first bar spans x 1 to 8 and y 20 to 80 of the picture's 0-100 scale.
        auto colore = [&](const Controllo& figura, double x, double y) {
            const QImage immagine = w(figura)->grab().toImage();
            const QRect area = qobject_cast<QFrame*>(w(figura))->contentsRect();
            return immagine.pixelColor(area.left() + int(x * area.width() / 100), area.top() + int(y * area.height() / 100));
        };
        QCOMPARE(colore(f_->Picture1, 4.5, 50), QColor(128, 128, 0));
        QCOMPARE(colore(f_->Picture1, 9.5, 50), w(f_->Picture1)->palette().color(QPalette::Base));
        QTest::mouseClick(w(f_->inizio), Qt::LeftButton);
        QCOMPARE(colore(f_->Picture1, 4.5, 50), QColor(0, 128, 128));
        QCOMPARE(colore(f_->Picture2, 50, 50), QColor(128, 128, 0));
        QCOMPARE(colore(f_->Picture2, 50, 95), w(f_->Picture2)->palette().color(QPalette::Base));
    }

    void aLongStatementShrinksToFitItsBox() {
        f_->storia.mostra();
        auto* box = qobject_cast<QPlainTextEdit*>(w(f_->storia));
        QVERIFY(box);
        QCOMPARE(box->font().pointSizeF(), 18.0);
        const std::u16string lunga =
            u"I saw in a shop window: FREEZE TO YOU TO THE LEMON 8, FREEZE TO YOU THE STRAWBERRY 8. "
            u"In all there are 16 FREEZE TO YOU.";
        f_->storia.impostaTesto(lunga);
        QVERIFY(box->font().pointSizeF() < 18.0);
        const QRect necessario = QFontMetrics(box->font()).boundingRect(
            QRect(0, 0, box->contentsRect().width() - 10, 10000), Qt::TextWordWrap, QString::fromStdU16String(lunga));
        QVERIFY(necessario.height() <= box->contentsRect().height());
        f_->storia.impostaTesto(u"Nella tarsola ci sono: TORTE GRANDI");
        QCOMPARE(box->font().pointSizeF(), 18.0);
    }

    void aTickDuringAMessageBoxRunsAfterIt() {
        const std::int16_t prima = f_->secondi;
        int duranteLaScatola = -1;
        QTimer::singleShot(1300, [&] {
            duranteLaScatola = f_->secondi;
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            box->accept();
        });
        app_->vista().azione(f_->informazioni)->trigger();
        QCOMPARE(duranteLaScatola, int(prima));
        QVERIFY(f_->secondi > prima);
        QCOMPARE(app_->programma().schermo.focus(), &f_->COMitaliano);
    }

    void closingTheMainWindowEndsTheProgram() {
        app_->vista().principale()->close();
        QVERIFY(app_->programma().schermo.terminato());
    }
};

QTEST_MAIN(TestVista)
#include "test_vista.moc"
