// A class set of worksheets for a teacher: from the command line, with no display, or from
// a small dialog opened by the desktop entry's action.
#pragma once

#include "lingue.h"

#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QPushButton;
class QSpinBox;

namespace tarsola {

// Makes the set when --worksheets is given (the exit status), or nothing otherwise.
std::optional<int> eseguiSerie(int argc, char** argv);

// The teacher's dialog: language, level, how many sheets, print or save as PDF.
class DialogoSerie : public QDialog {
public:
    explicit DialogoSerie(IdLingua lingua);
    // Where a PDF goes: asked with a file dialog, unless a test says otherwise.
    std::function<QString()> scegliFile;
    // How it went, told in a message box, unless a test listens.
    std::function<void(const QString& testo, bool bene)> riferisci;

private:
    void fai(const QString& file);  // makes the set: printed, or saved in file
    const MessaggiSerie& testi_;
    QComboBox* lingua_;
    QComboBox* livello_;
    QSpinBox* quante_;
    QPushButton* stampa_;
    QPushButton* salva_;
};

// Shows the dialog in the desktop's language; the exit status.
int eseguiDialogoSerie();

}  // namespace tarsola
