#include "form3.h"

#include "form1.h"
#include "numeri.h"

namespace tarsola {

Form3::Form3(Schermo& schermo, Finestra& f, const Modulo1& modulo)
    : finestra(f), errore(f["errore"]), Text1(f["Text1"]), chiudi(f["chiudi"]), schermo_(schermo), modulo_(modulo) {
    finestra.alCaricamento = [this] { Form_Load(); };
    chiudi.alClick = [this] { chiudi_Click(); };
}

void Form3::Form_Load() {
    errore.impostaCaption(modulo_.testoOsservaErrore + testoNumero(modulo_.numeroErrori));
    Text1.impostaTesto(modulo_.testoCopiato);
    // A screen reader says the heading, then the wrong copy the box holds.
    Text1.impostaNomeAccessibile(errore.testo());
}

// Unloaded, the window is discarded: the next error loads it afresh.
void Form3::chiudi_Click() { schermo_.scarica(finestra); }

void Form3::mostra() { schermo_.mostra(finestra); }

}  // namespace tarsola
