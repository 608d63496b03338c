// The data of the four languages: interface texts and word lists.
#pragma once

#include <array>

namespace tarsola {

struct TestiLingua {
    const char16_t* avanti;  // written straight onto the AHEAD button
    const char16_t* scriviNumero;
    const char16_t* livello;
    const char16_t* controlla;
    const char16_t* titolo;
    const char16_t* riprova;
    const char16_t* scegli;
    const char16_t* problemaN;
    const char16_t* giusto;
    const char16_t* contaMeglio;
    const char16_t* ciSono;
    const char16_t* inTutto;
    const char16_t* attenzione;  // null: the language leaves the slot as it was
    const char16_t* errori;
    const char16_t* copio;
    const char16_t* altroProblema;
    const char16_t* staiLavorando;
    const char16_t* istruzioniCopia;
    const char16_t* mancano;
    const char16_t* caratteri;
    const char16_t* osservaErrore;
    // The program's own, for a worksheet that could not go to a printer.
    const char16_t* schedaInPdf;  // followed by the file's path
    const char16_t* stampaFallita;
};

extern const TestiLingua testiItaliano, testiFrancese, testiInglese, testiSpagnolo;

// What a screen reader calls the controls whose caption does not say what they are.
struct NomiAccessibili {
    const char16_t* primoNumero;     // numeroG1
    const char16_t* secondoNumero;   // numeroG2
    const char16_t* totale;          // totale
    const char16_t* enunciato;       // storia
    const char16_t* copia;           // storia2
    const char16_t* primoOggetto;    // parte1
    const char16_t* secondoOggetto;  // parte2
    const char16_t* primaQualita;    // qualita1
    const char16_t* secondaQualita;  // qualita2
    const char16_t* oggettoTotale;   // insieme
    const char16_t* primaParte;      // Text1
    const char16_t* secondaParte;    // Text2
    const char16_t* barre;           // after the count of bars on a picture
    const char16_t* barreCoperte;    // a picture under its HOME box
};

extern const NomiAccessibili nomiItaliano, nomiFrancese, nomiInglese, nomiSpagnolo;

// Eight groups of three: a plural noun, its first quality, its second quality.
using ListaParole = std::array<const char16_t*, 24>;
extern const ListaParole listaItaliano, listaFrancese, listaInglese, listaSpagnolo;

// One language: its texts, its word list, and what its menu command does besides
// loading the texts.
struct Lingua {
    const TestiLingua& testi;
    const ListaParole& parole;
    const NomiAccessibili& nomi;
    bool menuRicaricaParole;  // the menu command loads the word list again
    bool menuMostraLivello;   // the menu command shows the level label
};

enum class IdLingua { Italiano, Francese, Inglese, Spagnolo };

// The four languages side by side.
inline const std::array<Lingua, 4> lingue{{
    //  texts          word list      screen reader   menu: list  menu: level label
    {testiItaliano, listaItaliano, nomiItaliano, false, true},
    {testiFrancese, listaFrancese, nomiFrancese, true, false},
    {testiInglese, listaInglese, nomiInglese, false, false},
    {testiSpagnolo, listaSpagnolo, nomiSpagnolo, false, false},
}};

inline const Lingua& lingua(IdLingua id) { return lingue[static_cast<std::size_t>(id)]; }

}  // namespace tarsola
