#include "pagina_pdf.h"

#include "carta.h"
#include "conversioni_qt.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageSize>
#include <QPen>
#include <QTransform>

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cstring>

namespace tarsola {

namespace {
constexpr int puntiPerPollice = 1200;
}

QPageLayout paginaA4() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(margineCarta, margineCarta, margineCarta, margineCarta), QPageLayout::Millimeter);
}

QPageLayout paginaLetter() {
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                       QMarginsF(margineCarta, margineCarta, margineCarta, margineCarta), QPageLayout::Millimeter);
}

bool cartaLetterDelLuogo() {
    const locale_t luogo = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr));
    if (!luogo) return false;
    // The C library hands the height over in the pointer's place as an unsigned int (a union
    // of the two): only that word is the number, whatever the rest of the pointer holds.
    const char* risposta = nl_langinfo_l(_NL_PAPER_HEIGHT, luogo);
    unsigned int altezza = 0;
    std::memcpy(&altezza, &risposta, sizeof altezza);
    freelocale(luogo);
    return altezza == 279;
}

double scalaPerCarta(const QPageLayout& pagina) {
    const QRectF progetto = paginaA4().paintRect(QPageLayout::Millimeter);
    const QRectF area = pagina.paintRect(QPageLayout::Millimeter);
    return std::min({1.0, area.width() / progetto.width(), area.height() / progetto.height()});
}

PaginaPdf::PaginaPdf(const QPageLayout& pagina) : scrittore_(&buffer_) {
    buffer_.open(QIODevice::WriteOnly);
    scrittore_.setResolution(puntiPerPollice);
    scrittore_.setPageLayout(pagina);
    scrittore_.setTitle(QStringLiteral("Tarsola addizione"));
    scrittore_.setCreator(QStringLiteral("Tarsola addizione"));
    pittore_.begin(&scrittore_);
    // The printer's own thinnest line: a hairline of one device dot, whatever the resolution.
    pittore_.setPen(QPen(Qt::black, 0));
    scala_ = scalaPerCarta(pagina);
    scalaPagina();
}

void PaginaPdf::scalaPagina() { pittore_.setTransform(QTransform::fromScale(scala_, scala_)); }

PaginaPdf::~PaginaPdf() {
    if (pittore_.isActive()) pittore_.end();
}

// The design's face, as on screen and in the browser's printed pages, so that a page is the
// same wherever it is drawn; the system's default face only where it is missing.
QFont PaginaPdf::carattere(double punti) const {
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(punti);
    return f;
}

double PaginaPdf::pixelPerCm() const { return puntiPerPollice / 2.54; }

double PaginaPdf::altezzaRiga(double punti) const {
    return QFontMetricsF(carattere(punti), &scrittore_).lineSpacing() / pixelPerCm();
}

double PaginaPdf::larghezzaStampabile() const {
    return scrittore_.pageLayout().paintRect(QPageLayout::Millimeter).width() / 10 / scala_;  // in the page's own cm
}

double PaginaPdf::larghezza(const std::u16string& testo) const {
    return QFontMetricsF(carattere(punti()), &scrittore_).horizontalAdvance(qtesto(testo)) / pixelPerCm();
}

double PaginaPdf::scrivi(const std::u16string& testo, double x, double y) {
    const QFont f = carattere(punti());
    const QFontMetricsF misure(f, &scrittore_);
    const QString q = qtesto(testo);
    pittore_.setFont(f);
    // The text's top-left corner lands at the position: it is drawn on its baseline.
    pittore_.drawText(QPointF(x * pixelPerCm(), y * pixelPerCm() + misure.ascent()), q);
    return misure.horizontalAdvance(q) / pixelPerCm();
}

void PaginaPdf::linea(double x1, double y1, double x2, double y2) {
    const double k = pixelPerCm();
    pittore_.drawLine(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k));
}

void PaginaPdf::riquadroPieno(double x1, double y1, double x2, double y2, Colore colore) {
    const double k = pixelPerCm();
    pittore_.fillRect(QRectF(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k)).normalized(),
                      QColor(colore.r, colore.g, colore.b));
}

void PaginaPdf::nuovaPagina() {
    scrittore_.newPage();
    scalaPagina();
    aCapoPagina();
}

EsitoStampa PaginaPdf::fine() {
    if (pittore_.isActive()) pittore_.end();
    return {};
}

QByteArray disegnaPdf(const std::function<void(Stampante&)>& disegna, const QPageLayout& pagina) {
    PaginaPdf p(pagina);
    disegna(p);
    p.fine();
    return p.pdf();
}

}  // namespace tarsola
