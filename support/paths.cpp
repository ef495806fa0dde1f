#include "support/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString withSeparator(QString path) {
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    return path;
}
}  // namespace

QString SettingsFolder() {
#ifdef Q_OS_WIN
    const auto base = QStandardPaths::GenericDataLocation;  // %LOCALAPPDATA%
#else
    const auto base = QStandardPaths::GenericConfigLocation;
#endif
    return withSeparator(QStandardPaths::writableLocation(base)) + QStringLiteral("vuma/");
}

QString DocumentsFolder() {
    return withSeparator(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString TempFolder() {
    const QString temp = QDir::tempPath();
#ifndef Q_OS_WIN
    // Qt gives an empty path for a TMPDIR that names no folder, and a name put after it would
    // land at the root; the system's default stands in.
    if (temp.isEmpty() || !QFileInfo(temp).isDir()) return QStringLiteral("/tmp/");
#endif
    return withSeparator(temp);
}

QString StateFolder() {
#ifdef Q_OS_WIN
    return SettingsFolder();
#else
    // Qt 6.4 knows no state location. The base directory rules: unset, empty or relative
    // means the default under the home folder.
    QString base = QFile::decodeName(qgetenv("XDG_STATE_HOME"));
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return withSeparator(base) + QStringLiteral("vuma/");
#endif
}

QString DownloadArchiveFolder() {
    return withSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) +
           QStringLiteral("vuma/downloads/");
}
