// The counting bars: one row of boxes per quantity, and the two HOME boxes.
#include "form1.h"
#include "lingue.h"
#include "testo.h"

#include <algorithm>
#include <string>

namespace tarsola {

namespace {

constexpr Colore gialloScuro{128, 128, 0};
constexpr Colore rossoScuro{128, 0, 0};
constexpr Colore verdeAcqua{0, 128, 128};

// Bar k (from 1) stands from x = 10k - 9 to 10k - 2, y from 20 to 80. A screen reader
// says how many there are ("3 bars").
void fila(Controllo& figura, std::int16_t quante, Colore colore, const NomiAccessibili* nomi) {
    const int limite = 10 * quante;
    for (int i = 1; i <= limite; i += 10) figura.disegnaRiquadro(i, 20, i + 7, 80, colore);
    if (nomi)
        figura.impostaNomeAccessibile(utf16(std::to_string(std::max<int>(quante, 0)) + " ") +
                                      std::u16string(nomi->barre));
}

}  // namespace

void Form1::disegnaPrimaFila() { fila(Picture1, numero1, gialloScuro, nomi_); }

void Form1::disegnaSecondaFila() { fila(Picture2, numero2, rossoScuro, nomi_); }

void Form1::disegni() {
    disegnaPrimaFila();
    disegnaSecondaFila();
}

// Kept as written: every key in the copy box draws each row twice (a test counts it).
void Form1::storia2_KeyPress(std::int16_t) {
    disegnaPrimaFila();
    disegnaSecondaFila();
    disegni();
}

void Form1::disegnaRiquadriHome() {
    Picture1.disegnaRiquadro(1, 1, 100, 90, verdeAcqua);
    Picture2.disegnaRiquadro(1, 1, 100, 90, gialloScuro);
    for (Controllo* figura : {&Picture1, &Picture2})
        if (nomi_) figura->impostaNomeAccessibile(nomi_->barreCoperte);
}

}  // namespace tarsola
