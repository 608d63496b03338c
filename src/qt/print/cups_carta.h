// The paper a page goes out on to the default printer, found through the print system's own
// lookups of paper names.
#pragma once

#include "cups_libreria.h"

#include <QPageLayout>

namespace tarsola {

// The one the user chose for this printer (its "media" or "PageSize" option, in any form the
// print system takes: a PWG name, a PPD's, a common name in any case, the first of a list
// that names a tray too), else the printer's own default (media-default, or the size in
// media-col-default), else the user's paper (LC_PAPER) where the printer has it, else
// whatever CUPS takes as the default, else A4. CUPS's own default answers US Letter for a
// printer with no "media" option whatever the printer's default is, so it comes last.
QPageLayout cartaDellaStampante(http_t* http, cups_dest_t* dest, cups_dinfo_t* info);

}  // namespace tarsola
