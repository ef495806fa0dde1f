#include "app/filetypes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "support/textfiles.h"

namespace {

constexpr int kToolTimeoutMs = 60000;
const char* const kMimeTypes[] = {"application/x-vuma-log", "application/x-vuma-log-compressed"};

QByteArray resourceBytes(const QString& name) {
    QFile f(QStringLiteral(":/desktop/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// Writes one file, creating its folder; false with the step's description on failure.
bool writeFile(const QString& path, const QByteArray& bytes, RegistrationReport& report) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        report.failedStep = QStringLiteral("creating the folder %1").arg(folder);
        return false;
    }
    QString reason;
    if (!SaveStringToFile(path, bytes, &reason)) {
        report.failedStep = QStringLiteral("writing %1: %2").arg(path, reason);
        return false;
    }
    report.written << path;
    return true;
}

/// Runs a desktop tool when it is installed; a missing tool is only a warning.
bool runTool(const QString& tool, const QStringList& args, RegistrationReport& report) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        report.warnings << QStringLiteral("%1 is not installed; its step was left out").arg(tool);
        return true;
    }
    const QString commandLine = (QStringList{tool} + args).join(QLatin1Char(' '));
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    const bool finished = process.waitForStarted(kToolTimeoutMs) && process.waitForFinished(kToolTimeoutMs);
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString output = QString::fromLocal8Bit(process.readAll()).trimmed();
        QString reason = finished ? QStringLiteral("exit status %1").arg(process.exitCode())
                                  : QStringLiteral("did not finish");
        if (!output.isEmpty()) reason += QStringLiteral(": ") + output;
        report.failedStep = QStringLiteral("running %1: %2").arg(commandLine, reason);
        if (process.state() != QProcess::NotRunning) process.kill();
        return false;
    }
    report.ran << commandLine;
    return true;
}

}  // namespace

static void InitDesktopResources() { Q_INIT_RESOURCE(desktop); }

QString DesktopExecArgument(const QString& path) {
    // Quoting rule of the Exec key: the argument in double quotes, with '"', '`', '$' and '\'
    // escaped by a backslash; a literal '%' doubled so it is not read as a field code.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
        if (c == QLatin1Char('%')) quoted += QLatin1Char('%');
    }
    quoted += QLatin1Char('"');
    // The key file's own string escapes come on top, so a backslash is written four times.
    QString value;
    for (const QChar c : quoted) {
        if (c == QLatin1Char('\\'))
            value += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            value += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            value += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            value += QStringLiteral("\\r");
        else
            value += c;
    }
    return value;
}

QString DesktopExecCommand(const QString& path) {
    const QString argument = DesktopExecArgument(path);
    return path.contains(QLatin1Char('%')) ? QStringLiteral("env ") + argument : argument;
}

QByteArray DesktopEntryFor(const QString& execValue) {
    InitDesktopResources();
    QByteArray entry = resourceBytes(QStringLiteral("vuma.desktop.in"));
    entry.replace("@VUMA_EXEC@", execValue.toUtf8());
    return entry;
}

RegistrationReport RegisterFileTypes(const QString& executablePath) {
    InitDesktopResources();
    RegistrationReport report;
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty()) {
        report.ok = false;
        report.failedStep = QStringLiteral("finding the data folder ($XDG_DATA_HOME or ~/.local/share)");
        return report;
    }
    data += QLatin1Char('/');

    const struct {
        QString path;
        QByteArray bytes;
    } files[] = {
        {data + QLatin1String(kMimePackageFile), resourceBytes(QStringLiteral("vuma-mime.xml"))},
        {data + QStringLiteral("icons/hicolor/scalable/apps/vuma.svg"),
         resourceBytes(QStringLiteral("vuma.svg"))},
        {data + QStringLiteral("icons/hicolor/scalable/mimetypes/application-x-vuma-log.svg"),
         resourceBytes(QStringLiteral("application-x-vuma-log.svg"))},
        {data + QStringLiteral("icons/hicolor/scalable/mimetypes/application-x-vuma-log-compressed.svg"),
         resourceBytes(QStringLiteral("application-x-vuma-log-compressed.svg"))},
        {data + QLatin1String(kDesktopEntryFile), DesktopEntryFor(DesktopExecCommand(executablePath))},
    };
    for (const auto& f : files) {
        if (!writeFile(f.path, f.bytes, report)) {
            report.ok = false;
            return report;
        }
    }

    QStringList defaultArgs{QStringLiteral("default"), QStringLiteral("vuma.desktop")};
    for (const char* type : kMimeTypes) defaultArgs << QLatin1String(type);
    report.ok =
        runTool(QStringLiteral("update-mime-database"), {data + QStringLiteral("mime")}, report) &&
        runTool(QStringLiteral("update-desktop-database"), {data + QStringLiteral("applications")}, report) &&
        runTool(QStringLiteral("xdg-mime"), defaultArgs, report);
    return report;
}
