/*
 * Asks for a class set in a dialog and prints it or saves it as a PDF. The constructor builds the
 * widgets and connects them; Print calls fai with an empty path and Save with the chosen one, and
 * fai gathers the fields into a SerieDaFare, has it drawn and sent out, and reports the outcome.
 * prendiElenco takes the names from a file and ties the count to them. While lavora keeps
 * occupato_ set, the buttons' handlers start nothing new. The file choosers and the message boxes
 * are function members, filled with the Qt ones at the end of the constructor.
 */
#include "dialogo_serie.h"

#include "conversioni_qt.h"
#include "elenco_nomi.h"
#include "lingua_desktop.h"
#include "pagina_pdf.h"
#include "salva_pdf.h"
#include "serie_qt.h"
#include "testo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

#include <cstdint>
#include <limits>

namespace tarsola {

// testi_ is taken from messaggi_, and members are initialised in the order the class declares
// them, so messaggi_ must stay declared before it.
DialogoSerie::DialogoSerie(IdLingua l) : messaggi_(lingua(l).testi), testi_(messaggi_.serie) {
    setObjectName(QStringLiteral("serie"));
    setWindowTitle(qtesto(testi_.finestra));
    auto* modulo = new QFormLayout(this);
    lingua_ = new QComboBox(this);
    lingua_->setObjectName(QStringLiteral("lingua"));
    // The place in the box is the language's id: fai casts the index back to IdLingua, so lingue
    // must keep the order of the enum.
    for (const Lingua& voce : lingue) lingua_->addItem(qtesto(std::u16string(voce.testi.serie.nomeLingua)));
    lingua_->setCurrentIndex(static_cast<int>(l));
    // The levels: one, or from one to a higher one for a mixed class.
    livello_ = new QComboBox(this);
    livello_->setObjectName(QStringLiteral("livello"));
    finoA_ = new QComboBox(this);
    finoA_->setObjectName(QStringLiteral("finoA"));
    // Both boxes are filled alike, so an index means the same level in each and the handlers below
    // can compare indexes. fai walks the levels with the same step of 2.
    for (int v = livelloMinimo; v <= livelloMassimo; v += 2) {
        livello_->addItem(QString::number(v), v);
        finoA_->addItem(QString::number(v), v);
    }
    // The level of a set asked for with none, as on the command line.
    const int solito = livello_->findData(RichiestaSerie{}.livelli.front());
    // findData gives -1 for a level that is not in the box, and both boxes would then show no
    // choice.
    livello_->setCurrentIndex(solito);
    finoA_->setCurrentIndex(solito);
    // These two handlers keep the first level from passing the last: with both at index 0,
    // choosing index 2 in livello_ moves finoA_ to 2. That change calls the other handler, which
    // finds 2 > 2 false, so the two do not go on calling each other.
    connect(livello_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (finoA_->currentIndex() < i) finoA_->setCurrentIndex(i);
    });
    connect(finoA_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (livello_->currentIndex() > i) livello_->setCurrentIndex(i);
    });
    auto* livelli = new QHBoxLayout;
    livelli->addWidget(livello_);
    auto* tra = new QLabel(qtesto(std::u16string(testi_.finoA)), this);
    tra->setBuddy(finoA_);
    livelli->addWidget(tra);
    livelli->addWidget(finoA_);
    quante_ = new QSpinBox(this);
    quante_->setObjectName(QStringLiteral("quante"));
    quante_->setRange(1, serieMassima);
    quante_->setValue(serieSolita);
    carta_ = new QComboBox(this);
    carta_->setObjectName(QStringLiteral("carta"));
    carta_->addItem(QStringLiteral("A4"));
    carta_->addItem(QStringLiteral("Letter"));
    // Index 1 is Letter by the order of the two addItem calls, and fai relies on the same order.
    carta_->setCurrentIndex(cartaLetterDelLuogo() ? 1 : 0);
    // Drawn once: a retry, or a second try after a failure, makes the same set.
    seme_ = new QLineEdit(QString::number(semeNuovo()), this);
    seme_->setObjectName(QStringLiteral("seme"));
    // Any whole number a seed can be, as on the command line; what is not one is said at Print.
    const int cifre = std::numeric_limits<std::int64_t>::digits10 + 1;
    // cifre is 18 + 1 = 19, the length of 9223372036854775807. The pattern limits the length, not
    // the value, so nineteen nines can be typed, as can a lone minus sign; fai refuses both when
    // the conversion fails.
    seme_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,%1}").arg(cifre)), seme_));
    foglio_ = new QSpinBox(this);
    foglio_->setObjectName(QStringLiteral("foglio"));
    foglio_->setRange(0, quante_->value());
    // This text is shown in place of the lowest value, 0, which stands for the whole set.
    foglio_->setSpecialValueText(qtesto(std::u16string(testi_.tutte)));
    // Qt lowers a value above the new maximum: with sheet 12 chosen, a count cut to 10 moves it to
    // 10, so the sheet asked for is one of the set.
    connect(quante_, &QSpinBox::valueChanged, foglio_, [this](int n) { foglio_->setMaximum(n); });
    // A class list: one sheet a child, the count the list's.
    elenco_ = new QLabel(qtesto(std::u16string(testi_.senzaElenco)), this);
    elenco_->setObjectName(QStringLiteral("elenco"));
    auto* sceltaElenco = new QPushButton(qtesto(std::u16string(testi_.scegliElenco)), this);
    sceltaElenco->setObjectName(QStringLiteral("scegliElenco"));
    // A push button in a dialog is auto-default, so Enter could press this one and open the file
    // chooser.
    sceltaElenco->setAutoDefault(false);
    connect(sceltaElenco, &QPushButton::clicked, this, [this] { prendiElenco(); });
    auto* rigaElenco = new QHBoxLayout;
    rigaElenco->addWidget(elenco_, 1);
    rigaElenco->addWidget(sceltaElenco);
    grande_ = new QCheckBox(qtesto(std::u16string(testi_.grande)), this);
    grande_->setObjectName(QStringLiteral("grande"));
    grigio_ = new QCheckBox(qtesto(std::u16string(testi_.grigio)), this);
    grigio_->setObjectName(QStringLiteral("grigio"));
    foglioNome_ = new QLabel(this);
    foglioNome_->setObjectName(QStringLiteral("foglioNome"));
    connect(foglio_, &QSpinBox::valueChanged, this, [this] { mostraFoglio(); });
    auto* rigaFoglio = new QHBoxLayout;
    rigaFoglio->addWidget(foglio_);
    rigaFoglio->addWidget(foglioNome_, 1);
    modulo->addRow(qtesto(testi_.lingua), lingua_);
    modulo->addRow(qtesto(testi_.livello), livelli);
    modulo->addRow(qtesto(testi_.elenco), rigaElenco);
    modulo->addRow(qtesto(testi_.quante), quante_);
    modulo->addRow(grande_);
    modulo->addRow(grigio_);
    modulo->addRow(qtesto(testi_.cartaPdf), carta_);
    modulo->addRow(qtesto(testi_.seme), seme_);
    modulo->addRow(qtesto(testi_.foglio), rigaFoglio);
    lavoro_ = new QLabel(qtesto(std::u16string(testi_.inCorso)), this);
    lavoro_->setObjectName(QStringLiteral("inCorso"));
    lavoro_->setVisible(false);
    modulo->addRow(lavoro_);
    auto* pulsanti = new QDialogButtonBox(this);
    pulsanti->addButton(qtesto(testi_.annulla), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("annulla"));
    stampa_ = pulsanti->addButton(qtesto(testi_.stampa), QDialogButtonBox::AcceptRole);
    stampa_->setObjectName(QStringLiteral("stampa"));
    salva_ = pulsanti->addButton(qtesto(testi_.salva), QDialogButtonBox::ActionRole);
    salva_->setObjectName(QStringLiteral("salva"));
    modulo->addRow(pulsanti);
    connect(pulsanti, &QDialogButtonBox::rejected, this, [this] {
        if (!occupato_) reject();
    });
    // The button box's accepted signal is left unconnected: the dialog does not close on the click
    // but in fai, once the outcome is known and is no error.
    connect(stampa_, &QPushButton::clicked, this, [this] { fai(QString()); });
    connect(salva_, &QPushButton::clicked, this, [this] {
        if (occupato_) return;
        QString file = scegliFile ? scegliFile() : QString();
        if (file.isEmpty()) return;
        // A PDF is named as one, whatever was typed.
        if (!file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) file += QStringLiteral(".pdf");
        // The set would replace the list it is made from.
        if (!fileElenco_.isEmpty() && stessoFile(file, fileElenco_)) {
            // The name was compared with its suffix already on, as the file would be written. The
            // return leaves the dialog open for another name.
            riferisci(qtesto(sostituisci(testi_.salvaSuElenco, {file.toStdU16String()})), TonoSerie::Errore);
            return;
        }
        fai(file);
    });
    scegliFile = [this] {
        QFileDialog d(this, qtesto(testi_.salva),
                      QDir(cartellaCasa()).filePath(qtesto(std::u16string(testi_.file)) + QStringLiteral(".pdf")),
                      QStringLiteral("PDF (*.pdf)"));
        d.setAcceptMode(QFileDialog::AcceptSave);
        // Adds .pdf to a name with no suffix. One like prove.v2 has a suffix already and gets its
        // .pdf from the handler of Save, as prove.v2.pdf.
        d.setDefaultSuffix(QStringLiteral("pdf"));
        return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first() : QString();
    };
    scegliElenco = [this] {
        return QFileDialog::getOpenFileName(this, qtesto(testi_.elenco), cartellaCasa(),
                                            QStringLiteral("%1 (*.txt);;* (*)").arg(qtesto(testi_.elenco)));
    };
    // Called without testing that it is set, unlike the two choosers, so whoever replaces it must
    // not leave it empty.
    riferisci = [this](const QString& testo, Tono tono) {
        switch (tono) {
            case TonoSerie::Bene: QMessageBox::information(this, windowTitle(), testo); break;
            case TonoSerie::Avviso: QMessageBox::warning(this, windowTitle(), testo); break;
            case TonoSerie::Errore: QMessageBox::critical(this, windowTitle(), testo); break;
        }
    };
}

// The list is taken only once it has been read without error. nomi_, fileNomi_ and fileElenco_ are
// replaced together, since the names, the label and the check in Save must speak of the same file.
void DialogoSerie::prendiElenco() {
    if (occupato_) return;
    const QString file = scegliElenco ? scegliElenco() : QString();
    if (file.isEmpty()) return;
    const ElencoLetto letto = leggiFileNomi(file, testi_);
    if (!letto.errore.isEmpty()) {
        riferisci(letto.errore, TonoSerie::Errore);  // the list the dialog had stays
        return;
    }
    nomi_ = letto.nomi;
    fileNomi_ = QFileInfo(file).fileName();
    fileElenco_ = file;
    elenco_->setText(QStringLiteral("%1: %2").arg(
        fileNomi_, qtesto(sostituisci(testi_.nomiNellElenco, {utf16(std::to_string(nomi_.size()))}))));
    // nomi_ must already hold the new list here: a smaller count can lower the sheet number, which
    // calls mostraFoglio. The direct call below is needed too, as a sheet number that stays the
    // same sends no signal though its name may have changed.
    quante_->setValue(static_cast<int>(nomi_.size()));
    quante_->setEnabled(false);
    mostraFoglio();
}

void DialogoSerie::mostraFoglio() {
    // Sheets count from 1 and names from 0, so sheet 3 shows nomi_[2]. Sheet 0, or a set with no
    // list, shows nothing.
    const int k = foglio_->value();
    foglioNome_->setText(k > 0 && k <= static_cast<int>(nomi_.size()) ? qtesto(nomi_[static_cast<std::size_t>(k - 1)])
                                                                      : QString());
}

void DialogoSerie::lavora(bool si) {
    occupato_ = si;
    stampa_->setEnabled(!si);
    salva_->setEnabled(!si);
    lavoro_->setVisible(si);
    // Override cursors are stacked, so each lavora(true) needs its lavora(false), or the wait
    // cursor stays.
    if (si) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

void DialogoSerie::fai(const QString& file) {
    if (occupato_) return;  // one set a click: a second click while it goes out is not a second set
    // An emptied seed is no seed: it is asked for, not taken as 0.
    bool semeLetto = false;
    const std::int64_t seme = seme_->text().toLongLong(&semeLetto);
    // Tested before lavora(true), so this return does not leave the buttons disabled.
    if (!semeLetto) {
        riferisci(qtesto(testi_.semeSbagliato), TonoSerie::Errore);
        seme_->setFocus();
        return;
    }
    lavora(true);
    // The sign of work is drawn before the set is made.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    SerieDaFare fare;
    fare.richiesta.lingua = static_cast<IdLingua>(lingua_->currentIndex());
    // A new request already holds a default level, which would otherwise stay in front of the
    // chosen ones. Equal boxes give one level; a range from v to v + 4 gives three.
    fare.richiesta.livelli.clear();
    for (int v = livello_->currentData().toInt(); v <= finoA_->currentData().toInt(); v += 2)
        fare.richiesta.livelli.push_back(v);
    fare.richiesta.quante = quante_->value();
    fare.richiesta.nomi = nomi_;
    fare.richiesta.fileNomi = fileNomi_.toStdU16String();
    fare.richiesta.grande = grande_->isChecked();
    fare.richiesta.grigio = grigio_->isChecked();
    fare.seme = seme;
    // Names printed cut, or on the list twice: the teacher is told which first.
    for (const QString& avviso : {nomiTagliatiDetti(fare.richiesta, testi_), nomiDoppiDetti(fare.richiesta, testi_)})
        if (!avviso.isEmpty()) riferisci(avviso, TonoSerie::Avviso);
    // At 0 solo keeps its default. For a single sheet the request still carries the count and
    // names of the full set.
    if (foglio_->value() > 0) fare.solo = foglio_->value();
    const Disegno disegno = fare.disegno();
    // An empty path means the printer. The paper chosen in the dialog goes only to the PDF;
    // stampaSerie is not given it.
    Riferito r = file.isEmpty()
                     ? stampaSerie(disegno, fare.titolo(messaggi_), messaggi_)
                     : salvaSerie(disegno, file, carta_->currentIndex() == 1 ? paginaLetter() : paginaA4(), messaggi_);
    // Unlocked before the outcome is shown, so that the message does not come up under the wait
    // cursor.
    lavora(false);
    // The teacher is told before the dialog closes, also that the set went to the printer.
    if (r.riga.isEmpty()) r.riga = qtesto(testi_.esiti.inviate);
    riferisci(r.riga, r.tono);
    // A warning closes the dialog as success does; an error leaves it open with its fields as they
    // were.
    if (r.tono != TonoSerie::Errore) accept();
}

// Needs a QApplication already made. The result is 0 after an error too, so a caller cannot tell
// from it whether a set was made.
int eseguiDialogoSerie() {
    traduciToolkit(linguaDelDesktop());  // the file dialog and the message boxes speak it too
    DialogoSerie d(linguaDelDesktop());
    d.show();
    d.exec();
    return 0;  // done or cancelled, the teacher has the answer on screen
}

}  // namespace tarsola
