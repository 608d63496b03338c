// Must not compile: the Qt window cannot see the protocol spoken to tools and the page.
#include "stato.h"
