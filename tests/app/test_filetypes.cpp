/*
 * Checks RegisterFileTypes, which installs desktop integration under the XDG data folder of a
 * TestHome: a shared MIME package, a desktop entry and three icons. It then runs
 * update-mime-database and, when present, update-desktop-database and xdg-mime. The
 * RegistrationReport carries ok, the failedStep text, the files written, the commands run, and
 * warnings for optional tools. Several tests point PATH or XDG_DATA_HOME at fake or missing tools
 * and restore the variable right after the call. Tests that need the real xdg-utils,
 * shared-mime-info or gio skip when those are absent.
 */
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "app/filetypes.h"
#include "common/testenv.h"
#include "support/textfiles.h"

namespace {

// The data folder the tests expect inside the test home; the trailing slash lets relative paths be
// appended directly.
QString dataFolder(const TestHome& home) { return home.path() + QStringLiteral("/data/"); }

// Looks the tool up on the current PATH, so the answer changes when a test has replaced PATH.
bool installed(const char* tool) {
    return !QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty();
}

/// Runs a tool and returns its standard output, trimmed.
QString runTool(const QString& program, const QStringList& args, int* exitCode = nullptr) {
    // Waits at most 30 seconds and returns only standard output; standard error is not read.
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    if (exitCode) *exitCode = p.exitCode();
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

/// The Exec value of a desktop entry.
QString execLine(const QByteArray& entry) {
    // The first Exec= line wins, and an entry without one yields an empty string.
    for (const QByteArray& line : entry.split('\n')) {
        if (line.startsWith("Exec=")) return QString::fromUtf8(line.mid(5));
    }
    return QString();
}

}  // namespace

TEST(FileTypes, RegistrationWritesThePackageTheEntryAndTheIcons) {
    TestHome home;
    // The desktop entry must launch the program path given here.
    const RegistrationReport report = RegisterFileTypes(QStringLiteral("/opt/vuma/bin/vuma"));
    ASSERT_TRUE(report.ok) << report.failedStep.toStdString();
    const QString data = dataFolder(home);
    // Every file must be non-empty and listed in report.written under its absolute path.
    for (const QString& file :
         {QStringLiteral("mime/packages/vuma.xml"), QStringLiteral("applications/vuma.desktop"),
          QStringLiteral("icons/hicolor/scalable/apps/vuma.svg"),
          QStringLiteral("icons/hicolor/scalable/mimetypes/application-x-vuma-log.svg"),
          QStringLiteral("icons/hicolor/scalable/mimetypes/application-x-vuma-log-compressed.svg")}) {
        EXPECT_TRUE(QFileInfo(data + file).size() > 0) << file.toStdString();
        EXPECT_TRUE(report.written.contains(data + file)) << file.toStdString();
    }
    const QByteArray entry =
        LoadStringFromFile(data + QStringLiteral("applications/vuma.desktop")).value_or(QByteArray());
    // The path is quoted and followed by %f, the field code that passes one file.
    EXPECT_EQ(execLine(entry), QStringLiteral("\"/opt/vuma/bin/vuma\" %f"));
    EXPECT_TRUE(entry.contains("MimeType=application/x-vuma-log;application/x-vuma-log-compressed;"));
    const QByteArray package =
        LoadStringFromFile(data + QStringLiteral("mime/packages/vuma.xml")).value_or(QByteArray());
    EXPECT_TRUE(package.contains("<comment>Vuma file</comment>"));
    EXPECT_TRUE(package.contains("<comment>Vuma compessed file</comment>"));

    // Optional checks: the entry must pass the validator. When update-mime-database is installed,
    // its cache must exist and it must be the first tool run.
    if (installed("desktop-file-validate")) {
        int code = -1;
        const QString complaints = runTool(QStringLiteral("desktop-file-validate"),
                                           {data + QStringLiteral("applications/vuma.desktop")}, &code);
        EXPECT_EQ(code, 0) << complaints.toStdString();
    }
    if (installed("update-mime-database")) {
        EXPECT_TRUE(QFileInfo::exists(data + QStringLiteral("mime/mime.cache")));
        EXPECT_TRUE(report.ran.first().startsWith(QStringLiteral("update-mime-database")));
    }
}

// Needs the real tools, because the queries below read the database that registration builds.
TEST(FileTypes, TheDesktopRecognisesTheTypesByNameAndByContent) {
    if (!installed("xdg-mime") || !installed("update-mime-database"))
        GTEST_SKIP() << "xdg-utils not installed";
    TestHome home;
    const RegistrationReport report = RegisterFileTypes(QStringLiteral("/usr/bin/vuma"));
    ASSERT_TRUE(report.ok) << report.failedStep.toStdString();
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));

    QTemporaryDir files;
    const QString plain = files.filePath(QStringLiteral("flight.vul"));
    // An empty file, so only its .vul name can identify it.
    SaveStringToFile(plain, QByteArray());
    // A compressed log under a name that says nothing: only its tag tells what it is.
    const QString renamed = files.filePath(QStringLiteral("flight-copy"));
    SaveStringToFile(renamed, QByteArray("Vuc\0\x07\0\x01\0\x01\0\0\0MSCF\0\0\0\0", 20));

    EXPECT_EQ(runTool(xdgMime, {QStringLiteral("query"), QStringLiteral("filetype"), plain}),
              QStringLiteral("application/x-vuma-log"));
    EXPECT_EQ(runTool(xdgMime, {QStringLiteral("query"), QStringLiteral("filetype"), renamed}),
              QStringLiteral("application/x-vuma-log-compressed"));
    // Registration also makes the entry the default application for the compressed type.
    EXPECT_EQ(runTool(xdgMime, {QStringLiteral("query"), QStringLiteral("default"),
                                QStringLiteral("application/x-vuma-log-compressed")}),
              QStringLiteral("vuma.desktop"));
}

// The Exec line must give the program's path back unchanged to whoever starts it, here GLib's
// launcher (what GNOME and most file managers use), whatever characters the path holds.
TEST(FileTypes, AnExecutablePathWithSpecialCharactersSurvivesTheExecLine) {
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (gio.isEmpty()) GTEST_SKIP() << "gio (libglib2.0-bin) not installed";
    // Each folder holds characters that a shell or the Exec parser treats specially: spaces, %,
    // quotes, $, backticks, backslash, ; and &.
    const QString folders[] = {
        QStringLiteral("my programs/vuma 100%"),
        QStringLiteral("a \"quoted\" $HOME `x` %f"),
        QStringLiteral("back\\slash; (semi) 'single' & more"),
    };
    for (const QString& folder : folders) {
        // A fresh home and folder per case, so one case's registration cannot satisfy the next.
        TestHome home;
        QTemporaryDir root;
        const QString program = root.filePath(folder + QStringLiteral("/vuma"));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(program).path()));
        // The script below writes $0 and $1 to a .tmp file and moves it onto this name, so the
        // record appears complete or not at all.
        const QString record = root.filePath(QStringLiteral("arguments.txt"));
        // A stand-in for the program that writes down how it was called.
        SaveStringToFile(
            program,
            QStringLiteral("#!/bin/sh\nprintf '%s\\n%s\\n' \"$0\" \"$1\" > '%1.tmp'\nmv '%1.tmp' '%1'\n")
                .arg(record)
                .toUtf8());
        // The owner execute bit lets gio start the script.
        QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner | QFile::ExeUser);

        const RegistrationReport report = RegisterFileTypes(program);
        ASSERT_TRUE(report.ok) << report.failedStep.toStdString();
        const QString opened = root.filePath(QStringLiteral("some flight.vul"));
        // A file whose name holds a space, passed through %f.
        SaveStringToFile(opened, QByteArray("Vul\0", 4));
        int code = -1;
        runTool(gio, {QStringLiteral("launch"), dataFolder(home) + QLatin1String(kDesktopEntryFile), opened},
                &code);
        ASSERT_EQ(code, 0) << folder.toStdString();
        // The program runs apart from gio, so the test polls up to 10 seconds for its record.
        QDeadlineTimer deadline(10000);
        while (!QFileInfo::exists(record) && !deadline.hasExpired()) QThread::msleep(10);
        // $0 must be exactly the program path and $1 the opened file.
        EXPECT_EQ(QString::fromUtf8(LoadStringFromFile(record).value_or(QByteArray())),
                  program + QLatin1Char('\n') + opened + QLatin1Char('\n'))
            << folder.toStdString();
    }
}

TEST(FileTypes, ExecArgumentQuotingFollowsTheDesktopEntryRules) {
    const struct {
        const char* path;
        const char* exec;
    } cases[] = {
        {"/usr/bin/vuma", R"("/usr/bin/vuma")"},
        {"/a b/100%/vuma", R"("/a b/100%%/vuma")"},
        {"/x/$HOME/`id`/\"q\"", R"("/x/\\$HOME/\\`id\\`/\\"q\\"")"},
        {"/back\\slash", R"("/back\\\\slash")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesktopExecArgument(QString::fromUtf8(c.path)), QString::fromUtf8(c.exec)) << c.path;
}

TEST(FileTypes, AFolderThatCannotBeCreatedFailsAndNamesTheStep) {
    TestHome home;
    // Works for root too: no folder can be made below a plain file.
    const QString blocker = home.path() + QStringLiteral("/blocker");
    // XDG_DATA_HOME below this plain file cannot be created.
    SaveStringToFile(blocker, "x");
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(blocker + QStringLiteral("/data")));
    const RegistrationReport report = RegisterFileTypes(QStringLiteral("/usr/bin/vuma"));
    // Restored at once, before any check, so later tests see the real value.
    qputenv("XDG_DATA_HOME", oldData);
    EXPECT_FALSE(report.ok);
    EXPECT_TRUE(report.failedStep.startsWith(QStringLiteral("creating the folder ") + blocker))
        << report.failedStep.toStdString();
    // Folder creation comes before any write or tool run.
    EXPECT_TRUE(report.written.isEmpty());
    EXPECT_TRUE(report.ran.isEmpty());
}

// The desktop knows the types only from the database update-mime-database builds: without the
// tool the registration has failed, whatever was written. The other two tools are extras.
TEST(FileTypes, WithoutUpdateMimeDatabaseTheRegistrationFailsOtherMissingToolsAreWarnings) {
    if (!installed("update-mime-database")) GTEST_SKIP() << "shared-mime-info not installed";
    TestHome home;
    QTemporaryDir emptyPath;
    QTemporaryDir onlyMime;
    // A folder holding only a link to the real update-mime-database, so the other two tools are
    // missing.
    ASSERT_TRUE(QFile::link(QStandardPaths::findExecutable(QStringLiteral("update-mime-database")),
                            onlyMime.filePath(QStringLiteral("update-mime-database"))));
    const QByteArray oldPath = qgetenv("PATH");

    // With no tools on PATH, all five files are still written, yet the report fails and nothing is
    // run.
    qputenv("PATH", QFile::encodeName(emptyPath.path()));
    RegistrationReport report = RegisterFileTypes(QStringLiteral("/usr/bin/vuma"));
    EXPECT_FALSE(report.ok);
    EXPECT_TRUE(report.failedStep.startsWith(QStringLiteral("update-mime-database is not installed")))
        << report.failedStep.toStdString();
    EXPECT_EQ(report.written.size(), 5);
    EXPECT_TRUE(report.ran.isEmpty());

    qputenv("PATH", QFile::encodeName(onlyMime.path()));
    report = RegisterFileTypes(QStringLiteral("/usr/bin/vuma"));
    qputenv("PATH", oldPath);
    EXPECT_TRUE(report.ok) << report.failedStep.toStdString();
    ASSERT_EQ(report.ran.size(), 1);
    EXPECT_TRUE(report.ran.first().startsWith(QStringLiteral("update-mime-database ")));
    // Missing optional tools become warnings, in this order, and do not fail the report.
    ASSERT_EQ(report.warnings.size(), 2);
    EXPECT_TRUE(report.warnings[0].startsWith(QStringLiteral("update-desktop-database is not installed")));
    EXPECT_TRUE(report.warnings[1].startsWith(QStringLiteral("xdg-mime is not installed")));
}

// A tool that says it succeeded is not taken at its word: the types must be in the database.
TEST(FileTypes, SuccessNeedsTheTypesInTheDesktopsDatabase) {
    TestHome home;
    QTemporaryDir tools;
    const QString fake = tools.filePath(QStringLiteral("update-mime-database"));
    // This tool exits 0 but builds nothing; placed ahead of the rest of PATH, it shadows the real
    // one.
    SaveStringToFile(fake, "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(fake, QFile::permissions(fake) | QFile::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(tools.path()) + ":" + oldPath);
    const RegistrationReport report = RegisterFileTypes(QStringLiteral("/usr/bin/vuma"));
    qputenv("PATH", oldPath);
    EXPECT_FALSE(report.ok);
    EXPECT_TRUE(report.failedStep.startsWith(QStringLiteral("checking the desktop's file types: ")))
        << report.failedStep.toStdString();
    // The check looks for the type's XML file under the data folder's mime directory.
    EXPECT_TRUE(report.failedStep.endsWith(QStringLiteral("/mime/application/x-vuma-log.xml is missing")))
        << report.failedStep.toStdString();
}

TEST(FileTypes, AFailingDesktopToolFailsTheRegistration) {
    TestHome home;
    QTemporaryDir tools;
    // An update-mime-database that refuses, in front of the real tools.
    const QString fake = tools.filePath(QStringLiteral("update-mime-database"));
    // Exit status 3 and the text on standard error both end up in failedStep.
    SaveStringToFile(fake, "#!/bin/sh\necho 'cache is broken' >&2\nexit 3\n");
    QFile::setPermissions(fake, QFile::permissions(fake) | QFile::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(tools.path()) + ":" + oldPath);
    const RegistrationReport report = RegisterFileTypes(QStringLiteral("/usr/bin/vuma"));
    qputenv("PATH", oldPath);
    EXPECT_FALSE(report.ok);
    EXPECT_TRUE(report.failedStep.startsWith(QStringLiteral("running update-mime-database")));
    EXPECT_TRUE(report.failedStep.contains(QStringLiteral("exit status 3: cache is broken")))
        << report.failedStep.toStdString();
}
