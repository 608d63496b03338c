#include "salva_pdf.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace tarsola {

namespace {

bool cartellaValida(const QString& c) { return !c.isEmpty() && QDir::isAbsolutePath(c) && QDir(c) != QDir::root(); }

EsitoStampa::Motivo motivoDi(int errore) {
    switch (errore) {
        case ENOSPC:
        case EDQUOT: return EsitoStampa::Motivo::DiscoPieno;
        case EFBIG: return EsitoStampa::Motivo::TroppoGrande;
        case EACCES:
        case EPERM: return EsitoStampa::Motivo::PermessoNegato;
        case EROFS: return EsitoStampa::Motivo::SoloLettura;
        case ENAMETOOLONG: return EsitoStampa::Motivo::NomeTroppoLungo;
        default: return EsitoStampa::Motivo::ErroreDisco;
    }
}

// Every byte to the file, and to the disk when it is one; errno tells why not.
bool scriviTutto(int fd, const QByteArray& dati, bool disco = true) {
    const char* p = dati.constData();
    qsizetype resta = dati.size();
    while (resta > 0) {
        const ssize_t n = ::write(fd, p, static_cast<std::size_t>(resta));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        p += n;
        resta -= n;
    }
    return !disco || ::fsync(fd) == 0;
}

// The temporary file takes the final name, or the next free one ("-2", "-3", ...): a
// hard link never replaces a file; where a file system has none, a name still free is taken.
QString daiNome(const QByteArray& temporaneo, const QString& cartella, const QString& base) {
    for (int n = 1; n < 1000; ++n) {
        const QString file = QDir(cartella).filePath(
            base + (n == 1 ? QString() : QStringLiteral("-") + QString::number(n)) + QStringLiteral(".pdf"));
        const QByteArray nome = QFile::encodeName(file);
        if (::link(temporaneo.constData(), nome.constData()) == 0) {
            ::unlink(temporaneo.constData());
            return file;
        }
        if (errno == EEXIST) continue;
        if (!QFileInfo::exists(file) && ::rename(temporaneo.constData(), nome.constData()) == 0) return file;
        if (QFileInfo::exists(file)) continue;
        return {};
    }
    errno = EEXIST;
    return {};
}

}  // namespace

QString cartellaCasa() {
    const QString casa = QString::fromLocal8Bit(qgetenv("HOME"));
    if (cartellaValida(casa)) return QDir::cleanPath(casa);
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
        const QString registrata = QFile::decodeName(pw->pw_dir);
        if (cartellaValida(registrata)) return QDir::cleanPath(registrata);
    }
    return {};
}

QStringList cartellePdf() {
    const QString casa = cartellaCasa();
    if (casa.isEmpty()) return {};
    QString documenti = QDir(casa).filePath(QStringLiteral("Documents"));
    // The user's own documents folder, where it is set as a whole path: the settings are
    // read from HOME, so only when HOME is the home folder used.
    if (QDir::cleanPath(QString::fromLocal8Bit(qgetenv("HOME"))) == casa) {
        const QString impostata = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (cartellaValida(impostata) && QDir(impostata) != QDir(casa)) documenti = impostata;
    }
    return {documenti, casa};
}

PdfSalvato salvaPdf(const QByteArray& pdf, const QString& nome) {
    const QStringList cartelle = cartellePdf();
    if (cartelle.isEmpty()) return {{}, EsitoStampa::Motivo::NessunaCasa};
    const QString base =
        nome + QStringLiteral("-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    int errore = 0;
    for (const QString& cartella : cartelle) {
        if (!QDir().mkpath(cartella)) {
            // The system's reason, from one more try at the folder itself.
            errore = ::mkdir(QFile::encodeName(cartella).constData(), 0755) == 0 ? 0 : errno;
            if (errore != 0) continue;
        }
        QByteArray temporaneo =
            QFile::encodeName(QDir(cartella).filePath(QStringLiteral(".") + nome + QStringLiteral("-XXXXXX")));
        const int fd = ::mkostemp(temporaneo.data(), O_CLOEXEC);
        if (fd < 0) {
            errore = errno;
            continue;
        }
        ::fchmod(fd, 0644);
        const bool scritto = scriviTutto(fd, pdf);
        errore = scritto ? 0 : errno;
        if (::close(fd) != 0 && scritto) errore = errno;
        if (errore == 0) {
            const QString file = daiNome(temporaneo, cartella, base);
            if (!file.isEmpty()) return {file, std::nullopt};
            errore = errno;
        }
        ::unlink(temporaneo.constData());
    }
    return {{}, motivoDi(errore)};
}

PdfSalvato salvaPdfIn(const QByteArray& pdf, const QString& dato) {
    // A link is followed: what it names is written, the link itself is left as it is.
    QString file = dato;
    if (const QFileInfo link(dato); link.isSymLink()) {
        const QString destinazione = link.canonicalFilePath();
        if (!destinazione.isEmpty()) file = destinazione;
    }
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        // A pipe or a device takes the bytes as they are: nothing is ever renamed over it.
        if (!S_ISFIFO(st.st_mode) && !S_ISCHR(st.st_mode)) return {{}, EsitoStampa::Motivo::NonUnFile};
        const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) return {{}, motivoDi(errno)};
        const bool scritto = scriviTutto(fd, pdf, false);
        int errore = scritto ? 0 : errno;
        if (::close(fd) != 0 && scritto) errore = errno;
        if (errore != 0) return {{}, motivoDi(errore)};
        return {dato, std::nullopt};
    }
    const QFileInfo info(file);
    QByteArray temporaneo =
        QFile::encodeName(QDir(info.absolutePath()).filePath(QStringLiteral(".Tarsola-schede-XXXXXX")));
    const int fd = ::mkostemp(temporaneo.data(), O_CLOEXEC);
    if (fd < 0) return {{}, motivoDi(errno)};
    ::fchmod(fd, 0644);
    const bool scritto = scriviTutto(fd, pdf);
    int errore = scritto ? 0 : errno;
    if (::close(fd) != 0 && scritto) errore = errno;
    if (errore == 0 && ::rename(temporaneo.constData(), QFile::encodeName(info.absoluteFilePath()).constData()) == 0)
        return {info.absoluteFilePath(), std::nullopt};
    if (errore == 0) errore = errno;
    ::unlink(temporaneo.constData());
    return {{}, motivoDi(errore)};
}

}  // namespace tarsola
