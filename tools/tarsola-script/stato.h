// The whole state of the program as the driver's dump writes it.
#pragma once

#include "json.h"
#include "programma.h"

#include <string>
#include <vector>

namespace tarsola {

Json statoJson(const Programma& p, const std::vector<std::u16string>& messaggi, const Json::Array& stampati);

}  // namespace tarsola
