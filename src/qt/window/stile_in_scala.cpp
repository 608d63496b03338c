#include "stile_in_scala.h"

#include <algorithm>
#include <cmath>

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QStyleOption>
#include <QWidget>

namespace tarsola {

StileInScala::StileInScala(QStyle* base) : QProxyStyle(base) {}

int StileInScala::pixelMetric(PixelMetric metrica, const QStyleOption* opzione, const QWidget* widget) const {
    // At the design's own size (15 twips a pixel) these are the style's usual 13 and 6 pixels.
    const auto inScala = [this](int twips) {
        return std::max(1, static_cast<int>(std::lround(twips * pixelPerTwip_)));
    };
    switch (metrica) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight: return std::max(13, inScala(195));
        case PM_RadioButtonLabelSpacing:
        case PM_CheckBoxLabelSpacing: return std::max(6, inScala(90));
        default: return QProxyStyle::pixelMetric(metrica, opzione, widget);
    }
}

QSize StileInScala::sizeFromContents(ContentsType tipo, const QStyleOption* opzione, const QSize& contenuto,
                                     const QWidget* widget) const {
    const QSize risultato = QProxyStyle::sizeFromContents(tipo, opzione, contenuto, widget);
    if (tipo != CT_MenuBarItem) return risultato;
    // A menu bar's command keeps room around its text in proportion to the text: the
    // style's few pixels would leave the commands run together on a large screen.
    const double scala = std::max(1.0, pixelPerTwip_ * 15);
    const QSize margine = risultato - contenuto;
    return contenuto + QSize(static_cast<int>(std::lround(margine.width() * scala)),
                             static_cast<int>(std::lround(margine.height() * scala)));
}

QIcon StileInScala::standardIcon(StandardPixmap quale, const QStyleOption* opzione, const QWidget* widget) const {
    // The menu bar's button for the commands that do not fit: two chevrons drawn at the
    // design's scale. The style's own image is small at any scale, and reading it wakes
    // every image plugin Qt has.
    if (quale != SP_ToolBarHorizontalExtensionButton && quale != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(quale, opzione, widget);
    const int lato = std::max(16, static_cast<int>(std::lround(240 * pixelPerTwip_)));
    QPixmap immagine(lato, lato);
    immagine.fill(Qt::transparent);
    QPainter pittore(&immagine);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setPen(Qt::NoPen);
    pittore.setBrush(widget ? widget->palette().color(QPalette::ButtonText) : QColor(Qt::black));
    const bool indietro = (opzione ? opzione->direction : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
    // Each chevron is a filled outline, a tenth of the side thick.
    for (const double inizio : {0.2, 0.5}) {
        QPolygonF punta{{inizio, 0.2},       {inizio + 0.1, 0.2}, {inizio + 0.35, 0.5},
                        {inizio + 0.1, 0.8}, {inizio, 0.8},       {inizio + 0.25, 0.5}};
        for (QPointF& p : punta) {
            if (quale == SP_ToolBarVerticalExtensionButton) p = {p.y(), p.x()};
            else if (indietro) p.setX(1 - p.x());
            p *= lato;
        }
        pittore.drawPolygon(punta);
    }
    return QIcon(immagine);
}

}  // namespace tarsola
