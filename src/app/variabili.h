// Every variable of Form1 and Modulo1 by its own name, for the driver's state and for tests.
#pragma once

#include "form1.h"

#include <functional>
#include <string_view>
#include <variant>

namespace tarsola {

// A variable seen where it lives: reading one copies nothing.
using ValoreVariabile = std::variant<const std::int16_t*, const std::u16string*, const std::vector<std::u16string>*>;

void perOgniVariabile(const Form1& f, const std::function<void(std::string_view, ValoreVariabile)>& visita);

}  // namespace tarsola
