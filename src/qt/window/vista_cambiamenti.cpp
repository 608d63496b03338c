// Following the model: each change of a control, a window or the focus reaches its widget.
#include "vista.h"
#include "vista_aiuti.h"

#include "chiusura_x11.h"
#include "conversioni_qt.h"
#include "testo.h"
#include "testo_mostrato.h"

#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace tarsola {

void VistaQt::sincronizza(const Controllo& c) {
    if (c.tipo == Tipo::Timer) {
        controlloCambiato(c, Proprieta::Intervallo);
        return;
    }
    for (Proprieta p : {Proprieta::Testo, Proprieta::Visibile, Proprieta::Abilitato, Proprieta::Caret,
                        Proprieta::Selezione, Proprieta::Disegno, Proprieta::NomeAccessibile})
        controlloCambiato(c, p);
}

void VistaQt::controlloCambiato(const Controllo& c, Proprieta p) {
    if (QTimer* t = timer(c)) {
        if (p == Proprieta::Intervallo) {
            if (c.intervallo() > 0) t->start(c.intervallo());
            else t->stop();
        }
        return;
    }
    if (QAction* a = azione(c)) {
        if (p == Proprieta::Testo) a->setText(senzaMnemonico(c.testo()));
        if (p == Proprieta::Abilitato) a->setEnabled(c.abilitato());
        return;
    }
    QWidget* w = widget(c);
    if (!w) {
        if (p == Proprieta::Visibile && daMostrare(c)) crea(c);
        return;
    }
    switch (p) {
        case Proprieta::Testo:
            if (auto* b = qobject_cast<QPushButton*>(w)) b->setText(captionPulsante(c));
            else if (auto* r = qobject_cast<QRadioButton*>(w)) r->setText(senzaMnemonico(c.testo()));
            else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(qtesto(c.testo()));
            else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(senzaMnemonico(c.testo()));
            else if (auto* e = qobject_cast<QLineEdit*>(w)) {
                mostraRiga(*e, c);
            } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
                // A box the child cannot type in shows the beginning of a huge text: a wrong copy
                // of a megabyte in the error window does not freeze the window while it is laid out.
                const QString testo = testoPerDocumento(testoMostrato(c));
                const QString prima = t->toPlainText();
                if (prima != testo) {
                    t->setPlainText(testo);
                    adattaCarattere(*t, c, pixelPerTwip_);
                    // A screen reader hears of the new statement or copy.
                    if (QAccessible::isActive()) {
                        QAccessibleTextUpdateEvent cambio(t, 0, prima, testo);
                        QAccessible::updateAccessibility(&cambio);
                    }
                }
                controlloCambiato(c, Proprieta::Caret);
            }
            nomina(c, *w);
            break;
        case Proprieta::NomeAccessibile: nomina(c, *w); break;
        case Proprieta::Visibile:
            w->setVisible(c.visibile());
            if (c.tipo == Tipo::Cornice && c.visibile())
                for (const auto& figlio : c.finestra().controlli())
                    if (figlio->contenitore == &c && !widget(*figlio) && daMostrare(*figlio)) crea(*figlio);
            break;
        case Proprieta::Abilitato:
            w->setEnabled(c.abilitato());
            if (qobject_cast<QPlainTextEdit*>(w)) controlloCambiato(c, Proprieta::Testo);
            break;
        case Proprieta::Caret:
            if (auto* e = qobject_cast<QLineEdit*>(w)) {
                mostraRiga(*e, c);
            } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
                // Within an event the widget may still hold the text the event started from.
                const int fine = t->document()->characterCount() - 1;
                QTextCursor cursore = t->textCursor();
                cursore.setPosition(std::min(posizioneDocumento(c.testo(), c.caret()), fine));
                t->setTextCursor(cursore);  // and scrolls so that the caret is seen
            }
            break;
        case Proprieta::Selezione:
            if (auto* r = qobject_cast<QRadioButton*>(w)) {
                const QSignalBlocker muto(r);  // the model's own selection is no click
                r->setChecked(c.selezionato());
            }
            break;
        case Proprieta::Disegno:
        case Proprieta::Scala: w->update(); break;
        default: break;
    }
}

// A one-line box shows some 30 characters around its caret, yet its widget lays out the
// whole text it is given again at every change: with a megabyte that takes a third of a
// second a key. Past a length the widget is given a piece of the text around the caret,
// which holds everything the box can show; the piece moves only when the caret nears
// its edges, so the text does not jump while the child types.
void VistaQt::mostraRiga(QLineEdit& e, const Controllo& c) {
    constexpr int pezzo = 16384;
    constexpr int margine = 1024;
    const std::u16string& testo = c.testo();
    const int lunghezza = static_cast<int>(testo.size());
    const int caret = c.caret();
    int& inizio = inizioRiga_[&c];
    if (lunghezza <= pezzo) {
        inizio = 0;
    } else {
        const bool vicinoAlBordo = (caret < inizio + margine && inizio > 0) ||
                                   (caret > inizio + pezzo - margine && inizio + pezzo < lunghezza);
        if (vicinoAlBordo || inizio + pezzo > lunghezza) inizio = std::clamp(caret - pezzo / 2, 0, lunghezza - pezzo);
        inizio = allineaCaret(testo, inizio);  // never half of a surrogate pair
    }
    const int fine = lunghezza <= pezzo ? lunghezza : allineaCaret(testo, inizio + pezzo);
    const QString visibile = QString::fromUtf16(testo.data() + inizio, fine - inizio);
    if (e.text() != visibile) e.setText(visibile);
    e.setCursorPosition(std::clamp(caret - inizio, 0, fine - inizio));
}

void VistaQt::finestraCambiata(const Finestra& f) {
    QWidget* alto = finestra(f);
    if (!alto) return;
    alto->setWindowTitle(qtesto(f.caption));
    if (f.width > 0 && f.height > 0) {
        // The model sets the outer size: take the frame that the window system adds away.
        const QSize cornice = alto->frameGeometry().size() - alto->size();
        QRect esterno(px(f.left), px(f.top), px(f.width), px(f.height));
        // A window as large as the model's screen covers the real one exactly, whatever
        // the scale the design is drawn at.
        const QScreen* monitor = alto->screen();
        const bool tuttoSchermo = monitor && f.left <= 0 && f.top <= 0 &&
                                  f.left + f.width >= schermo_.larghezzaSchermo() &&
                                  f.top + f.height >= schermo_.altezzaSchermo();
        if (tuttoSchermo && gestoreDiFinestre()) {
            // With a title bar and a menu bar, a window as large as the screen is a maximised
            // one: the window manager fits it, frame and all, into the screen's work area,
            // and the design follows the client area it gives.
            alto->setWindowState(alto->windowState() | Qt::WindowMaximized);
        } else {
            if (tuttoSchermo) esterno = monitor->geometry();
            alto->setWindowState(alto->windowState() & ~Qt::WindowMaximized);
            alto->move(esterno.topLeft());
            alto->resize(esterno.width() - cornice.width(), esterno.height() - cornice.height());
        }
    } else if (f.layout().menu.empty()) {
        // A window the program never sizes keeps its design's client area, at the present scale.
        alto->resize(px(f.layout().larghezzaInterna), px(f.layout().altezzaInterna));
    }
    if (f.mostrata && !alto->isVisible()) {
        // The window appears at once (showing it sends the map to the window system); its
        // controls are made while it is mapped, and are all there for its first paint.
        alto->show();
        finestre_.at(&f).area->show();
    }
    if (f.mostrata) creaVisibili(f);
    if (!f.mostrata && alto->isVisible()) alto->hide();
}

void VistaQt::focusCambiato() {
    const Finestra* attiva = schermo_.attiva();
    if (!attiva) return;
    QWidget* alto = finestra(*attiva);
    if (alto->isVisible() && !alto->isActiveWindow()) {
        alto->raise();
        alto->activateWindow();
    }
    // With no control focused the keys go to the window itself, and from there nowhere.
    QWidget* destinazione = attiva->focus ? widget(*attiva->focus) : finestre_.at(attiva).area;
    // A button shows its focus frame only after keyboard focus moves; a text box shows its
    // caret, and would select its whole text on that kind of move.
    const bool casella = attiva->focus && attiva->focus->tipo == Tipo::Casella;
    if (destinazione) destinazione->setFocus(casella ? Qt::OtherFocusReason : Qt::TabFocusReason);
}

}  // namespace tarsola
