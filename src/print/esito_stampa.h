// What the user is told about where a page went.
#pragma once

#include "stampante.h"

#include <string>

namespace tarsola {

struct MessaggiStampa;

// What to tell the user about where a page went, in the language of the messages; empty
// when it simply went to the printer.
std::u16string testoEsitoStampa(const EsitoStampa& fine, const MessaggiStampa& m);

// Why a file could not be written, as a sentence of its own ("the disk is full.").
std::u16string testoMotivo(EsitoStampa::Motivo motivo, const MessaggiStampa& m);

}  // namespace tarsola
