// What a screen reader sees of the widgets the toolkit lacks or names otherwise.
#pragma once

#include "accessibile.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QString>

class QObject;
class QWidget;

namespace tarsola {

// A control's role, as the presentation gives it, in the toolkit's terms; and given to the
// widget that shows the control, for what a screen reader is told of it.
QAccessible::Role ruoloQt(Ruolo r);
void impostaRuolo(QWidget& w, Ruolo r);

// What a screen reader sees of the widgets the toolkit lacks: a picture is a graphic with
// a name, whose Press action does what a click does. For QAccessible::installFactory.
QAccessibleInterface* accessibileDi(const QString& classe, QObject* oggetto);

}  // namespace tarsola
