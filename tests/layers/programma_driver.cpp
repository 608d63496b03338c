// Must not compile: the program cannot see the driver.
#include "driver.h"
