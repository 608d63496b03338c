// Must not compile: the screen model cannot see the program.
#include "form1.h"
