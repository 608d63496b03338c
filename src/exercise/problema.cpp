// Starting a problem: AHEAD, the exercise controls, clearing the screen, another problem.
// The order of the steps matters: emptying a box runs its change handling at once.
#include "form1.h"
#include "numeri.h"

namespace tarsola {

// Starts a problem: the old one is cleared first, then the numbers are drawn, then the controls
// and the opening of the statement are set up. From here the change handlers take over:
// numeroG1_Change compares the first box with numero1 and opens the second, numeroG2_Change does
// the same with numero2 and opens the total.
void Form1::avanzamento_Click() {
    taci();
    inizio.mostra();
    erroritesto.nascondi();
    riscontro.impostaCaption(u"");
    // This comes before the draw and before numeroG1 is enabled: emptying the boxes runs their
    // handlers, which compare with numero1 and numero2 as they still stand, and pulisco leaves all
    // three number boxes disabled.
    pulisco();
    casuale_.risemina();
    // The first number is drawn again until it is near the level. At level 10 the limit is 8: a
    // draw of 0.5 gives 0.5 * 10 + 1 = 6 and is thrown away, while 0.75 gives 8.5, taken as 8, and
    // is kept. The second number has no such lower limit.
    do {
        numero1 = parteIntera16(casuale_.prossimo() * valoreLivello + 1);
    } while (numero1 < valoreLivello - 2);
    numero2 = parteIntera16(casuale_.prossimo() * valoreLivello + 1);
    indicazioni.impostaCaption(u"");
    // Adding two 16-bit values gives an int, so the sum is narrowed back to the 16-bit type that
    // controlla_Click later compares with the typed total.
    somma = static_cast<std::int16_t>(numero1 + numero2);
    disegnaPrimaFila();
    riscontro.impostaCaption(u"");
    NumProblema.impostaCaption(testoProblemaN + testoNumero(numeroProblema));
    numeroG1.abilita();
    numeroG1.prendiFocus();
    // Emptying totale in pulisco can run totale_Change as far as hiding indicazioni, when the last
    // key was a digit, so the label is shown again before it gets its prompt.
    indicazioni.mostra();
    indicazioni.impostaCaption(testoScriviNumero);
    scelgoNumero();
    scelgoargomento();
    parte1.impostaTesto(modulo.oggetto);
    qualita1.impostaTesto(modulo.qualitaPrima);
    // scelgoNumero has just shown this button again, so it can be hidden only after that call; the
    // same holds for scegli at the end.
    avanzamento.nascondi();
    // Reads modulo.oggetto and modulo.qualitaPrima, so the topic must be settled by now. With the
    // first Italian group the text becomes "Nella tarsola ci sono: torte al gelato"; the number is
    // added once numeroG1_Change accepts it.
    componiApertura();
    storia.mostra();
    storia.impostaTesto(testoStoria);
    storia2.impostaTesto(u"");
    storia2.nascondi();
    lunghezzaTesto.nascondi();
    ZERO.mostra();
    scegli.nascondi();
}

// Shows the exercise controls and writes the level. It must run after pulisco, which blanks the
// level caption and hides scegli. Showing is not enabling: of these controls only avanzamento is
// enabled here, and the number boxes keep the state the caller gave them.
void Form1::scelgoNumero() {
    scegli.mostra();
    livello.mostra();
    livello.impostaCaption(testoLivello + testoNumero(valoreLivello));
    avanzamento.abilita();
    Text1.mostra();
    Text2.mostra();
    qualita1.mostra();
    qualita2.mostra();
    avanzamento.mostra();
    insieme.mostra();
    numeroG1.mostra();
    numeroG2.mostra();
    Picture1.mostra();
    Picture2.mostra();
    totale.mostra();
    parte1.mostra();
    parte2.mostra();
}

// Empties and disables the answer boxes and hides what belongs to a finished problem. It leaves
// numero1, numero2 and somma alone, so the old values last until AHEAD draws new ones.
void Form1::pulisco() {
    stampa.nascondi();
    indicazioni.impostaCaption(u"");
    parte1.impostaTesto(u"");
    parte1.disabilita();
    parte2.impostaTesto(u"");
    parte2.disabilita();
    qualita1.impostaTesto(u"");
    qualita2.impostaTesto(u"");
    // An empty box that does not match numero1 goes through errore(), which writes the "count
    // better" message and shows numErrato. That is why riscontro is blanked and numErrato hidden
    // further down, after the boxes.
    numeroG1.impostaTesto(u"");
    numeroG2.impostaTesto(u"");
    // When the last key was a digit, totale_Change does not return early: it shows and enables
    // controlla. The two lines that disable and hide controlla must therefore stay below this one.
    totale.impostaTesto(u"");
    numeroG1.disabilita();
    numeroG2.disabilita();
    totale.disabilita();
    insieme.impostaTesto(u"");
    insieme.disabilita();
    Picture1.aggiorna();
    Picture2.aggiorna();
    // Both pictures are named after both were redrawn and after the boxes were emptied, so the
    // names are set on the cleared exercise.
    nominaFigura(Picture1);
    nominaFigura(Picture2);
    avanzamento.mostra();
    controlla.disabilita();
    controlla.nascondi();
    TestoProblema.nascondi();
    riscontro.impostaCaption(u"");
    storia.nascondi();
    scegli.nascondi();
    storia.impostaTesto(u"");
    storia2.impostaTesto(u"");
    storia2.nascondi();
    lunghezzaTesto.nascondi();
    scrivotesto.nascondi();
    altroproblema.nascondi();
    livello.impostaCaption(u"");
    numErrato.nascondi();
}

// Goes back to the state before a problem: the screen is cleared, the empty exercise shown and
// AHEAD offered. No numbers are drawn here; that waits for avanzamento_Click. scelgoNumero comes
// last because pulisco would undo its level caption and hide scegli again.
void Form1::AltroProblema_Click() {
    taci();
    avanzamento.mostra();
    TestoProblema.nascondi();
    scegli.mostra();
    pulisco();
    scelgoNumero();
}

}  // namespace tarsola
