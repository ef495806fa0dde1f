#include "support/textfiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>

#include "support/fileopen.h"

bool AppendLogLine(const QString& path, const QString& text, bool withTimeStamp) {
    ForceFolder(QFileInfo(path).absolutePath());
    QString line;
    if (withTimeStamp) {
        const QLocale locale = QLocale::system();
        const QDateTime now = QDateTime::currentDateTime();
        line = locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
               locale.toString(now.time(), QLocale::LongFormat) + QStringLiteral(" - ");
    }
    line += text;
    // A log is only ever added to: a link planted under its name is not followed.
    return AppendToRegularFile(path, line.toUtf8() + "\r\n");
}

bool ForceFolder(const QString& path) {
    if (path.isEmpty()) return false;
    return QDir().mkpath(path);
}

namespace {
// A device or a pipe is written in place: the atomic way would rename a new regular file over
// it (with the rights to do so, /dev/null would be replaced by a plain file).
bool writeInPlace(const QString& path, const QByteArray& bytes, QString* errorText) {
    QFile file;
    if (!OpenSpecialFileForWriting(file, path, errorText)) return false;
    errno = 0;
    if (file.write(bytes) == bytes.size()) return true;
    // Qt words a failed write of a pipe or a device as "Unknown error"; errno still says why.
    const int code = errno;
    if (errorText) *errorText = code != 0 ? WriteErrorText(code) : file.errorString();
    return false;
}

constexpr qint64 kReadPieceBytes = 1 << 20;
}  // namespace

bool SaveStringToFile(const QString& path, const QByteArray& bytes, QString* errorText) {
    if (IsSpecialFile(path)) return writeInPlace(path, bytes, errorText);
    QSaveFile file(path);
    // Each step's reason is taken where it fails: a later step (commit after a refused write)
    // would only say "Unknown error". Unbuffered, so a write the system refuses (a full disk)
    // fails in write() itself, with errno still telling why.
    QString reason;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        reason = file.errorString();
    } else if (file.write(bytes) != bytes.size()) {
        const int code = errno;
        // Qt's placeholder reason is compared in the language Qt speaks: a fresh file holds it.
        reason = file.error() == QFileDevice::NoError || file.errorString() == QFile().errorString()
                     ? WriteErrorText(code)
                     : file.errorString();
        file.cancelWriting();
    } else if (!file.commit()) {
        reason = file.errorString();
    } else {
        return true;
    }
    if (errorText) *errorText = reason;
    return false;
}

std::optional<QByteArray> LoadStringFromFile(const QString& path, const FileSizeLimit& limit,
                                             QString* errorText) {
    QFile file;
    qint64 size = 0;
    if (!OpenFileForReading(file, path, limit, errorText, &size)) return std::nullopt;
    QByteArray bytes;
    bytes.reserve(size);
    // Up to the end, which may lie beyond the size seen at the open, but never past the limit.
    for (;;) {
        const qsizetype had = bytes.size();
        const qint64 piece = std::min(kReadPieceBytes, limit.maxBytes + 1 - had);
        bytes.resize(had + piece);
        const qint64 got = file.read(bytes.data() + had, piece);
        if (got < 0) {
            if (errorText) *errorText = file.errorString();
            return std::nullopt;
        }
        bytes.resize(had + got);
        if (bytes.size() > limit.maxBytes) {
            if (errorText) *errorText = FileTooLargeText(limit);
            return std::nullopt;
        }
        if (got == 0) return bytes;
    }
}

std::optional<QByteArray> LoadStringFromFile(const QString& path, QString* errorText) {
    return LoadStringFromFile(path, kOwnFileLimit, errorText);
}
