// The teacher's dialog for a class set of worksheets, opened by the desktop entry's action.
#pragma once

#include "lingue.h"
#include "serie_qt.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tarsola {

// The teacher's dialog: language, levels, a class list or how many sheets, large print and
// grey bars, the paper of a saved PDF, the set's seed (drawn once when the dialog opens, so
// that a retry makes the same set, and shown, so that a sheet can be made again later), one
// sheet or all, print or save as PDF.
class DialogoSerie : public QDialog {
public:
    explicit DialogoSerie(IdLingua lingua);
    // Where a PDF goes, and the class list's file: asked with a file dialog, unless a test
    // says otherwise.
    std::function<QString()> scegliFile;
    std::function<QString()> scegliElenco;
    // How it went, told in a message box (an information, a warning or an error), unless a
    // test listens. The dialog closes after a set that went where it was sent.
    using Tono = TonoSerie;
    std::function<void(const QString& testo, Tono tono)> riferisci;

    // While a set is made and sent, Print and Save take no click and the dialog says it works.
    bool occupato() const { return occupato_; }

private:
    void fai(const QString& file);  // makes the set: printed, or saved in file
    void lavora(bool si);
    void prendiElenco();           // a class list chosen: one sheet a child
    void mostraFoglio();           // the child whose sheet is to be made again
    const TestiLingua& messaggi_;  // the dialog's language
    const MessaggiSerie& testi_;
    QComboBox* lingua_;
    QComboBox* livello_;
    QComboBox* finoA_;
    QSpinBox* quante_;
    QComboBox* carta_;
    QLineEdit* seme_;
    QSpinBox* foglio_;
    QLabel* foglioNome_;
    QLabel* elenco_;
    QCheckBox* grande_;
    QCheckBox* grigio_;
    std::vector<std::u16string> nomi_;
    QString fileNomi_;
    QString fileElenco_;  // the class list's file, as it was chosen
    QLabel* lavoro_;
    QPushButton* stampa_;
    QPushButton* salva_;
    bool occupato_ = false;
};

// Shows the dialog in the desktop's language; the exit status.
int eseguiDialogoSerie();

}  // namespace tarsola
