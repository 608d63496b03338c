// Must not compile: the screen model cannot see Qt.
#include <QWidget>
