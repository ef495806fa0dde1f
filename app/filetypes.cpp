/*
 * Registers the log file types for the current user in two phases. start writes the mime package,
 * the icons and the desktop entry under the generic data folder, then queues the desktop tools,
 * which runNextTool starts one at a time as child processes, each guarded by a single-shot timer.
 * toolDone is the common end of a tool, whether it finished, failed to start or timed out: success
 * moves on to the next tool, failure ends the run. Once the queue is empty, the built mime
 * database is checked for each type, and finish reports the result through a queued finished
 * signal.
 */
#include "app/filetypes.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include "support/textfiles.h"

namespace {

// Both types are checked in the built database and passed to xdg-mime as defaults for the desktop
// entry.
const char* const kMimeTypes[] = {"application/x-vuma-log", "application/x-vuma-log-compressed"};

// A resource that cannot be opened yields an empty array, which writeFile then writes like any
// other content.
QByteArray resourceBytes(const QString& name) {
    QFile f(QStringLiteral(":/desktop/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// Writes one file, creating its folder; false with the step's description on failure.
bool writeFile(const QString& path, const QByteArray& bytes, RegistrationReport& report) {
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also returns true when the folder already exists, so only a real failure stops the
    // run.
    if (!QDir().mkpath(folder)) {
        report.failedStep = FileTypeRegistration::tr("creating the folder %1").arg(folder);
        return false;
    }
    QString reason;
    if (!SaveStringToFile(path, bytes, &reason)) {
        report.failedStep = FileTypeRegistration::tr("writing %1: %2").arg(path, reason);
        return false;
    }
    // Only files actually written are listed, so after a failure the report shows how far the run
    // got.
    report.written << path;
    return true;
}

}  // namespace

// Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in a file-level function that
// start and DesktopEntryFor call before reading resources.
static void InitDesktopResources() { Q_INIT_RESOURCE(desktop); }

QString DesktopExecArgument(const QString& path) {
    // Quoting rule of the Exec key: the argument in double quotes, with '"', '`', '$' and '\'
    // escaped by a backslash; a literal '%' doubled so it is not read as a field code.
    QString quoted = QStringLiteral("\"");
    // First pass, shell-style quoting: the path /opt/a$b%c becomes "/opt/a\$b%%c" here.
    for (const QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
        if (c == QLatin1Char('%')) quoted += QLatin1Char('%');
    }
    quoted += QLatin1Char('"');
    // The key file's own string escapes come on top, so a backslash is written four times.
    QString value;
    // Second pass: each backslash is doubled and newline, tab and carriage return become their
    // escapes, so the example ends as "/opt/a\\$b%%c".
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
    // A path without '%' stays a single quoted argument; with one, such as /opt/50%/vuma, the
    // result is env "/opt/50%%/vuma".
    return path.contains(QLatin1Char('%')) ? QStringLiteral("env ") + argument : argument;
}

QByteArray DesktopEntryFor(const QString& execValue) {
    InitDesktopResources();
    QByteArray entry = resourceBytes(QStringLiteral("vuma.desktop.in"));
    // QByteArray::replace changes every occurrence of the placeholder, so the template may use it
    // more than once.
    entry.replace("@VUMA_EXEC@", execValue.toUtf8());
    return entry;
}

FileTypeRegistration::FileTypeRegistration(QObject* parent) : QObject(parent) {}

FileTypeRegistration::~FileTypeRegistration() { stopTool(); }

void FileTypeRegistration::start(const QString& executablePath) {
    InitDesktopResources();
    // Resetting the report lets a repeated start begin clean; m_running stays true until finish's
    // queued call clears it.
    m_report = RegistrationReport();
    m_running = true;
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // An empty location ends the run before anything is written; finished still comes from the
    // event loop.
    if (data.isEmpty()) {
        m_report.failedStep = tr("finding the data folder ($XDG_DATA_HOME or ~/.local/share)");
        finish(false);
        return;
    }
    data += QLatin1Char('/');
    m_dataFolder = data;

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
    // Files are written in list order and the first failure stops the rest, so the desktop entry
    // is written only after the mime package and icons.
    for (const auto& f : files) {
        if (!writeFile(f.path, f.bytes, m_report)) {
            finish(false);
            return;
        }
    }

    QStringList defaultArgs{QStringLiteral("default"), QStringLiteral("vuma.desktop")};
    for (const char* type : kMimeTypes) defaultArgs << QLatin1String(type);
    // xdg-mime gets "default", the desktop entry's name and then both MIME types as its arguments.
    m_tools = {
        {QStringLiteral("update-mime-database"), {data + QStringLiteral("mime")}, true},
        {QStringLiteral("update-desktop-database"), {data + QStringLiteral("applications")}, false},
        {QStringLiteral("xdg-mime"), defaultArgs, false},
    };
    runNextTool();
}

void FileTypeRegistration::runNextTool() {
    // Optional tools that are not found are skipped within this loop; after one process is started
    // the method returns, and toolDone calls it again for the next tool.
    while (!m_tools.isEmpty()) {
        const Tool tool = m_tools.takeFirst();
        const QString program = QStandardPaths::findExecutable(tool.name);
        if (program.isEmpty() && tool.required) {
            // Without its database the desktop does not know the types, whatever was written.
            m_report.failedStep =
                tr("%1 is not installed (package shared-mime-info), so the desktop cannot learn the "
                   "file types")
                    .arg(tool.name);
            finish(false);
            return;
        }
        if (program.isEmpty()) {
            m_report.warnings << tr("%1 is not installed; its step was left out").arg(tool.name);
            continue;
        }
        // Kept for the report, with the tool's name rather than its resolved path.
        m_commandLine = (QStringList{tool.name} + tool.args).join(QLatin1Char(' '));
        m_process = new QProcess(this);
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        connect(m_process, &QProcess::finished, this, &FileTypeRegistration::toolDone);
        // QProcess does not emit finished when a process fails to start, so that error also ends
        // the tool; other errors are left to finished or the timer.
        connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) toolDone();
        });
        m_timeout = new QTimer(this);
        m_timeout->setSingleShot(true);
        connect(m_timeout, &QTimer::timeout, this, &FileTypeRegistration::toolDone);
        // The timer starts before the process, so the timeout also covers a slow start.
        m_timeout->start(kToolTimeoutMs);
        m_process->start(program, tool.args);
        return;
    }
    // The desktop looks the types up in the database the tool builds: only then are they known.
    for (const char* type : kMimeTypes) {
        const QString entry =
            m_dataFolder + QStringLiteral("mime/") + QLatin1String(type) + QStringLiteral(".xml");
        // The first missing database entry fails the run, even if every tool exited with status 0.
        if (!QFileInfo::exists(entry)) {
            m_report.failedStep = tr("checking the desktop's file types: %1 is missing").arg(entry);
            finish(false);
            return;
        }
    }
    finish(true);
}

void FileTypeRegistration::toolDone() {
    // Signals arriving after stopTool has cleared m_process return here without effect.
    if (!m_process) return;
    // When toolDone runs from the timer, the single-shot timer has already stopped; a process that
    // finished in time leaves it still active.
    const bool timedOut = !m_timeout->isActive();
    const bool started = m_process->error() != QProcess::FailedToStart;
    // A tool still running, a crash or a nonzero exit code all count as failure.
    const bool ran = !timedOut && started && m_process->state() == QProcess::NotRunning &&
                     m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 0;
    if (ran) {
        m_report.ran << m_commandLine;
        stopTool();
        runNextTool();
        return;
    }
    QString reason;
    if (timedOut) {
        reason = tr("did not finish within %1 s").arg(kToolTimeoutMs / 1000);
    } else if (!started) {
        reason = tr("could not be started: %1").arg(m_process->errorString());
    } else if (m_process->exitStatus() != QProcess::NormalExit) {
        reason = tr("ended abnormally");
    } else {
        reason = tr("exit status %1").arg(m_process->exitCode());
    }
    // The channels are merged, so this is stdout and stderr together, appended to the reason.
    const QString output = QString::fromLocal8Bit(m_process->readAll()).trimmed();
    if (!output.isEmpty()) reason += QStringLiteral(": ") + output;
    m_report.failedStep = tr("running %1: %2").arg(m_commandLine, reason);
    stopTool();
    finish(false);
}

void FileTypeRegistration::stopTool() {
    if (m_timeout) {
        m_timeout->stop();
        m_timeout->deleteLater();
        m_timeout = nullptr;
    }
    if (!m_process) return;
    // Disconnecting first keeps the kill below from calling toolDone again through finished.
    m_process->disconnect(this);
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        // The bounded wait lets the killed child end before the object goes; deleteLater is used
        // because this can run inside the process's own signal.
        m_process->waitForFinished(1000);
    }
    m_process->deleteLater();
    m_process = nullptr;
}

void FileTypeRegistration::finish(bool ok) {
    m_report.ok = ok;
    // Always from the event loop, so the caller has connected before it comes.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared in the same queued call just before finished, so isRunning turns false at
            // the moment the signal is emitted.
            m_running = false;
            Q_EMIT finished();
        },
        Qt::QueuedConnection);
}

void StartFileTypeRegistration(const QString& executablePath, QObject* context,
                               std::function<void(const RegistrationReport&)> done) {
    auto* registration = new FileTypeRegistration(context);
    // The connection is bound to context, so if context is destroyed first, taking its child
    // registration with it, done is never called; deleteLater keeps the object alive while done
    // reads the report.
    QObject::connect(registration, &FileTypeRegistration::finished, context, [registration, done] {
        registration->deleteLater();
        done(registration->report());
    });
    registration->start(executablePath);
}

QString RegisteredText() {
    return FileTypeRegistration::tr("File extensions *.vul, *.vuc successfully registered into the system.");
}

RegistrationReport RegisterFileTypes(const QString& executablePath) {
    FileTypeRegistration registration;
    QEventLoop loop;
    QObject::connect(&registration, &FileTypeRegistration::finished, &loop, &QEventLoop::quit);
    registration.start(executablePath);
    // start never clears m_running itself, so the loop is entered and quits when the queued finish
    // emits finished.
    if (registration.isRunning()) loop.exec();
    return registration.report();
}
