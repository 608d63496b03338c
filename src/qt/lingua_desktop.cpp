#include "lingua_desktop.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QVariant>

namespace tarsola {

std::optional<IdLingua> linguaDiCodice(const QString& codice) { return linguaDiCodice(codice.toStdString()); }

IdLingua linguaDelDesktop() { return linguaDiCodice(QLocale().name().left(2)).value_or(IdLingua::Inglese); }

const MessaggiRiga& messaggiRiga() { return lingua(linguaDelDesktop()).testi.riga; }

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
}

}  // namespace tarsola
