// The main window: its controls, its state and its handlers. The handlers are
// defined in the folder of the subsystem that owns them.
#pragma once

#include "casuale.h"
#include "copia.h"
#include "schermo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarsola {

struct TestiLingua;
struct Lingua;
struct NomiAccessibili;
class Form3;
class Stampante;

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

    // Controls, by their layout names.
    Controllo &ComSPAGNOLO, &ComINGLESE, &COMFRANCESE, &COMitaliano, &stampa, &ZERO, &inizio, &Timer1;
    Controllo &TestoProblema, &scrivotesto, &altroproblema, &storia, &scegli;
    Controllo &Option7, &Option6, &Option5, &Option4, &Option3, &Option2;
    Controllo &controlla, &avanzamento, &Picture2, &Picture1, &numeroG2, &numeroG1;
    Controllo &qualita2, &qualita1, &parte2, &parte1, &totale, &insieme, &Text2, &Text1, &storia2;
    Controllo &numErrato, &erroritesto, &oraggiornata, &lunghezzaTesto, &NumProblema, &riscontro, &livello,
        &indicazioni;
    Controllo &italianosi, &francesesi, &inglesesi, &spagnolosi, &informazioni, &posta;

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

    // The program's own texts for a worksheet that went to a file or nowhere.
    std::u16string testoSchedaInPdf, testoStampaFallita;

    // The printer the worksheet goes to (the default one, or the driver's recording one).
    void impostaStampante(Stampante* s) { stampante_ = s; }

    // Start-up, clock, information (src/app).
    void Form_Load();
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

    // Interface texts and word lists (src/languages).
    void siItaliano();
    void siFrancese();
    void siInglese();
    void SiSpagnolo();
    void ScriviCaption();
    void paroleItaliano();
    void paroleFrancese();
    void paroleInglese();
    void paroleSpagnolo();
    void scelgoargomento();

    // Starting a problem (src/exercise).
    void avanzamento_Click();
    void scelgoNumero();
    void pulisco();
    void AltroProblema_Click();

    // Answer checking (src/exercise).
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

    // Statement texts (src/exercise).
    void componiApertura();
    void componiPrimoNumero();
    void componiAddendi();
    void componiProblema();
    void componiSenzaNumero2();
    void componiSenzaTotale();

    // The copy check (src/copy).
    void ScrivoTesto_Click();
    void storia2_Change();
    void erroreParola();

    // The worksheet (src/print).
    void stampa_Click();

    // Counting bars (src/exercise).
    void disegnaPrimaFila();
    void disegnaSecondaFila();
    void disegni();
    void storia2_KeyPress(std::int16_t KeyAscii);
    void disegnaRiquadriHome();

private:
    void collegaGestori();
    void caricaTesti(const TestiLingua& testi);
    void caricaParole(const Lingua& l);
    void caricaLingua(const Lingua& l);
    void nominaControlli(const NomiAccessibili& nomi);
    void scegliLinguaConPulsante(const Lingua& l);
    void scegliLinguaDalMenu(const Lingua& l);
    void scegliLivello(std::int16_t livello);

    Schermo& schermo_;
    Form3& form3_;
    FonteCasuale& casuale_;
    Stampante* stampante_ = nullptr;
    Informazioni info_;
    const NomiAccessibili* nomi_ = nullptr;  // the interface language's, once loaded
};

}  // namespace tarsola
