// Must not compile: the program cannot see Qt.
#include <QWidget>
