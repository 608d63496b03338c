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
};

extern const TestiLingua testiItaliano, testiFrancese, testiInglese, testiSpagnolo;

// Eight groups of three: a plural noun, its first quality, its second quality.
using ListaParole = std::array<const char16_t*, 24>;
extern const ListaParole listaItaliano, listaFrancese, listaInglese, listaSpagnolo;

}  // namespace tarsola
