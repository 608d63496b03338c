// The command line: --help, --version, Qt's own options, and a plain message instead of
// Qt's abort when there is no display to open.
#pragma once

#include <QStringList>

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

// Reads the arguments Qt has left: one the program does not take (an unknown option, or
// any argument besides the options) is refused with the usage line: the exit status, 2.
std::optional<int> leggiOpzioni(QCommandLineParser& parser, const QStringList& argomenti);

}  // namespace tarsola
