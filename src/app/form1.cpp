/*
 * Ties the main window's code to its controls: the constructor looks each control up by its layout
 * name and keeps a reference to it, then collegaGestori stores a callback in each event the
 * program answers. From then on control passes from a control's event, through its stored
 * callback, to a Form1 method. Form_Load is reached in this way too, so the form has to be built
 * before the window loads.
 */
#include "form1.h"

#include "lingue.h"

namespace tarsola {

// The names in brackets are lookup keys and must match the layout's names exactly. The controls
// belong to the window and the form holds only references, so the window must outlive it; info
// alone is taken by value and moved into info_.
Form1::Form1(Schermo& schermo, Finestra& f, Modulo1& m, Form3& form3, FonteCasuale& casuale, Informazioni info)
    : finestra(f), ComSPAGNOLO(f["ComSPAGNOLO"]), ComINGLESE(f["ComINGLESE"]), COMFRANCESE(f["COMFRANCESE"]),
      COMitaliano(f["COMitaliano"]), stampa(f["stampa"]), ZERO(f["ZERO"]), inizio(f["inizio"]), Timer1(f["Timer1"]),
      TestoProblema(f["TestoProblema"]), scrivotesto(f["scrivotesto"]), altroproblema(f["altroproblema"]),
      storia(f["storia"]), scegli(f["scegli"]), Option7(f["Option7"]), Option6(f["Option6"]), Option5(f["Option5"]),
      Option4(f["Option4"]), Option3(f["Option3"]), Option2(f["Option2"]), controlla(f["controlla"]),
      avanzamento(f["avanzamento"]), Picture2(f["Picture2"]), Picture1(f["Picture1"]), numeroG2(f["numeroG2"]),
      numeroG1(f["numeroG1"]), qualita2(f["qualita2"]), qualita1(f["qualita1"]), parte2(f["parte2"]),
      parte1(f["parte1"]), totale(f["totale"]), insieme(f["insieme"]), Text2(f["Text2"]), Text1(f["Text1"]),
      storia2(f["storia2"]), numErrato(f["numErrato"]), erroritesto(f["erroritesto"]), oraggiornata(f["oraggiornata"]),
      lunghezzaTesto(f["lunghezzaTesto"]), NumProblema(f["NumProblema"]), riscontro(f["riscontro"]),
      livello(f["livello"]), indicazioni(f["indicazioni"]), italianosi(f["italianosi"]), francesesi(f["francesesi"]),
      inglesesi(f["inglesesi"]), spagnolosi(f["spagnolosi"]), informazioni(f["informazioni"]), posta(f["posta"]),
      modulo(m), schermo_(schermo), form3_(form3), casuale_(casuale), info_(std::move(info)) {
    collegaGestori();
    // Pointers, because an initializer list cannot hold references; the flag is thus set on the
    // controls themselves.
    for (Controllo* c : {&numeroG1, &numeroG2, &totale}) c->numerico = true;
    // Italian until a language is chosen, as every text of the program.
    messaggiStampa_ = &testiItaliano.stampa;
}

void Form1::collegaGestori() {
    // The inner lambda copies this and h, as both the helper and its parameters are gone when an
    // event arrives. With Option4 and &Form1::Option4_Click, a click runs this->Option4_Click().
    // The stored this also means that the form must stay alive while events can still fire.
    auto click = [this](Controllo& c, void (Form1::*h)()) { c.alClick = [this, h] { (this->*h)(); }; };
    auto cambio = [this](Controllo& c, void (Form1::*h)()) { c.alCambio = [this, h] { (this->*h)(); }; };
    // Key handlers differ in taking an argument: the key code k is passed on unchanged.
    auto tasto = [this](Controllo& c, void (Form1::*h)(std::int16_t)) {
        c.alTasto = [this, h](std::int16_t k) { (this->*h)(k); };
    };
    finestra.alCaricamento = [this] { Form_Load(); };
    finestra.alChiusura = [this] { Form_Unload(); };
    Timer1.alTick = [this] { Timer1_Timer(); };
    click(informazioni, &Form1::informazioni_Click);
    click(posta, &Form1::posta_Click);

    click(COMitaliano, &Form1::COMitaliano_Click);
    click(COMFRANCESE, &Form1::COMFRANCESE_Click);
    click(ComINGLESE, &Form1::ComINGLESE_Click);
    click(ComSPAGNOLO, &Form1::ComSPAGNOLO_Click);
    click(italianosi, &Form1::italianosi_Click);
    click(francesesi, &Form1::francesesi_Click);
    click(inglesesi, &Form1::inglesesi_Click);
    click(spagnolosi, &Form1::spagnolosi_Click);
    click(Option2, &Form1::Option2_Click);
    click(Option3, &Form1::Option3_Click);
    click(Option4, &Form1::Option4_Click);
    click(Option5, &Form1::Option5_Click);
    click(Option6, &Form1::Option6_Click);
    click(Option7, &Form1::Option7_Click);
    click(livello, &Form1::livello_Click);
    click(inizio, &Form1::inizio_Click);
    click(ZERO, &Form1::ZERO_Click);

    click(avanzamento, &Form1::avanzamento_Click);
    click(altroproblema, &Form1::AltroProblema_Click);
    click(controlla, &Form1::controlla_Click);
    tasto(numeroG1, &Form1::numeroG1_KeyPress);
    tasto(numeroG2, &Form1::numeroG2_KeyPress);
    tasto(totale, &Form1::totale_KeyPress);
    cambio(numeroG1, &Form1::numeroG1_Change);
    cambio(numeroG2, &Form1::numeroG2_Change);
    cambio(totale, &Form1::totale_Change);
    tasto(storia2, &Form1::storia2_KeyPress);
    click(scrivotesto, &Form1::ScrivoTesto_Click);
    click(stampa, &Form1::stampa_Click);
    cambio(storia2, &Form1::storia2_Change);
}

}  // namespace tarsola
