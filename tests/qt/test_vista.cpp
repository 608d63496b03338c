// The real window on the offscreen platform: its widgets follow the model, and input
// reaches the model as the model's own operations.
#include "applicazione.h"
#include "cornice_focus.h"
#include "finestra_con_menu.h"
#include "layout.h"
#include "lingue.h"
#include "misura.h"
#include "risolvi.h"
#include "stile_in_scala.h"
#include "testo_mostrato.h"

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
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <map>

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

    // The focus frame: a visible child of the widget's parent that encloses the widget.
    bool incorniciato(const Controllo& c) {
        QWidget* x = w(c);
        if (!x || !x->parentWidget()) return false;
        // It lies on top: no sibling stacked above it covers any of it.
        const QObjectList& fratelli = x->parentWidget()->children();
        for (qsizetype i = 0; i < fratelli.size(); ++i) {
            auto* k = dynamic_cast<CorniceFocus*>(fratelli[i]);
            if (!k || !k->isVisible()) continue;
            for (qsizetype j = i + 1; j < fratelli.size(); ++j)
                if (auto* sopra = qobject_cast<QWidget*>(fratelli[j]);
                    sopra && sopra->isVisible() && sopra->geometry().intersects(k->geometry()))
                    return false;
            return k->geometry().contains(x->geometry()) && k->geometry() != x->geometry();
        }
        return false;
    }

    // Solves a problem through the model, so that the exercise's widgets exist.
    void risolvi() { risolviProblema(app_->programma(), f_->COMitaliano, f_->Option7); }

private Q_SLOTS:
    void init() {
        app_ = std::make_unique<Applicazione>(nullptr, true);  // the design's own size
        app_->avvia();
        f_ = &app_->programma().f1;
        QVERIFY(QTest::qWaitForWindowExposed(app_->vista().principale()));
    }
    void cleanup() { app_.reset(); }

    void startScreenMirrorsTheModel() {
        FinestraConMenu* finestra = app_->vista().principale();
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

    // A child counts the bars with a finger: a touch or a pen on a picture leaves the focus
    // in the box, so the digit typed next counts; the mouse gives the picture the focus.
    void aFingerOnAPictureLeavesTheFocusInTheBox() {
        QTest::mouseClick(w(f_->COMitaliano), Qt::LeftButton);
        QTest::mouseClick(w(f_->Option4), Qt::LeftButton);
        QTest::mouseClick(w(f_->avanzamento), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), w(f_->numeroG1));
        static QPointingDevice* dito = QTest::createTouchDevice();
        const QPoint centro = w(f_->Picture1)->rect().center();
        QTest::touchEvent(w(f_->Picture1), dito).press(0, centro);
        QTest::touchEvent(w(f_->Picture1), dito).release(0, centro);
        QCOMPARE(app_->programma().schermo.focus(), &f_->numeroG1);
        QCOMPARE(QApplication::focusWidget(), w(f_->numeroG1));
        QTest::keyClicks(QApplication::focusWidget(), QString::number(f_->numero1));
        QCOMPARE(testo(f_->storia), QString::fromStdU16String(f_->testoSenzaNumero2));
        QCOMPARE(app_->programma().schermo.focus(), &f_->numeroG2);
        QTest::mouseClick(w(f_->Picture1), Qt::LeftButton);
        QCOMPARE(app_->programma().schermo.focus(), &f_->Picture1);
    }

    void barsAreFilledAndTheHomeBoxCoversThem() {
        QTest::mouseClick(w(f_->COMitaliano), Qt::LeftButton);
        QTest::mouseClick(w(f_->Option7), Qt::LeftButton);
        QTest::mouseClick(w(f_->avanzamento), Qt::LeftButton);
        // The first bar spans x 1 to 8 and y 20 to 80 of the picture's 0-100 scale.
        auto colore = [&](const Controllo& figura, double x, double y) {
            const QImage immagine = w(figura)->grab().toImage();
            const QRect area = qobject_cast<QFrame*>(w(figura))->contentsRect();
            return immagine.pixelColor(area.left() + int(x * area.width() / 100),
                                       area.top() + int(y * area.height() / 100));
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
        const QRect necessario = QFontMetrics(box->font())
                                     .boundingRect(QRect(0, 0, box->contentsRect().width() - 10, 10000),
                                                   Qt::TextWordWrap, QString::fromStdU16String(lunga));
        QVERIFY(necessario.height() <= box->contentsRect().height());
        f_->storia.impostaTesto(u"Nella tarsola ci sono: TORTE GRANDI");
        QCOMPARE(box->font().pointSizeF(), 18.0);
    }

    void aTickDuringAMessageBoxRunsAfterIt() {
        const std::int16_t prima = f_->secondi;
        int duranteLaScatola = -1;
        QTimer::singleShot(1300, [&] {
            // The clock's own timer has most likely fallen due by now; one more tick is
            // given here, so that a tick surely falls while the box is open however slow
            // the machine.
            app_->programma().schermo.tick(f_->Timer1);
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

    void controlsLieInTheLayoutsStackingOrder() {
        risolvi();
        for (Controllo* c : {&f_->numErrato, &f_->lunghezzaTesto, &f_->storia2, &f_->scegli}) c->mostra();
        const auto& controlli = app_->programma().form1.controlli();
        auto indice = [&](const Controllo* c) {
            for (std::size_t i = 0; i < controlli.size(); ++i)
                if (controlli[i].get() == c) return int(i);
            return -1;
        };
        std::map<QObject*, const Controllo*> di;
        for (const auto& c : controlli)
            if (QWidget* x = w(*c)) di[x] = c.get();
        QVERIFY(di.size() > 30);
        int confronti = 0;
        for (QWidget* genitore : {app_->vista().principale()->areaCentrale(), w(f_->scegli), w(f_->TestoProblema)}) {
            QVERIFY(genitore);
            // A parent's children run from the bottom of the stack to the top.
            std::vector<const Controllo*> dalBasso;
            for (QObject* o : genitore->children())
                if (di.count(o)) dalBasso.push_back(di[o]);
            for (std::size_t i = 0; i + 1 < dalBasso.size(); ++i) {
                const Controllo* sotto = dalBasso[i];
                const Controllo* sopra = dalBasso[i + 1];
                const bool etichettaSotto = sotto->tipo == Tipo::Etichetta,
                           etichettaSopra = sopra->tipo == Tipo::Etichetta;
                const QString coppia = QString::fromStdString(sotto->nome + " under " + sopra->nome);
                QVERIFY2(!(etichettaSopra && !etichettaSotto), qPrintable(coppia));
                if (etichettaSotto == etichettaSopra) QVERIFY2(indice(sotto) > indice(sopra), qPrintable(coppia));
                ++confronti;
            }
        }
        QVERIFY(confronti > 25);
        // The pairs a child sees.
        auto sopra = [&](const Controllo& a, const Controllo& b) {
            const auto figli = w(a)->parentWidget()->children();
            return figli.indexOf(w(a)) > figli.indexOf(w(b));
        };
        QVERIFY(sopra(f_->Text2, f_->Text1));
        QVERIFY(sopra(f_->numErrato, f_->riscontro));
        QVERIFY(sopra(f_->TestoProblema, f_->lunghezzaTesto));
        QVERIFY(sopra(f_->scegli, f_->storia2));
    }

    void everyControlHasItsLayoutColours() {
        risolvi();
        f_->numErrato.mostra();
        f_->storia2.mostra();
        struct Caso {
            const Controllo* c;
            QPalette::ColorRole ruolo;
            QColor colore;
        };
        const Caso casi[] = {
            {&f_->Text1, QPalette::Base, QColor(128, 255, 128)},
            {&f_->Text2, QPalette::Base, QColor(255, 192, 192)},
            {&f_->totale, QPalette::Base, QColor(255, 255, 255)},
            {&f_->totale, QPalette::Text, QColor(255, 128, 128)},
            {&f_->qualita1, QPalette::Text, QColor(0, 255, 0)},
            {&f_->storia, QPalette::Text, QColor(255, 0, 0)},
            {&f_->storia2, QPalette::Base, QColor(255, 255, 0)},
            {&f_->numErrato, QPalette::Window, QColor(255, 0, 0)},
            {&f_->avanzamento, QPalette::Button, QColor(255, 0, 0)},
        };
        for (const Caso& k : casi) {
            QVERIFY2(w(*k.c), k.c->nome.c_str());
            // Enabled or not, a control keeps its own colours.
            for (auto gruppo : {QPalette::Active, QPalette::Disabled})
                QVERIFY2(w(*k.c)->palette().color(gruppo, k.ruolo) == k.colore, k.c->nome.c_str());
        }
        // Controls the layout gives no colour keep the standard ones.
        const QPalette standard = QApplication::palette(w(f_->parte1));
        for (const Controllo* c :
             {&f_->parte1, &f_->parte2, &f_->qualita2, &f_->insieme, &f_->numeroG1, &f_->numeroG2}) {
            QVERIFY2(w(*c)->palette().color(QPalette::Active, QPalette::Base) ==
                         standard.color(QPalette::Active, QPalette::Base),
                     c->nome.c_str());
            QVERIFY2(w(*c)->palette().color(QPalette::Active, QPalette::Text) ==
                         standard.color(QPalette::Active, QPalette::Text),
                     c->nome.c_str());
        }
        // Nor does a box the layout gives no colour turn grey when it is disabled: the
        // first number, disabled once right, still stands on an editable box's colour.
        QVERIFY(!f_->numeroG1.abilitato());
        QCOMPARE(w(f_->numeroG1)->palette().color(QPalette::Disabled, QPalette::Base),
                 standard.color(QPalette::Active, QPalette::Base));
        QVERIFY(w(f_->controlla) == nullptr || w(f_->controlla)->palette().color(QPalette::Button) ==
                                                   QApplication::palette(w(f_->controlla)).color(QPalette::Button));
    }

    void aClickOnTheInactiveWindowActivatesIt() {
        Schermo& s = app_->programma().schermo;
        Finestra& form3 = app_->programma().form3;
        s.mostra(form3);
        QCOMPARE(s.attiva(), &form3);
        QVERIFY(app_->vista().finestra(form3)->isVisible());
        QTest::mouseClick(app_->vista().principale()->areaCentrale(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(s.attiva(), &app_->programma().form1);
        QCOMPARE(s.focus(), &f_->COMitaliano);
        QTest::mouseClick(app_->vista().finestra(form3), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(s.attiva(), &form3);
    }

    // An input method that composes a word again over the letters before the caret (its
    // commit replaces them): the letters it keeps are not typed again, so no slip.
    void aWordComposedAgainOverLettersTypedIsNoSlip() {
        risolvi();
        Schermo& s = app_->programma().schermo;
        QTimer::singleShot(100, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
        });
        QTest::mouseClick(w(f_->scrivotesto), Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), w(f_->storia2));
        const QString modello = QString::fromStdU16String(app_->programma().modulo.testoProblema);
        QTest::keyClicks(w(f_->storia2), modello.left(2));
        QInputMethodEvent parola;
        parola.setCommitString(modello.left(5), -2, 2);
        QApplication::sendEvent(w(f_->storia2), &parola);
        QCOMPARE(testo(f_->storia2), modello.left(5));
        QCOMPARE(s.focus(), &f_->storia2);
        QVERIFY(!app_->vista().finestra(app_->programma().f3.finestra)->isVisible());
    }

    void aCopyErrorOpensTheErrorWindowInFrontAndChiudiClosesIt() {
        risolvi();
        Schermo& s = app_->programma().schermo;
        Form3& f3 = app_->programma().f3;
        QWidget* errore = app_->vista().finestra(f3.finestra);
        // The instructions box is answered as a child would.
        QTimer::singleShot(100, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
        });
        QTest::mouseClick(w(f_->scrivotesto), Qt::LeftButton);
        QCOMPARE(s.focus(), &f_->storia2);
        QTRY_COMPARE(QApplication::focusWidget(), w(f_->storia2));
        const QString modello = QString::fromStdU16String(app_->programma().modulo.testoProblema);
        QTest::keyClicks(w(f_->storia2), modello.left(4));
        QTest::keyClick(w(f_->storia2), Qt::Key_X, Qt::NoModifier);
        QVERIFY(errore->isVisible());
        QCOMPARE(s.attiva(), &f3.finestra);
        QTRY_COMPARE(QApplication::activeWindow(), errore);
        QCOMPARE(QApplication::focusWidget(), w(f3.chiudi));
        QVERIFY(incorniciato(f3.chiudi));  // the error window shows its focus the same way
        QCOMPARE(testo(f3.Text1), modello.left(4) + QStringLiteral("x"));
        QVERIFY(!w(f3.Text1)->isEnabled());  // the child can neither edit nor select it
        QCOMPARE(testo(f_->storia2), modello.left(4));
        QCOMPARE(qobject_cast<QPlainTextEdit*>(w(f_->storia2))->textCursor().position(), 4);

        // A click on the main window brings it back, with the keys in the copy box.
        QTest::mouseClick(app_->vista().principale()->areaCentrale(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(s.attiva(), &app_->programma().form1);
        QTRY_COMPARE(QApplication::activeWindow(), app_->vista().principale());
        QCOMPARE(QApplication::focusWidget(), w(f_->storia2));
        QVERIFY(errore->isVisible());

        // The next error brings it forward again, unchanged; chiudi closes it.
        QTest::keyClick(w(f_->storia2), Qt::Key_Y, Qt::NoModifier);
        QTRY_COMPARE(QApplication::activeWindow(), errore);
        QCOMPARE(testo(f3.Text1), modello.left(4) + QStringLiteral("x"));
        QTest::keyClick(w(f3.chiudi), Qt::Key_Space);
        QVERIFY(!errore->isVisible());
        QCOMPARE(s.attiva(), &app_->programma().form1);
        QTRY_COMPARE(QApplication::focusWidget(), w(f_->storia2));
        QCOMPARE(qobject_cast<QPlainTextEdit*>(w(f_->storia2))->textCursor().position(), 4);
    }

    void aMegabytePastedIntoTheCopyBoxNeverReachesItsWidget() {
        risolvi();
        Schermo& s = app_->programma().schermo;
        QTimer::singleShot(100, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
        });
        s.click(f_->scrivotesto);
        const QString mega(1 << 20, u'w');
        QGuiApplication::clipboard()->setText(mega);
        QTest::keyClick(w(f_->storia2), Qt::Key_V, Qt::ControlModifier);
        const QString modello = QString::fromStdU16String(app_->programma().modulo.testoProblema);
        QCOMPARE(testo(f_->storia2), modello.left(modello.size() - 1));
        // The error window's box never scrolls: it shows the beginning of the wrong copy, as
        // the presentation gives it.
        Form3& f3 = app_->programma().f3;
        QCOMPARE(f3.Text1.testo().size(), std::size_t(1) << 20);
        QCOMPARE(testo(f3.Text1), QString::fromStdU16String(testoMostrato(f3.Text1)));
        QCOMPARE(testo(f3.Text1), mega.left(static_cast<int>(lettereMostrate)) + QStringLiteral("…"));
    }

    void unloadingAWindowShowsItsStartingValuesWhenItComesBack() {
        Schermo& s = app_->programma().schermo;
        Finestra& form3 = app_->programma().form3;
        s.mostra(form3);
        form3["chiudi"].nascondi();
        form3["Text1"].impostaTesto(u"copia sbagliata");
        QVERIFY(!mostrato(form3["chiudi"]));
        s.chiudi(form3);
        QVERIFY(!app_->vista().finestra(form3)->isVisible());
        QCOMPARE(testo(form3["Text1"]), QStringLiteral(" "));
        QVERIFY(!w(form3["chiudi"])->isHidden());
        app_->programma().modulo.testoCopiato = u"nuova copia";
        s.mostra(form3);
        QVERIFY(mostrato(form3["chiudi"]));
        QCOMPARE(testo(form3["Text1"]), QStringLiteral("nuova copia"));
    }

    void aKeyHeldDownOnAButtonPressesItOnce() {
        Schermo& s = app_->programma().schermo;
        s.click(f_->COMitaliano);
        s.click(f_->ZERO);  // ZERO has the focus, and restarts the clock when pressed
        s.tick(f_->Timer1);
        QCOMPARE(f_->secondi, std::int16_t(1));
        QTRY_COMPARE(QApplication::focusWidget(), w(f_->ZERO));
        for (const int tasto : {int(Qt::Key_Return), int(Qt::Key_Space)}) {
            QKeyEvent ripetuto(QEvent::KeyPress, tasto, Qt::NoModifier,
                               tasto == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"), true);
            QApplication::sendEvent(w(f_->ZERO), &ripetuto);
            QCOMPARE(f_->secondi, std::int16_t(1));  // the key's repeats press nothing
            QKeyEvent lasciato(QEvent::KeyRelease, tasto, Qt::NoModifier);
            QApplication::sendEvent(w(f_->ZERO), &lasciato);
        }
        // A key pressed again while it is held, with no repeat mark (a repeat landing in
        // another window), presses nothing either.
        QTest::keyPress(w(f_->ZERO), Qt::Key_Return);
        QCOMPARE(f_->secondi, std::int16_t(0));
        s.tick(f_->Timer1);
        QTest::keyPress(w(f_->ZERO), Qt::Key_Return);
        QCOMPARE(f_->secondi, std::int16_t(1));
        QTest::keyRelease(w(f_->ZERO), Qt::Key_Return);
        // In a text box a held key types on.
        s.click(f_->italianosi);
        s.click(f_->Option4);
        s.click(f_->avanzamento);
        QKeyEvent ripetuto(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"), true);
        QVERIFY(w(f_->numeroG1));
        QApplication::sendEvent(w(f_->numeroG1), &ripetuto);
        QCOMPARE(f_->ultimoTasto, std::int16_t(49));
    }

    void aLongOneLineBoxShowsTheModelsTextAroundTheCaret() {
        // Past the widget's 32767 characters, and past the piece of text the widget is given.
        risolvi();
        Schermo& s = app_->programma().schermo;
        s.click(f_->ZERO);
        s.click(f_->italianosi);
        s.click(f_->Option4);
        s.click(f_->avanzamento);
        s.carattere(U'0' + char32_t(f_->numero1));
        s.carattere(U'0' + char32_t(f_->numero2));
        std::u16string lungo;
        for (int i = 0; i < 40000; ++i) lungo += char16_t(u'0' + (i * 7 + i / 10) % 10);
        s.incolla(lungo);
        QCOMPARE(f_->totale.testo(), u"" + lungo);
        auto* riga = qobject_cast<QLineEdit*>(w(f_->totale));
        QVERIFY(riga);
        // What the widget holds is the model's text just before the caret, whatever is seen.
        auto attorno = [&] {
            const std::u16string& m = f_->totale.testo();
            const QString t = riga->text();
            const int prima = std::min(riga->cursorPosition(), 200);
            const auto da = static_cast<std::size_t>(f_->totale.caret() - prima);
            return t.mid(riga->cursorPosition() - prima, 400) == QString::fromStdU16String(m.substr(da, 400));
        };
        QVERIFY(attorno());
        s.tasto(Tasto::Home);
        QCOMPARE(riga->cursorPosition(), 0);
        QVERIFY(attorno());
        for (int i = 0; i < 20000; ++i) s.tasto(Tasto::Right);
        QVERIFY(attorno());
        // A click in the widget puts the model's caret on the character the child sees there.
        riga->resize(400, riga->height());
        const QPoint punto(200, riga->height() / 2);
        const QString sottoIlMouse = riga->text().mid(riga->cursorPositionAt(punto), 20);
        QTest::mouseClick(riga, Qt::LeftButton, {}, punto);
        QCOMPARE(QString::fromStdU16String(f_->totale.testo().substr(std::size_t(f_->totale.caret()), 20)),
                 sottoIlMouse);
        s.tasto(Tasto::End);
        QVERIFY(riga->text().endsWith(QString::fromStdU16String(lungo.substr(lungo.size() - 400))));
    }

    void theFocusFrameFollowsTheKeyboardOntoEveryKindOfControl() {
        Schermo& s = app_->programma().schermo;
        QVERIFY(incorniciato(f_->COMitaliano));  // a button
        s.click(f_->COMitaliano);
        for (int i = 0; i < 20 && (!s.focus() || s.focus()->tipo != Tipo::Opzione); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(s.focus() && s.focus()->tipo == Tipo::Opzione);
        QVERIFY(incorniciato(*s.focus()));  // an option
        s.click(f_->Option4);
        s.click(f_->avanzamento);
        QVERIFY(incorniciato(f_->numeroG1));  // a text box
        // Tab walks onto the pictures too, where a frame is all that shows the focus.
        for (int i = 0; i < 20 && s.focus() != &f_->Picture1 && s.focus() != &f_->Picture2; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(s.focus() == &f_->Picture1 || s.focus() == &f_->Picture2);
        QVERIFY(incorniciato(*s.focus()));
    }

    void theMenuBarOpensFromTheKeyboard() {
        Schermo& s = app_->programma().schermo;
        s.click(f_->COMitaliano);
        s.click(f_->ZERO);  // the menu's languages can be chosen now
        FinestraConMenu* finestra = app_->vista().principale();
        QMenuBar* barra = finestra->barraMenu();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        QVERIFY(barra->hasFocus());
        QCOMPARE(barra->activeAction(), app_->vista().azione(f_->italianosi));
        QTest::keyClick(barra, Qt::Key_Right);
        QCOMPARE(barra->activeAction(), app_->vista().azione(f_->francesesi));
        const auto prima = f_->scelteLingua;
        QTest::keyClick(barra, Qt::Key_Return);
        QCOMPARE(f_->scelteLingua, prima + 1);
        QCOMPARE(f_->testoLivello, std::u16string(lingua(IdLingua::Francese).testi.livello));
        QVERIFY(!barra->hasFocus());  // the keys are back where the program has its focus
        // Alt pressed and let go alone opens it too; Escape goes back.
        s.click(f_->ZERO);
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt, Qt::NoModifier);
        QVERIFY(barra->hasFocus());
        QTest::keyClick(barra, Qt::Key_Escape);
        QVERIFY(!barra->hasFocus());
        QCOMPARE(f_->scelteLingua, prima + 1);
    }

    void theDesignFillsTheWindowAndFollowsItsSize() {
        app_.reset();
        app_ = std::make_unique<Applicazione>();  // as large as fits
        app_->avvia();
        f_ = &app_->programma().f1;
        FinestraConMenu* finestra = app_->vista().principale();
        QVERIFY(QTest::qWaitForWindowExposed(finestra));
        for (const auto& c : app_->programma().form1.controlli())  // every control on screen
            if (c->tipo != Tipo::Timer && c->tipo != Tipo::Menu) c->mostra();
        const Estensione e = estensione(layoutForm1);
        for (const QSize area : {QSize(1200, 700), QSize(700, 900), QSize(2400, 1500)}) {
            finestra->areaCentrale()->resize(area);
            const double scala = app_->vista().pixelPerTwip();
            QCOMPARE(scala, std::min(double(area.width()) / e.larghezza, double(area.height()) / e.altezza));
            // Everything the design places lies inside the area, and reaches its edge one way.
            QRect unione;
            for (const auto& c : app_->programma().form1.controlli())
                if (QWidget* x = w(*c); x && x->isVisible())
                    unione |= QRect(x->mapTo(finestra->areaCentrale(), QPoint(0, 0)), x->size());
            QVERIFY(QRect(QPoint(0, 0), area).contains(unione));
            QVERIFY(area.width() - unione.right() <= 2 || area.height() - unione.bottom() <= 2);
            // Places and fonts follow the same scale, and so does the menu bar's button for
            // the commands that do not fit.
            QCOMPARE(w(f_->controlla)->geometry().left(), int(std::lround(f_->controlla.left * scala)));
            StileInScala stile(QStyleFactory::create(QStringLiteral("Fusion")));
            stile.impostaScala(scala);
            const QIcon altri = stile.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
            QCOMPARE(altri.availableSizes().value(0).width(), std::max(16, int(std::lround(240 * scala))));
            const QFontInfo carattere(w(f_->storia)->font());
            QVERIFY(std::abs(carattere.pixelSize() - f_->storia.carattere.punti * 20 * scala) <= 1.5);
            // The error window grows and shrinks with the design, so its button stays inside it.
            const LayoutFinestra& errore = app_->programma().form3.layout();
            QCOMPARE(app_->vista().finestra(app_->programma().form3)->size(),
                     QSize(int(std::lround(errore.larghezzaInterna * scala)),
                           int(std::lround(errore.altezzaInterna * scala))));
        }
    }

    void closingTheMainWindowEndsTheProgram() {
        app_->vista().principale()->close();
        QVERIFY(app_->programma().schermo.terminato());
    }
};

QTEST_MAIN(TestVista)
#include "test_vista.moc"
