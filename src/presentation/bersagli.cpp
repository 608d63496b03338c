/*
 * Accepts the pressable control types, and only while they are enabled.
 */
#include "bersagli.h"

namespace tarsola {

bool rispondeAlDito(const Controllo& c) {
    return (c.tipo == Tipo::Pulsante || c.tipo == Tipo::Opzione || c.tipo == Tipo::Menu) && c.abilitato();
}

}  // namespace tarsola
