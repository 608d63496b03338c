// Must not compile: the program cannot see the presentation above it.
#include "testo_mostrato.h"
