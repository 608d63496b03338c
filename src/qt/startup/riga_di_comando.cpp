#include "riga_di_comando.h"

#include "carta.h"
#include "conversioni_qt.h"
#include "lingua_desktop.h"
#include "serie_qt.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QSet>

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
        if (a.starts_with("--")) a.remove_prefix(1);
        if (!a.starts_with("-") || a.substr(1, nome.size()) != nome) continue;
        const std::string_view resto = a.substr(1 + nome.size());
        if (resto.starts_with("=")) return std::string(resto.substr(1));
        if (resto.empty() && i + 1 < argc) return std::string(argv[i + 1]);
    }
    return std::nullopt;
}

bool chiedeSoloTesto(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--") return false;  // what follows is no option
        if (a == "-h" || a == "--help" || a == "-?" || a == "--help-all" || a == "-v" || a == "--version") return true;
    }
    return false;
}

// The window system Qt will use: the -platform option, then QT_QPA_PLATFORM, then X11.
std::string piattaforma(int argc, char** argv) {
    if (auto p = valoreOpzione(argc, argv, "platform")) return *p;
    if (const char* p = std::getenv("QT_QPA_PLATFORM"); p && *p) return p;
    return "xcb";
}

// The window systems Qt has a plugin for, by the names its plugins give themselves; read
// from the plugins' metadata, without loading them.
QStringList piattaformeDisponibili(int argc, char** argv) {
    QStringList cartelle;
    if (auto c = valoreOpzione(argc, argv, "platformpluginpath")) cartelle << QString::fromLocal8Bit(c->c_str());
    if (const char* c = std::getenv("QT_QPA_PLATFORM_PLUGIN_PATH"); c && *c)
        cartelle << QString::fromLocal8Bit(c).split(u':', Qt::SkipEmptyParts);
    cartelle << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    QSet<QString> nomi;
    for (const QString& cartella : cartelle) {
        const QDir d(cartella);
        for (const QString& file : d.entryList({QStringLiteral("*.so")}, QDir::Files)) {
            const QJsonObject meta =
                QPluginLoader(d.filePath(file)).metaData().value(QStringLiteral("MetaData")).toObject();
            for (const auto& chiave : meta.value(QStringLiteral("Keys")).toArray()) nomi.insert(chiave.toString());
        }
    }
    QStringList elenco(nomi.begin(), nomi.end());
    elenco.sort();
    return elenco;
}

// A platform setting may list several, separated by ";", each with options after ":".
bool piattaformaDisponibile(const std::string& scelta, const QStringList& disponibili) {
    if (disponibili.isEmpty()) return true;  // the plugins cannot be read: Qt will say
    for (const QString& voce : QString::fromStdString(scelta).split(u';', Qt::SkipEmptyParts))
        if (disponibili.contains(voce.section(u':', 0, 0), Qt::CaseInsensitive)) return true;
    return false;
}

// The usual case, at no cost: Qt's own plugin for the window system named is in its place.
bool pluginAlSuoPosto(const std::string& scelta) {
    const QString nome = QString::fromStdString(scelta);
    if (nome.contains(u';') || nome.contains(u':')) return false;
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libq") + nome +
                         QStringLiteral(".so"));
}

}  // namespace

void impostaIdentita() {
    QCoreApplication::setApplicationName(QStringLiteral("Tarsola addizione"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARSOLA_VERSIONE));
}

namespace {

const Opzione tabellaOpzioni[] = {
    {"original-size", nullptr, &AiutoRiga::dimensioneOriginale, false},
    {"read-aloud", nullptr, &AiutoRiga::leggiAdAltaVoce, false},
    {"worksheets", "N", &AiutoRiga::schede, true},
    {"language", "%lingue", &AiutoRiga::lingua, true},
    {"level", "level", &AiutoRiga::livello, true},
    {"output", "file.pdf", &AiutoRiga::uscita, true},
    {"paper", "%carte", &AiutoRiga::carta, true},
    {"seed", "S", &AiutoRiga::seme, true},
    {"sheet", "K", &AiutoRiga::foglio, true},
    {"names", "FILE", &AiutoRiga::nomi, true},
    {"large", nullptr, &AiutoRiga::grande, true},
    {"grey", nullptr, &AiutoRiga::grigio, true},
    {"worksheets-dialog", nullptr, &AiutoRiga::dialogo, false},
};

}  // namespace

const std::span<const Opzione> opzioniProgramma(tabellaOpzioni);

QString nomeValore(const Opzione& o) {
    if (!o.valore) return {};
    QStringList nomi;
    if (std::string_view(o.valore) == "%lingue")
        for (const Lingua& l : lingue) nomi << QString::fromLatin1(l.codice);
    else if (std::string_view(o.valore) == "%carte")
        for (const Carta& c : carte) nomi << QString::fromLatin1(c.nome);
    else return QString::fromLatin1(o.valore);
    return nomi.join(u'|');
}

RigaDiComando::RigaDiComando() {
    const AiutoRiga& aiuto = messaggiRiga().aiuto;
    parser_.setApplicationDescription(qtesto(aiuto.descrizione));
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.addHelpOption();
    parser_.addVersionOption();
    for (const Opzione& o : opzioniProgramma)
        parser_.addOption(QCommandLineOption(QString::fromLatin1(o.nome), qtesto(aiuto.*o.aiuto), nomeValore(o)));
    for (const char* nome : opzioniQtConValore) {
        QCommandLineOption o(QString::fromLatin1(nome), QString(), QStringLiteral("value"));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser_.addOption(o);
    }
    for (const char* nome : opzioniQtSenzaValore) {
        QCommandLineOption o(QString::fromLatin1(nome));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser_.addOption(o);
    }
}

std::optional<QString> RigaDiComando::leggi(const QStringList& argomenti) {
    const MessaggiRiga& m = messaggiRiga();
    if (!parser_.parse(argomenti)) {
        // The toolkit's parser says it in English: said again in the desktop's language.
        static const QRegularExpression dopo(QStringLiteral("'([^']*)'"));
        const QRegularExpressionMatch nome = dopo.match(parser_.errorText());
        if (!parser_.unknownOptionNames().isEmpty())
            return qtesto(m.sconosciuta).arg(parser_.unknownOptionNames().first());
        if (nome.hasMatch()) return qtesto(m.senzaValore).arg(nome.captured(1));
        return parser_.errorText();
    }
    if (!parser_.positionalArguments().isEmpty()) return qtesto(m.argomento).arg(parser_.positionalArguments().first());
    return std::nullopt;
}

std::optional<int> primaDellaFinestra(int argc, char** argv, RigaDiComando& riga) {
    if (chiedeSoloTesto(argc, argv)) {
        // No display is needed to print the help or the version. The toolkit's own lines
        // (--help, --version) are translated as the parser is made, so it is made again once
        // the toolkit speaks the desktop's language.
        QCoreApplication app(argc, argv);
        impostaIdentita();
        traduciToolkit(linguaDelDesktop());
        RigaDiComando tradotta;
        tradotta.parser().process(app);  // prints and exits
        return 0;
    }
    // An argument the program does not take is refused before anything else is tried.
    QStringList argomenti;
    for (int i = 0; i < argc; ++i) argomenti << QString::fromLocal8Bit(argv[i]);
    if (const std::optional<QString> errore = riga.leggi(argomenti)) {
        const MessaggiRiga& m = messaggiRiga();
        const QString programma = argomenti.isEmpty() ? QStringLiteral("tarsola") : argomenti.first();
        std::fprintf(stderr, "%s: %s\n%s %s %s; %s\n", qPrintable(programma), qPrintable(*errore),
                     qPrintable(qtesto(m.uso)), qPrintable(programma), qPrintable(qtesto(m.opzioni)),
                     qPrintable(qtesto(m.elenco).arg(programma)));
        return 2;
    }
    // A class set of worksheets needs no display.
    if (const auto esito = eseguiSerie(riga, argc, argv)) return esito;
    // On a Wayland desktop the program runs through XWayland unless the user chooses
    // otherwise: only there can it place its window at the screen's corner and bring the
    // error window forward.
    const bool scelta =
        valoreOpzione(argc, argv, "platform") || (std::getenv("QT_QPA_PLATFORM") && *std::getenv("QT_QPA_PLATFORM"));
    if (!scelta) setenv("QT_QPA_PLATFORM", "xcb", 1);
    const std::string quale = piattaforma(argc, argv);
    if (const QStringList disponibili = pluginAlSuoPosto(quale) ? QStringList() : piattaformeDisponibili(argc, argv);
        !piattaformaDisponibile(quale, disponibili)) {
        std::fprintf(stderr, "%s: %s\n", argc > 0 ? argv[0] : "tarsola",
                     qPrintable(qtesto(messaggiRiga().piattaforma)
                                    .arg(QString::fromStdString(quale), disponibili.join(QStringLiteral(", ")))));
        return 1;
    }
    if (quale != "xcb") return std::nullopt;
    const std::optional<std::string> display = valoreOpzione(argc, argv, "display");
    const char* nome = display ? display->c_str() : std::getenv("DISPLAY");
    xcb_connection_t* prova = xcb_connect(nome, nullptr);
    const bool aperto = xcb_connection_has_error(prova) == 0;
    xcb_disconnect(prova);
    if (aperto) return std::nullopt;
    const MessaggiRiga& m = messaggiRiga();
    const QString programma = QString::fromLocal8Bit(argc > 0 ? argv[0] : "tarsola");
    const QString perche =
        nome && *nome ? qtesto(m.display).arg(QString::fromLocal8Bit(nome)) : qtesto(m.nessunDisplay);
    std::fprintf(stderr, "%s: %s: %s\n", qPrintable(programma), qPrintable(perche),
                 qPrintable(qtesto(m.comeAvviare).arg(programma)));
    return 1;
}

}  // namespace tarsola
