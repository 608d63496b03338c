#include "stampante_qt.h"

#include "widget.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace tarsola {

QString nuovoFilePdf() {
    QStringList cartelle;
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documenti.isEmpty()) cartelle << documenti;
    cartelle << QDir::homePath();
    const QString nome =
        QStringLiteral("Tarsola-scheda-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    for (const QString& cartella : cartelle) {
        if (!QDir().mkpath(cartella)) continue;
        // NewOnly reserves the name: a file that exists is never written over.
        for (int n = 1; n < 1000; ++n) {
            const QString file = QDir(cartella).filePath(
                nome + (n == 1 ? QString() : QStringLiteral("-") + QString::number(n)) + QStringLiteral(".pdf"));
            QFile riserva(file);
            if (riserva.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return file;
            if (!riserva.exists()) break;  // the folder takes no file at all
        }
    }
    return {};
}

StampanteQt::StampanteQt() = default;

StampanteQt::~StampanteQt() {
    if (pittore_.isActive()) pittore_.end();
}

QFont StampanteQt::carattere(double punti) const {
    QFont f = QGuiApplication::font();  // the application's face; only the size is set
    f.setPointSizeF(punti);
    return f;
}

double StampanteQt::pixelPerCm() const { return stampante_ ? stampante_->resolution() / 2.54 : 1200 / 2.54; }

bool StampanteQt::apri() {
    if (stampante_) return !fallita_;
    const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
    if (!predefinita.isNull()) {
        stampante_ = std::make_unique<QPrinter>(predefinita, QPrinter::HighResolution);
    } else {
        // No printer, or no print system running: the same page as a PDF.
        stampante_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        stampante_->setOutputFormat(QPrinter::PdfFormat);
        stampante_->setPageSize(QPageSize(QPageSize::A4));
        stampante_->setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        pdf_ = nuovoFilePdf();
        if (pdf_.isEmpty()) {
            fallita_ = true;
            return false;
        }
        stampante_->setOutputFileName(pdf_);
    }
    stampante_->setFullPage(false);  // the origin is the printable area's corner
    stampante_->setDocName(QStringLiteral("Tarsola addizione"));
    fallita_ = !pittore_.begin(stampante_.get());
    // The printer's own thinnest line: a hairline of one device dot, whatever the resolution.
    if (!fallita_) pittore_.setPen(QPen(Qt::black, 0));
    return !fallita_;
}

double StampanteQt::altezzaRiga(double punti) const {
    if (!stampante_) return punti * 1.2 * 2.54 / 72;
    return QFontMetricsF(carattere(punti), stampante_.get()).lineSpacing() / pixelPerCm();
}

double StampanteQt::scrivi(const std::u16string& testo, double x, double y) {
    if (!apri()) return 0;
    const QFont f = carattere(punti());
    const QFontMetricsF misure(f, stampante_.get());
    const QString q = qtesto(testo);
    pittore_.setFont(f);
    // The text's top-left corner lands at the position: it is drawn on its baseline.
    pittore_.drawText(QPointF(x * pixelPerCm(), y * pixelPerCm() + misure.ascent()), q);
    return misure.horizontalAdvance(q) / pixelPerCm();
}

void StampanteQt::linea(double x1, double y1, double x2, double y2) {
    if (!apri()) return;
    const double k = pixelPerCm();
    pittore_.drawLine(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k));
}

EsitoStampa StampanteQt::fine() {
    EsitoStampa esito;
    if (fallita_ || !stampante_) {
        esito.tipo = EsitoStampa::Tipo::Fallita;
    } else {
        const bool chiusa = pittore_.end();
        if (!chiusa || stampante_->printerState() == QPrinter::Error) {
            esito.tipo = EsitoStampa::Tipo::Fallita;
        } else if (!pdf_.isEmpty()) {
            esito.tipo = EsitoStampa::Tipo::SalvataInPdf;
            esito.file = testoModello(QDir::toNativeSeparators(pdf_));
        }
    }
    if (esito.tipo == EsitoStampa::Tipo::Fallita && !pdf_.isEmpty()) QFile::remove(pdf_);
    // The next click starts a job of its own, on whatever printer is the default then.
    if (pittore_.isActive()) pittore_.end();
    stampante_.reset();
    pdf_.clear();
    fallita_ = false;
    impostaX(0);
    impostaY(0);
    return esito;
}

}  // namespace tarsola
