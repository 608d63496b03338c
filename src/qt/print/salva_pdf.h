// Saving a worksheet's PDF: in the documents folder (or the home folder when that cannot
// be made), named after the moment and never over an existing file, written whole or not
// at all.
#pragma once

#include "stampante.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tarsola {

// The home folder: HOME when it is an absolute path, else the password database's; never
// the root and never a relative path. Empty when there is none.
QString cartellaCasa();

// The folders a PDF may go to, in order of preference.
QStringList cartellePdf();

struct PdfSalvato {
    QString file;                               // the file written, when it was
    std::optional<EsitoStampa::Motivo> errore;  // why nothing was written
};

// Writes the bytes to a temporary file beside the final one and gives it its name only
// once every byte is on the disk; a failed write leaves nothing behind.
// The file's name is the name given, then the moment.
PdfSalvato salvaPdf(const QByteArray& pdf, const QString& nome = QStringLiteral("Tarsola-scheda"));

// The file a name stands for, through as many links as the system follows (the file a
// dangling link names too); empty where the links go round.
QString seguiLink(const QString& file);

// Why the file named cannot be written, where it cannot: a folder that is not there or may
// not be written, a file that may not be, what is neither a file nor a pipe nor a device.
std::optional<EsitoStampa::Motivo> nonScrivibile(const QString& file);

// The two names stand for one file, through links too (its device and its inode).
bool stessoFile(const QString& a, const QString& b);

// Writes the bytes to the file named, the same way: a temporary file beside it takes its
// name (replacing what was there) only once every byte is on the disk. A link is followed.
// A pipe or a character device (/dev/stdout) is written into instead; anything else that
// is not a file is refused: nothing but a file is ever replaced.
PdfSalvato salvaPdfIn(const QByteArray& pdf, const QString& file);

}  // namespace tarsola
