/*
 * Turns the model's UTF-16 texts and font sizes into Qt's, and texts back again, keeping no state
 * between calls.
 */
#include "conversioni_qt.h"

#include "testo.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

namespace tarsola {

QString qtesto(const std::u16string& testo) { return QString::fromStdU16String(testo); }

std::u16string testoModello(const QString& testo) { return testo.toStdU16String(); }

QFont carattereQt(const Carattere& c, double pixelPerTwip) {
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
    f.setStyleHint(QFont::SansSerif);
    const QScreen* monitor = QGuiApplication::primaryScreen();
    const double dpi = monitor && monitor->logicalDotsPerInchY() > 0 ? monitor->logicalDotsPerInchY() : 96;
    // Qt multiplies by the dots per inch again when it draws, so they cancel out: 8.25 points at
    // 1/15 pixel a twip are 11 pixels, asked for as 8.25 points at 96 dpi and as 4.125 at 192.
    f.setPointSizeF(c.punti * 20 * pixelPerTwip * 72 / dpi);
    f.setBold(c.grassetto);
    f.setUnderline(c.sottolineato);
    return f;
}

QFont carattereMenu(double pixelPerTwip) { return carattereQt(Carattere{8.25, false, false}, pixelPerTwip); }

QString testoPerDocumento(const std::u16string& testo) { return qtesto(acapoSemplici(testo)); }

}  // namespace tarsola
