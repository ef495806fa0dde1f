/*
 * Appends bytes to a file, refusing symbolic links and anything but a regular file. On Windows
 * these checks are made by name through QFileInfo before QFile opens the path. Elsewhere the file
 * is opened with O_NOFOLLOW, O_NONBLOCK and O_CREAT at mode 0600, and fstat then checks the
 * descriptor that was really opened. The messages use the FileOpen translation context.
 */
#include "support/appendfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "support/textfiles.h"

#ifdef Q_OS_WIN
bool AppendToRegularFile(const QString& path, const QByteArray& bytes, QString* errorText) {
    const QFileInfo info(path);
    // An existing path that is not a file is refused, while a missing path passes and is created
    // by the open.
    if (info.isSymLink() || (info.exists() && !info.isFile())) {
        if (errorText) *errorText = NotARegularFileText();
        return false;
    }
    QFile file(path);
    // Success needs both the open and a write that took every byte.
    if (file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(bytes) == bytes.size()) return true;
    if (errorText) *errorText = file.errorString();
    return false;
}
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
struct Texts {
    // Uses the FileOpen context, so these texts share their translations with the same texts in
    // fileopen.cpp.
    Q_DECLARE_TR_FUNCTIONS(FileOpen)
};

QString systemReason(int code) { return QString::fromLocal8Bit(std::strerror(code)); }
}  // namespace

bool AppendToRegularFile(const QString& path, const QByteArray& bytes, QString* errorText) {
    auto fail = [errorText](const QString& reason) {
        if (errorText) *errorText = reason;
        return false;
    };
    // O_NONBLOCK: opening a FIFO for writing would otherwise wait for a reader; the check
    // below refuses it anyway.
    const int fd =
        ::open(QFile::encodeName(path).constData(),
               O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int code = errno;
        // ELOOP is what O_NOFOLLOW gives when the last part of the path is a symbolic link, so
        // that case gets its own message.
        return fail(code == ELOOP ? Texts::tr("This is a symbolic link; it is not followed.")
                                  : systemReason(code));
    }
    struct stat st;
    // A failed fstat is reported as "not a regular file" as well.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(NotARegularFileText());
    }
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    // write may take fewer bytes than asked, so the loop goes on from where the last write
    // stopped.
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        // Interrupted before anything was written: the same write is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno; it is reported as ENOSPC instead of looping
            // forever.
            const int code = n < 0 ? errno : ENOSPC;
            ::close(fd);
            return fail(systemReason(code));
        }
        p += n;
        left -= n;
    }
    // A failing close is reported as well, since the data may not all have reached the file.
    if (::close(fd) != 0) return fail(systemReason(errno));
    return true;
}
#endif
