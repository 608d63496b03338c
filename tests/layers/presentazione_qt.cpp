// Must not compile: the presentation cannot see Qt.
#include <QWidget>
