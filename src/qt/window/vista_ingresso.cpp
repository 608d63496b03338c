// Input: keys, clicks, pastes and the window manager's close, each turned into the
// model's own operation.
#include "vista.h"

#include "conversioni_qt.h"
#include "testo.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointingDevice>
#include <QResizeEvent>

namespace tarsola {

namespace {

std::optional<Tasto> tastoSpeciale(int tasto) {
    switch (tasto) {
        case Qt::Key_Tab: return Tasto::Tab;
        case Qt::Key_Backtab: return Tasto::TabIndietro;
        case Qt::Key_Backspace: return Tasto::Backspace;
        case Qt::Key_Delete: return Tasto::Delete;
        case Qt::Key_Return:
        case Qt::Key_Enter: return Tasto::Enter;
        case Qt::Key_Escape: return Tasto::Escape;
        case Qt::Key_Left: return Tasto::Left;
        case Qt::Key_Right: return Tasto::Right;
        case Qt::Key_Home: return Tasto::Home;
        case Qt::Key_End: return Tasto::End;
        default: return std::nullopt;
    }
}

void scriviCodici(Schermo& schermo, const QString& testo) {
    for (const char32_t cp : testo.toUcs4()) schermo.carattere(cp);
}

// A finger or a pen, as the toolkit tells it: by the device that made the event, or by a
// mouse event the toolkit or the system made from a touch.
Schermo::Puntatore puntatoreDi(const QMouseEvent& e) {
    using T = QInputDevice::DeviceType;
    const QPointingDevice* d = e.pointingDevice();
    const T tipo = d ? d->type() : T::Mouse;
    if (tipo == T::TouchScreen || tipo == T::Stylus || tipo == T::Airbrush) return Schermo::Puntatore::Tocco;
    const bool daTocco = e.source() == Qt::MouseEventSynthesizedBySystem || e.source() == Qt::MouseEventSynthesizedByQt;
    return daTocco ? Schermo::Puntatore::Tocco : Schermo::Puntatore::Mouse;
}

}  // namespace

void VistaQt::chiusuraDalWindowManager(WId finestraNativa) {
    QWidget* principale = finestra(schermo_.principale());
    if (!scatola_ || !principale || principale->winId() != finestraNativa) return;
    chiusuraRimandata_ = true;
    scatola_->done(QMessageBox::Ok);
}

Finestra* VistaQt::finestraDi(QObject* oggetto) const {
    for (QObject* o = oggetto; o; o = o->parent())
        for (const auto& [f, q] : finestre_)
            if (o == q.alto.get()) return const_cast<Finestra*>(f);
    return nullptr;
}

void VistaQt::incollaDa(int modo) {
    const QString testo = QGuiApplication::clipboard()->text(static_cast<QClipboard::Mode>(modo));
    if (!testo.isEmpty()) schermo_.incolla(testoModello(testo));
}

bool VistaQt::tastiera(QKeyEvent* e) {
    Schermo& s = schermo_;
    if (e->matches(QKeySequence::Paste)) {
        incollaDa(QClipboard::Clipboard);
        return true;
    }
    if (const auto t = tastoSpeciale(e->key())) {
        s.tasto(*t);
        return true;
    }
    const bool controllo = e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    const bool alt = (e->modifiers() & Qt::AltModifier) && !(e->modifiers() & Qt::GroupSwitchModifier);
    if (!controllo && !alt && !e->text().isEmpty()) scriviCodici(s, e->text());
    return !alt;  // Alt combinations stay with the menu bar and the window system
}

bool VistaQt::mouse(Controllo& c, QObject* oggetto, QMouseEvent* e) {
    Schermo& s = schermo_;
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick)
        return c.tipo == Tipo::Casella;                                     // no drag selection in a text box
    if (c.tipo == Tipo::Pulsante || c.tipo == Tipo::Opzione) return false;  // their clicked signal acts
    if (c.tipo == Tipo::Casella) {
        const bool medio = e->button() == Qt::MiddleButton;
        if (e->button() != Qt::LeftButton && !medio) return true;
        // Where the child clicked, read from the text as it is shown now, before the click
        // moves the caret (and with it the piece of a long line that is shown).
        int posizione = 0;
        if (auto* l = qobject_cast<QLineEdit*>(widget(c))) {
            posizione = inizioRiga_[&c] + l->cursorPositionAt(e->position().toPoint());
        } else if (auto* t = qobject_cast<QPlainTextEdit*>(widget(c))) {
            const QPoint punto =
                oggetto == t ? t->viewport()->mapFrom(t, e->position().toPoint()) : e->position().toPoint();
            posizione = posizioneModello(c.testo(), t->cursorForPosition(punto).position());
        }
        s.click(c);
        if (s.focus() == &c) {
            s.caretUtente(posizione);
            if (medio) incollaDa(QClipboard::Selection);
        }
        return true;
    }
    if (e->button() == Qt::LeftButton) s.click(c, puntatoreDi(*e));
    return true;
}

bool VistaQt::eventFilter(QObject* oggetto, QEvent* evento) {
    Schermo& s = schermo_;
    switch (evento->type()) {
        case QEvent::Close:
            // The title bar's close is the model's close command: the model decides what goes.
            if (Finestra* f = finestraDi(oggetto); f && oggetto == finestra(*f)) {
                evento->ignore();
                s.chiudi(*f);
                return true;
            }
            return false;
        case QEvent::WindowActivate:
            if (Finestra* f = finestraDi(oggetto); f && oggetto == finestra(*f) && s.attiva() != f && f->mostrata)
                s.clickFinestra(*f);
            return false;
        case QEvent::ShortcutOverride: {
            // Keep typing away from shortcuts while a control takes it.
            auto* e = static_cast<QKeyEvent*>(evento);
            if (!(e->modifiers() & Qt::AltModifier)) {
                e->accept();
                return true;
            }
            return false;
        }
        case QEvent::Resize:
            if (Finestra* f = finestraDi(oggetto); f == &schermo_.principale() && oggetto == finestre_.at(f).area)
                adattaAllArea(static_cast<QResizeEvent*>(evento)->size());
            return false;
        case QEvent::KeyPress: {
            auto* e = static_cast<QKeyEvent*>(evento);
            if (qobject_cast<QMenuBar*>(oggetto)) {
                // Escape or F10 leave the menu bar; its own keys move along it.
                if (e->key() != Qt::Key_Escape && e->key() != Qt::Key_F10) return false;
                chiudiMenu();
                return true;
            }
            if (!finestraDi(oggetto)) return false;
            altDaSolo_ = e->key() == Qt::Key_Alt && e->modifiers() == Qt::AltModifier;
            if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::NoModifier) {
                apriMenu();
                return true;
            }
            return tastiera(e);
        }
        case QEvent::KeyRelease: {
            if (qobject_cast<QMenuBar*>(oggetto)) return false;
            // Alt pressed and let go alone opens the menu bar, as on most desktops.
            const bool alt = static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Alt && altDaSolo_;
            altDaSolo_ = false;
            if (alt && finestraDi(oggetto)) apriMenu();
            return finestraDi(oggetto) != nullptr;
        }
        case QEvent::InputMethod: {
            // Accented letters from an input method or a compose sequence, as typed characters;
            // a word committed over the letters before the caret (composed again) replaces them.
            const auto* e = static_cast<QInputMethodEvent*>(evento);
            if (e->replacementStart() < 0 && e->replacementStart() + e->replacementLength() == 0)
                s.ricomponi(-e->replacementStart(), e->commitString().toStdU16String());
            else scriviCodici(s, e->commitString());
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            const auto it = controlloDi_.find(oggetto);
            if (it == controlloDi_.end()) {
                // A click on a window's own surface activates that window.
                if (Finestra* f = finestraDi(oggetto);
                    f && oggetto == finestre_.at(f).area && evento->type() == QEvent::MouseButtonPress)
                    s.clickFinestra(*f);
                return false;
            }
            return mouse(*it->second, oggetto, static_cast<QMouseEvent*>(evento));
        }
        default: return false;
    }
}

}  // namespace tarsola
