#pragma once

// The built programs, as the end-to-end tests start them: the simulated device on a
// pseudo-terminal and the command-line tool. Header-only: VUMA_BINARY_DIR is defined per test.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <utility>

inline QString SimProgram() { return QStringLiteral(VUMA_BINARY_DIR "/vuma-sim"); }
inline QString CliProgram() { return QStringLiteral(VUMA_BINARY_DIR "/vuma-cli"); }

/// vuma-sim --pty with the given options (status lines only after a restart); path is the
/// pseudo-terminal to open, empty when it did not start. Stopped when destroyed.
class SimProcess {
public:
    explicit SimProcess(const QStringList& extra = {}) {
        m_process.start(SimProgram(), QStringList{QStringLiteral("--pty"), QStringLiteral("--status-every"),
                                                  QStringLiteral("0")} +
                                          extra);
        if (!m_process.waitForStarted(5000)) return;
        while (!m_process.canReadLine() && m_process.waitForReadyRead(5000)) {
        }
        path = QString::fromLocal8Bit(m_process.readLine()).trimmed();
    }
    ~SimProcess() { stop(); }
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    /// Ends the device: its side of the pseudo-terminal hangs up.
    void stop() {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) m_process.kill();
    }
    int exitCode() const { return m_process.exitCode(); }
    QString path;

private:
    QProcess m_process;
};

struct CliResult {
    int code = -1;  // -1 when it did not end in time
    QString out;
    QString err;
};

/// The test's environment with its language variables (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
/// replaced by the given ones, as a user's shell would set them.
inline QProcessEnvironment LanguageEnvironment(const QList<std::pair<QString, QString>>& variables) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) env.remove(QLatin1String(name));
    for (const auto& [name, value] : variables) env.insert(name, value);
    return env;
}

/// Runs vuma-cli with the arguments in the given environment.
inline CliResult RunCliIn(const QProcessEnvironment& env, const QStringList& args, int waitMs = 20000) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(CliProgram(), args);
    CliResult r;
    if (!p.waitForFinished(waitMs)) {
        p.kill();
        p.waitForFinished(5000);
        return r;
    }
    r.code = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

/// Runs vuma-cli with the arguments; locale, when given, becomes LC_ALL.
inline CliResult RunCli(const QStringList& args, int waitMs = 20000, const QString& locale = QString()) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!locale.isEmpty()) env.insert(QStringLiteral("LC_ALL"), locale);
    return RunCliIn(env, args, waitMs);
}
