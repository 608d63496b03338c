// The command line: --help, --version, Qt's own options, and a plain message instead of
// Qt's abort when there is no display to open.
#pragma once

#include <optional>

class QCommandLineParser;

namespace tarsola {

// The application's name and version, for --version and the window system.
void impostaIdentita();

// Every option the program understands, with its help text.
void preparaOpzioni(QCommandLineParser& parser);

// Answers --help and --version, and a display that cannot be opened, before any window
// exists: the exit status to return, or nothing when the window is to be opened.
std::optional<int> primaDellaFinestra(int argc, char** argv);

}  // namespace tarsola
