// Helpers that the view's files share: colours, captions and a statement's size.
#pragma once

#include "controllo.h"

#include <QColor>
#include <QString>

#include <string>

class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace tarsola {

QColor qcolore(Colore c);
// A caption is shown as it stands: an ampersand is no mnemonic.
QString senzaMnemonico(const std::u16string& testo);
// The colours the layout gives a control, on its widget.
void coloraTesto(QWidget* w, const Controllo& c);
// A tall narrow button (ZERO, HOME) shows its one-word caption one letter a line.
QString captionPulsante(const QPushButton& b, const std::u16string& testo);
// A statement longer than its box is shown in a smaller size, so the child reads it whole.
void adattaCarattere(QPlainTextEdit& t, const Controllo& c, double pixelPerTwip);

}  // namespace tarsola
