// Print in the main window: the worksheet of the problem on screen sent to the printer,
// and where it went told to the child.
#include "esito_stampa.h"
#include "form1.h"
#include "scheda.h"
#include "stampante.h"

namespace tarsola {

void Form1::stampa_Click() {
    if (!stampante_) return;
    stampaConclusa(stampante_->stampaPagina([dati = datiScheda()](Stampante& s) { disegnaScheda(s, dati); }));
}

bool Form1::schedaPronta() const { return schermo_.suSchermo(stampa) && stampa.abilitato(); }

DatiScheda Form1::datiScheda() const {
    return {testoTitolo, testoInTutto, modulo.oggetto, modulo.qualitaPrima, modulo.qualitaSeconda, testoAddendi};
}

// Where the page went when it did not simply go to the printer, in the child's language.
void Form1::stampaConclusa(const EsitoStampa& fine) {
    const std::u16string testo = testoEsitoStampa(fine, *messaggiStampa_);
    if (!testo.empty()) schermo_.mostraMessaggio(testo);
}

}  // namespace tarsola
