// Tarsola addizione: addition and careful copying for young children.
#include "applicazione.h"

int main(int argc, char** argv) { return tarsola::eseguiFinestra(argc, argv); }
