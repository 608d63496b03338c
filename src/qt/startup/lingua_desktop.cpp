#include "lingua_desktop.h"

#include "conversioni_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QVariant>

#include <string_view>

namespace tarsola {

std::optional<IdLingua> linguaDiCodice(const QString& codice) { return linguaDiCodice(codice.toStdString()); }

IdLingua linguaDelDesktop() { return linguaDiCodice(QLocale().name().left(2)).value_or(IdLingua::Inglese); }

const MessaggiRiga& messaggiRiga() { return lingua(linguaDelDesktop()).testi.riga; }

namespace {

// The lines the toolkit's parser writes for --help and --help-all, which its translations
// do not all have: the program's own words for them, asked for before the toolkit's.
class TraduttoreAiuto : public QTranslator {
public:
    explicit TraduttoreAiuto(IdLingua l, QObject* genitore)
        : QTranslator(genitore), aiuto_(lingua(l).testi.riga.aiuto) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* contesto, const char* testo, const char*, int) const override {
        if (std::string_view(contesto) != "QCommandLineParser") return {};
        if (std::string_view(testo) == "Displays help on commandline options.") return qtesto(aiuto_.aiutoOpzioni);
        if (std::string_view(testo) == "Displays help including Qt specific options.") return qtesto(aiuto_.aiutoQt);
        return {};
    }

private:
    const AiutoRiga& aiuto_;
};

}  // namespace

void traduciToolkit(IdLingua l) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    // The application owns the translator: it goes with it.
    const QString nome = QStringLiteral("qtbase_") + QLatin1String(lingua(l).codice);
    auto* attuale = app->findChild<QTranslator*>(QStringLiteral("tarsola-toolkit"), Qt::FindDirectChildrenOnly);
    if (attuale && attuale->property("nome").toString() == nome) return;
    delete attuale;  // uninstalls it
    auto* nuovo = new QTranslator(app);
    nuovo->setObjectName(QStringLiteral("tarsola-toolkit"));
    nuovo->setProperty("nome", nome);
    // English is the toolkit's own; a system without the translations keeps it too.
    if (nuovo->load(nome, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(nuovo);
    // Installed last, it is asked first.
    QCoreApplication::installTranslator(new TraduttoreAiuto(l, nuovo));
}

}  // namespace tarsola
