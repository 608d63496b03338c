// Must not compile: the program cannot see the view.
#include "vista.h"
