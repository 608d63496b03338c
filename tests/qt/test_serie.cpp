// The teacher's dialog for a class set, driven as a teacher would: its texts in the
// desktop's language, a choice of language, level and number, and the set saved as a PDF.
#include "cups_fermo.h"
#include "dialogo_serie.h"
#include "lingua_desktop.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tarsola;

// The widgets are reached by object name and the dialog's callbacks are replaced, so no file
// dialog or message box opens to block the run. Qt Test runs each private slot that returns
// nothing and takes no argument; a slot ending in _data supplies the rows for the one it is named
// after.
class TestSerie : public QObject {
    Q_OBJECT

    template <typename T>
    static T* figlio(QWidget& d, const char* nome) {
        // The lookup needs both the name and the type to match. A miss aborts the whole run with
        // the name missing, so callers use the pointer without checking it.
        T* w = d.findChild<T*>(QString::fromLatin1(nome));
        if (!w) qFatal("no %s in the dialog", nome);
        return w;
    }
    // Everything the dialog tells the teacher, in order, with its tone.
    struct Detti {
        // The two lists grow together: entry n of one belongs to entry n of the other.
        QStringList testi;
        QList<DialogoSerie::Tono> toni;
        explicit Detti(DialogoSerie& d) {
            // The callback holds this object's address, so the object must stay in place for as
            // long as the dialog may report something.
            d.riferisci = [this](const QString& t, DialogoSerie::Tono tono) {
                testi << t;
                toni << tono;
            };
        }
    };
    // Includes the labels the form layout makes for its rows, which have no object name to look
    // them up by. A label is therefore checked by its text being among them.
    static QStringList etichette(QWidget& d) {
        QStringList out;
        for (QLabel* l : d.findChildren<QLabel*>()) out << l->text();
        return out;
    }

private Q_SLOTS:
    void speaksTheLanguageItIsOpenedIn_data() {
        // The language travels as a plain int, which Qt Test can store without a metatype being
        // declared for the enum; the test casts it back.
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<QString>("quante");
        QTest::addColumn<QString>("carta");  // a printer takes its own: the row says it is a saved PDF's
        QTest::newRow("it") << int(IdLingua::Italiano) << "Schede per la classe"
                            << "Numero di schede"
                            << "Carta del PDF salvato";
        QTest::newRow("fr") << int(IdLingua::Francese) << "Fiches pour la classe"
                            << "Nombre de fiches"
                            << "Papier du PDF enregistré";
        QTest::newRow("en") << int(IdLingua::Inglese) << "Worksheets for the class"
                            << "Number of sheets"
                            << "Paper of a saved PDF";
        QTest::newRow("es") << int(IdLingua::Spagnolo) << "Fichas para la clase"
                            << "Número de fichas"
                            << "Papel del PDF guardado";
    }
    void speaksTheLanguageItIsOpenedIn() {
        QFETCH(int, lingua);
        QFETCH(QString, titolo);
        QFETCH(QString, quante);
        QFETCH(QString, carta);
        DialogoSerie d(static_cast<IdLingua>(lingua));
        QCOMPARE(d.windowTitle(), titolo);
        QVERIFY2(etichette(d).contains(quante), qPrintable(etichette(d).join(u'|')));
        QVERIFY2(etichette(d).contains(carta), qPrintable(etichette(d).join(u'|')));
        QVERIFY(!figlio<QPushButton>(d, "annulla")->text().isEmpty());
        // The wording is not pinned for these buttons, just that both have their own text.
        QVERIFY(figlio<QPushButton>(d, "annulla")->text() != figlio<QPushButton>(d, "salva")->text());
        // The box lists the languages in the order of the enum, which lets the tests here use a
        // language's value as an index.
        QCOMPARE(figlio<QComboBox>(d, "lingua")->currentIndex(), lingua);
        // The level the dialog opens with, before anything is chosen.
        QCOMPARE(figlio<QComboBox>(d, "livello")->currentText(), QStringLiteral("10"));
    }

    void savesTheChosenSetAsAPdf() {
        QTemporaryDir cartella;
        const QString file = cartella.filePath(QStringLiteral("classe.pdf"));
        DialogoSerie d(IdLingua::Francese);
        QString detto;
        bool bene = false;
        // Takes the place of the file dialog: whatever it returns is the path the teacher picked.
        d.scegliFile = [&] { return file; };
        d.riferisci = [&](const QString& t, DialogoSerie::Tono tono) {
            detto = t;
            bene = tono == DialogoSerie::Tono::Bene;
        };
        d.show();
        // The sheets are asked for in Spanish from a French dialog. The report below must still be
        // in French, as the choice changes the set and not the dialog.
        figlio<QComboBox>(d, "lingua")->setCurrentIndex(int(IdLingua::Spagnolo));
        figlio<QComboBox>(d, "livello")->setCurrentIndex(0);  // 6
        figlio<QSpinBox>(d, "quante")->setValue(3);
        QTest::mouseClick(figlio<QPushButton>(d, "salva"), Qt::LeftButton);
        // Checked straight after the click, with no waiting: saving is finished when the button's
        // handler returns.
        QVERIFY(bene);
        QCOMPARE(detto, QStringLiteral("Les fiches ont été enregistrées dans le fichier ") + file);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray dati = pdf.readAll();
        QVERIFY(dati.startsWith("%PDF"));
        // Page objects are counted by their type entry, in the spellings a writer may use. The
        // line end after "Page" matters, for without it the "/Pages" tree node would count too.
        // Three sheets and the answers make 4.
        QCOMPARE(dati.count("/Type /Page\n") + dati.count("/Type /Page\r") + dati.count("/Type/Page\n"), 4);
    }

    void aFolderThatCannotBeWrittenIsSaidAndTheDialogStays() {
        DialogoSerie d(IdLingua::Inglese);
        QString detto;
        // Starts out true, so the test passes only if a report arrives and its tone is not the
        // good one.
        bool bene = true;
        // No folder can be made under /proc, not even by root, so the save fails whoever runs the
        // test.
        d.scegliFile = [] { return QStringLiteral("/proc/nessuna/classe.pdf"); };
        d.riferisci = [&](const QString& t, DialogoSerie::Tono tono) {
            detto = t;
            bene = tono == DialogoSerie::Tono::Bene;
        };
        d.show();
        figlio<QSpinBox>(d, "quante")->setValue(2);
        QTest::mouseClick(figlio<QPushButton>(d, "salva"), Qt::LeftButton);
        QVERIFY(!bene);
        QVERIFY2(detto.startsWith(QStringLiteral("The worksheets could not be saved")), qPrintable(detto));
        // Staying open keeps the choices, and another place can be tried.
        QVERIFY(d.isVisible());
    }

    // Takes an argument and returns a value, so Qt Test does not run it as a test although it
    // stands among the slots. A file that cannot be opened gives -1, which equals no page count
    // expected here.
    static int pagine(const QString& file) {
        QFile pdf(file);
        if (!pdf.open(QIODevice::ReadOnly)) return -1;
        const QByteArray dati = pdf.readAll();
        return static_cast<int>(dati.count("/Type /Page\n") + dati.count("/Type /Page\r") + dati.count("/Type/Page\n"));
    }

    // Print clicked again while the set goes out to a print system that takes the connection
    // and never answers (a frozen scheduler): the dialog shows it works, takes no second
    // click, and after the time limit one set comes out, saved in the documents folder.
    void aSecondClickWhileASetGoesOutMakesNoSecondSet() {
        // The home folder is moved into a temporary one before the dialog exists, so the set saved
        // as a fallback lands there and not among the user's documents.
        QTemporaryDir casa;
        qputenv("HOME", casa.path().toLocal8Bit());
        CupsFermo fermo;
        // The mute print system has to be listening before Print is clicked, or the case would not
        // be the one meant.
        QVERIFY(fermo.pronto());
        DialogoSerie d(IdLingua::Inglese);
        int detti = 0;
        QString detto;
        DialogoSerie::Tono tono = DialogoSerie::Tono::Bene;
        d.riferisci = [&](const QString& t, DialogoSerie::Tono come) {
            ++detti;
            detto = t;
            tono = come;
        };
        d.show();
        figlio<QSpinBox>(d, "quante")->setValue(2);
        auto* stampa = figlio<QPushButton>(d, "stampa");
        bool occupato = false, disabilitato = false, segno = false;
        // The state is only recorded here and checked after the wait: a QVERIFY inside the lambda
        // would return from the lambda and let the test go on. The timer can fire at this moment
        // only because the dialog keeps handling events while it waits.
        QTimer::singleShot(1000, &d, [&] {  // comes while the set waits for the print system
            occupato = d.occupato();
            disabilitato = !stampa->isEnabled() && !figlio<QPushButton>(d, "salva")->isEnabled();
            segno = figlio<QLabel>(d, "inCorso")->isVisible();
            // Qt delivers no click to a disabled button, so this one tries the visible guard. The
            // signal sent next goes round it and tries the handler's own.
            QTest::mouseClick(stampa, Qt::LeftButton);
            Q_EMIT stampa->clicked();  // even a click that reached the handler
        });
        QTest::mouseClick(stampa, Qt::LeftButton);
        // Allows 20 seconds, room for the dialog's own time limit to run out first.
        QTRY_COMPARE_WITH_TIMEOUT(detti, 1, 20000);
        QVERIFY(occupato && disabilitato && segno);
        // Gives a second set a moment to report itself, so that the count checked next would show
        // it.
        QTest::qWait(300);
        QCOMPARE(detti, 1);
        // The file count is the stronger proof: a second set might have been saved without being
        // reported.
        const QStringList fatti = QDir(casa.filePath(QStringLiteral("Documents"))).entryList(QDir::Files);
        QCOMPARE(fatti.size(), 1);
        QVERIFY2(fatti.first().startsWith(QStringLiteral("Tarsola-worksheets-")), qPrintable(fatti.first()));
        QVERIFY2(detto.startsWith(QStringLiteral("The printer did not answer: the worksheets were saved in the file ")),
                 qPrintable(detto));
        QVERIFY(tono == DialogoSerie::Tono::Avviso);  // saved, but still to be printed: a warning
        QVERIFY(!figlio<QLabel>(d, "inCorso")->isVisible());
    }

    // The seed is drawn once and shown: a failed save and a retry make the same set, and one
    // sheet of it can be made again; a mixed class's levels.
    void theSeedStaysAndOneSheetCanBeMadeAgain() {
        QTemporaryDir cartella;
        DialogoSerie d(IdLingua::Italiano);
        // The callback returns this variable by reference, so changing it between clicks sends the
        // next save somewhere else.
        QString file = QStringLiteral("/proc/nessuna/classe.pdf");
        d.scegliFile = [&] { return file; };
        bool bene = false;
        d.riferisci = [&](const QString&, DialogoSerie::Tono t) { bene = t == DialogoSerie::Tono::Bene; };
        d.show();
        auto* seme = figlio<QLineEdit>(d, "seme");
        // Remembered before any save, for comparing after the failed one and for typing into the
        // second dialog.
        const QString mostrato = seme->text();
        QVERIFY2(seme->text().toLongLong() > 0, qPrintable(mostrato));
        figlio<QComboBox>(d, "livello")->setCurrentIndex(0);  // 6
        figlio<QComboBox>(d, "finoA")->setCurrentIndex(2);    // to 10
        figlio<QSpinBox>(d, "quante")->setValue(5);
        QTest::mouseClick(figlio<QPushButton>(d, "salva"), Qt::LeftButton);
        QVERIFY(!bene);
        QCOMPARE(seme->text(), mostrato);
        file = cartella.filePath(QStringLiteral("tutte.pdf"));
        QTest::mouseClick(figlio<QPushButton>(d, "salva"), Qt::LeftButton);
        QVERIFY(bene);
        // Five sheets and the teacher's page.
        QCOMPARE(pagine(file), 6);
        // A fresh dialog draws a seed of its own. Typing in the first one's seed with the same
        // levels and count is what brings the same set back, as a teacher would do on another day.
        DialogoSerie ancora(IdLingua::Italiano);
        ancora.scegliFile = [&] { return file; };
        ancora.riferisci = [&](const QString&, DialogoSerie::Tono t) { bene = t == DialogoSerie::Tono::Bene; };
        ancora.show();
        figlio<QLineEdit>(ancora, "seme")->setText(mostrato);
        figlio<QComboBox>(ancora, "livello")->setCurrentIndex(0);
        figlio<QComboBox>(ancora, "finoA")->setCurrentIndex(2);
        figlio<QSpinBox>(ancora, "quante")->setValue(5);
        // Sheets count from 1 here; 0 stands for the whole set. The count must stay at 5, because
        // the sheet is picked out of the set of five.
        figlio<QSpinBox>(ancora, "foglio")->setValue(3);
        file = cartella.filePath(QStringLiteral("una.pdf"));
        QTest::mouseClick(figlio<QPushButton>(ancora, "salva"), Qt::LeftButton);
        QVERIFY(bene);
        // A single sheet comes out alone, without the page of answers.
        QCOMPARE(pagine(file), 1);
    }

    // An emptied seed, or one no seed can be, is said and makes nothing; the whole range a
    // seed can take is taken, as on the command line.
    void aSeedThatIsNoNumberIsRefused() {
        QTemporaryDir cartella;
        const QString file = cartella.filePath(QStringLiteral("classe.pdf"));
        DialogoSerie d(IdLingua::Inglese);
        d.scegliFile = [&] { return file; };
        Detti detti(d);
        d.show();
        figlio<QSpinBox>(d, "quante")->setValue(1);
        auto* seme = figlio<QLineEdit>(d, "seme");
        // Empty, a sign without digits, and 2 to the 63rd, which is one more than a signed 64-bit
        // number can hold.
        for (const char* sbagliato : {"", "-", "9223372036854775808"}) {
            seme->setText(QString::fromLatin1(sbagliato));
            QTest::mouseClick(figlio<QPushButton>(d, "salva"), Qt::LeftButton);
            // The same path serves every round, so it must stay absent until the accepted seed at
            // the end.
            QVERIFY2(!QFile::exists(file), sbagliato);
            QVERIFY(d.isVisible());
            QCOMPARE(detti.toni.last(), DialogoSerie::Tono::Errore);
            QVERIFY2(detti.testi.last().startsWith(QStringLiteral("The seed must be a whole number")),
                     qPrintable(detti.testi.last()));
        }
        // The lowest signed 64-bit number. Its size without the sign is the very number refused
        // above, so the sign has to be read together with the digits.
        seme->setText(QStringLiteral("-9223372036854775808"));
        QTest::mouseClick(figlio<QPushButton>(d, "salva"), Qt::LeftButton);
        QVERIFY(QFile::exists(file));
        QCOMPARE(detti.toni.last(), DialogoSerie::Tono::Bene);
    }

    // The toolkit's own words (the file dialog's, the buttons of a message box) follow the
    // language asked for, from the system's translations of the toolkit.
    void theToolkitsWordsSpeakTheLanguage_data() {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("annulla");
        QTest::addColumn<QString>("guarda");
        QTest::newRow("fr") << int(IdLingua::Francese) << "Annuler"
                            << "Voir dans :";
        QTest::newRow("it") << int(IdLingua::Italiano) << "Annulla"
                            << "Cerca in:";
        QTest::newRow("es") << int(IdLingua::Spagnolo) << "Cancelar"
                            << "Ver en:";
        // English comes last on purpose of the check: all rows run in one process, so the Spanish
        // words installed before it have to give way again.
        QTest::newRow("en") << int(IdLingua::Inglese) << "Cancel"
                            << "Look in:";
    }
    void theToolkitsWordsSpeakTheLanguage() {
        QFETCH(int, lingua);
        QFETCH(QString, annulla);
        QFETCH(QString, guarda);
        // Called before the button box is made, so the box is built with the words of this row's
        // language.
        traduciToolkit(static_cast<IdLingua>(lingua));
        QDialogButtonBox pulsanti(QDialogButtonBox::Cancel);
        QCOMPARE(pulsanti.button(QDialogButtonBox::Cancel)->text(), annulla);
        // Looks the text up directly, without opening a file dialog. Qt returns the source text
        // when it finds no translation, which is what the English row expects.
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), guarda);
    }

    // A class list chosen: one sheet a child, the count the list's; large print and grey
    // bars; the set saved. A bad list is said, and the dialog keeps what it had.
    void aClassListMakesOneSheetAChild() {
        QTemporaryDir cartella;
        const QString elenco = cartella.filePath(QStringLiteral("2B.txt"));
        const QString cattivo = cartella.filePath(QStringLiteral("vuoto.txt"));
        QFile f(elenco);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The blank line in the middle makes no sheet, so four lines give three names. The last
        // name is written as UTF-8 bytes.
        f.write("Giulia Rossi\n\nMarco Bianchi\nZo\xC3\xAB\n");
        f.close();
        // Opening for writing creates the file with nothing in it, and the temporary object closes
        // it at the end of the statement.
        QFile(cattivo).open(QIODevice::WriteOnly);
        DialogoSerie d(IdLingua::Inglese);
        QString scelto = cattivo;
        d.scegliElenco = [&] { return scelto; };
        const QString file = cartella.filePath(QStringLiteral("classe.pdf"));
        d.scegliFile = [&] { return file; };
        Detti detti(d);
        d.show();
        auto* quante = figlio<QSpinBox>(d, "quante");
        QTest::mouseClick(figlio<QPushButton>(d, "scegliElenco"), Qt::LeftButton);
        // value() gives a default for a missing entry where an index would stop the program, so a
        // report that never came shows as a failed comparison.
        QCOMPARE(detti.toni.value(0), DialogoSerie::Tono::Errore);
        QCOMPARE(detti.testi.value(0), QStringLiteral("The class list %1 is empty.").arg(cattivo));
        // The refused list leaves the dialog without one, so the count is still the teacher's to
        // set.
        QVERIFY(quante->isEnabled());
        scelto = elenco;
        QTest::mouseClick(figlio<QPushButton>(d, "scegliElenco"), Qt::LeftButton);
        // From here the list decides the count, and the box is locked so that the two cannot
        // disagree.
        QCOMPARE(quante->value(), 3);
        QVERIFY(!quante->isEnabled());
        QCOMPARE(figlio<QLabel>(d, "elenco")->text(), QStringLiteral("2B.txt: 3 names"));
        figlio<QSpinBox>(d, "foglio")->setValue(3);
        QCOMPARE(figlio<QLabel>(d, "foglioNome")->text(), QStringLiteral("Zoë"));
        // Back to the whole set. Left at 3, the save below would give one page instead of the
        // three sheets and the answers.
        figlio<QSpinBox>(d, "foglio")->setValue(0);
        figlio<QCheckBox>(d, "grande")->setChecked(true);
        figlio<QCheckBox>(d, "grigio")->setChecked(true);
        QTest::mouseClick(figlio<QPushButton>(d, "salva"), Qt::LeftButton);
        QCOMPARE(detti.toni.last(), DialogoSerie::Tono::Bene);
        QCOMPARE(pagine(file), 4);
        QProcess testo;
        // The dash sends the text to standard output, from which it is read back.
        testo.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
        // Also false when the program could not be started. The checks on the dialog and the page
        // count have run by then, so a skip loses just the reading of the text.
        if (!testo.waitForFinished(30000)) QSKIP("pdftotext is not there to read the PDF back");
        const QString t = QString::fromUtf8(testo.readAllStandardOutput());
        // The last text is part of the command printed for the teacher. It names the list without
        // its folder and carries both switches ticked above.
        for (const QString& atteso : {QStringLiteral("Giulia Rossi"), QStringLiteral("Marco Bianchi"),
                                      QStringLiteral("Zoë"), QStringLiteral("--names 2B.txt --large --grey")})
            QVERIFY2(t.contains(atteso), qPrintable(atteso));
    }

    // A PDF is named as one whatever was typed, and never replaces the class list (a link to it
    // chosen); a name on the list twice is said before the set is made, and the set made.
    void aSavedSetIsAPdfNeverTheClassListAndNamesTwiceAreSaid() {
        QTemporaryDir cartella;
        const QString elenco = cartella.filePath(QStringLiteral("2B.txt"));
        QFile f(elenco);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The first name has a typographic apostrophe and the third a plain one with small
        // letters, so they are equal only once folded. The literal is split because the hex escape
        // would otherwise take the A of "Angelo" as one more digit.
        const QByteArray nomi =
            "Lucia D\xE2\x80\x99"
            "Angelo\nAnna\nlucia d'angelo\n";
        f.write(nomi);
        f.close();
        // The link already ends in .pdf, so the path is used as it stands and the refusal can come
        // only from where the link leads, not from its name.
        const QString link = cartella.filePath(QStringLiteral("elenco.pdf"));
        QVERIFY(QFile::link(elenco, link));
        DialogoSerie d(IdLingua::Spagnolo);
        d.scegliElenco = [&] { return elenco; };
        QString scelto = link;
        d.scegliFile = [&] { return scelto; };
        Detti detti(d);
        d.show();
        QTest::mouseClick(figlio<QPushButton>(d, "scegliElenco"), Qt::LeftButton);
        QTest::mouseClick(figlio<QPushButton>(d, "salva"), Qt::LeftButton);
        // The message quotes the path that was chosen, the link, and not the list behind it.
        QCOMPARE(detti.testi.value(0), link + QStringLiteral(" es la lista de la clase: las fichas la reemplazarían. "
                                                             "Elige otro archivo."));
        QCOMPARE(detti.toni.value(0), DialogoSerie::Tono::Errore);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Byte for byte what was written: the refusal has to come before the file is opened for
        // writing, since opening could already empty it.
        QCOMPARE(f.readAll(), nomi);
        f.close();
        QVERIFY(d.isVisible());
        // Chosen without an ending, to be saved as "la 2B.pdf".
        scelto = cartella.filePath(QStringLiteral("la 2B"));
        QTest::mouseClick(figlio<QPushButton>(d, "salva"), Qt::LeftButton);
        // The second report overall, after the refusal. The warning precedes the good news at
        // index 2, so it is said but does not stop the save. The numbers 1 and 3 are the sheets.
        QCOMPARE(detti.testi.value(1),
                 QStringLiteral("Estos nombres están en la lista más de una vez, en varias fichas: "
                                "1 Lucia D’Angelo, 3 lucia d'angelo"));
        QCOMPARE(detti.toni.value(1), DialogoSerie::Tono::Avviso);
        QCOMPARE(detti.toni.value(2), DialogoSerie::Tono::Bene);
        QCOMPARE(pagine(scelto + QStringLiteral(".pdf")), 4);
        // Nothing may be left under the name as typed, just the file with the ending added.
        QVERIFY(!QFile::exists(scelto));
    }

    void cancellingMakesNothing() {
        DialogoSerie d(IdLingua::Italiano);
        bool chiesto = false;
        d.scegliFile = [&] {
            // Shows that the click got as far as asking for a file; without it a button that did
            // nothing would pass as well.
            chiesto = true;
            return QString();  // the file dialog cancelled
        };
        d.show();
        QTest::mouseClick(figlio<QPushButton>(d, "salva"), Qt::LeftButton);
        QVERIFY(chiesto);
        QVERIFY(d.isVisible());
    }
};

// Makes the application object and runs the slots. The generated file is included after it because
// the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestSerie)
#include "test_serie.moc"
