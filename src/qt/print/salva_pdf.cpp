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
#include <random>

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
        case ENOENT:
        case ENOTDIR: return EsitoStampa::Motivo::CartellaMancante;
        case EISDIR:
        case ELOOP: return EsitoStampa::Motivo::NonUnFile;
        default: return EsitoStampa::Motivo::ErroreDisco;
    }
}

// A new file beside the others, with a name of its own that starts with a dot (so that a
// file manager hides it while it is written) and the mode any new file of the user's gets:
// the umask's, and the folder's default access rules. Its name is written into nome.
int creaTemporaneo(const QString& cartella, const QString& prefisso, QByteArray& nome) {
    static constexpr char lettere[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device caso;
    std::uniform_int_distribution<int> quale(0, static_cast<int>(sizeof lettere) - 2);
    for (int prova = 0; prova < 100; ++prova) {
        QString coda;
        for (int k = 0; k < 8; ++k) coda += QLatin1Char(lettere[quale(caso)]);
        nome = QFile::encodeName(QDir(cartella).filePath(QStringLiteral(".") + prefisso + QStringLiteral("-") + coda));
        const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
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
        QByteArray temporaneo;
        const int fd = creaTemporaneo(cartella, nome, temporaneo);
        if (fd < 0) {
            errore = errno;
            continue;
        }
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

QString seguiLink(const QString& dato) {
    const QByteArray nome = QFile::encodeName(dato);
    struct stat st {};
    if (::stat(nome.constData(), &st) == 0)
        // A pipe or a device is written through its own name (/dev/stdout); a file is the one
        // at the end of the links.
        return S_ISREG(st.st_mode) ? QFileInfo(dato).canonicalFilePath() : dato;
    if (errno != ENOENT || ::lstat(nome.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return dato;
    // A dangling link names a file still to be made: followed as the system follows links, up
    // to 40 of them one after the other.
    QString file = dato;
    for (int passi = 0; passi < 40; ++passi) {
        const QFileInfo link(file);
        if (!link.isSymLink()) return file;
        file = link.symLinkTarget();
    }
    return {};
}

std::optional<EsitoStampa::Motivo> nonScrivibile(const QString& dato) {
    const QString file = seguiLink(dato);
    if (file.isEmpty()) return EsitoStampa::Motivo::NonUnFile;
    const QByteArray nome = QFile::encodeName(file);
    struct stat st {};
    if (::stat(nome.constData(), &st) == 0) {
        // Only a file is replaced; a pipe or a device is written into.
        if (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode) && !S_ISCHR(st.st_mode))
            return EsitoStampa::Motivo::NonUnFile;
        if (::access(nome.constData(), W_OK) != 0)
            return errno == EACCES || errno == EPERM ? EsitoStampa::Motivo::FileProtetto : motivoDi(errno);
        if (!S_ISREG(st.st_mode)) return std::nullopt;
    } else if (errno != ENOENT) {
        return motivoDi(errno);
    }
    // The file is made (or made again) in its folder.
    const QByteArray cartella = QFile::encodeName(QFileInfo(file).absolutePath());
    if (::access(cartella.constData(), W_OK | X_OK) != 0) return motivoDi(errno);
    return std::nullopt;
}

bool stessoFile(const QString& a, const QString& b) {
    struct stat sa {
    }, sb{};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

PdfSalvato salvaPdfIn(const QByteArray& pdf, const QString& dato) {
    // A link is followed: what it names is written (made, when it is not there yet), the link
    // itself is left as it is.
    const QString file = seguiLink(dato);
    if (file.isEmpty()) return {{}, EsitoStampa::Motivo::NonUnFile};
    struct stat st {};
    const bool cera = ::stat(QFile::encodeName(file).constData(), &st) == 0;
    if (cera && !S_ISREG(st.st_mode)) {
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
    QByteArray temporaneo;
    const int fd = creaTemporaneo(info.absolutePath(), QStringLiteral("Tarsola-schede"), temporaneo);
    if (fd < 0) return {{}, motivoDi(errno)};
    // A file replaced keeps its mode, and its owner and group where this user may give them:
    // a teacher's file that only she could read stays so.
    if (cera) {
        // The owner first: giving a file away takes its set-user and set-group bits off.
        if (::fchown(fd, st.st_uid, st.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0) {
            // Neither can be given: the file stays this user's, with the mode it had.
        }
        ::fchmod(fd, st.st_mode & 07777);
    }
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
