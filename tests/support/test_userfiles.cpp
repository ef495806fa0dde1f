/*
 * These tests check where the program puts its per-user folders and how AppendToRegularFile
 * writes. The folder lookups are steered through environment variables, and each test puts back
 * the values it changed. The append tests expect a new file with owner-only permissions and later
 * calls that add to it. They also expect a refusal, with a reason, for a symbolic link, a dangling
 * link, a FIFO and a directory, and AppendLogLine must refuse the same paths.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "common/testenv.h"
#include "support/fileopen.h"
#include "support/paths.h"
#include "support/textfiles.h"

// Files the program writes for itself: per-user folders, and appends that a planted link or
// device cannot redirect.

// Every test program runs in a home of its own, so testing never writes the settings, the
// download archive or the logbook of whoever runs the tests (Qt's own file-dialog history
// included: it goes to $XDG_CONFIG_HOME/QtProject.conf).
TEST(UserFolders, EveryTestProgramRunsInAPrivateHome) {
    // The outer home comes from the environment, and the program's home must resolve to another
    // folder.
    const QString outer = QString::fromLocal8Bit(qgetenv("VUMA_TEST_OUTER_HOME"));
    const QString home = QDir::homePath();
    EXPECT_NE(QDir(home).canonicalPath(), QDir(outer).canonicalPath());
    EXPECT_TRUE(home.startsWith(QDir::tempPath())) << home.toStdString();
    // Each XDG folder has to lie inside the private home, so nothing under the user's real
    // configuration or data folders gets written.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
        EXPECT_TRUE(QString::fromLocal8Bit(qgetenv(name)).startsWith(home)) << name;
}

TEST(UserFolders, TheStateFolderFollowsXdgStateHomeAndItsDefault) {
    TestHome home;
    const QByteArray old = qgetenv("XDG_STATE_HOME");
    struct Case {
        const char* value;  // nullptr: unset
        QString folder;
    } cases[] = {
        {"/srv/state", QStringLiteral("/srv/state/vuma/")},
        {nullptr, home.path() + QStringLiteral("/.local/state/vuma/")},
        {"", home.path() + QStringLiteral("/.local/state/vuma/")},
        {"relative/state", home.path() + QStringLiteral("/.local/state/vuma/")},  // not absolute: ignored
    };
    for (const Case& c : cases) {
        if (c.value)
            qputenv("XDG_STATE_HOME", c.value);
        else
            qunsetenv("XDG_STATE_HOME");
        // Every expected folder ends in a slash, so callers can append a file name straight away.
        EXPECT_EQ(StateFolder(), c.folder) << (c.value ? c.value : "(unset)");
    }
    qputenv("XDG_STATE_HOME", old);
}

TEST(UserFolders, ATmpdirThatNamesNoFolderGivesTheSystemsDefault) {
    QTemporaryDir dir;
    const QByteArray old = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(dir.path()));
    // An existing TMPDIR is returned as its canonical path plus a slash, while a TMPDIR naming no
    // folder falls back to /tmp/.
    EXPECT_EQ(TempFolder(), QDir(dir.path()).canonicalPath() + QLatin1Char('/'));
    qputenv("TMPDIR", QFile::encodeName(dir.path() + QStringLiteral("/missing")));
    EXPECT_EQ(TempFolder(), QStringLiteral("/tmp/"));
    qputenv("TMPDIR", old);
}

TEST(AppendToRegularFile, CreatesAPrivateFileAndAppendsToIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scan.log"));
    ASSERT_TRUE(AppendToRegularFile(path, "one\r\n"));
    ASSERT_TRUE(AppendToRegularFile(path, "two\r\n"));
    EXPECT_EQ(LoadStringFromFile(path).value_or(QByteArray()), QByteArray("one\r\ntwo\r\n"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    // Masking with 0777 drops the file-type bits, so only the permission bits are compared with
    // owner read and write.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(AppendToRegularFile, NeverWritesThroughALinkNorIntoAnythingButAFile) {
    QTemporaryDir dir;
    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    ASSERT_TRUE(SaveStringToFile(victim, "precious"));
    const QString link = dir.filePath(QStringLiteral("link.log"));
    ASSERT_TRUE(QFile::link(victim, link));
    const QString dangling = dir.filePath(QStringLiteral("dangling.log"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("created-by-the-link")), dangling));
    const QString fifo = dir.filePath(QStringLiteral("fifo.log"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("folder.log"));
    ASSERT_TRUE(QDir().mkpath(folder));

    // The four targets are a link to an existing file, a link to nothing, a named pipe and a
    // directory, and every one must be refused with a non-empty reason.
    for (const QString& path : {link, dangling, fifo, folder}) {
        QString why;
        EXPECT_FALSE(AppendToRegularFile(path, "planted\r\n", &why)) << path.toStdString();
        EXPECT_FALSE(why.isEmpty()) << path.toStdString();
        // The log line writer goes the same way.
        EXPECT_FALSE(AppendLogLine(path, QStringLiteral("planted"), true)) << path.toStdString();
    }
    EXPECT_EQ(LoadStringFromFile(victim).value_or(QByteArray()), QByteArray("precious"));
    // The dangling link's target must not have been created, which shows the link was not followed
    // when the file was created.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("created-by-the-link"))));
}
