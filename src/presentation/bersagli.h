// What a finger's tap near a control means: a tap of a finger or a pen within a square of
// latoBersaglio device-independent pixels around the centre of a control that answers it is
// that control's, though it is drawn smaller (the nearest centre's where two squares meet).
#pragma once

#include "controllo.h"

namespace tarsola {

inline constexpr double latoBersaglio = 44;

// The controls a child presses: a button, a level option and a menu command, not greyed.
bool rispondeAlDito(const Controllo& c);

}  // namespace tarsola
