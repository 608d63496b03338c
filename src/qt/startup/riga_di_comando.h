// The command line: --help, --version, Qt's own options, and a plain message instead of
// Qt's abort when there is no display to open.
#pragma once

#include "lingue.h"

#include <QCommandLineParser>
#include <QStringList>

#include <optional>
#include <span>

namespace tarsola {

// One option of the program's own: its name, the name of its value (none for a switch;
// "%lingue" and "%carte" stand for the languages' and the papers' names, as nomeValore writes
// them), its help among each language's, and whether it asks for a class set (those go with
// --worksheets).
struct Opzione {
    const char* nome;
    const char* valore;
    Voce AiutoRiga::*aiuto;
    bool diSerie;
};

// Every option the program understands, in the order --help lists them after --help and
// --version. The help speaks the desktop's language.
extern const std::span<const Opzione> opzioniProgramma;

// The command line, read once before anything else: what the window, the dialog and the
// class set read of it. Qt's own options are taken as well, and left to Qt.
class RigaDiComando {
public:
    RigaDiComando();  // declares every option, Qt's hidden from the help
    // Reads the arguments (the program's name first): what is wrong with them, in the
    // desktop's language, or nothing.
    std::optional<QString> leggi(const QStringList& argomenti);
    bool dato(const char* nome) const { return parser_.isSet(QString::fromLatin1(nome)); }
    QString valore(const char* nome) const { return parser_.value(QString::fromLatin1(nome)); }
    QStringList valori(const char* nome) const { return parser_.values(QString::fromLatin1(nome)); }
    QCommandLineParser& parser() { return parser_; }  // for --help and --version

private:
    QCommandLineParser parser_;
};

// An option's value as the help and the usage line name it: the languages' codes or the
// papers' names where the table says so, "it|fr|en|es" and "a4|letter".
QString nomeValore(const Opzione& o);

// The application's name and version, for --version and the window system.
void impostaIdentita();

// Reads the command line, answers --help and --version, makes a class set, and says why a
// display cannot be opened, before any window exists: the exit status to return, or
// nothing when the window is to be opened, with the command line read into riga.
std::optional<int> primaDellaFinestra(int argc, char** argv, RigaDiComando& riga);

}  // namespace tarsola
