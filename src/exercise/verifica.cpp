// Answer checking: the two quantities at every change, the total when Check is pressed.
#include "form1.h"
#include "numeri.h"

namespace tarsola {

namespace {
bool cifra(std::int16_t codice) { return codice >= 48 && codice <= 57; }
}  // namespace

void Form1::giusto() {
    // Kept as written: the word for "right" is written and at once overwritten by a space.
    riscontro.impostaCaption(testoGiusto);
    riscontro.impostaCaption(u" ");
}

void Form1::errore() {
    riscontro.impostaCaption(testoContaMeglio);
    numErrato.mostra();
}

void Form1::numeroG1_KeyPress(std::int16_t KeyAscii) { ultimoTasto = KeyAscii; }
void Form1::numeroG2_KeyPress(std::int16_t KeyAscii) { ultimoTasto = KeyAscii; }
void Form1::totale_KeyPress(std::int16_t KeyAscii) { ultimoTasto = KeyAscii; }

void Form1::numeroG1_Change() {
    modulo.numeroErrori = 0;  // the copy errors count from 0 in each problem
    if (letturaG1_.valore(numeroG1.testo(), numeroG1.versioneTesto(), numeroG1.invariatoNellUltima()) == numero1) {
        numeroG1.disabilita();
        numErrato.nascondi();
        parte2.impostaTesto(modulo.oggetto);
        qualita2.impostaTesto(modulo.qualitaSeconda);
        numeroG2.abilita();
        giusto();
        componiPrimoNumero();
        componiAddendi();
        componiProblema();
        // Kept as written: the statement is set twice here; the second text is the one that stays.
        storia.impostaTesto(testoStoria);
        numeroG2.prendiFocus();
        disegnaSecondaFila();
        componiSenzaNumero2();
        storia.impostaTesto(testoSenzaNumero2);
    } else {
        errore();
        numeroG1.impostaTesto(u"");
    }
}

void Form1::numeroG2_Change() {
    if (!cifra(ultimoTasto)) numeroG2.impostaTesto(u"");
    if (letturaG2_.valore(numeroG2.testo(), numeroG2.versioneTesto(), numeroG2.invariatoNellUltima()) == numero2) {
        numeroG2.disabilita();
        numErrato.nascondi();
        giusto();
        // Kept as written: the statement is set twice here; the second text is the one that stays.
        storia.impostaTesto(testoAddendi);
        insieme.impostaTesto(modulo.oggetto);
        totale.abilita();
        totale.prendiFocus();
        componiSenzaTotale();
        storia.impostaTesto(testoSenzaTotale);
    } else {
        numeroG2.impostaTesto(u"");
        errore();
    }
}

void Form1::totale_Change() {
    if (!cifra(ultimoTasto)) {
        totale.impostaTesto(u"");
        return;
    }
    // A total too large for 16 bits saturates at 32767: it is judged wrong like any other.
    totaleScritto =
        arrotonda16(letturaTotale_.valore(totale.testo(), totale.versioneTesto(), totale.invariatoNellUltima()));
    indicazioni.nascondi();
    controlla.mostra();
    controlla.abilita();
}

void Form1::controlla_Click() {
    sommaAttesa = somma;
    sommaData = totaleScritto;
    domandaNumero();
    if (esito == 1) {
        altroproblema.aggiorna();
        scrivotesto.aggiorna();
        numErrato.nascondi();
        controlla.nascondi();
        scegli.nascondi();
        totale.disabilita();
        TestoProblema.mostra();
        storia.impostaTesto(modulo.testoProblema);
        scrivotesto.mostra();
        altroproblema.mostra();
        stampa.mostra();
        stampa.abilita();
        stampa.impostaCaption(testoStampa);
        altroproblema.mostra();  // Kept as written: shown a second time, which changes nothing.
        leggi(modulo.testoProblema);
    } else {
        totale.impostaTesto(u"");
        controlla.nascondi();
        indicazioni.mostra();
        avanzamento.nascondi();
        indicazioni.impostaCaption(testoRiprova);
        totale.prendiFocus();
    }
    incrementa(numeroProblema);
}

void Form1::domandaNumero() {
    if (sommaData == sommaAttesa) {
        giusto();
        esito = 1;
    } else {
        errore();
        esito = 0;
    }
}

}  // namespace tarsola
