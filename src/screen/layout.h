// The design layouts of the two windows, as data.
#pragma once

#include "schermo.h"

namespace tarsola {

extern const LayoutFinestra layoutForm1;
extern const LayoutFinestra layoutForm3;

}  // namespace tarsola
