// Compiles: the screen model sees its own headers.
#include "schermo.h"
