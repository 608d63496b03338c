// Moving between the screens: language and level choice, the level label, HOME and ZERO.
#include "form1.h"
#include "lingue.h"
#include "numeri.h"

namespace tarsola {

// The first choice of the run: the big buttons go away for good and ZERO appears.
void Form1::scegliLinguaConPulsante(const Lingua& l) {
    taci();
    incrementa(scelteLingua);
    // The first choice skips pulisco, and every later one runs it. The counter stops at 32767
    // instead of wrapping negative, so the test stays true from the second choice on.
    if (scelteLingua > 1) pulisco();
    // Runs before scegli is shown, because it also sets that button's caption in the chosen
    // language.
    caricaLingua(l);
    caricaParole(l);
    scegli.mostra();
    CANCELLA_LINGUA();
    numeroProblema = 1;
}

void Form1::COMitaliano_Click() { scegliLinguaConPulsante(lingua(IdLingua::Italiano)); }
void Form1::COMFRANCESE_Click() { scegliLinguaConPulsante(lingua(IdLingua::Francese)); }
void Form1::ComINGLESE_Click() { scegliLinguaConPulsante(lingua(IdLingua::Inglese)); }
void Form1::ComSPAGNOLO_Click() { scegliLinguaConPulsante(lingua(IdLingua::Spagnolo)); }

void Form1::CANCELLA_LINGUA() {
    COMitaliano.nascondi();
    COMFRANCESE.nascondi();
    ComSPAGNOLO.nascondi();
    ComINGLESE.nascondi();
    ZERO.mostra();
}

// Every later choice, usable only after ZERO.
void Form1::scegliLinguaDalMenu(const Lingua& l) {
    taci();
    incrementa(scelteLingua);
    if (scelteLingua > 1) pulisco();
    caricaLingua(l);
    // caricaLingua has already filled parole. The list is assigned, not appended to, so loading it
    // again cannot double the words.
    if (l.menuRicaricaParole) caricaParole(l);
    scegli.mostra();
    if (l.menuMostraLivello) livello.mostra();
    // All four entries go off, the chosen one included, until ZERO_Click enables them again.
    italianosi.disabilita();
    francesesi.disabilita();
    inglesesi.disabilita();
    spagnolosi.disabilita();
    numeroProblema = 1;
}

void Form1::italianosi_Click() { scegliLinguaDalMenu(lingua(IdLingua::Italiano)); }
void Form1::francesesi_Click() { scegliLinguaDalMenu(lingua(IdLingua::Francese)); }
void Form1::inglesesi_Click() { scegliLinguaDalMenu(lingua(IdLingua::Inglese)); }
void Form1::spagnolosi_Click() { scegliLinguaDalMenu(lingua(IdLingua::Spagnolo)); }

void Form1::scegliLivello(std::int16_t livelloScelto) {
    valoreLivello = livelloScelto;
    scelgoNumero();
}

// The level is the option's number plus one: Option2 gives 3, Option7 gives 8.
void Form1::Option2_Click() { scegliLivello(3); }
void Form1::Option3_Click() { scegliLivello(4); }
void Form1::Option4_Click() { scegliLivello(5); }
void Form1::Option5_Click() { scegliLivello(6); }
void Form1::Option6_Click() { scegliLivello(7); }
void Form1::Option7_Click() { scegliLivello(8); }

void Form1::livello_Click() { avanzamento.mostra(); }

void Form1::inizio_Click() {
    taci();
    pulisco();
    schermo_.cancellaDisegno(finestra);  // Kept as written: clears a surface nothing is drawn on.
    scegli.mostra();
    numErrato.nascondi();
    // With this box on Picture1, problemaAperto returns false. It spans x 1 to 100, enough to
    // cover ten bars, the tenth ending at 98.
    disegnaRiquadriHome();
}

void Form1::ZERO_Click() {
    taci();
    erroritesto.nascondi();
    numeroProblema = 1;
    minuti = 0;
    secondi = 0;
    // storia2_Change counts on from this value and Form3 displays it, so the next wrong copy is
    // error 1.
    modulo.numeroErrori = 0;
    pulisco();
    NumProblema.impostaCaption(u"");
    // scelteLingua is not reset here, so the next choice from the menu still goes through pulisco.
    italianosi.abilita();
    francesesi.abilita();
    inglesesi.abilita();
    spagnolosi.abilita();
    avanzamento.nascondi();
    inizio.nascondi();
    numErrato.nascondi();
}

}  // namespace tarsola
