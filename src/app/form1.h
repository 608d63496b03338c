// The main window: its controls, its state and its handlers; the table of contents of the
// program. The handlers are defined in the folder of the subsystem that owns them, each
// section below naming its file.
#pragma once

#include "casuale.h"
#include "copia.h"
#include "numeri.h"
#include "schermo.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tarsola {

struct TestiLingua;
struct Lingua;
struct NomiAccessibili;
class Form3;
class DestinazioneStampa;
struct EsitoStampa;
struct DatiScheda;
enum class IdLingua;
struct MessaggiStampa;
class Lettore;

// Program-wide variables, read by the error window too.
struct Modulo1 {
    std::u16string testoCopiato;
    std::int16_t numeroErrori = 0;
    std::u16string testoProblema;
    std::u16string testoOsservaErrore;
    std::u16string qualitaPrima;
    std::u16string qualitaSeconda;
    std::u16string oggetto;
};

// Texts set when the program is built.
struct Informazioni {
    std::u16string autore;
    std::u16string sito;
    std::u16string posta;
};

class Form1 {
public:
    Form1(Schermo& schermo, Finestra& finestra, Modulo1& modulo, Form3& form3, FonteCasuale& casuale,
          Informazioni info);
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    Finestra& finestra;

    // Controls, by their layout names, with what the child sees.
    Controllo& ComSPAGNOLO;     // big language button ESPAGÑOL (first screen)
    Controllo& ComINGLESE;      // big language button ENGLISH
    Controllo& COMFRANCESE;     // big language button FRANCAIS
    Controllo& COMitaliano;     // big language button ITALIANO
    Controllo& stampa;          // Print, once the total is right
    Controllo& ZERO;            // ZERO, down the left edge: clock and counters back to 0
    Controllo& inizio;          // HOME, down the left edge: back to the level choice
    Controllo& Timer1;          // the one-second clock (not seen)
    Controllo& TestoProblema;   // frame holding the copy and another-problem buttons
    Controllo& scrivotesto;     // "copy the text" button
    Controllo& altroproblema;   // "another problem" button
    Controllo& storia;          // the statement, in red, growing as the child answers
    Controllo& scegli;          // the level frame
    Controllo& Option7;         // level option 16
    Controllo& Option6;         // level option 14
    Controllo& Option5;         // level option 12
    Controllo& Option4;         // level option 10
    Controllo& Option3;         // level option 8
    Controllo& Option2;         // level option 6
    Controllo& controlla;       // Check, once a digit is in the total box
    Controllo& avanzamento;     // AHEAD: starts a problem
    Controllo& Picture2;        // second row of bars (dark red)
    Controllo& Picture1;        // first row of bars (olive)
    Controllo& numeroG2;        // box for the second quantity
    Controllo& numeroG1;        // box for the first quantity
    Controllo& qualita2;        // second quality of the item (in the pink area)
    Controllo& qualita1;        // first quality of the item (green letters, in the green area)
    Controllo& parte2;          // the item's noun over the second quantity
    Controllo& parte1;          // the item's noun over the first quantity
    Controllo& totale;          // the total box (white, salmon digits)
    Controllo& insieme;         // the item's noun beside the total
    Controllo& Text2;           // the pink area behind the second quantity
    Controllo& Text1;           // the green area behind the first quantity
    Controllo& storia2;         // the copy box (yellow)
    Controllo& numErrato;       // red flag shown after a wrong answer
    Controllo& erroritesto;     // the copy's error count
    Controllo& oraggiornata;    // the clock line at the bottom
    Controllo& lunghezzaTesto;  // the count of characters still to copy
    Controllo& NumProblema;     // "problem n. N"
    Controllo& riscontro;       // the feedback label (right, count better, careful)
    Controllo& livello;         // the level label, "Level N"
    Controllo& indicazioni;     // the instruction beside AHEAD ("Write the number", "Try again")
    Controllo& italianosi;      // menu: Italiano
    Controllo& francesesi;      // menu: Francais
    Controllo& inglesesi;       // menu: English
    Controllo& spagnolosi;      // menu: Español
    Controllo& informazioni;    // menu: info
    Controllo& posta;           // menu: mail

    // State, in declaration order.
    std::int16_t scelteLingua = 0;
    std::int16_t minuti = 0;
    std::int16_t secondi = 0;
    std::u16string testoScriviNumero, testoLivello, testoControlla, testoTitolo, testoRiprova, testoScegli;
    std::int16_t somma = 0;
    std::u16string testoProblemaN, testoGiusto, testoContaMeglio, testoStampa;
    std::u16string testoStoria, testoAddendi, testoCiSono, testoInTutto, testoAttenzione, testoErrori;
    std::u16string testoCopio, testoAltroProblema, testoSenzaTotale, testoSenzaNumero2;
    std::u16string testoStaiLavorando;
    std::u16string testoIstruzioniCopia, testoMancano, testoCaratteri;
    std::int16_t numero1 = 0;
    std::int16_t sommaData = 0;
    std::int16_t numeroProblema = 0;
    std::int16_t sommaAttesa = 0;
    std::int16_t totaleScritto = 0;
    std::vector<std::u16string> parole;
    std::int16_t numero2 = 0;
    std::int16_t esito = 0;
    std::int16_t ultimoTasto = 0;
    std::int16_t indiceArgomento = 0;
    std::int16_t valoreLivello = 0;

    Modulo1& modulo;
    Copia copia;  // the copy check's variables

    // Where worksheets go (the default printer, or the driver's recording one).
    void impostaStampante(DestinazioneStampa* s) { stampante_ = s; }

    // Start-up, clock, information (src/app/avvio.cpp). Form_Unload runs when the window's
    // close ends the program.
    void Form_Load();
    void Form_Unload();
    void Timer1_Timer();
    void informazioni_Click();
    void posta_Click();

    // Language and level choice, HOME and ZERO (src/app/navigazione.cpp).
    void COMitaliano_Click();
    void COMFRANCESE_Click();
    void ComINGLESE_Click();
    void ComSPAGNOLO_Click();
    void CANCELLA_LINGUA();
    void italianosi_Click();
    void francesesi_Click();
    void inglesesi_Click();
    void spagnolosi_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void Option6_Click();
    void Option7_Click();
    void livello_Click();
    void inizio_Click();
    void ZERO_Click();

    // The captions in the language loaded, drawing a topic (src/app/lingua.cpp). A language's
    // texts and word list are loaded from the table of languages in src/languages, by the
    // language buttons and menu commands (src/app/navigazione.cpp).
    void ScriviCaption();
    void scelgoargomento();

    // Starting a problem (src/exercise/problema.cpp).
    void avanzamento_Click();
    void scelgoNumero();
    void pulisco();
    void AltroProblema_Click();

    // Answer checking (src/exercise/verifica.cpp).
    void numeroG1_KeyPress(std::int16_t KeyAscii);
    void numeroG2_KeyPress(std::int16_t KeyAscii);
    void totale_KeyPress(std::int16_t KeyAscii);
    void numeroG1_Change();
    void numeroG2_Change();
    void totale_Change();
    void controlla_Click();
    void domandaNumero();
    void giusto();
    void errore();

    // Statement texts (src/exercise/enunciato.cpp).
    void componiApertura();
    void componiPrimoNumero();
    void componiAddendi();
    void componiProblema();
    void componiSenzaNumero2();
    void componiSenzaTotale();

    // The copy check (src/copy/copia.cpp). The copy box's key handler only draws the bars,
    // so it is defined with them, in src/exercise/barre.cpp.
    void ScrivoTesto_Click();
    void storia2_Change();
    void erroreParola();
    void storia2_KeyPress(std::int16_t KeyAscii);

    // Print (src/print/pulsante_stampa.cpp; the page itself is drawn in src/print/scheda.cpp).
    // A page whose end came later (the desktop sends it off the window's thread) is told
    // through stampaConclusa.
    void stampa_Click();
    void stampaConclusa(const EsitoStampa& fine);
    // What Print would put on the page now, if Print is there to be clicked.
    bool schedaPronta() const;
    DatiScheda datiScheda() const;

    // The language the interface speaks (Italian until one is chosen).
    IdLingua linguaInterfaccia() const;
    // A problem is open while its bars are in sight: from AHEAD until HOME covers them or
    // ZERO clears them.
    bool problemaAperto() const;

    // Reading aloud (src/speech/lettura.cpp), for a child who cannot read yet: off unless a
    // reader is given. The statement is read when Check finds the total right, and again at
    // a click or a tap on it; each word of the copy once the child has typed its last
    // letter. A new problem, HOME, ZERO, a language and the window's close stop it.
    void impostaLettore(Lettore* lettore);
    bool leggeAdAltaVoce() const { return lettore_ != nullptr; }
    void storia_Click();
    // The reader has no voice for the language: said once for each language.
    void senzaVoce(IdLingua lingua);

    // Counting bars (src/exercise/barre.cpp).
    void disegnaPrimaFila();
    void disegnaSecondaFila();
    void disegni();
    void disegnaRiquadriHome();
    void nominaFigura(Controllo& figura);  // the program's own: what a screen reader says

private:
    void collegaGestori();
    void caricaTesti(const TestiLingua& testi);
    void caricaParole(const Lingua& l);
    void caricaLingua(const Lingua& l);
    void nominaControlli(const NomiAccessibili& nomi);
    void scegliLinguaConPulsante(const Lingua& l);
    void scegliLinguaDalMenu(const Lingua& l);
    void scegliLivello(std::int16_t livello);
    void leggi(const std::u16string& testo);
    void taci();
    void seguiCopia(bool errore);

    Schermo& schermo_;
    Form3& form3_;
    FonteCasuale& casuale_;
    DestinazioneStampa* stampante_ = nullptr;
    // The three boxes' numbers, each read again at the cost of its change (valoreTesto's value).
    LetturaNumero letturaG1_, letturaG2_, letturaTotale_;
    const MessaggiStampa* messaggiStampa_ = nullptr;  // the interface language's
    Informazioni info_;
    const NomiAccessibili* nomi_ = nullptr;  // the interface language's, once loaded
    Lettore* lettore_ = nullptr;
    bool inLettura_ = false;                // something has been said since the last stop
    int copiaSeguita_ = 0;                  // the copy's length, in characters, as reading last followed it
    bool correggendo_ = false;              // the copy check is cutting a slip back
    std::array<bool, 4> senzaVoceDetto_{};  // by language
};

}  // namespace tarsola
