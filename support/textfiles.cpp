#include "support/textfiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

#include "support/appendfile.h"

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
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size()) return true;
    if (errorText) *errorText = file.errorString();
    return false;
}
}  // namespace

bool SaveStringToFile(const QString& path, const QByteArray& bytes, QString* errorText) {
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir()) return writeInPlace(path, bytes, errorText);
    QSaveFile file(path);
    // Each step's reason is taken where it fails: a later step (commit after a refused write)
    // would only say "Unknown error". Unbuffered, so a write the system refuses (a full disk)
    // fails in write() itself, with errno still telling why.
    QString reason;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        reason = file.errorString();
    } else if (file.write(bytes) != bytes.size()) {
        const int code = errno;
        reason = file.error() == QFileDevice::NoError || file.errorString() == QLatin1String("Unknown error")
                     ? QString::fromLocal8Bit(std::strerror(code))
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

QString NotARegularFileText() { return QStringLiteral("This is not a regular file."); }

std::optional<QByteArray> LoadStringFromFile(const QString& path, QString* errorText) {
    // Only regular files: a device (a link to /dev/zero) would be read until memory runs out,
    // and opening a FIFO waits for a writer that may never come.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        if (errorText) *errorText = NotARegularFileText();
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (errorText) *errorText = file.errorString();
        return std::nullopt;
    }
    return file.readAll();
}
