/*
 * Runs the command-line program's logbook subcommands against a temporary home folder and checks
 * their exit codes, output and the logbook they leave. The subcommands covered are list, totals,
 * add, open and rebuild, with unit choice, plus downloads from a simulated device. The checks
 * treat 0 as success, and bad arguments and file errors alike as 2. Further tests run the program
 * while this process writes the same logbook, as an unprivileged user against a read-only logbook,
 * and on a tiny full file system. They check that reading still works, that changes fail with a
 * reason and that no -wal or -shm file is left. handTo, logbookAs and TinyDisk set up those last
 * cases.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include "common/programs.h"
#include "common/testenv.h"
#include "files/logfile.h"
#include "logbook/logbookfixtures.h"
#include "logbook/logbook.h"
#include "logbook/logbooksource.h"
#include "sim/demologs.h"
#include "support/paths.h"
#include "support/textfiles.h"

namespace {

// Puts the logbook subcommand in front of the given arguments.
CliResult logbook(const QStringList& args) { return RunCli(QStringList{QStringLiteral("logbook")} + args); }

// Empty parts are skipped, so the trailing newline adds no row.
QStringList lines(const QString& text) { return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

// A .vul file holding the logs of SmallDeviceLogs(seed) (two of them belong in the logbook).
QString saveSmallFile(const QString& path, int seed) {
    // Encoding and then decoding gives the logs and names as a download would yield them.
    const DownloadedLogs d = DecodeDownload(EncodeLogStream(SmallDeviceLogs(seed)));
    LogFileContent content;
    content.logs = d.logs;
    content.names = d.names;
    // SaveLogFile answers with an error text, empty on success.
    EXPECT_TRUE(SaveLogFile(path, content, false).isEmpty());
    return path;
}

}  // namespace

TEST(LogbookCli, ListTotalsAddOpenAndRebuild) {
    TestHome home;
    ArchivedDownload(DownloadArchiveFolder(), "20230704-181500-SN12.bin",
                     EncodeLogStream(SmallDeviceLogs(1)));
    ArchivedDownload(DownloadArchiveFolder(), "20240102-080000-SN12.bin",
                     EncodeLogStream(SmallDeviceLogs(2)));

    // The first use builds the logbook from the archive.
    const CliResult list = logbook({QStringLiteral("list")});
    ASSERT_EQ(list.code, 0) << list.err.toStdString();
    QStringList rows = lines(list.out);
    // A header and four logs, two from each archived download.
    ASSERT_EQ(rows.size(), 5) << list.out.toStdString();
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("ID")));
    // Newest first: the later archive heads the list and the earlier one ends it.
    EXPECT_TRUE(rows[1].contains(QStringLiteral("2024-01-02 08:00"))) << rows[1].toStdString();
    EXPECT_TRUE(rows[4].contains(QStringLiteral("2023-07-04 18:15"))) << rows[4].toStdString();

    const CliResult year = logbook(
        {QStringLiteral("list"), QStringLiteral("--year"), QStringLiteral("2023"), QStringLiteral("--csv")});
    ASSERT_EQ(year.code, 0);
    rows = lines(year.out);
    // The year filter leaves the header and that year's two logs.
    ASSERT_EQ(rows.size(), 3) << year.out.toStdString();
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("id,date,device,serial,name,duration_s")));
    EXPECT_TRUE(rows[1].contains(QStringLiteral(",2023-07-04 18:15:00,,12,Log ")));

    const CliResult totals =
        logbook({QStringLiteral("totals"), QStringLiteral("--by"), QStringLiteral("year")});
    ASSERT_EQ(totals.code, 0);
    rows = lines(totals.out);
    // Header, one row per year, then the all row: 4 rows.
    ASSERT_EQ(rows.size(), 4) << totals.out.toStdString();
    EXPECT_EQ(rows[0], QStringLiteral("year\tlogs\ttime\tclimb_m"));
    // Two logs a year: 9 s at 1 s and 7 samples at 2 s.
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("2024\t2\t0:00:23\t"))) << rows[1].toStdString();
    EXPECT_TRUE(rows[3].startsWith(QStringLiteral("all\t4\t0:00:46\t"))) << rows[3].toStdString();

    // Every file is tried; the bad one is a file error.
    const QString friendFile = saveSmallFile(home.path() + QStringLiteral("/friend.vul"), 3);
    // The missing file makes the exit code 2, but the other file is still added and reported.
    const CliResult add =
        logbook({QStringLiteral("add"), home.path() + QStringLiteral("/missing.vul"), friendFile});
    EXPECT_EQ(add.code, 2);
    EXPECT_TRUE(add.err.contains(QStringLiteral("missing.vul"))) << add.err.toStdString();
    EXPECT_TRUE(add.out.contains(QStringLiteral("friend.vul: 2 logs added."))) << add.out.toStdString();

    Logbook book(DefaultLogbookPath());
    ASSERT_EQ(book.open(), Logbook::OpenState::Opened);
    const QList<LogbookEntry> entries = book.entries();
    // Four logs from the archive and two from the added file.
    ASSERT_EQ(entries.size(), 6);
    const LogbookEntry& first = entries.first();
    const QString out = home.path() + QStringLiteral("/one.vuc");
    const CliResult open = logbook({QStringLiteral("open"), QString::number(first.id), out});
    ASSERT_EQ(open.code, 0) << open.err.toStdString();
    const LogFileResult written = LoadLogFile(out, LogFileReadContext());
    ASSERT_TRUE(written.ok());
    ASSERT_EQ(written.content.logs.size(), 1);
    // The opened file holds exactly the entry's one log, matched by its fingerprint.
    EXPECT_EQ(LogFingerprint(written.content.logs[0]), first.fingerprint);

    const CliResult rebuild = logbook({QStringLiteral("rebuild")});
    EXPECT_EQ(rebuild.code, 0) << rebuild.err.toStdString();
    // Rebuild counts the file that was added; the missing one never was.
    EXPECT_EQ(rebuild.out, QStringLiteral("6 logs from 2 archive files and 1 added files\n"));

    // In order: no subcommand, an unknown one, a non-numeric year, an unknown grouping, add
    // without files, a non-numeric id, an output extension that open does not write, an id not in
    // the logbook, and an extra argument.
    const QList<QStringList> bad = {
        {},
        {QStringLiteral("lists")},
        {QStringLiteral("list"), QStringLiteral("--year"), QStringLiteral("twenty")},
        {QStringLiteral("totals"), QStringLiteral("--by"), QStringLiteral("week")},
        {QStringLiteral("add")},
        {QStringLiteral("open"), QStringLiteral("x"), out},
        {QStringLiteral("open"), QString::number(first.id), home.path() + QStringLiteral("/one.xml")},
        {QStringLiteral("open"), QStringLiteral("99999"), out},
        {QStringLiteral("rebuild"), QStringLiteral("now")},
    };
    for (const QStringList& args : bad) EXPECT_EQ(logbook(args).code, 2) << args.join(' ').toStdString();
}

// A steady climb of 3.048 m a second for 29 s: 88.392 m (290 ft) at 3.048 m/s (600 ft/min).
TEST(LogbookCli, UnitsShowFeetInTheListAndTheTotals) {
    TestHome home;
    TMeas climb;
    for (int i = 0; i < 30; ++i) {
        TLogSample s;
        // Thirty samples 3.048 m apart make 29 steps, the 29 s and 88.392 m of the comment above.
        s.Altitude = 1000 + 3.048 * i;
        climb.Samples.push_back(s);
    }
    climb.BaseAlt = 1000;
    LogFileContent content;
    content.logs = {climb};
    content.names = {QStringLiteral("Climb")};
    const QString file = home.path() + QStringLiteral("/climb.vul");
    ASSERT_TRUE(SaveLogFile(file, content, false).isEmpty());
    ASSERT_EQ(logbook({QStringLiteral("add"), file}).code, 0);

    // Row 1 is the first log under the header; simplified collapses the column padding to single
    // spaces.
    const auto row = [](const CliResult& r) { return lines(r.out).value(1).simplified(); };
    const CliResult metric = logbook({QStringLiteral("list")});
    ASSERT_EQ(metric.code, 0) << metric.err.toStdString();
    EXPECT_TRUE(row(metric).contains(QStringLiteral("Climb 0:00:29 88.4 m 88.4 m 3.0 m/s")))
        << metric.out.toStdString();
    const CliResult imperial =
        logbook({QStringLiteral("list"), QStringLiteral("--units"), QStringLiteral("imperial")});
    ASSERT_EQ(imperial.code, 0) << imperial.err.toStdString();
    EXPECT_TRUE(row(imperial).contains(QStringLiteral("Climb 0:00:29 290 ft 290 ft 600 ft/min")))
        << imperial.out.toStdString();
    // The CSV is an export: metres whatever --units says.
    const CliResult csv = logbook({QStringLiteral("list"), QStringLiteral("--csv"), QStringLiteral("--units"),
                                   QStringLiteral("imperial")});
    EXPECT_TRUE(csv.out.contains(QStringLiteral("highest_m"))) << csv.out.toStdString();
    // The CSV gives the climb in metres to two decimals: 88.392 shows as 88.39.
    EXPECT_TRUE(csv.out.contains(QStringLiteral(",88.39,"))) << csv.out.toStdString();

    EXPECT_EQ(logbook({QStringLiteral("totals")}).out,
              QStringLiteral("logs\t1\ntime\t0:00:29\nclimb_m\t88.4\n"));
    // In imperial units the totals key becomes climb_ft, and 88.392 m shows as 290.0.
    EXPECT_EQ(logbook({QStringLiteral("totals"), QStringLiteral("--units"), QStringLiteral("imperial")}).out,
              QStringLiteral("logs\t1\ntime\t0:00:29\nclimb_ft\t290.0\n"));
    const CliResult byYear =
        logbook({QStringLiteral("totals"), QStringLiteral("--units"), QStringLiteral("imperial"),
                 QStringLiteral("--by"), QStringLiteral("year")});
    ASSERT_EQ(byYear.code, 0) << byYear.err.toStdString();
    EXPECT_EQ(lines(byYear.out).value(0), QStringLiteral("year\tlogs\ttime\tclimb_ft"));
    EXPECT_TRUE(lines(byYear.out).value(2).endsWith(QStringLiteral("\t290.0"))) << byYear.out.toStdString();

    // Each is a usage error: an unknown unit name, --units without a value, and --by given twice.
    for (const QStringList& args : QList<QStringList>{
             {QStringLiteral("list"), QStringLiteral("--units"), QStringLiteral("feet")},
             {QStringLiteral("totals"), QStringLiteral("--units")},
             {QStringLiteral("totals"), QStringLiteral("--by"), QStringLiteral("year"),
              QStringLiteral("--by"), QStringLiteral("month")},
         })
        EXPECT_EQ(logbook(args).code, 2) << args.join(' ').toStdString();
}

// A GPS recording joins the logbook as a log file does, and opens from it again.
TEST(LogbookCli, AGpsRecordingIsAddedAndOpenedAgain) {
    TestHome home;
    QByteArray igc = "AXXX\nHFDTE020724\nHFPLTPILOT:Eva\n";
    // Eight fixes one second apart whose five-digit altitude field rises by 2 from 1500, which the
    // list shows as a 14 m climb at 2.0 m/s.
    for (int s = 0; s < 8; ++s)
        igc += "B10000" + QByteArray::number(s) + "4612345N01234567EA" +
               QByteArray::number(1500 + 2 * s).rightJustified(5, '0') + "01550\n";
    const QString file = home.path() + QStringLiteral("/flight.igc");
    ASSERT_TRUE(SaveStringToFile(file, igc));
    const CliResult add = logbook({QStringLiteral("add"), file});
    ASSERT_EQ(add.code, 0) << add.err.toStdString();
    const CliResult list = logbook({QStringLiteral("list")});
    ASSERT_EQ(list.code, 0) << list.err.toStdString();
    const QString row = lines(list.out).value(1).simplified();
    EXPECT_TRUE(row.contains(QStringLiteral("Eva 2024-07-02 0:00:07 14.0 m 14.0 m 2.0 m/s")))
        << list.out.toStdString();

    const QString out = home.path() + QStringLiteral("/again.csv");
    // The first word of the list row is the entry's id.
    const CliResult open = logbook({QStringLiteral("open"), row.section(QLatin1Char(' '), 0, 0), out});
    ASSERT_EQ(open.code, 0) << open.err.toStdString();
    // The CSV's first rows hold the time in milliseconds and the altitude of the first two fixes.
    EXPECT_TRUE(LoadStringFromFile(out)->startsWith("0,1500,,0\r\n1000,1502,,0\r\n"));
}

TEST(LogbookCli, ALogbookThatCannotBeOpenedIsAFileError) {
    TestHome home;
    // A file where the data folder should be.
    ForceFolder(home.path() + QStringLiteral("/data"));
    ASSERT_TRUE(SaveStringToFile(home.path() + QStringLiteral("/data/vuma"), "in the way"));
    for (const QString& sub : {QStringLiteral("list"), QStringLiteral("totals"), QStringLiteral("rebuild")}) {
        const CliResult r = logbook({sub});
        EXPECT_EQ(r.code, 2) << sub.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("cannot create the folder"))) << r.err.toStdString();
    }
}

TEST(LogbookCli, TheWindowAndTheCliWriteAtOnce) {
    TestHome home;
    QStringList files;
    // Forty files of two logbook logs each, so the other program adds 80 entries.
    for (int i = 0; i < 40; ++i)
        files << saveSmallFile(home.path() + QStringLiteral("/f%1.vul").arg(i), 10 + i);
    Logbook book(DefaultLogbookPath());
    // Opened or created, either is fine; only a failure stops the test.
    ASSERT_NE(book.open(), Logbook::OpenState::Failed);

    QProcess cli;
    cli.start(CliProgram(), QStringList{QStringLiteral("logbook"), QStringLiteral("add")} + files);
    ASSERT_TRUE(cli.waitForStarted(5000));
    // Writes of our own, one transaction each, for as long as the other program writes.
    int ours = 0;
    QElapsedTimer guard;
    guard.start();
    // Keeps writing while the other program runs and until at least 20 writes are done, with a 60
    // s limit.
    while ((cli.state() != QProcess::NotRunning || ours < 20) && guard.elapsed() < 60000) {
        const LogbookSource source =
            MadeUpSource(QStringLiteral("/window/%1.vul").arg(ours), QDateTime::currentDateTime(),
                         {MadeUpEntry(QStringLiteral("window %1").arg(ours), 60, 1)});
        const std::optional<LogbookAddResult> added = book.add(source, false);
        ASSERT_TRUE(added) << book.error().toStdString();
        ASSERT_EQ(added->added, 1);
        ++ours;
        // A 1 ms wait updates the process state, so the loop sees when the program has finished.
        cli.waitForFinished(1);
    }
    ASSERT_EQ(cli.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().constData();
    // None of either side's writes is lost: its 80 entries plus every one of ours.
    EXPECT_EQ(book.entries().size(), 80 + ours);
    EXPECT_EQ(book.integrityCheck(), QStringLiteral("ok"));
}

TEST(LogbookCli, DownloadsJoinTheLogbookOnce) {
    TestHome home;
    SimProcess sim;
    ASSERT_FALSE(sim.path.isEmpty());
    for (const char* name : {"/a.vul", "/b.vul"}) {
        // Two downloads of the same simulated device logs into two files.
        const CliResult r = RunCli({QStringLiteral("download"), QStringLiteral("--port"), sim.path,
                                    home.path() + QString::fromLatin1(name)});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("vuma-cli: logbook: "))) << r.err.toStdString();
    }
    Logbook book(DefaultLogbookPath());
    ASSERT_EQ(book.open(), Logbook::OpenState::Opened);
    const QList<LogbookEntry> entries = book.entries();
    int full = 0;
    // Only demo logs with at least six samples are expected in the logbook.
    for (const DeviceLog& log : MakeDemoLogs(1)) full += log.samples.size() >= 6 ? 1 : 0;
    // The second download adds nothing, so the entry count equals the first download's.
    ASSERT_EQ(entries.size(), full);
    for (const LogbookEntry& e : entries) {
        EXPECT_EQ(e.deviceName, QStringLiteral("VUMA demo"));
        EXPECT_EQ(e.serial, QStringLiteral("10001"));
    }
}

namespace {

// Hands the folder tree to the unprivileged user the programs run as (when the tests run as
// root), so that only the file modes the test sets keep it from writing.
void handTo(const QStringList& asUser, const QString& folder) {
    // An empty prefix means the programs run as the current user, and ownership is left as it is.
    if (asUser.isEmpty()) return;
    const passwd* user = ::getpwnam("nobody");
    const group* users = ::getgrnam("nogroup");
    ASSERT_TRUE(user && users);
    QStringList paths{folder};
    // Walks every entry below the folder, hidden ones too, so each file the logbook may touch
    // changes owner.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) paths << it.next();
    for (const QString& p : paths)
        ASSERT_EQ(::chown(QFile::encodeName(p).constData(), user->pw_uid, users->gr_gid), 0);
}

CliResult logbookAs(const QStringList& asUser, const QStringList& args) {
    if (asUser.isEmpty()) return logbook(args);
    QProcess p;
    // The prefix's first item is the program to start, and the rest lead its arguments, followed
    // by the CLI program and the logbook subcommand.
    p.start(asUser.first(), asUser.mid(1) + QStringList{CliProgram(), QStringLiteral("logbook")} + args);
    CliResult r;
    // On a 20 s timeout the default CliResult is returned.
    if (!p.waitForFinished(20000)) return r;
    r.code = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

}  // namespace

// A logbook that cannot be written (its mode, a read-only medium) is read as it is; a change
// says why, and no file is left beside it to keep it broken once it can be written again.
TEST(LogbookCli, AReadOnlyLogbookIsReadAndAChangeSaysWhyLeavingNothingBehind) {
    TestHome home;
    ArchivedDownload(DownloadArchiveFolder(), "20230704-181500-SN12.bin",
                     EncodeLogStream(SmallDeviceLogs(1)));
    // Builds the logbook with the archive's two logs while it is still writable.
    ASSERT_EQ(logbook({QStringLiteral("list")}).code, 0);
    const QString friendFile = saveSmallFile(home.path() + QStringLiteral("/friend.vul"), 3);
    const QString path = DefaultLogbookPath();
    const QStringList asUser = UnprivilegedCommandPrefix();
    handTo(asUser, home.path());
    // Owner may read, write and enter the home folder; others may read and enter it.
    ASSERT_TRUE(QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                       QFile::ReadOther | QFile::ExeOther));
    // The logbook file is read-only for everyone.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Reports whether a -wal or -shm file was created beside the logbook.
    const auto leftBehind = [&path] {
        return QFileInfo::exists(path + QStringLiteral("-wal")) ||
               QFileInfo::exists(path + QStringLiteral("-shm"));
    };

    const CliResult list = logbookAs(asUser, {QStringLiteral("list")});
    EXPECT_EQ(list.code, 0) << list.err.toStdString();
    // Header and the two logs.
    EXPECT_EQ(lines(list.out).size(), 3) << list.out.toStdString();
    const CliResult totals = logbookAs(asUser, {QStringLiteral("totals")});
    EXPECT_EQ(totals.code, 0) << totals.err.toStdString();
    EXPECT_TRUE(totals.out.startsWith(QStringLiteral("logs\t2\n"))) << totals.out.toStdString();
    for (const QStringList& change :
         QList<QStringList>{{QStringLiteral("add"), friendFile}, {QStringLiteral("rebuild")}}) {
        const CliResult r = logbookAs(asUser, change);
        // Both changes fail with exit code 2 and an error that says the logbook is read-only.
        EXPECT_EQ(r.code, 2) << change.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("read-only"))) << r.err.toStdString();
    }
    EXPECT_FALSE(leftBehind());

    // Writable again, it works as before.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    const CliResult add = logbookAs(asUser, {QStringLiteral("add"), friendFile});
    EXPECT_EQ(add.code, 0) << add.err.toStdString();
    // Header and four logs: the two from the archive and the two just added.
    EXPECT_EQ(lines(logbookAs(asUser, {QStringLiteral("list")}).out).size(), 5);
    EXPECT_FALSE(leftBehind());
}

namespace {

// A file system of a few blocks mounted on a folder for the test's lifetime (root only).
class TinyDisk {
public:
    explicit TinyDisk(const QString& folder) : m_folder(folder) {
        QDir().mkpath(folder);
        // Mounts only with effective user id 0 and a successful mount; otherwise mounted() is
        // false and the test skips.
        m_mounted = ::geteuid() == 0 && QProcess::execute(QStringLiteral("mount"),
                                                          {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                           QStringLiteral("-o"), QStringLiteral("size=256k"),
                                                           QStringLiteral("tmpfs"), folder}) == 0;
    }
    ~TinyDisk() {
        // Unmounts only what this object mounted.
        if (m_mounted) QProcess::execute(QStringLiteral("umount"), {m_folder});
    }
    bool mounted() const { return m_mounted; }
    /// Takes every block that is left.
    void fill() const {
        QFile filler(m_folder + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly)) return;
        const QByteArray block(4096, '\0');
        // Writes 4096-byte blocks until a write is short or a flush fails. The flush makes the
        // data reach the disk, so a full disk is noticed.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

private:
    QString m_folder;
    bool m_mounted = false;
};

}  // namespace

TEST(LogbookCli, ALogbookOnAFullDiskIsReadAndAChangeSaysWhyLeavingNothingBehind) {
    TestHome home;
    // The tiny file system is mounted over the data folder before the logbook is created in it.
    const TinyDisk disk(home.path() + QStringLiteral("/data"));
    if (!disk.mounted()) GTEST_SKIP() << "mounting a small file system needs root";
    ArchivedDownload(DownloadArchiveFolder(), "20230704-181500-SN12.bin", EncodeLogStream(SmallDeviceLogs(1)));
    ASSERT_EQ(logbook({QStringLiteral("list")}).code, 0);
    const QString friendFile = saveSmallFile(home.path() + QStringLiteral("/friend.vul"), 3);
    // Filled after the logbook is built and the friend file is saved outside the tiny disk, so
    // only the change must find no space.
    disk.fill();

    const CliResult list = logbook({QStringLiteral("list")});
    EXPECT_EQ(list.code, 0) << list.err.toStdString();
    EXPECT_EQ(lines(list.out).size(), 3) << list.out.toStdString();
    const CliResult totals = logbook({QStringLiteral("totals")});
    EXPECT_EQ(totals.code, 0) << totals.err.toStdString();
    EXPECT_TRUE(totals.out.startsWith(QStringLiteral("logs\t2\n"))) << totals.out.toStdString();
    const CliResult add = logbook({QStringLiteral("add"), friendFile});
    EXPECT_EQ(add.code, 2);
    EXPECT_TRUE(add.err.contains(QStringLiteral("the disk is full"))) << add.err.toStdString();
    const QString path = DefaultLogbookPath();
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-wal")));
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-shm")));

    // Removing the filler frees space, and the same add then succeeds.
    ASSERT_TRUE(QFile::remove(home.path() + QStringLiteral("/data/filler")));
    EXPECT_EQ(logbook({QStringLiteral("add"), friendFile}).code, 0);
    EXPECT_EQ(lines(logbook({QStringLiteral("list")}).out).size(), 5);
}
