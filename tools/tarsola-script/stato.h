// The whole state of the program as the driver's dump writes it.
#pragma once

#include "json.h"
#include "programma.h"
#include "stampante.h"

#include <string>
#include <vector>

namespace tarsola {

Json statoJson(const Programma& p, const std::vector<std::u16string>& messaggi,
               const std::vector<StampanteRegistrata::Pagina>& stampati);

// One printed page: {"ops": [...]} with its texts and lines in order.
Json paginaJson(const StampanteRegistrata::Pagina& pagina);

}  // namespace tarsola
