// What a screen reader sees of the widgets the toolkit lacks or names otherwise.
#pragma once

#include <QAccessibleInterface>
#include <QString>

class QObject;

namespace tarsola {

// What a screen reader sees of the widgets the toolkit lacks: a picture is a graphic with
// a name, whose Press action does what a click does. For QAccessible::installFactory.
QAccessibleInterface* accessibileDi(const QString& classe, QObject* oggetto);

}  // namespace tarsola
