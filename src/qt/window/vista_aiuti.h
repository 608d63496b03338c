// Helpers that the view's files share: colours, captions and a statement's size.
#pragma once

#include "controllo.h"

#include <QColor>
#include <QFont>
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
// A button's caption as the presentation shows it (a tall narrow button's one letter a line).
QString captionPulsante(const Controllo& c);
// The font a button's caption is drawn in, made smaller where it would not fit the button.
QFont carattereDidascalia(const Controllo& c, double pixelPerTwip, int larghezza, int altezza);
// A statement longer than its box is shown in a smaller size, so the child reads it whole.
void adattaCarattere(QPlainTextEdit& t, const Controllo& c, double pixelPerTwip);

}  // namespace tarsola
