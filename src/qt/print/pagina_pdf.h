// A worksheet page drawn into a PDF held in memory, at 1200 dots an inch, on the paper
// given: the default printer's for the print system, the one chosen for a file. Any thread
// may draw one. The pages are laid out for A4's printable area with 5 mm margins; on paper
// whose printable area is smaller in either direction (US Letter is shorter), the whole
// page is drawn smaller by one factor, so that everything keeps its place relative to the
// rest and nothing falls outside the printable area.
#pragma once

#include "stampante.h"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <functional>

namespace tarsola {

class PaginaPdf : public StampanteBase {
public:
    explicit PaginaPdf(const QPageLayout& pagina);
    ~PaginaPdf() override;

    void linea(double x1, double y1, double x2, double y2) override;
    void riquadroPieno(double x1, double y1, double x2, double y2, Colore colore) override;
    void nuovaPagina() override;
    EsitoStampa fine() override;  // closes the PDF
    double altezzaRiga(double punti) const override;
    double larghezzaStampabile() const override;
    const QByteArray& pdf() const { return buffer_.data(); }

protected:
    double scrivi(const std::u16string& testo, double x, double y) override;
    double larghezza(const std::u16string& testo) const override;

private:
    QFont carattere(double punti) const;
    double pixelPerCm() const;
    void scalaPagina();

    double scala_ = 1;  // the factor the page is drawn at
    QBuffer buffer_;
    QPdfWriter scrittore_;
    QPainter pittore_;
};

// The page a file gets: A4 with margins of 5 mm, or US Letter with the same margins.
QPageLayout paginaA4();
QPageLayout paginaLetter();

// The paper of the user's locale (LC_PAPER, else LANG) is US Letter: 279 mm tall. A4
// everywhere else and when the locale cannot be read.
bool cartaLetterDelLuogo();

// The factor a page laid out for A4's printable area is drawn at on this paper: 1 where
// it fits, less where the printable area is smaller.
double scalaPerCarta(const QPageLayout& pagina);

// The whole page drawn by disegna, as a PDF.
QByteArray disegnaPdf(const std::function<void(Stampante&)>& disegna, const QPageLayout& pagina);

}  // namespace tarsola
