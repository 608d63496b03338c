/*
 * Draws a frame around one target widget by living as its sibling, a little larger and raised
 * above it. A new target, a new thickness and the target's own events all lead to the same placing
 * step, which hides the frame when there is nothing visible to surround.
 */
#include "cornice_focus.h"

#include <algorithm>

#include <QEvent>
#include <QPainter>

namespace tarsola {

CorniceFocus::CorniceFocus() {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void CorniceFocus::segui(QWidget* bersaglio) {
    if (bersaglio_ == bersaglio) return colloca();
    if (bersaglio_) bersaglio_->removeEventFilter(this);
    bersaglio_ = bersaglio;
    if (bersaglio_) bersaglio_->installEventFilter(this);
    colloca();
}

void CorniceFocus::impostaSpessore(int pixel) {
    spessore_ = pixel;
    colloca();
}

void CorniceFocus::colloca() {
    if (!bersaglio_ || !bersaglio_->isVisible() || !bersaglio_->parentWidget()) {
        hide();
        return;
    }
    // The target's geometry is in its parent's coordinates, so the frame needs the same parent.
    // Changing parent hides a widget, hence the show() at the end.
    if (parentWidget() != bersaglio_->parentWidget()) setParent(bersaglio_->parentWidget());
    setGeometry(bersaglio_->geometry().adjusted(-spessore_, -spessore_, spessore_, spessore_));
    raise();
    show();
}

bool CorniceFocus::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == bersaglio_) {
        switch (evento->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::ParentChange: colloca(); break;
            default: break;
        }
    }
    return false;
}

void CorniceFocus::paintEvent(QPaintEvent*) {
    // A dark line with a light one inside it shows on any background.
    QPainter pittore(this);
    // A pen is centred on its path, so each rectangle is inset by half its line. With a thickness
    // of 4 the dark line covers pixels 0 to 3 from the edge and the light one 3 to 4.
    const double scuro = std::max(2, spessore_ - 1);
    const QRectF fuori = QRectF(rect()).adjusted(scuro / 2, scuro / 2, -scuro / 2, -scuro / 2);
    pittore.setPen(QPen(QColor(0, 40, 160), scuro));
    pittore.drawRect(fuori);
    pittore.setPen(QPen(QColor(255, 255, 255), 1));
    pittore.drawRect(fuori.adjusted(scuro / 2 + 0.5, scuro / 2 + 0.5, -scuro / 2 - 0.5, -scuro / 2 - 0.5));
}

}  // namespace tarsola
