// One control of a window, as the screen model keeps it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarsola {

class Schermo;
class Finestra;

enum class Tipo { Pulsante, Casella, Etichetta, Cornice, Opzione, Figura, Menu, Timer };

struct Colore {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Colore&) const = default;
};

struct Carattere {
    double punti = 8.25;
    bool grassetto = false;
    bool sottolineato = false;
};

// A box drawn on a picture, corners in the picture's own units.
struct Riquadro {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Colore colore;
    bool operator==(const Riquadro&) const = default;
};

// The user coordinate system of a picture.
struct Scala {
    double sinistra = 0, alto = 0, larghezza = 0, altezza = 0;
};

// Events a control's layout row says it handles.
enum Evento : unsigned { NESSUNO = 0, CLICK = 1, CHANGE = 2, KEYPRESS = 4, TICK = 8 };

class Controllo {
public:
    Controllo(Schermo& schermo, Finestra& finestra) : schermo_(schermo), finestra_(finestra) {}
    Controllo(const Controllo&) = delete;
    Controllo& operator=(const Controllo&) = delete;

    // Layout (fixed after creation).
    std::string nome;
    Tipo tipo = Tipo::Etichetta;
    Controllo* contenitore = nullptr;
    int left = 0, top = 0, width = 0, height = 0;
    int tab = -1;  // -1: the control has no tab number
    Carattere carattere;
    std::optional<Colore> sfondo, primoPiano;
    bool multiLinea = false;
    bool centrato = false;
    bool numerico = false;  // a box that holds a number: a keyboard of digits suits it
    unsigned eventiGestiti = NESSUNO;

    // Handlers bound by the program; a missing one raises nothing.
    std::function<void()> alClick, alCambio, alTick;
    std::function<void(std::int16_t)> alTasto;

    Finestra& finestra() const { return finestra_; }

    // Read-only state.
    const std::u16string& testo() const { return testo_; }
    bool visibile() const { return visibile_; }
    bool abilitato() const { return abilitato_; }
    int caret() const { return caret_; }
    bool selezionato() const { return selezionato_; }
    const Scala& scala() const { return scala_; }
    int intervallo() const { return intervallo_; }
    // Every change of the text counts one version; the last change left the text's first
    // invariatoNellUltima() UTF-16 units as they were.
    std::uint64_t versioneTesto() const { return versione_; }
    std::size_t invariatoNellUltima() const { return invariato_; }
    // What a screen reader says the control is; empty: its caption or text says it.
    const std::u16string& nomeAccessibile() const { return nomeAccessibile_; }
    // What stands on a picture, in painting order (a box drawn again moves to the top).
    const std::vector<Riquadro>& disegno() const { return disegno_; }
    // What stands on a picture, each box once, in the order it was first drawn.
    const std::vector<Riquadro>& riquadri() const { return riquadri_; }

    // Operations the program performs (rules of the model).
    void impostaTesto(std::u16string testo);    // text box: may raise change, nested
    void impostaCaption(std::u16string testo);  // button, label, frame, option, menu
    void mostra() { impostaVisibile(true); }
    void nascondi() { impostaVisibile(false); }
    void impostaVisibile(bool v);
    void abilita() { impostaAbilitato(true); }
    void disabilita() { impostaAbilitato(false); }
    void impostaAbilitato(bool a);
    void prendiFocus();
    void impostaCaret(int posizione);
    void aggiorna();  // refresh: a picture loses its drawing
    void impostaScala(double sinistra, double alto, double larghezza, double altezza);
    void disegnaRiquadro(double x1, double y1, double x2, double y2, Colore colore);
    void impostaIntervallo(int millisecondi);
    void impostaNomeAccessibile(std::u16string nuovo);

private:
    friend class Schermo;
    friend class Finestra;
    Schermo& schermo_;
    Finestra& finestra_;
    void segnaModifica(std::size_t da) {
        ++versione_;
        invariato_ = da;
    }
    std::u16string testo_;
    std::uint64_t versione_ = 0;
    std::size_t invariato_ = 0;
    bool visibile_ = true;
    bool abilitato_ = true;
    int caret_ = 0;
    bool selezionato_ = false;
    Scala scala_;
    std::vector<Riquadro> disegno_, riquadri_;
    int intervallo_ = 0;
    std::u16string nomeAccessibile_;
};

}  // namespace tarsola
