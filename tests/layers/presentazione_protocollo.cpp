// Must not compile: the presentation cannot see the protocol spoken to tools and the page.
#include "stato.h"
