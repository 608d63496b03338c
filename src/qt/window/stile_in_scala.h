// The style, with the sizes it sets itself drawn at the design's scale.
#pragma once

#include <QProxyStyle>

namespace tarsola {

// The style's own sizes that the design does not set, drawn at the design's scale like the
// rest: the round and square indicators of options and check boxes, and the room beside them.
class StileInScala : public QProxyStyle {
public:
    explicit StileInScala(QStyle* base);
    void impostaScala(double pixelPerTwip) { pixelPerTwip_ = pixelPerTwip; }
    int pixelMetric(PixelMetric metrica, const QStyleOption* opzione = nullptr,
                    const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap quale, const QStyleOption* opzione = nullptr,
                       const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType tipo, const QStyleOption* opzione, const QSize& contenuto,
                           const QWidget* widget) const override;

private:
    double pixelPerTwip_ = 1.0 / 15;
};

}  // namespace tarsola
