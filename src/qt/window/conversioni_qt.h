// Texts and fonts between the model's units and Qt's.
#pragma once

#include "controllo.h"

#include <QFont>
#include <QString>

#include <string>

namespace tarsola {

QString qtesto(const std::u16string& testo);
std::u16string testoModello(const QString& testo);

// "MS Sans Serif" at the given size, on an installed sans-serif face, as large as the
// design drawn at pixelPerTwip makes it (a point is 20 twips), whatever the screen's dots
// per inch.
QFont carattereQt(const Carattere& c, double pixelPerTwip);

// The font of the menu bar at the design's scale: the size a menu of the design's own has.
QFont carattereMenu(double pixelPerTwip);

// The text of a multi-line box as a text document holds it, each CR LF one line break.
QString testoPerDocumento(const std::u16string& testo);

}  // namespace tarsola
