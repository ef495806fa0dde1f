#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QProcess;
class QTimer;

/// What registering the file types did. ok is true only when every required step succeeded.
struct RegistrationReport {
    bool ok = true;
    QStringList written;   // files written, full paths
    QStringList ran;       // desktop tools that ran, as command lines
    QStringList warnings;  // tools that are not installed: their step was left out
    QString failedStep;    // the step that failed and why; empty when ok
};

/// Registers ".vul" ("Vuma file") and ".vuc" ("Vuma compessed file") for this user, so that
/// opening such a file starts the program at executablePath with it: a shared-mime-info package,
/// a desktop entry and the icons under $XDG_DATA_HOME, then update-mime-database (required: the
/// desktop knows the types only from its database, which is checked afterwards), and
/// update-desktop-database and xdg-mime default when installed. Needs no administrator rights.
///
/// The files are written at once; the tools then run one after another as child processes,
/// each stopped after kToolTimeoutMs, without holding up the event loop. finished() follows from
/// the event loop, also after a failure at the start. Deleting the object stops a running tool.
class FileTypeRegistration : public QObject {
    Q_OBJECT
public:
    static constexpr int kToolTimeoutMs = 30000;

    explicit FileTypeRegistration(QObject* parent = nullptr);
    ~FileTypeRegistration() override;
    void start(const QString& executablePath);
    /// From start() until finished() is emitted.
    bool isRunning() const { return m_running; }
    const RegistrationReport& report() const { return m_report; }

Q_SIGNALS:
    void finished();

private:
    struct Tool {
        QString name;
        QStringList args;
        bool required;
    };
    void runNextTool();
    void toolDone();
    void finish(bool ok);
    void stopTool();

    RegistrationReport m_report;
    QString m_dataFolder;
    QList<Tool> m_tools;
    QProcess* m_process = nullptr;
    QTimer* m_timeout = nullptr;
    QString m_commandLine;
    bool m_running = false;
};

/// Starts a FileTypeRegistration owned by context and calls done with its report once it has
/// finished (never, when context goes first).
void StartFileTypeRegistration(const QString& executablePath, QObject* context,
                               std::function<void(const RegistrationReport&)> done);

/// The same registration, waited for in a local event loop (for "vuma register", which has no
/// window to keep alive).
RegistrationReport RegisterFileTypes(const QString& executablePath);

/// The success text of the registration, in the program's language.
QString RegisteredText();

/// One argument of a desktop entry's Exec key that gives back path unchanged, whatever it holds
/// (spaces, quotes, "$", "`", "\\", "%").
QString DesktopExecArgument(const QString& path);

/// The program part of the Exec key for the program at path. A path holding "%" is started
/// through env: GLib checks that the program exists before it expands "%%", so the program
/// itself must not be the word that carries the escape.
QString DesktopExecCommand(const QString& path);

/// The desktop entry that starts execValue (already in Exec form) with the opened file.
QByteArray DesktopEntryFor(const QString& execValue);

/// The names under which the files are written, relative to the data folder.
inline constexpr const char* kDesktopEntryFile = "applications/vuma.desktop";
inline constexpr const char* kMimePackageFile = "mime/packages/vuma.xml";
