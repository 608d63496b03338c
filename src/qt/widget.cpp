#include "widget.h"

#include <QPainter>

namespace tarsola {

QString qtesto(const std::u16string& testo) { return QString::fromStdU16String(testo); }

std::u16string testoModello(const QString& testo) { return testo.toStdU16String(); }

QFont carattereQt(const Carattere& c) {
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(c.punti);
    f.setBold(c.grassetto);
    f.setUnderline(c.sottolineato);
    return f;
}

QString testoPerDocumento(const std::u16string& testo) {
    QString s = qtesto(testo);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar(u'\r'), QChar(u'\n'));
    return s;
}

void PulsanteWidget::paintEvent(QPaintEvent* evento) {
    QPushButton::paintEvent(evento);
    if (!hasFocus()) return;
    QPainter pittore(this);
    pittore.setPen(QPen(palette().color(QPalette::Highlight), 3));
    pittore.drawRect(rect().adjusted(2, 2, -2, -2));
}

FiguraWidget::FiguraWidget(const Controllo& controllo, QWidget* genitore) : QFrame(genitore), controllo_(controllo) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void FiguraWidget::paintEvent(QPaintEvent* evento) {
    QFrame::paintEvent(evento);
    const Scala& s = controllo_.scala();
    if (s.larghezza == 0 || s.altezza == 0) return;
    const QRectF area = contentsRect();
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
