// The data of the four languages: interface texts and word lists.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tarsola {

// One slot of a text table. It has no default: a table that leaves a slot out does not
// compile, so a missing line cannot shift the texts after it.
class Voce {
public:
    constexpr Voce(const char16_t* testo) : testo_(testo) {}  // NOLINT: tables list bare literals
    operator std::u16string() const { return testo_ ? std::u16string(testo_) : std::u16string(); }
    constexpr explicit operator bool() const { return testo_ != nullptr; }

private:
    const char16_t* testo_;
};

// The program's own messages about a worksheet that did not simply go to the printer.
struct MessaggiStampa {
    Voce senzaStampante;  // followed by the PDF file's path, as are the next two
    Voce nonRisponde;
    Voce rifiutata;
    Voce interrotta;  // taken, then aborted or cancelled by the print system
    Voce ferma;       // taken, and left in the queue of a printer that stopped
    Voce inPausa;
    // %1 the queue, %2 what the print system says of it: the page waits for a printer that
    // does not answer, is held in its queue, or was stopped by the print system (followed by
    // the PDF file's path).
    Voce inAttesa;
    Voce trattenuta;
    Voce bloccata;
    Voce nonSalvata;  // followed by one of the reasons below
    Voce discoPieno;
    Voce troppoGrande;
    Voce permessoNegato;
    Voce soloLettura;
    Voce nessunaCasa;
    Voce erroreDisco;
    Voce nomeTroppoLungo;
    Voce nonUnFile;
    Voce cartellaMancante;
    Voce fileProtetto;
    Voce fallita;
    // Why a page was being saved, said before nonSalvata when the saving failed too.
    Voce senzaStampanteBreve;
    Voce nonRispondeBreve;
    Voce rifiutataBreve;
    Voce interrottaBreve;
    Voce fermaBreve;
    Voce bloccataBreve;
    Voce lavoro;  // what a worksheet's job is called in the printer's queue
};

// The messages about a class set that say otherwise than about one worksheet: the same
// sentences, of the sheets in the plural. The reasons a file could not be saved, and the
// short forms said before them, are the worksheet's own (esitiSerie puts them together).
struct MessaggiStampaSerie {
    Voce senzaStampante;
    Voce nonRisponde;
    Voce rifiutata;
    Voce interrotta;
    Voce ferma;
    Voce inPausa;
    Voce inAttesa;
    Voce trattenuta;
    Voce bloccata;
    Voce inviate;  // the set went to the printer
    Voce nonSalvata;
    Voce fallita;
};

// A class set of worksheets: the answer page, and the teacher's dialog.
struct MessaggiSerie {
    Voce soluzioni;  // the answer page's heading
    Voce scheda;     // before a sheet's number, on the answer page
    Voce finestra;   // the dialog's title, as the desktop action is named
    Voce lingua;
    Voce livello;
    Voce quante;  // how many sheets
    Voce stampa;  // send the set to the printer
    Voce salva;   // save the set as a PDF
    Voce annulla;
    Voce fatto;  // followed by the PDF's path
    // On each sheet, above the worksheet: its number, its level, the child's name and the date.
    Voce nome;
    Voce data;
    // The answer page's top: the language's own name, the number of sheets, the seed.
    Voce nomeLingua;
    Voce schede;     // the plural noun, after a number
    Voce unaScheda;  // the singular, after 1
    Voce seme;
    // The dialog's other rows and its sign of work.
    Voce finoA;     // between the lowest and the highest level of a mixed set
    Voce foglio;    // one sheet of the set again
    Voce tutte;     // every sheet
    Voce carta;     // the paper the class set page prints on
    Voce cartaPdf;  // the dialog's: the paper of a saved PDF (a printer takes its own)
    Voce inCorso;
    Voce semeSbagliato;         // the dialog's seed is not a whole number it can take
    Voce file;                  // the name a saved set's PDF starts with
    MessaggiStampaSerie esiti;  // where a set went, in the plural
    // The teacher's page: its title, and its table's answer column.
    Voce perInsegnante;
    Voce soluzione;
    // A class list, large print and grey bars, in the dialog and the class set page.
    Voce elenco;
    Voce scegliElenco;
    Voce senzaElenco;     // no list: a line to write each name on
    Voce nomiNellElenco;  // %1 names
    Voce grande;
    Voce grigio;
    // A class list that cannot make a set (%1 its file, %2 a line or how many names, %3
    // the most a set has), and the names printed cut (%1 them, one after the other).
    Voce elencoVuoto;
    Voce elencoSoloVuote;
    Voce elencoTroppi;
    Voce elencoNonUtf8;
    Voce elencoNonUnNome;
    Voce elencoTroppoGrande;
    Voce elencoIlleggibile;
    Voce nomiTagliati;
    // The names on the list more than once (%1 each with its sheets), and a PDF that would be
    // saved over the class list (%1 its file).
    Voce nomiDoppi;
    Voce salvaSuElenco;
    // The class set page's address gives what a set cannot take: %1 the value (or the name
    // it gives a value to), %2 and %3 what it could be. And its form's own.
    Voce indirizzoLingua;
    Voce indirizzoLivello;
    Voce indirizzoQuante;
    Voce indirizzoSeme;
    Voce indirizzoFoglio;
    Voce indirizzoCarta;
    Voce indirizzoSiNo;
    Voce indirizzoSconosciuto;
    Voce indirizzoDoppio;
    Voce quanteSbagliate;
    Voce foglioSbagliato;
    Voce elencoDaSistemare;
    Voce togliElenco;
    Voce correggiPrima;
};

// The browser page's own names for what the desktop's toolkit names itself: the menu bar,
// a window's close command, the message box's button, and the notice that asks for a phone
// to be turned on its side.
struct ParolePagina {
    Voce menu;
    Voce chiudi;
    Voce ok;
    Voce ruota;
    Voce guasto;   // the program's files arrived damaged or not at all
    Voce riprova;  // the command that tries again
};

// What --help says of the program and of each of its options.
struct AiutoRiga {
    Voce descrizione;
    Voce dimensioneOriginale;  // --original-size
    Voce leggiAdAltaVoce;      // --read-aloud
    Voce schede;               // --worksheets
    Voce lingua;               // --language
    Voce livello;              // --level
    Voce uscita;               // --output
    Voce carta;                // --paper
    Voce seme;                 // --seed
    Voce foglio;               // --sheet
    Voce nomi;                 // --names
    Voce grande;               // --large
    Voce grigio;               // --grey
    Voce dialogo;              // --worksheets-dialog
    // The toolkit's own --help and --help-all, where its translations lack them.
    Voce aiutoOpzioni;
    Voce aiutoQt;
};

// The command line's messages, in the desktop's language: %1, %2, %3 stand for what the
// message names (an option, a value, a range, the program).
struct MessaggiRiga {
    Voce uso;          // before the usage line
    Voce opzioni;      // where the options stand in the usage line
    Voce elenco;       // how to list the options
    Voce sconosciuta;  // an option nobody takes
    Voce senzaValore;  // an option given no value
    Voce argomento;    // an argument the program does not take
    Voce conSerie;     // an option of a class set given without --worksheets
    Voce serieODialogo;
    Voce ripetuta;
    Voce opzioneComeValore;
    Voce quante;
    Voce lingua;
    Voce livello;
    Voce seme;
    Voce foglioSenzaSeme;
    Voce foglio;
    Voce scrivere;      // %1 the file, %2 why not
    Voce uscitaElenco;  // --output names the class list
    Voce carta;
    Voce cartaSenzaUscita;
    Voce nomiEQuante;      // --worksheets %1 against a class list of %2 names
    Voce foglioSenzaNome;  // no child named %1 in the class list
    Voce foglioDoppio;     // %1 is the name of more than one child: their sheets and names, %2
    Voce piattaforma;      // the display system asked for, and those there are
    Voce display;
    Voce nessunDisplay;
    Voce comeAvviare;
    AiutoRiga aiuto;
};

struct TestiLingua {
    Voce avanti;  // written straight onto the AHEAD button
    Voce scriviNumero;
    Voce livello;
    Voce controlla;
    Voce titolo;
    Voce riprova;
    Voce scegli;
    Voce problemaN;
    Voce giusto;
    Voce contaMeglio;
    Voce ciSono;
    Voce inTutto;
    Voce attenzione;  // null: the language leaves the slot as it was
    Voce errori;
    Voce copio;
    Voce altroProblema;
    Voce staiLavorando;
    Voce istruzioniCopia;
    Voce mancano;
    Voce caratteri;
    Voce osservaErrore;
    MessaggiStampa stampa;  // the program's own
    MessaggiSerie serie;    // the program's own
    MessaggiRiga riga;      // the program's own
    ParolePagina pagina;    // the program's own
    Voce senzaVoce;         // the program's own: reading aloud, and no voice speaks the language
};

extern const TestiLingua testiItaliano, testiFrancese, testiInglese, testiSpagnolo;

// A language's messages about a class set: its worksheet's, with the set's sentences.
inline MessaggiStampa esitiSerie(const TestiLingua& t) {
    MessaggiStampa m = t.stampa;
    const MessaggiStampaSerie& p = t.serie.esiti;
    m.senzaStampante = p.senzaStampante;
    m.nonRisponde = p.nonRisponde;
    m.rifiutata = p.rifiutata;
    m.interrotta = p.interrotta;
    m.ferma = p.ferma;
    m.inPausa = p.inPausa;
    m.inAttesa = p.inAttesa;
    m.trattenuta = p.trattenuta;
    m.bloccata = p.bloccata;
    m.nonSalvata = p.nonSalvata;
    m.fallita = p.fallita;
    return m;
}

// What a screen reader calls the controls whose caption does not say what they are.
struct NomiAccessibili {
    Voce primoNumero;     // numeroG1
    Voce secondoNumero;   // numeroG2
    Voce totale;          // totale
    Voce enunciato;       // storia
    Voce copia;           // storia2
    Voce primoOggetto;    // parte1
    Voce secondoOggetto;  // parte2
    Voce primaQualita;    // qualita1
    Voce secondaQualita;  // qualita2
    Voce oggettoTotale;   // insieme
    Voce primaParte;      // Text1
    Voce secondaParte;    // Text2
    Voce barre;           // after the count of bars on a picture
    Voce barra;           // one bar on a picture
    Voce barreCoperte;    // a picture under its HOME box
    Voce nessunaBarra;    // an empty picture
};

extern const NomiAccessibili nomiItaliano, nomiFrancese, nomiInglese, nomiSpagnolo;

// Eight groups of three: a plural noun, its first quality, its second quality.
using ListaParole = std::array<Voce, 24>;
extern const ListaParole listaItaliano, listaFrancese, listaInglese, listaSpagnolo;

// One language: its texts, its word list, and what its menu command does besides
// loading the texts.
struct Lingua {
    const char* codice;   // ISO 639-1, as the command line and the desktop's locale name it
    const char* regione;  // ISO 3166: where the language is spoken as its voice is sought first
    const TestiLingua& testi;
    const ListaParole& parole;
    const NomiAccessibili& nomi;
    bool menuRicaricaParole;  // the menu command loads the word list again
    bool menuMostraLivello;   // the menu command shows the level label
};

enum class IdLingua { Italiano, Francese, Inglese, Spagnolo };

// The four languages side by side.
inline const std::array<Lingua, 4> lingue{{
    {.codice = "it",
     .regione = "IT",
     .testi = testiItaliano,
     .parole = listaItaliano,
     .nomi = nomiItaliano,
     .menuRicaricaParole = false,
     .menuMostraLivello = true},
    {.codice = "fr",
     .regione = "FR",
     .testi = testiFrancese,
     .parole = listaFrancese,
     .nomi = nomiFrancese,
     .menuRicaricaParole = true,
     .menuMostraLivello = false},
    {.codice = "en",
     .regione = "GB",
     .testi = testiInglese,
     .parole = listaInglese,
     .nomi = nomiInglese,
     .menuRicaricaParole = false,
     .menuMostraLivello = false},
    {.codice = "es",
     .regione = "ES",
     .testi = testiSpagnolo,
     .parole = listaSpagnolo,
     .nomi = nomiSpagnolo,
     .menuRicaricaParole = false,
     .menuMostraLivello = false},
}};

inline const Lingua& lingua(IdLingua id) { return lingue[static_cast<std::size_t>(id)]; }

// A language by its code ("it", "fr", "en", "es"), if it is one of the four.
inline std::optional<IdLingua> linguaDiCodice(std::string_view codice) {
    for (std::size_t i = 0; i < lingue.size(); ++i)
        if (codice == lingue[i].codice) return static_cast<IdLingua>(i);
    return std::nullopt;
}

}  // namespace tarsola
