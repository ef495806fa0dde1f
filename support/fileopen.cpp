/*
 * Opens user-named files under rules that keep a FIFO or a device from blocking the program and
 * keep an oversize file from being read. On POSIX each open goes through openWithoutWaiting, which
 * opens with O_NONBLOCK and then clears it. fstat then checks the descriptor before adopt hands it
 * to a QFile. On Windows the same rules are checked by name with QFileInfo before QFile opens the
 * path. The text functions give the messages these refusals report, in the FileOpen translation
 * context.
 */
#include "support/fileopen.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstring>

// The checks on the opened descriptor are POSIX; elsewhere (Windows, which the program keeps
// buildable) the same rules are checked by name before QFile opens the file.
#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FileOpen)
};

// errorText may be null, and then the text is dropped.
void setError(QString* errorText, const QString& text) {
    if (errorText) *errorText = text;
}

// errno's text, decoded from the local 8-bit encoding.
QString systemText(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

#ifndef Q_OS_WIN
// stat follows symbolic links, so a link to a regular file passes as a regular file.
bool statPath(const QString& path, struct stat* st) {
    return ::stat(QFile::encodeName(path).constData(), st) == 0;
}

// O_NONBLOCK keeps open() itself from waiting for the other end of a pipe; the blocking mode is
// taken back afterwards, so reads and writes behave as usual.
int openWithoutWaiting(const QString& path, int flags, mode_t permissions = 0666) {
    const QByteArray name = QFile::encodeName(path);
    int fd = -1;
    // An open interrupted by a signal is tried again.
    do {
        fd = ::open(name.constData(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, permissions);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0) {
        const int mode = ::fcntl(fd, F_GETFL);
        // Clearing O_NONBLOCK gives back blocking reads and writes; if F_GETFL fails, the mode
        // stays as it was opened.
        if (mode >= 0) ::fcntl(fd, F_SETFL, mode & ~O_NONBLOCK);
    }
    return fd;
}

// The file takes over the descriptor.
bool adopt(QFile& file, const QString& path, int fd, QIODevice::OpenMode mode, QString* errorText) {
    file.setFileName(path);
    // With AutoCloseHandle the QFile closes fd when it closes; on failure fd is closed here, so no
    // path leaks it.
    if (file.open(fd, mode, QFileDevice::AutoCloseHandle)) return true;
    setError(errorText, file.errorString());
    ::close(fd);
    return false;
}
#endif

}  // namespace

QString ByteSizeText(qint64 bytes) {
    constexpr qint64 kKiB = 1024;
    const struct {
        qint64 unit;
        const char* name;
    } units[] = {{kKiB * kKiB * kKiB, "GiB"}, {kKiB * kKiB, "MiB"}, {kKiB, "KiB"}};
    for (const auto& u : units) {
        // Picks the largest unit that divides the size exactly: 536870912 gives "512 MiB", while
        // 1536 is no whole KiB and is given in bytes.
        if (bytes >= u.unit && bytes % u.unit == 0)
            return QStringLiteral("%1 %2").arg(bytes / u.unit).arg(QLatin1String(u.name));
    }
    // Below a KiB: the number fits the plural forms' int.
    return Texts::tr("%n bytes", nullptr, int(bytes));
}

QString FileTooLargeText(const FileSizeLimit& limit) {
    // The kind is translated in the "FileSizeLimit" context, matching the QT_TRANSLATE_NOOP it was
    // marked with.
    return Texts::tr("The file is larger than any %1 can be (limit %2).")
        .arg(QCoreApplication::translate("FileSizeLimit", limit.kind), ByteSizeText(limit.maxBytes));
}

QString NotARegularFileText() { return Texts::tr("This is not a regular file."); }

QString NoPipeReaderText() { return Texts::tr("No program is reading from this pipe."); }

QString PipeClosedText() { return Texts::tr("The reading program closed the pipe."); }

QString WriteErrorText(int code) { return code == EPIPE ? PipeClosedText() : systemText(code); }

#ifndef Q_OS_WIN
bool OpenFileForReading(QFile& file, const QString& path, const FileSizeLimit& limit, QString* errorText,
                        qint64* size) {
    // Checked before the open as well: opening a serial port would already switch its lines.
    struct stat st {};
    // If stat fails, for example on a missing file, the code falls through so that the open
    // reports the system's reason.
    if (statPath(path, &st) && !S_ISREG(st.st_mode)) {
        setError(errorText, NotARegularFileText());
        return false;
    }
    const int fd = openWithoutWaiting(path, O_RDONLY);
    if (fd < 0) {
        setError(errorText, systemText(errno));
        return false;
    }
    // And on what was really opened: the path may have been replaced in between.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        setError(errorText, NotARegularFileText());
        return false;
    }
    // The limit is checked on the size at open time; *size lets the caller stop there even if the
    // file grows later.
    if (st.st_size > limit.maxBytes) {
        ::close(fd);
        setError(errorText, FileTooLargeText(limit));
        return false;
    }
    if (size) *size = st.st_size;
    // adopt closes fd itself if QFile refuses it.
    return adopt(file, path, fd, QIODevice::ReadOnly, errorText);
}

bool IsSpecialFile(const QString& path) {
    struct stat st {};
    // A missing path gives false, and so does a folder.
    return statPath(path, &st) && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

bool OpenSpecialFileForWriting(QFile& file, const QString& path, QString* errorText) {
    // There is no O_CREAT, so a path that does not exist fails here rather than becoming a new
    // file.
    const int fd = openWithoutWaiting(path, O_WRONLY);
    if (fd < 0) {
        // ENXIO: a FIFO that nobody has open for reading.
        setError(errorText, errno == ENXIO ? NoPipeReaderText() : systemText(errno));
        return false;
    }
    // Unbuffered, so each write goes straight to the pipe or device instead of waiting in QFile's
    // buffer.
    return adopt(file, path, fd, QIODevice::WriteOnly | QIODevice::Unbuffered, errorText);
}

bool OpenRegularFileForAppending(QFile& file, const QString& path, QString* errorText) {
    // The mode 0600 applies only when the file is created; O_NOFOLLOW makes a symbolic link fail
    // with ELOOP.
    const int fd = openWithoutWaiting(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW, 0600);
    if (fd < 0) {
        const int code = errno;
        setError(errorText,
                 code == ELOOP ? Texts::tr("This is a symbolic link; it is not followed.") : systemText(code));
        return false;
    }
    struct stat st {};
    // Checked on the opened descriptor, so a FIFO or device under the name is closed again without
    // a write.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        setError(errorText, NotARegularFileText());
        return false;
    }
    return adopt(file, path, fd, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered, errorText);
}

#else
bool OpenFileForReading(QFile& file, const QString& path, const FileSizeLimit& limit, QString* errorText,
                        qint64* size) {
    const QFileInfo info(path);
    // A missing path passes this check, and then the open below fails with the system's reason.
    if (info.exists() && !info.isFile()) {
        setError(errorText, NotARegularFileText());
        return false;
    }
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(errorText, file.errorString());
        return false;
    }
    if (file.size() > limit.maxBytes) {
        file.close();
        setError(errorText, FileTooLargeText(limit));
        return false;
    }
    if (size) *size = file.size();
    return true;
}

// On Windows nothing is treated as a device or pipe.
bool IsSpecialFile(const QString&) { return false; }

bool OpenSpecialFileForWriting(QFile& file, const QString& path, QString* errorText) {
    file.setFileName(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return true;
    setError(errorText, file.errorString());
    return false;
}

bool OpenRegularFileForAppending(QFile& file, const QString& path, QString* errorText) {
    const QFileInfo info(path);
    // The Windows version checks by name; a missing path passes and QFile creates the file.
    if (info.isSymLink() || (info.exists() && !info.isFile())) {
        setError(errorText, NotARegularFileText());
        return false;
    }
    file.setFileName(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) return true;
    setError(errorText, file.errorString());
    return false;
}
#endif

bool AppendToRegularFile(const QString& path, const QByteArray& bytes, QString* errorText) {
    QFile file;
    if (!OpenRegularFileForAppending(file, path, errorText)) return false;
    // QFile writes the whole buffer, trying again after an interrupted write.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        setError(errorText, file.errorString());
        return false;
    }
    return true;
}

void IgnoreBrokenPipeSignal() {
#ifdef SIGPIPE
    // With SIG_IGN set, a write to a closed pipe fails with EPIPE, which WriteErrorText turns into
    // PipeClosedText(); the #ifdef covers platforms without SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
#endif
}
