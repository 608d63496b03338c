/*
 * Paints a picture control's boxes, mapping the picture's own units onto the inside of the
 * widget's frame at each paint.
 */
#include "widget_premibili.h"

#include <QPainter>

namespace tarsola {

FiguraWidget::FiguraWidget(const Controllo& controllo, QWidget* genitore) : QFrame(genitore), controllo_(controllo) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void FiguraWidget::paintEvent(QPaintEvent* evento) {
    QFrame::paintEvent(evento);
    const Scala& s = controllo_.scala();
    // A scale without width or height would divide by zero below; the frame and background are
    // already painted by then.
    if (s.larghezza == 0 || s.altezza == 0) return;
    const QRectF area = contentsRect();
    // With sinistra 0, larghezza 10 and an inside 200 pixels wide, u = 5 falls 100 pixels from its
    // left edge.
    auto x = [&](double u) { return area.left() + (u - s.sinistra) * area.width() / s.larghezza; };
    auto y = [&](double u) { return area.top() + (u - s.alto) * area.height() / s.altezza; };
    QPainter pittore(this);
    pittore.setClipRect(contentsRect());
    for (const Riquadro& r : controllo_.disegno()) {
        const QColor colore(r.colore.r, r.colore.g, r.colore.b);
        const QRectF riquadro = QRectF(QPointF(x(r.x1), y(r.y1)), QPointF(x(r.x2), y(r.y2))).normalized();
        pittore.fillRect(riquadro, colore);  // filled: solid bars are easier to count
    }
}

}  // namespace tarsola
