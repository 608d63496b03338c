// What the user is told about where a page went.
#pragma once

#include <string>

namespace tarsola {

struct EsitoStampa;
struct MessaggiStampa;

// What to tell the user about where a page went, in the language of the messages; empty
// when it simply went to the printer.
std::u16string testoEsitoStampa(const EsitoStampa& fine, const MessaggiStampa& m);

}  // namespace tarsola
