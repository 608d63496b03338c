// The real printer: the system's default printer through Qt Print Support, or, when there
// is none, a PDF of the same page in the user's documents folder.
#pragma once

#include "stampante.h"

#include <QFont>
#include <QPainter>
#include <QString>

#include <memory>

class QPrinter;

namespace tarsola {

class StampanteQt : public StampanteBase {
public:
    StampanteQt();
    ~StampanteQt() override;

    void linea(double x1, double y1, double x2, double y2) override;
    EsitoStampa fine() override;
    double altezzaRiga(double punti) const override;

protected:
    double scrivi(const std::u16string& testo, double x, double y) override;

private:
    bool apri();  // the first output opens the job
    QFont carattere(double punti) const;
    double pixelPerCm() const;

    std::unique_ptr<QPrinter> stampante_;
    QPainter pittore_;
    QString pdf_;  // the file written when there is no printer
    bool fallita_ = false;
};

// Where a worksheet goes when there is no printer: a new file in the documents folder (or
// the home folder), named after the moment, never one that exists. Empty when neither
// folder can take a file.
QString nuovoFilePdf();

}  // namespace tarsola
