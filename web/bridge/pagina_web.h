// The page's state on the program's side: the program, its controls and windows by the
// page's numbers, what changed since the page last asked, the message box the page shows,
// and the model's state as the page is told it.
#pragma once

#include "json.h"
#include "lettore.h"
#include "programma.h"
#include "schermo.h"
#include "stampante_web.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tarsola {

// The model's message box, shown by the page: modal, and the model's handling waits until
// it is answered, as it does on the desktop.
class DialoghiWeb : public Dialoghi {
public:
    void messaggio(const std::u16string& testo) override;
};

// Remembers what changed since the page last asked.
class Cambiamenti : public Osservatore {
public:
    void controlloCambiato(const Controllo& c, Proprieta) override { controlli.insert(&c); }
    void finestraCambiata(const Finestra& f) override { finestre.insert(&f); }
    void terminato() override { fine = true; }
    std::set<const Controllo*> controlli;
    std::set<const Finestra*> finestre;
    std::set<const Finestra*> soloFinestre;  // changed before the structure was told: their controls are current
    bool fine = false;
};

// The page's reader: what the program asks to be said, kept until the page asks what
// changed, and then said by the browser's speech.
class LettoreWeb : public Lettore {
public:
    void leggi(const std::u16string& testo, IdLingua lingua) override;
    void taci() override;
    Json::Array detti;
};

struct Pagina {
    CasualeDiSistema casuale;
    std::unique_ptr<Programma> programma;
    DialoghiWeb dialoghi;
    StampanteWeb stampante;
    Cambiamenti cambiamenti;
    LettoreWeb lettore;
    std::vector<Controllo*> controlli;       // every control of every window: its index is its id
    std::vector<std::u16string> testiDetti;  // each control's text as the page was last told it
    std::string risposta;
};

Pagina& pagina();

// Controls and windows by the page's numbers, and back; -1 or null for none.
int idDi(const Controllo* c);
int idFinestra(const Finestra* f);
Controllo* controllo(int id);
Finestra* finestra(int id);

Json colore(const std::optional<Colore>& c);
Json carattere(const Carattere& c);
// A control's and a window's state, as the page is told it.
Json statoControllo(const Controllo& c);
Json statoFinestra(const Finestra& f);

// The answer to the page's call, kept until the next call.
const char* rispondi(const Json& j);

}  // namespace tarsola
