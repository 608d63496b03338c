// The desktop's language, for what the program says outside the child's window (the command
// line, the teacher's dialog), and the toolkit's own words in a language.
#pragma once

#include "lingue.h"

#include <QString>

#include <optional>

namespace tarsola {

// The desktop's language (LC_ALL, LC_MESSAGES, LANG) when it is one of the four, English
// otherwise.
IdLingua linguaDelDesktop();

// The language whose code ("it", "fr", "en", "es") is given, if any.
std::optional<IdLingua> linguaDiCodice(const QString& codice);

// The command line's messages in the desktop's language.
const MessaggiRiga& messaggiRiga();

// The toolkit's own words (the file dialog's, the message boxes' buttons) in this language,
// from the toolkit's translations where the system has them. Needs the application.
void traduciToolkit(IdLingua lingua);

}  // namespace tarsola
