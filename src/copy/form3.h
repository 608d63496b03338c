// The error window: the number of the error and the copy as it stood when it was found.
#pragma once

#include "schermo.h"

namespace tarsola {

struct Modulo1;

class Form3 {
public:
    Form3(Schermo& schermo, Finestra& finestra, const Modulo1& modulo);
    Form3(const Form3&) = delete;
    Form3& operator=(const Form3&) = delete;

    Finestra& finestra;
    Controllo &errore, &Text1, &chiudi;

    void Form_Load();
    void chiudi_Click();

    // Loads and shows the window, or brings it to the front and activates it when it is
    // open already. Returns at once: nothing waits for the window to close.
    void mostra();

private:
    Schermo& schermo_;
    const Modulo1& modulo_;
};

}  // namespace tarsola
