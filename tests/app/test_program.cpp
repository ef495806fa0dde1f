/*
 * Runs the built vuma binary as a child process against a throwaway home and checks its
 * command-line modes: registering file types, help and version, start without a display,
 * termination by signal and the demo device. ProgramRun builds the child's environment once in its
 * constructor; each test then sets arguments (and sometimes the program or environment), starts
 * it, waits for it to end and reads its output and the files it left in that home. Tests that
 * signal a running window first call waitUntilStarted, then inspect the settings file and
 * communication log written at close with IniFile.
 */
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

#include "common/testenv.h"
#include "support/inifile.h"

namespace {

/// Runs build/vuma in its own temporary home on the offscreen platform.
class ProgramRun {
public:
    // HOME and the three XDG folders all point into m_home, so every path the helpers below return
    // lies inside the temporary folder and nothing of the real user's is read or written.
    ProgramRun() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", m_home.path());
        env.insert("XDG_CONFIG_HOME", m_home.path() + "/config");
        env.insert("XDG_DATA_HOME", m_home.path() + "/data");
        env.insert("XDG_STATE_HOME", m_home.path() + "/state");
        // The test's own offscreen screen (test_main gives it a desktop's size).
        const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
        // A value already starting with "offscreen" is passed on whole, so any options after it
        // survive; unset or any other platform becomes plain offscreen.
        env.insert("QT_QPA_PLATFORM",
                   platform.startsWith(QLatin1String("offscreen")) ? platform : QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(env);
        // VUMA_BINARY_DIR is a string macro joined to "/vuma" at compile time, so the path is
        // absolute and needs no PATH lookup.
        m_process.setProgram(QStringLiteral(VUMA_BINARY_DIR "/vuma"));
    }
    QString home() const { return m_home.path(); }
    QString dataFolder() const { return m_home.path() + "/data"; }
    QString settingsFile() const { return m_home.path() + "/config/vuma/vu.ini"; }
    // Under HOME itself, not one of the XDG folders.
    QString communicationLog() const { return m_home.path() + "/Documents/vuma_communication.log"; }
    QProcess& process() { return m_process; }

    /// Waits until the window is being built (it creates the settings folder early in start-up,
    /// after the signal handlers are in place).
    bool waitUntilStarted() {
        // False when the binary cannot be launched within 20 s.
        if (!m_process.waitForStarted(20000)) return false;
        QDeadlineTimer deadline(20000);
        // The loop also stops as soon as the child is no longer running, so a program that dies
        // during start-up fails at once instead of after the full 20 s.
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            // Only the folder is checked: the settings file itself is written at close, so it may
            // not exist yet.
            if (QFileInfo(settingsFile()).dir().exists()) return true;
            QThread::msleep(20);
        }
        return false;
    }

private:
    // Declared before m_process, so it is destroyed after it: the child is ended by QProcess's
    // destructor before its home folder is removed.
    QTemporaryDir m_home;
    QProcess m_process;
};

}  // namespace

TEST(Program, RegisterWritesTheFileTypesAndEndsWithoutAWindow) {
    ProgramRun run;
    run.process().setArguments({QStringLiteral("register")});
    run.process().start();
    ASSERT_TRUE(run.process().waitForFinished(30000));
    // Read only after the child has finished, so the whole output is there.
    const QString out = QString::fromLocal8Bit(run.process().readAllStandardOutput());
    EXPECT_EQ(run.process().exitStatus(), QProcess::NormalExit);
    // On failure, standard error is printed with the assertion.
    ASSERT_EQ(run.process().exitCode(), 0) << run.process().readAllStandardError().constData();
    const QString entry = run.dataFolder() + "/applications/vuma.desktop";
    // The expected path is built from dataFolder, so this also checks that XDG_DATA_HOME is
    // honoured.
    EXPECT_TRUE(out.contains("wrote " + entry + "\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("wrote " + run.dataFolder() + "/mime/packages/vuma.xml\n"));
    EXPECT_TRUE(out.endsWith("File extensions *.vul, *.vuc successfully registered into the system.\n"));
    // The entry starts this very program.
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The binary path is quoted and followed by %f, the field for one file to open.
    EXPECT_TRUE(file.readAll().contains("Exec=\"" VUMA_BINARY_DIR "/vuma\" %f\n"));
    // No window ran: nothing was read, nothing written at its close.
    EXPECT_FALSE(QFileInfo::exists(run.settingsFile()));
    EXPECT_FALSE(QFileInfo::exists(run.communicationLog()));
}

// The data folder is made unwritable for everyone, so creating its mime/packages subfolder must
// fail with exit status 1 and a message naming that folder.
TEST(Program, RegisterIntoAReadOnlyDataFolderFailsAndSaysWhere) {
    ProgramRun run;
    // Root may write anywhere; the program then runs as an ordinary user.
    const QStringList asUser = UnprivilegedCommandPrefix();
    // Group and others get read and search rights on the home so the unprivileged user can reach
    // the folders below it.
    QFile::setPermissions(run.home(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                          QFile::ExeGroup);
    ASSERT_TRUE(QDir().mkpath(run.dataFolder()));
    // No write bit for anyone on the data folder.
    QFile::setPermissions(run.dataFolder(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    // The prefix's first element becomes the program; the rest come before the vuma path and its
    // argument.
    QStringList arguments = asUser.mid(1);
    arguments << QStringLiteral(VUMA_BINARY_DIR "/vuma") << QStringLiteral("register");
    // With an empty prefix vuma is started directly with just "register".
    run.process().setProgram(asUser.isEmpty() ? QStringLiteral(VUMA_BINARY_DIR "/vuma") : asUser.first());
    run.process().setArguments(asUser.isEmpty() ? QStringList{QStringLiteral("register")} : arguments);
    run.process().start();
    ASSERT_TRUE(run.process().waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(run.process().readAllStandardError());
    const QString out = QString::fromLocal8Bit(run.process().readAllStandardOutput());
    EXPECT_EQ(run.process().exitCode(), 1) << out.toStdString() << err.toStdString();
    EXPECT_TRUE(
        err.contains("vuma register: failed: creating the folder " + run.dataFolder() + "/mime/packages"))
        << err.toStdString();
    // No success line may follow the failure.
    EXPECT_FALSE(out.contains("successfully"));
}

// Without update-mime-database the desktop never learns the types: that is a failure, told as one.
TEST(Program, RegisterWithoutTheMimeDatabaseToolFails) {
    ProgramRun run;
    QTemporaryDir emptyPath;
    QProcessEnvironment env = run.process().processEnvironment();
    // PATH holds only an empty folder, so no helper tool can be found; vuma itself still starts
    // because its path is absolute.
    env.insert(QStringLiteral("PATH"), emptyPath.path());
    run.process().setProcessEnvironment(env);
    run.process().setArguments({QStringLiteral("register")});
    run.process().start();
    ASSERT_TRUE(run.process().waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(run.process().readAllStandardError());
    const QString out = QString::fromLocal8Bit(run.process().readAllStandardOutput());
    EXPECT_EQ(run.process().exitCode(), 1) << out.toStdString() << err.toStdString();
    EXPECT_TRUE(err.contains("vuma register: failed: update-mime-database is not installed"))
        << err.toStdString();
    EXPECT_FALSE(out.contains("successfully")) << out.toStdString();
}

TEST(Program, HelpAndVersionAnswerWithoutStartingTheDesktop) {
    // Each option gets its own ProgramRun, so a settings file left by one cannot mask the other.
    for (const char* option : {"--help", "--version"}) {
        ProgramRun run;
        QProcessEnvironment env = run.process().processEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DISPLAY"));
        run.process().setProcessEnvironment(env);  // no display at all
        run.process().setArguments({QString::fromLatin1(option)});
        run.process().start();
        ASSERT_TRUE(run.process().waitForFinished(10000)) << option;
        EXPECT_EQ(run.process().exitCode(), 0) << option;
        const QString out = QString::fromUtf8(run.process().readAllStandardOutput());
        // The version output must begin with the exact version string.
        EXPECT_TRUE(out.startsWith(QString::fromLatin1(option) == QLatin1String("--help") ? "usage: vuma"
                                                                                          : "vuma 1.0.0.93"))
            << out.toStdString();
        EXPECT_FALSE(QFileInfo::exists(run.settingsFile())) << option;  // no window ran
    }
}

// Without a display the program says so and ends with status 1; the toolkit would abort with a
// core dump.
TEST(Program, WithoutADisplayItSaysSoAndExitsWithStatus1) {
    // One case with no display variable at all, one with DISPLAY naming a display that no server
    // answers.
    const struct {
        const char* what;
        const char* display;  // nullptr: not set
        const char* says;
    } cases[] = {
        {"no display named", nullptr, "vuma needs a graphical display, and none was found"},
        {"a display nobody serves", ":4242", "vuma: the desktop could not be started"},
    };
    for (const auto& c : cases) {
        ProgramRun run;
        QProcessEnvironment env = run.process().processEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // All three variables are removed first, so the child sees only what the case sets.
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("DISPLAY"));
        if (c.display) env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(c.display));
        run.process().setProcessEnvironment(env);
        run.process().start();
        ASSERT_TRUE(run.process().waitForFinished(20000)) << c.what;
        // NormalExit rules out the abort by signal that the toolkit would give.
        EXPECT_EQ(run.process().exitStatus(), QProcess::NormalExit) << c.what;
        EXPECT_EQ(run.process().exitCode(), 1) << c.what;
        const QString err = QString::fromLocal8Bit(run.process().readAllStandardError());
        EXPECT_TRUE(err.contains(QString::fromLatin1(c.says))) << c.what << ": " << err.toStdString();
        // Both messages point to xvfb-run.
        EXPECT_TRUE(err.contains(QStringLiteral("xvfb-run"))) << c.what;
        EXPECT_FALSE(QFileInfo::exists(run.settingsFile())) << c.what;
    }
}

TEST(Program, TerminationSignalsCloseTheWindowAndSaveItsState) {
    // Both signals must give the same orderly close.
    for (int signal : {SIGTERM, SIGINT}) {
        ProgramRun run;
        // "Register" is not the switch: it is a file name that does not exist, so a normal start.
        run.process().setArguments({QStringLiteral("Register")});
        run.process().start();
        // The signal is sent only once start-up has reached the point waitUntilStarted checks for.
        ASSERT_TRUE(run.waitUntilStarted()) << "signal " << signal;
        ::kill(pid_t(run.process().processId()), signal);
        ASSERT_TRUE(run.process().waitForFinished(20000));
        EXPECT_EQ(run.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.process().exitCode(), 0);
        const IniFile ini = IniFile::load(run.settingsFile());
        // The window's saved size and state on the offscreen screen; 0 is read back when the key
        // is missing.
        EXPECT_EQ(ini.readInt("main", "width", 0), 1024);
        EXPECT_EQ(ini.readInt("main", "height", 0), 768);
        EXPECT_EQ(ini.readString("main", "maximized", ""), QStringLiteral("0"));
        // The log file exists after close but stays empty: no device was opened in this run.
        EXPECT_TRUE(QFileInfo::exists(run.communicationLog()));
        EXPECT_EQ(QFileInfo(run.communicationLog()).size(), 0);
    }
}

TEST(Program, TerminationClosesTheProgramAlsoWhileABoxIsOpen) {
    ProgramRun run;
    // A damaged file on the command line: its error box shows during start-up.
    QTemporaryDir files;
    const QString damaged = files.filePath(QStringLiteral("badtag.vul"));
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The length is given explicitly because the literal holds zero bytes.
    f.write("Vux\0\x07\0\x01\0\0\0\0\0", 12);
    f.close();
    run.process().setArguments({damaged});
    run.process().start();
    ASSERT_TRUE(run.waitUntilStarted());
    // A fixed wait so the signal arrives while the error box is open.
    QThread::msleep(1500);  // the box is up
    ::kill(pid_t(run.process().processId()), SIGTERM);
    // The message says what a timeout here would mean.
    ASSERT_TRUE(run.process().waitForFinished(15000)) << "the open box held the program";
    EXPECT_EQ(run.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.process().exitCode(), 0);
    // The saved width shows the close path ran even with the box open.
    EXPECT_EQ(IniFile::load(run.settingsFile()).readInt("main", "width", 0), 1024);
    EXPECT_TRUE(QFileInfo::exists(run.communicationLog()));
}

TEST(Program, DemoTalksToTheSimulatedDevice) {
    ProgramRun run;
    // The demo runs its simulated device instead of a real port.
    run.process().setArguments({QStringLiteral("--demo")});
    run.process().start();
    ASSERT_TRUE(run.waitUntilStarted());
    QThread::msleep(8000);  // scan, restart pulse, status lines, a few measurements
    ::kill(pid_t(run.process().processId()), SIGTERM);
    ASSERT_TRUE(run.process().waitForFinished(20000));
    EXPECT_EQ(run.process().exitCode(), 0);
    QFile log(run.communicationLog());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray received = log.readAll();
    // Text the demo device sent; the first 200 bytes of the log are printed on failure.
    EXPECT_TRUE(received.contains("UN: VUMA demo")) << received.left(200).constData();
    // A measurement command seen in the log.
    EXPECT_TRUE(received.contains("meas\n")) << received.left(200).constData();
    // The demo's simulated port is not stored as the user's port.
    EXPECT_NE(IniFile::load(run.settingsFile()).readString("main", "port", ""), QStringLiteral("SIM"));
}

// The demo is about its simulated device: it opens it whatever the port-scan boxes say.
TEST(Program, DemoOpensItsDeviceAlsoWithBothPortScanBoxesUnticked) {
    ProgramRun run;
    // The settings folder is created first so the file can be written before the program starts.
    QDir().mkpath(QFileInfo(run.settingsFile()).path());
    QFile settings(run.settingsFile());
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    // CR LF line ends; both port-scan switches off.
    settings.write("[main]\r\nScanPorts=0\r\nPortAutoOpen=0\r\n");
    settings.close();
    run.process().setArguments({QStringLiteral("--demo")});
    run.process().start();
    ASSERT_TRUE(run.waitUntilStarted());
    QThread::msleep(8000);  // restart pulse, status lines, a few measurements
    ::kill(pid_t(run.process().processId()), SIGTERM);
    ASSERT_TRUE(run.process().waitForFinished(20000));
    QFile log(run.communicationLog());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray received = log.readAll();
    EXPECT_TRUE(received.contains("UN: VUMA demo")) << received.left(200).constData();
    EXPECT_TRUE(received.contains("meas\n")) << received.left(200).constData();
    const IniFile ini = IniFile::load(run.settingsFile());
    // Running the demo leaves ScanPorts as the user set it.
    EXPECT_EQ(ini.readString("main", "ScanPorts", ""), QStringLiteral("0"));  // the user's choice stays
    // As in the previous test, the demo port is not saved as the user's port.
    EXPECT_NE(ini.readString("main", "port", ""), QStringLiteral("SIM"));
}
