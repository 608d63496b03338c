#include "riga_di_comando.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tarsola {

namespace {

// Qt's own options, each taking a value: accepted, handled by Qt, kept out of the help.
constexpr const char* opzioniQtConValore[] = {
    "platform",   "platformpluginpath", "platformtheme", "plugin",       "display", "style",
    "stylesheet", "qwindowgeometry",    "qwindowicon",   "qwindowtitle", "session", "dialogs"};
constexpr const char* opzioniQtSenzaValore[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The value of a Qt option written "-name value" or "--name=value", if any.
std::optional<std::string> valoreOpzione(int argc, char** argv, std::string_view nome) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // With one dash dropped, the two spellings look alike below.
        if (a.starts_with("--")) a.remove_prefix(1);
        if (!a.starts_with("-") || a.substr(1, nome.size()) != nome) continue;
        // The name was compared as a prefix, so what follows it decides. For platform,
        // -platformtheme leaves "theme" and is passed over, -platform=xcb leaves "=xcb", and a
        // bare -platform takes the next argument, if there is one.
        const std::string_view resto = a.substr(1 + nome.size());
        if (resto.starts_with("=")) return std::string(resto.substr(1));
        if (resto.empty() && i + 1 < argc) return std::string(argv[i + 1]);
    }
    return std::nullopt;
}

bool chiedeSoloTesto(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "-h" || a == "--help" || a == "-?" || a == "--help-all" || a == "-v" || a == "--version") return true;
    }
    return false;
}

// The window system Qt will use: the -platform option, then QT_QPA_PLATFORM, then X11.
std::string piattaforma(int argc, char** argv) {
    if (auto p = valoreOpzione(argc, argv, "platform")) return *p;
    // An empty variable counts as unset, here and where primaDellaFinestra decides whether the
    // user chose.
    if (const char* p = std::getenv("QT_QPA_PLATFORM"); p && *p) return p;
    return "xcb";
}

}  // namespace

void impostaIdentita() {
    QCoreApplication::setApplicationName(QStringLiteral("Tarsola addizione"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARSOLA_VERSIONE));
}

void preparaOpzioni(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QCoreApplication::translate("tarsola",
                                    "Addition and careful copying for young children.\n"
                                    "Qt's own options (-platform, -display, -style, ...) are "
                                    "accepted as well."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(
        QCommandLineOption(QStringLiteral("original-size"),
                           QCoreApplication::translate("tarsola",
                                                       "Draw the window's contents at their original size (15 twips a "
                                                       "pixel) instead of as large as the screen allows.")));
    for (const char* nome : opzioniQtConValore) {
        QCommandLineOption o(QString::fromLatin1(nome), QString(), QStringLiteral("value"));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
    for (const char* nome : opzioniQtSenzaValore) {
        QCommandLineOption o(QString::fromLatin1(nome));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
}

std::optional<int> primaDellaFinestra(int argc, char** argv) {
    if (chiedeSoloTesto(argc, argv)) {
        // No display is needed to print the help or the version.
        QCoreApplication app(argc, argv);
        impostaIdentita();
        QCommandLineParser parser;
        preparaOpzioni(parser);
        parser.process(app);  // prints and exits
        return 0;
    }
    // On a Wayland desktop the program runs through XWayland unless the user chooses
    // otherwise: only there can it place its window at the screen's corner and bring the
    // error window forward.
    const bool scelta =
        valoreOpzione(argc, argv, "platform") || (std::getenv("QT_QPA_PLATFORM") && *std::getenv("QT_QPA_PLATFORM"));
    if (!scelta) setenv("QT_QPA_PLATFORM", "xcb", 1);
    if (piattaforma(argc, argv) != "xcb") return std::nullopt;
    const std::optional<std::string> display = valoreOpzione(argc, argv, "display");
    const char* nome = display ? display->c_str() : std::getenv("DISPLAY");
    xcb_connection_t* prova = xcb_connect(nome, nullptr);
    const bool aperto = xcb_connection_has_error(prova) == 0;
    xcb_disconnect(prova);
    if (aperto) return std::nullopt;
    const std::string quale = nome && *nome ? std::string("the display \"") + nome + "\" cannot be opened"
                                            : std::string("no display is set (DISPLAY is empty)");
    std::fprintf(stderr, "%s: %s: start it from a desktop session, or without a screen as \"xvfb-run %s\"\n",
                 argc > 0 ? argv[0] : "tarsola", quale.c_str(), argc > 0 ? argv[0] : "tarsola");
    return 1;
}

}  // namespace tarsola
