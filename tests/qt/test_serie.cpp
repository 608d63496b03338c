// The teacher's dialog for a class set, driven as a teacher would: its texts in the
// desktop's language, a choice of language, level and number, and the set saved as a PDF.
#include "serie_qt.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace tarsola;

class TestSerie : public QObject {
    Q_OBJECT

    template <typename T>
    static T* figlio(QWidget& d, const char* nome) {
        T* w = d.findChild<T*>(QString::fromLatin1(nome));
        if (!w) qFatal("no %s in the dialog", nome);
        return w;
    }
    static QStringList etichette(QWidget& d) {
        QStringList out;
        for (QLabel* l : d.findChildren<QLabel*>()) out << l->text();
        return out;
    }

private Q_SLOTS:
    void speaksTheLanguageItIsOpenedIn_data() {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<QString>("quante");
        QTest::newRow("it") << int(IdLingua::Italiano) << "Schede per la classe"
                            << "Numero di schede";
        QTest::newRow("fr") << int(IdLingua::Francese) << "Fiches pour la classe"
                            << "Nombre de fiches";
        QTest::newRow("en") << int(IdLingua::Inglese) << "Worksheets for the class"
                            << "Number of sheets";
        QTest::newRow("es") << int(IdLingua::Spagnolo) << "Fichas para la clase"
                            << "Número de fichas";
    }
    void speaksTheLanguageItIsOpenedIn() {
        QFETCH(int, lingua);
        QFETCH(QString, titolo);
        QFETCH(QString, quante);
        DialogoSerie d(static_cast<IdLingua>(lingua));
        QCOMPARE(d.windowTitle(), titolo);
        QVERIFY2(etichette(d).contains(quante), qPrintable(etichette(d).join(u'|')));
        QVERIFY(!figlio<QPushButton>(d, "annulla")->text().isEmpty());
        QVERIFY(figlio<QPushButton>(d, "annulla")->text() != figlio<QPushButton>(d, "salva")->text());
        QCOMPARE(figlio<QComboBox>(d, "lingua")->currentIndex(), lingua);
        QCOMPARE(figlio<QComboBox>(d, "livello")->currentText(), QStringLiteral("10"));
    }

    void savesTheChosenSetAsAPdf() {
        QTemporaryDir cartella;
        const QString file = cartella.filePath(QStringLiteral("classe.pdf"));
        DialogoSerie d(IdLingua::Francese);
        QString detto;
        bool bene = false;
        d.scegliFile = [&] { return file; };
        d.riferisci = [&](const QString& t, bool b) {
            detto = t;
            bene = b;
        };
        d.show();
        figlio<QComboBox>(d, "lingua")->setCurrentIndex(int(IdLingua::Spagnolo));
        figlio<QComboBox>(d, "livello")->setCurrentIndex(0);  // 6
        figlio<QSpinBox>(d, "quante")->setValue(3);
        QTest::mouseClick(figlio<QPushButton>(d, "salva"), Qt::LeftButton);
        QVERIFY(bene);
        QCOMPARE(detto, QStringLiteral("Les fiches ont été enregistrées dans le fichier ") + file);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray dati = pdf.readAll();
        QVERIFY(dati.startsWith("%PDF"));
        QCOMPARE(dati.count("/Type /Page\n") + dati.count("/Type /Page\r") + dati.count("/Type/Page\n"), 4);
    }

    void aFolderThatCannotBeWrittenIsSaidAndTheDialogStays() {
        DialogoSerie d(IdLingua::Inglese);
        QString detto;
        bool bene = true;
        d.scegliFile = [] { return QStringLiteral("/proc/nessuna/classe.pdf"); };
        d.riferisci = [&](const QString& t, bool b) {
            detto = t;
            bene = b;
        };
        d.show();
        figlio<QSpinBox>(d, "quante")->setValue(2);
        QTest::mouseClick(figlio<QPushButton>(d, "salva"), Qt::LeftButton);
        QVERIFY(!bene);
        QVERIFY2(detto.startsWith(QStringLiteral("The worksheet could not be saved")), qPrintable(detto));
        QVERIFY(d.isVisible());
    }

    void cancellingMakesNothing() {
        DialogoSerie d(IdLingua::Italiano);
        bool chiesto = false;
        d.scegliFile = [&] {
            chiesto = true;
            return QString();  // the file dialog cancelled
        };
        d.show();
        QTest::mouseClick(figlio<QPushButton>(d, "salva"), Qt::LeftButton);
        QVERIFY(chiesto);
        QVERIFY(d.isVisible());
    }
};

QTEST_MAIN(TestSerie)
#include "test_serie.moc"
