// Must not compile: the program cannot see the driver.
#include "stato.h"
