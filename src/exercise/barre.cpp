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

constexpr Riquadro riquadroHome{1, 1, 100, 90, {}};

// Bar k (from 1) stands from x = 10k - 9 to 10k - 2, y from 20 to 80.
void fila(Controllo& figura, std::int16_t quante, Colore colore) {
    const int limite = 10 * quante;
    for (int i = 1; i <= limite; i += 10) figura.disegnaRiquadro(i, 20, i + 7, 80, colore);
}

// HOME's box drawn over a picture's bars.
bool copertaDaHome(const Controllo& figura) {
    const auto& r = figura.riquadri();
    return std::any_of(r.begin(), r.end(), [](const Riquadro& q) {
        return q.x1 == riquadroHome.x1 && q.y1 == riquadroHome.y1 && q.x2 == riquadroHome.x2 && q.y2 == riquadroHome.y2;
    });
}

}  // namespace

bool Form1::problemaAperto() const { return !Picture1.riquadri().empty() && !copertaDaHome(Picture1); }

// What a screen reader says a picture holds, from what stands on it now, in the interface
// language: how many bars ("3 bars", "1 bar"), the HOME box, or nothing.
void Form1::nominaFigura(Controllo& figura) {
    if (!nomi_) return;
    const auto& r = figura.riquadri();
    const bool coperta = copertaDaHome(figura);
    if (r.empty()) figura.impostaNomeAccessibile(nomi_->nessunaBarra);
    else if (coperta) figura.impostaNomeAccessibile(nomi_->barreCoperte);
    else if (r.size() == 1) figura.impostaNomeAccessibile(nomi_->barra);
    else figura.impostaNomeAccessibile(utf16(std::to_string(r.size()) + " ") + std::u16string(nomi_->barre));
}

void Form1::disegnaPrimaFila() {
    fila(Picture1, numero1, gialloScuro);
    nominaFigura(Picture1);
}

void Form1::disegnaSecondaFila() {
    fila(Picture2, numero2, rossoScuro);
    nominaFigura(Picture2);
}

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
    Picture1.disegnaRiquadro(riquadroHome.x1, riquadroHome.y1, riquadroHome.x2, riquadroHome.y2, verdeAcqua);
    Picture2.disegnaRiquadro(riquadroHome.x1, riquadroHome.y1, riquadroHome.x2, riquadroHome.y2, gialloScuro);
    nominaFigura(Picture1);
    nominaFigura(Picture2);
}

}  // namespace tarsola
