// Must not compile: the program cannot see the protocol spoken to tools and the page.
#include "stato.h"
