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

// Eight groups of three: a plural noun, its first quality, its second quality.
using ListaParole = std::array<const char16_t*, 24>;
extern const ListaParole listaItaliano, listaFrancese, listaInglese, listaSpagnolo;

// One language: its texts, its word list, and what its menu command does besides
// loading the texts.
struct Lingua {
    const TestiLingua& testi;
    const ListaParole& parole;
    bool menuRicaricaParole;  // the menu command loads the word list again
    bool menuMostraLivello;   // the menu command shows the level label
};

enum class IdLingua { Italiano, Francese, Inglese, Spagnolo };

// The four languages side by side.
inline const std::array<Lingua, 4> lingue{{
    //  texts          word list      menu: list  menu: level label
    {testiItaliano, listaItaliano, false, true},
    {testiFrancese, listaFrancese, true, false},
    {testiInglese, listaInglese, false, false},
    {testiSpagnolo, listaSpagnolo, false, false},
}};

inline const Lingua& lingua(IdLingua id) { return lingue[static_cast<std::size_t>(id)]; }

}  // namespace tarsola
