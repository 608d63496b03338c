// The copy check: every change of the copy box is compared with the statement; an error
// is counted, shown in the error window and undone. The order of the steps matters:
// cutting the copy back runs the change handling again, nested, and the outer pass reads
// what the nested pass left.
#include "copia.h"

#include "form1.h"
#include "form3.h"
#include "numeri.h"
#include "testo.h"

#include <algorithm>

namespace tarsola {

std::int16_t lunghezzaCaratteri(std::u16string_view testo) {
    // a 16-bit count stops at its top
    return static_cast<std::int16_t>(std::min<std::size_t>(contaCaratteri(testo), 32767));
}

std::u16string primiCaratteri(std::u16string_view testo, int quanti) {
    return std::u16string(testo.substr(0, inizioCarattere(testo, static_cast<std::size_t>(std::max(quanti, 0)))));
}

void Form1::ScrivoTesto_Click() {
    scegli.nascondi();
    storia2.mostra();
    storia2.abilita();
    storia2.prendiFocus();
    TestoProblema.nascondi();
    avanzamento.nascondi();
    schermo_.mostraMessaggio(testoIstruzioniCopia);
}

void Form1::storia2_Change() {
    bool errorePassaggio = false;  // this pass's own flag; the variables are shared
    copia.lunghezzaAttesa = lunghezzaCaratteri(modulo.testoProblema);
    copia.lunghezzaScritta = lunghezzaCaratteri(storia2.testo());
    copia.caratteriMancanti = static_cast<std::int16_t>(copia.lunghezzaAttesa - copia.lunghezzaScritta);
    copia.testoMancanti = testoNumero(copia.caratteriMancanti);
    lunghezzaTesto.mostra();
    lunghezzaTesto.impostaCaption(testoMancano + u" " + copia.testoMancanti + u" " + testoCaratteri);
    copia.prefissoGiusto = primiCaratteri(modulo.testoProblema, copia.lunghezzaScritta);
    if (copia.prefissoGiusto != storia2.testo()) {
        modulo.testoCopiato = storia2.testo();
        incrementa(modulo.numeroErrori);
        form3_.mostra();
        errorePassaggio = true;
        erroritesto.mostra();
        erroritesto.impostaCaption(testoErrori + testoNumero(modulo.numeroErrori));
    } else {
        giusto();
    }
    if (errorePassaggio) erroreParola();
    disegnaPrimaFila();
    disegnaSecondaFila();
    if (copia.lunghezzaScritta == copia.lunghezzaAttesa) {
        storia2.disabilita();
        avanzamento.nascondi();
        TestoProblema.nascondi();
        lunghezzaTesto.nascondi();
        altroproblema.mostra();
        altroproblema.impostaCaption(testoAltroProblema);
        // A finished copy offers another problem and cannot be reopened.
        scrivotesto.nascondi();
        TestoProblema.mostra();
    }
    seguiCopia(errorePassaggio);
}

void Form1::erroreParola() {
    // An empty model (no statement yet) leaves nothing to keep.
    const int n = lunghezzaCaratteri(copia.prefissoGiusto) - 1;
    correggendo_ = true;
    storia2.impostaTesto(primiCaratteri(copia.prefissoGiusto, n));  // runs the nested pass
    correggendo_ = false;
    storia2.impostaCaret(static_cast<int>(copia.prefissoGiusto.size()));
    riscontro.impostaCaption(testoAttenzione);
    disegni();  // Kept as written: with the change handling's own, an error draws each row three times.
}

}  // namespace tarsola
