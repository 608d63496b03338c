// Widgets the toolkit lacks, and the conversions between model and widget units.
#pragma once

#include "controllo.h"

#include <QFont>
#include <QFrame>
#include <QPushButton>
#include <QString>

namespace tarsola {

QString qtesto(const std::u16string& testo);
std::u16string testoModello(const QString& testo);

// "MS Sans Serif" at the given size, on an installed sans-serif face.
QFont carattereQt(const Carattere& c);

// The text of a multi-line box as a text document holds it, each CR LF one line break.
QString testoPerDocumento(const std::u16string& testo);

// A command button whose focus shows as a thick frame a child can see from afar.
class PulsanteWidget : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* evento) override;
};

// A picture: filled boxes in its own coordinate system, over its background.
class FiguraWidget : public QFrame {
public:
    FiguraWidget(const Controllo& controllo, QWidget* genitore);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    const Controllo& controllo_;
};

}  // namespace tarsola
