// The screen model: windows, their controls, and the rules by which program
// operations and user input raise the program's handlers. No toolkit here.
#pragma once

#include "controllo.h"

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarsola {

// One row of a window's layout table.
struct VoceLayout {
    const char* nome;
    Tipo tipo;
    const char* contenitore;  // nullptr: the window's client area
    int left, top, width, height;
    const char16_t* testo;
    Carattere carattere;
    std::optional<Colore> sfondo, primoPiano;
    bool visibile;
    bool abilitato;
    int tab;
    unsigned eventi;
    bool multiLinea = false;
    bool centrato = false;
};

struct VoceMenu {
    const char* nome;
    const char16_t* caption;
    unsigned eventi;
};

struct LayoutFinestra {
    const char* nome;
    const char16_t* caption;
    int larghezzaInterna, altezzaInterna;
    Carattere carattere;
    std::optional<Colore> sfondo, primoPiano, riempimento;
    std::span<const VoceLayout> controlli;  // stacking order, top first
    std::span<const VoceMenu> menu;         // left to right
};

class Finestra {
public:
    explicit Finestra(const LayoutFinestra& layout) : caption(layout.caption), layout_(layout) {}
    Finestra(const Finestra&) = delete;
    Finestra& operator=(const Finestra&) = delete;

    const LayoutFinestra& layout() const { return layout_; }
    std::string nome() const { return layout_.nome; }
    std::u16string caption;
    int left = 0, top = 0, width = 0, height = 0;  // outer, twips
    bool caricata = false;
    bool mostrata = false;
    Controllo* focus = nullptr;  // where this window's typing goes
    std::function<void()> alCaricamento;
    std::function<void()> alChiusura;  // the main window's close ends the program

    // Every control: the layout table's rows in stacking order, then the menu.
    const std::vector<std::unique_ptr<Controllo>>& controlli() const { return controlli_; }
    Controllo* trova(std::string_view nome) const;
    Controllo& operator[](std::string_view nome) const;  // the name must exist

private:
    friend class Schermo;
    const LayoutFinestra& layout_;
    std::vector<std::unique_ptr<Controllo>> controlli_;
};

enum class Proprieta { Testo, Visibile, Abilitato, Caret, Selezione, Disegno, Scala, Intervallo, NomeAccessibile };

// Told about every real change, so a view can mirror the model.
class Osservatore {
public:
    virtual ~Osservatore() = default;
    virtual void controlloCambiato(const Controllo&, Proprieta) {}
    virtual void finestraCambiata(const Finestra&) {}  // caption, geometry, shown, loaded
    virtual void focusCambiato() {}                    // focus or active window
    virtual void terminato() {}
};

// The modal message box: returns once the user has pressed OK.
class Dialoghi {
public:
    virtual ~Dialoghi() = default;
    virtual void messaggio(const std::u16string& testo) = 0;
};

enum class Tasto { Backspace, Delete, Enter, Escape, Tab, TabIndietro, Space, Left, Right, Home, End };

class Schermo {
public:
    Schermo(int larghezzaSchermo, int altezzaSchermo);
    // Every control refers back to its screen: the model is neither copied nor moved.
    Schermo(const Schermo&) = delete;
    Schermo& operator=(const Schermo&) = delete;
    Schermo(Schermo&&) = delete;
    Schermo& operator=(Schermo&&) = delete;

    Finestra& crea(const LayoutFinestra& layout);
    // The windows in the order they were created; the first is the main window, whose
    // close ends the program.
    const std::vector<std::unique_ptr<Finestra>>& finestre() const { return finestre_; }
    Finestra& principale() const { return *finestre_.front(); }
    int larghezzaSchermo() const { return larghezzaSchermo_; }
    int altezzaSchermo() const { return altezzaSchermo_; }

    void impostaOsservatore(Osservatore* o) { osservatore_ = o; }
    void impostaDialoghi(Dialoghi* d) { dialoghi_ = d; }
    void impostaNote(std::function<void(const std::string&)> n) { note_ = std::move(n); }

    // Program operations that are not a single control's.
    void mostraMessaggio(const std::u16string& testo);
    void impostaGeometria(Finestra& f, int left, int top, int width, int height);
    void impostaLeft(Finestra& f, int v) { impostaGeometria(f, v, f.top, f.width, f.height); }
    void impostaTop(Finestra& f, int v) { impostaGeometria(f, f.left, v, f.width, f.height); }
    void impostaWidth(Finestra& f, int v) { impostaGeometria(f, f.left, f.top, v, f.height); }
    void impostaHeight(Finestra& f, int v) { impostaGeometria(f, f.left, f.top, f.width, v); }
    // Kept as written: HOME clears the window's own drawing surface, on which the program
    // draws nothing, so there is nothing to do.
    void cancellaDisegno(Finestra&) {}
    void nota(const std::string& testo) const;
    std::string nomeCompleto(const Controllo& c) const;  // "Form3.chiudi" outside the main window

    // Window lifecycle: load runs the load handling, mostra shows and activates.
    void carica(Finestra& f);
    void mostra(Finestra& f);
    void scarica(Finestra& f);
    Finestra* attiva() const { return attiva_; }
    void attiva(Finestra& f);

    // User input. Each is one event: handlers run to their end before it returns. A click
    // says what made it: a finger or a pen (Tocco) on a picture, which has no click handling
    // of its own, leaves the focus where it is, so that the digit typed next still reaches
    // the box a child counts for; the mouse gives the picture the focus, as written. A
    // greyed text box whose click the program handles hears it, and nothing else happens.
    enum class Puntatore { Mouse, Tocco };
    void click(Controllo& c, Puntatore puntatore = Puntatore::Mouse);
    void clickFinestra(Finestra& f);
    void carattere(char32_t codice);
    void tasto(Tasto t);
    void incolla(const std::u16string& testo);
    // An input method's word committed over the `sostituiti` UTF-16 units before the caret
    // (a word composed again): judged by what it ends with, the letters it keeps are not
    // typed again, and only from the first that differs are the old ones taken back and
    // the new ones typed.
    void ricomponi(int sostituiti, std::u16string_view testo);
    void caretUtente(int posizione);
    void tick(Controllo& timer);
    // Something from outside the windows (a print job that has ended) handled like a click:
    // one handling, run to its end. Refused while a handler still runs: false, try later.
    bool eventoEsterno(const std::function<void()>& gestore);
    void chiudi(Finestra& f);
    bool terminato() const { return terminato_; }

    Controllo* focus() const { return attiva_ ? attiva_->focus : nullptr; }
    bool suSchermo(const Controllo& c) const;
    bool puoPrendereFocus(const Controllo& c) const;

private:
    friend class Controllo;

    // Input that arrives while a handler still runs (a message box is open) is refused here,
    // in one place, whatever part of the program it comes from.
    bool rifiuta(const std::string& cosa) const;
    void esegui(const std::function<void()>& gestore);
    void solleva(const std::function<void()>& gestore) {
        if (gestore) esegui(gestore);
    }
    void cambiato(const Controllo& c, Proprieta p) const;
    void comunicaTesti() const;
    void finestraCambiata(const Finestra& f) const;
    void focusCambiato() const;
    void verificaFocus();
    void impostaFocus(Finestra& f, Controllo* c);
    void focusIniziale(Finestra& f);
    void spostaTab(bool avanti);
    void modificaUtente(Controllo& c, std::size_t da, std::size_t quanti, std::u16string_view nuovo, int caret);
    void inserisci(Controllo& c, std::u16string_view testo);
    void premiPulsante(Controllo& c);

    int larghezzaSchermo_, altezzaSchermo_;
    std::vector<std::unique_ptr<Finestra>> finestre_;
    Finestra* attiva_ = nullptr;
    Osservatore* osservatore_ = nullptr;
    Dialoghi* dialoghi_ = nullptr;
    std::function<void(const std::string&)> note_;
    int profondita_ = 0;
    bool inModifica_ = false;  // a user's edit and its change handling are under way
    std::deque<Controllo*> tickInAttesa_;
    mutable std::vector<const Controllo*> testiInSospeso_;  // texts the view has yet to hear of
    bool terminato_ = false;
};

}  // namespace tarsola
