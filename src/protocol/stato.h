// The whole state of the program as the driver's dump writes it.
#pragma once

#include "json.h"
#include "lettore.h"
#include "programma.h"
#include "stampante.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarsola {

// What the driver has recorded besides the program: message boxes, printed pages, and
// what the program asked its reader to say.
struct Registri {
    const std::vector<std::u16string>& messaggi;
    const std::vector<StampanteRegistrata::Pagina>& stampati;
    const std::vector<LettoreRegistrato::Richiesta>& letti;
};

// The whole state, as dump writes it.
Json statoJson(const Programma& p, const Registri& r);

// Its parts, each built alone: a top-level field, a variable, a control's entry.
std::optional<Json> campoStato(const Programma& p, const Registri& r, std::string_view nome);
std::optional<Json> variabileJson(const Programma& p, std::string_view nome);
const Controllo* trovaControllo(const Programma& p, std::string_view nome);  // NAME or Form3.NAME
// A control's entry; a picture's boxes only with riquadri (the page draws from its painting).
Json controlloJson(const Controllo& c, const Programma& p, bool riquadri = true);
std::string esadecimale(Colore c);  // "#rrggbb"

// One printed page: {"ops": [...]} with its texts and lines in order.
Json paginaJson(const StampanteRegistrata::Pagina& pagina);
// A page's line ("line") or filled box ("box", with its colour), from (x1, y1) to (x2, y2),
// as the page and the driver both write it.
Json trattoJson(const char* op, double x1, double y1, double x2, double y2);

}  // namespace tarsola
