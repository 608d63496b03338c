// Start-up, the one-second clock and the two information commands.
#include "form1.h"
#include "lingue.h"
#include "numeri.h"

#include <cstdint>

namespace tarsola {

// Fits the window to the whole screen, gives both bar pictures a 0 to 100 scale and starts the
// clock, whose ticks count minutes and seconds into the caption line. The four language menu
// entries and AHEAD start disabled. The two information commands only show texts held in info_.
void Form1::Form_Load() {
    nominaControlli(lingua(IdLingua::Italiano).nomi);  // Italian before any choice
    schermo_.impostaWidth(finestra, schermo_.larghezzaSchermo());
    schermo_.impostaHeight(finestra, schermo_.altezzaSchermo());
    schermo_.impostaLeft(finestra, 0);
    schermo_.impostaTop(finestra, 0);
    Picture1.impostaScala(0, 0, 100, 100);
    Picture2.impostaScala(0, 0, 100, 100);
    Timer1.impostaIntervallo(1000);
    avanzamento.disabilita();
    ZERO.nascondi();
    testoStampa = u"Print";
    italianosi.disabilita();
    francesesi.disabilita();
    spagnolosi.disabilita();
    inglesesi.disabilita();
}

void Form1::Form_Unload() { taci(); }  // nothing is read on after the window

void Form1::Timer1_Timer() {
    // After some 22 days the clock stops at 32767:59 and stays there.
    if (minuti == INT16_MAX && secondi == 59) return;
    incrementa(secondi);
    // The carry comes before the caption is built, so a displayed second stays below 60: a tick at
    // 4 min 59 sec makes 60, then 5 min 0 sec.
    if (secondi == 60) {
        secondi = 0;
        incrementa(minuti);
    }
    oraggiornata.impostaCaption(testoStaiLavorando + u"Min. " + testoNumero(minuti) + u"  sec. " +
                                testoNumero(secondi));
}

void Form1::informazioni_Click() {
    schermo_.mostraMessaggio(u"Progetto Zelmora ** Tarsola addizione: contare, sommare e ricopiare con cura. Autore: " +
                             info_.autore + u". Sito: " + info_.sito);
}

void Form1::posta_Click() { schermo_.mostraMessaggio(u"E-mail: " + info_.posta); }

}  // namespace tarsola
