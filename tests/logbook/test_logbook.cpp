/*
 * Exercises the logbook from end to end. Archived downloads and saved log files go into a Logbook
 * through AddDownloadToLogbook, AddFileToLogbook, OpenLogbook and RebuildLogbook, and the tests
 * check which rows appear and how each log is counted: added, known, removed or too long. Most
 * tests first create a TestHome, then take the archive folder and logbook path from
 * DownloadArchiveFolder and DefaultLogbookPath. Some tests write older schemas, edits or damaged
 * bytes straight through named QSqlDatabase connections, which are closed and removed before a
 * Logbook opens the file. The crash pair relaunches this binary as a child process, and the date
 * tests change TZ with ScopedTimeZone.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <algorithm>
#include <limits>

#include "common/testenv.h"
#include "files/logfile.h"
#include "logbookfixtures.h"
#include "logbook/logbook.h"
#include "logbook/logbookfill.h"
#include "logbook/logbooksource.h"
#include "logbook/logbooktotals.h"
#include "support/paths.h"
#include "support/textfiles.h"

namespace {

QString archiveFolder() { return DownloadArchiveFolder(); }

// Only Failed counts as an error, so any other OpenState passes. EXPECT_NE is used because gtest's
// ASSERT macros cannot return from a function that returns a value. The book is returned even when
// opening failed, and the caller's later checks then fail.
std::unique_ptr<Logbook> openBook() {
    auto book = std::make_unique<Logbook>(DefaultLogbookPath());
    EXPECT_NE(book->open(), Logbook::OpenState::Failed) << book->error().toStdString();
    return book;
}

// Collects display names in entry order, so tests can check that a name is there with contains().
QStringList names(const QList<LogbookEntry>& entries) {
    QStringList out;
    for (const LogbookEntry& e : entries) out << e.name;
    return out;
}

}  // namespace

// The same bytes are archived twice under names with different times. The logbook must take the
// logs once and keep the first download as their source.
TEST(Logbook, SameDownloadTwiceAddsOneSetOfRows) {
    TestHome home;
    // Three logs of 10, 8 and 3 samples. Only the first two are long enough to become entries.
    const QByteArray stream = EncodeLogStream(SmallDeviceLogs());
    const DownloadResult first = ArchivedDownload(archiveFolder(), "20240525-140300-SN4242.bin", stream);
    const DownloadResult second = ArchivedDownload(archiveFolder(), "20240526-090000-SN4242.bin", stream);
    auto book = openBook();

    // counts is only dereferenced after ok() has been asserted true.
    const LogbookChange a = AddDownloadToLogbook(*book, first, QStringLiteral("Ridge VUMA"));
    ASSERT_TRUE(a.ok()) << a.error.toStdString();
    EXPECT_EQ(a.counts->added, 2);  // the 3-sample log is no recording
    // Identical bytes give identical logs, so the second add must find both as known and add
    // nothing.
    const LogbookChange b = AddDownloadToLogbook(*book, second, QStringLiteral("Ridge VUMA"));
    ASSERT_TRUE(b.ok());
    EXPECT_EQ(b.counts->added, 0);
    EXPECT_EQ(b.counts->known, 2);

    const QList<LogbookEntry> entries = book->entries();
    ASSERT_EQ(entries.size(), 2);
    for (const LogbookEntry& e : entries) {
        // The first download's time, from its archive name; the serial from it too.
        EXPECT_EQ(e.user.date, QDateTime(QDate(2024, 5, 25), QTime(14, 3, 0)));
        EXPECT_EQ(e.serial, QStringLiteral("4242"));
        EXPECT_EQ(e.deviceName, QStringLiteral("Ridge VUMA"));
        EXPECT_EQ(e.sourcePath, first.archivePath);
        EXPECT_FALSE(e.incomplete);
    }
    // The test does not rely on the order entries() returns, so it picks the 10-sample log by its
    // index in the source.
    const LogbookEntry& log1 = entries[0].sourceIndex == 0 ? entries[0] : entries[1];
    EXPECT_EQ(log1.figures.samples, 10);
    // The fixture gives log 0 a period of 1000 * (0 + 1) = 1000 ms. So 10 samples span (10 - 1) *
    // 1 s = 9 s.
    EXPECT_EQ(log1.figures.period_ms, 1000);
    EXPECT_DOUBLE_EQ(log1.figures.duration_s, 9.0);
    // In the fixture the pressure falls 40 Pa a sample, from 95000 to 94800 Pa at the sixth
    // sample, then rises again. That 2 hPa fall is well over 10 m of height.
    EXPECT_GT(log1.figures.climb_m, 10.0);

    // The same logs saved as a file are the same logs.
    LogFileContent content;
    content.logs = first.decoded.logs;
    content.names = first.decoded.names;
    const QString file = home.path() + QStringLiteral("/saved.vuc");
    // SaveLogFile returns an empty string on success and an error text otherwise.
    ASSERT_TRUE(SaveLogFile(file, content, true).isEmpty());
    // The source is a different file, yet the logs are the same, so both must be known and nothing
    // added.
    const LogbookChange c = AddFileToLogbook(*book, file);
    ASSERT_TRUE(c.ok()) << c.error.toStdString();
    EXPECT_EQ(c.counts->added, 0);
    EXPECT_EQ(c.counts->known, 2);

    // And each entry finds its log again.
    for (const LogbookEntry& e : entries) {
        // LoadLogbookLog reads the log back from the entry's source. Recomputing its fingerprint
        // proves it found the same log that was stored.
        const LogbookLog read = LoadLogbookLog(e);
        ASSERT_TRUE(read.ok()) << read.error.toStdString();
        EXPECT_EQ(LogFingerprint(read.log), e.fingerprint);
        EXPECT_EQ(read.name, e.name);
    }
}

// The first download of a new installation creates the logbook from the archive, which already
// holds that download: its logs are reported as added, not as known.
TEST(Logbook, TheFirstDownloadIsReportedAsAdded) {
    TestHome home;
    const QByteArray stream = EncodeLogStream(SmallDeviceLogs());
    // Only the 10-sample log is archived earlier. The logbook is built from the archive, so that
    // log is already known when the later download comes.
    ArchivedDownload(archiveFolder(), "20240101-080000-SN4242.bin", EncodeLogStream({SmallDeviceLogs()[0]}));
    const DownloadResult download = ArchivedDownload(archiveFolder(), "20240525-140300-SN4242.bin", stream);

    // AddDownloadToDefaultLogbook opens the default logbook itself and returns report lines.
    // Expected: log 0 already there, the 8-sample log added, and the 3-sample log in neither
    // count.
    const QStringList lines = AddDownloadToDefaultLogbook(download, QStringLiteral("Ridge VUMA"));
    EXPECT_EQ(lines, QStringList{QStringLiteral("logbook: 1 log added, 1 already in the logbook.")});
    const QList<LogbookEntry> entries = openBook()->entries();
    ASSERT_EQ(entries.size(), 2);
    // Both rows take their year from their archive names.
    for (const LogbookEntry& e : entries) EXPECT_EQ(e.user.date.date().year(), 2024);
}

TEST(Logbook, CutTransferAddsWhatCameAndMarksTheLastLog) {
    TestHome home;
    std::vector<DeviceLog> logs = SmallDeviceLogs();
    // Drops the 3-sample log, leaving the 10- and 8-sample logs.
    logs.pop_back();
    QByteArray cut = EncodeLogStream(logs);
    cut.chop(4);  // the end marker never came
    auto book = openBook();
    const DownloadResult download = ArchivedDownload(archiveFolder(), "20240525-140300-SN1.bin", cut);
    // With no end marker, ArchivedDownload sets end to IdleTimeout, and cut() must report the
    // transfer as cut.
    ASSERT_TRUE(download.cut());
    ASSERT_TRUE(AddDownloadToLogbook(*book, download, QString()).ok());
    QList<LogbookEntry> entries = book->entries();
    ASSERT_EQ(entries.size(), 2);
    // Sorted by index in the source, so the first log in the stream comes first.
    std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.sourceIndex < b.sourceIndex; });
    // The first log is followed by another in the stream, so it ended. Only the log that was being
    // sent when the stream stopped is marked incomplete.
    EXPECT_FALSE(entries[0].incomplete);
    EXPECT_TRUE(entries[1].incomplete);
    // What never reached the archive cannot be in the logbook.
    DownloadResult unarchived = download;
    // An empty archivePath stands for a download whose archive file was never written. The add
    // must refuse it with an error.
    unarchived.archivePath.clear();
    const LogbookChange none = AddDownloadToLogbook(*book, unarchived, QString());
    EXPECT_FALSE(none.ok());
    EXPECT_TRUE(none.error.contains(QStringLiteral("could not be archived")));
}

TEST(Logbook, RebuildKeepsTheUsersEditsNamesAndRemovals) {
    TestHome home;
    // Seeds 1 and 2 shift the pressures, so the two downloads hold different logs: 2 + 2 = 4 rows.
    const DownloadResult d1 =
        ArchivedDownload(archiveFolder(), "20230801-101500-SN77.bin", EncodeLogStream(SmallDeviceLogs(1)));
    const DownloadResult d2 =
        ArchivedDownload(archiveFolder(), "20240102-080000-SN77.bin", EncodeLogStream(SmallDeviceLogs(2)));
    auto book = openBook();
    ASSERT_TRUE(AddDownloadToLogbook(*book, d1, QStringLiteral("Ridge")).ok());
    ASSERT_TRUE(AddDownloadToLogbook(*book, d2, QStringLiteral("Ridge")).ok());
    // A file the user added, holding a log of its own.
    LogFileContent content;
    // The first log of a third seed, saved as a file with its own name, makes the fifth row.
    content.logs = DecodeDownload(EncodeLogStream(SmallDeviceLogs(3))).logs.mid(0, 1);
    content.names = {QStringLiteral("From a friend")};
    const QString file = home.path() + QStringLiteral("/friend.vul");
    ASSERT_TRUE(SaveLogFile(file, content, false).isEmpty());
    ASSERT_TRUE(AddFileToLogbook(*book, file).ok());

    QList<LogbookEntry> before = book->entries();
    ASSERT_EQ(before.size(), 5);
    // Copies are kept, because the rows themselves change or disappear before the checks.
    const LogbookEntry edited = before[0];
    // The notes hold a line break, so multi-line notes must survive the rebuild.
    const LogbookUserFields fields{QDateTime(QDate(2022, 7, 14), QTime(12, 30, 0)),
                                   QStringLiteral("Monte Grappa"),
                                   QStringLiteral("thermals to 2400 m\nlanded at the bar")};
    // setUserFields returns false on failure, and error() then gives the reason.
    ASSERT_TRUE(book->setUserFields(edited.id, fields)) << book->error().toStdString();
    const LogbookEntry removed = before[1];
    ASSERT_TRUE(book->remove({removed.id}));

    // The rebuild must read both archive files and the one added file. It must find the removed
    // log again and keep it out, reported as one removal.
    const LogbookRebuild rebuilt = RebuildLogbook(*book, archiveFolder());
    ASSERT_TRUE(rebuilt.ok) << rebuilt.error.toStdString();
    EXPECT_TRUE(rebuilt.problems.isEmpty()) << rebuilt.problems.join(';').toStdString();
    EXPECT_EQ(rebuilt.archiveFiles, 2);
    EXPECT_EQ(rebuilt.files, 1);
    EXPECT_EQ(rebuilt.counts.removed, 1);

    const QList<LogbookEntry> after = book->entries();
    // Five rows minus the removed one.
    ASSERT_EQ(after.size(), 4);
    for (const LogbookEntry& e : after) {
        EXPECT_NE(e.fingerprint, removed.fingerprint);
        // The edited row is found by fingerprint. Its date, site and notes must be the user's,
        // with the date marked as edited.
        if (e.fingerprint == edited.fingerprint) {
            EXPECT_EQ(e.user.date, fields.date);
            EXPECT_EQ(e.user.site, fields.site);
            EXPECT_EQ(e.user.notes, fields.notes);
            EXPECT_TRUE(e.dateEdited);
        }
        // The archive does not know the device's name; the logbook remembered it.
        if (e.kind == LogbookSourceKind::Download) EXPECT_EQ(e.deviceName, QStringLiteral("Ridge"));
    }
    EXPECT_TRUE(names(after).contains(QStringLiteral("From a friend")));

    // A file that is gone keeps its entry (and says so); adding a file takes a removed log back.
    ASSERT_TRUE(QFile::remove(file));
    // The missing file becomes one problem in the report, but its entry stays in the logbook.
    const LogbookRebuild again = RebuildLogbook(*book, archiveFolder());
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(again.problems.size(), 1);
    EXPECT_TRUE(names(book->entries()).contains(QStringLiteral("From a friend")));
}

TEST(Logbook, TheArchiveIsNeverChanged) {
    TestHome home;
    const DownloadResult d =
        ArchivedDownload(archiveFolder(), "20240525-140300-SN1.bin", EncodeLogStream(SmallDeviceLogs()));
    // Takes the bytes and modification time before anything reads the file, to compare after the
    // add and the rebuild.
    const QByteArray before = *LoadStringFromFile(d.archivePath);
    const QDateTime modified = QFileInfo(d.archivePath).lastModified();
    auto book = openBook();
    ASSERT_TRUE(AddDownloadToLogbook(*book, d, QString()).ok());
    const QList<LogbookEntry> entries = book->entries();
    // Both a removal and a rebuild could rewrite sources, so both are run before checking.
    ASSERT_TRUE(book->remove({entries.first().id}));
    ASSERT_TRUE(RebuildLogbook(*book, archiveFolder()).ok);
    EXPECT_EQ(*LoadStringFromFile(d.archivePath), before);
    EXPECT_EQ(QFileInfo(d.archivePath).lastModified(), modified);
    // Hidden files are counted too. Exactly one file means nothing was left beside the archive
    // file either.
    EXPECT_EQ(QDir(archiveFolder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(Logbook, AnOlderSchemaIsBroughtUpToDate) {
    TestHome home;
    const QString path = DefaultLogbookPath();
    // The raw SQLite connection does not create folders, so the logbook's folder must exist first.
    ForceFolder(QFileInfo(path).absolutePath());
    {
        // The first schema, as the first program with a logbook wrote it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // The first schema has no incomplete column and no removed table. user_version=1 marks it
        // as that schema.
        for (
            const char* sql : {
                "CREATE TABLE sources (id INTEGER PRIMARY KEY, kind INTEGER NOT NULL, path TEXT NOT NULL,"
                " date TEXT NOT NULL, serial TEXT NOT NULL DEFAULT '', UNIQUE (kind, path))",
                "CREATE TABLE logs (id INTEGER PRIMARY KEY, source_id INTEGER NOT NULL REFERENCES sources(id)"
                " ON DELETE CASCADE, source_index INTEGER NOT NULL, fingerprint BLOB NOT NULL UNIQUE,"
                " device_name TEXT NOT NULL DEFAULT '', name TEXT NOT NULL DEFAULT '', date TEXT NOT NULL,"
                " date_edited INTEGER NOT NULL DEFAULT 0, site TEXT NOT NULL DEFAULT '', notes TEXT NOT NULL"
                " DEFAULT '', samples INTEGER NOT NULL, period_ms INTEGER NOT NULL, duration_s REAL NOT NULL,"
                " lowest_m REAL NOT NULL, highest_m REAL NOT NULL, climb_m REAL NOT NULL, descent_m REAL NOT "
                "NULL,"
                " best_climb_ms REAL NOT NULL, worst_sink_ms REAL NOT NULL, auto_stops INTEGER NOT NULL)",
                "CREATE INDEX logs_source ON logs (source_id)",
                "INSERT INTO sources VALUES (1, 0, '/archive/20200601-120000-SN9.bin', '2020-06-01 "
                "12:00:00', '9')",
                "INSERT INTO logs VALUES (1, 1, 0, "
                "x'00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff',"
                " 'Old VUMA', 'Log 1', '2020-06-01 12:00:00', 0, 'Bassano', 'first flight', 3601, 1000, 3600,"
                " 0, 812.5, 900, 880, 3.2, -4.1, 0)",
                "PRAGMA application_id=1448430913",
                "PRAGMA user_version=1",
            }) {
            // Streams the failing statement, so a broken setup shows which SQL failed.
            ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("v1"));

    Logbook book(path);
    // Opened, not some other state, is required: the old file must be upgraded in place, not
    // replaced.
    ASSERT_EQ(book.open(), Logbook::OpenState::Opened) << book.error().toStdString();
    EXPECT_EQ(book.schemaVersion(), kLogbookSchemaVersion);
    // Filters by year, and the one row is dated in that year.
    const QList<LogbookEntry> entries = book.entries(2020);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].user.site, QStringLiteral("Bassano"));
    EXPECT_EQ(entries[0].deviceName, QStringLiteral("Old VUMA"));
    EXPECT_DOUBLE_EQ(entries[0].figures.highest_m, 812.5);
    // The first schema has no incomplete column, so the upgrade must give the old row the default.
    EXPECT_FALSE(entries[0].incomplete);
    // What version 2 brought works on the old rows: a removal is remembered.
    ASSERT_TRUE(book.remove({entries[0].id}));
    LogbookSource again =
        MadeUpSource(QStringLiteral("/elsewhere.vul"), QDateTime::currentDateTime(), {entries[0]});
    // The same entry comes back through another source. The logbook must recognise it as removed
    // rather than add it.
    const std::optional<LogbookAddResult> added = book.add(again, false);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->removed, 1);
    // integrityCheck returns "ok" for a sound file, as SQLite's integrity check does.
    EXPECT_EQ(book.integrityCheck(), QStringLiteral("ok"));
}

TEST(Logbook, DamagedOrForeignFilesAreMovedAsideAndRebuilt) {
    // Each case pairs a label for the trace with a function that writes one kind of bad file at
    // the logbook path.
    struct Case {
        const char* what;
        std::function<void(const QString& path)> make;
    };
    const QList<Case> cases = {
        {"not a database", [](const QString& path) { SaveStringToFile(path, QByteArray(5000, 'x')); }},
        {"another program's database",
         [](const QString& path) {
             // A valid SQLite file holding only an unrelated table.
             QSqlDatabase db =
                 QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
             db.setDatabaseName(path);
             db.open();
             QSqlQuery(db).exec(QStringLiteral("CREATE TABLE contacts (name TEXT)"));
             db.close();
             // Drops this handle, so removeDatabase finds no live copy of the connection.
             db = QSqlDatabase();
             QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
         }},
        {"a logbook with torn pages",
         [](const QString& path) {
             {
                 Logbook book(path);
                 book.open();
                 // 200 sources make the file long enough that the overwrite below falls inside its
                 // data.
                 for (int i = 0; i < 200; ++i) {
                     book.add(MadeUpSource(QStringLiteral("/f%1.vul").arg(i), QDateTime::currentDateTime(),
                                           {MadeUpEntry(QStringLiteral("log %1").arg(i), 60, 10)}),
                              false);
                 }
             }  // closing checkpoints the journal into the file
             QFile f(path);
             f.open(QIODevice::ReadWrite);
             // Overwrites bytes 4196 to 12387 of the checkpointed file, so the damage falls in the
             // file's data, not in its header.
             f.seek(4096 + 100);
             f.write(QByteArray(8192, '\x5a'));
         }},
    };
    // Each case gets its own home and the same archive, which holds two logs long enough for the
    // logbook.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestHome home;
        ArchivedDownload(archiveFolder(), "20240525-140300-SN1.bin", EncodeLogStream(SmallDeviceLogs()));
        const QString path = DefaultLogbookPath();
        ForceFolder(QFileInfo(path).absolutePath());
        c.make(path);
        // Keeps the bad bytes, to check that the copy moved aside is identical.
        const QByteArray damaged = *LoadStringFromFile(path);

        // OpenLogbook must move the bad file aside, build a fresh logbook from the archive and say
        // so in its notice.
        LogbookOpening opening = OpenLogbook(path, archiveFolder());
        ASSERT_TRUE(opening.book) << opening.error.toStdString();
        EXPECT_TRUE(opening.notice.contains(QStringLiteral("moved to"))) << opening.notice.toStdString();
        const QString aside = opening.book->movedAsidePath();
        EXPECT_TRUE(QFileInfo(aside).fileName().startsWith(QStringLiteral("logbook.sqlite.damaged-")));
        EXPECT_EQ(LoadStringFromFile(aside).value_or(QByteArray()), damaged);
        EXPECT_EQ(opening.book->entries().size(), 2);
        EXPECT_EQ(opening.book->integrityCheck(), QStringLiteral("ok"));
        // Closes the book before opening the same path again.
        opening.book.reset();
        // Said once: the next opening finds a sound logbook.
        EXPECT_TRUE(OpenLogbook(path, archiveFolder()).notice.isEmpty());
    }
}

TEST(Logbook, UnusableLogbooksAreOffWithAReasonAndLeftAlone) {
    TestHome home;
    const QString path = DefaultLogbookPath();
    {
        // The data folder cannot be written: here a file stands where the folder should be.
        ForceFolder(home.path() + QStringLiteral("/data"));
        ASSERT_TRUE(SaveStringToFile(QFileInfo(path).absolutePath(), "in the way"));
        const LogbookOpening opening = OpenLogbook(path, archiveFolder());
        EXPECT_FALSE(opening.book);
        EXPECT_TRUE(opening.error.contains(QStringLiteral("cannot create the folder")))
            << opening.error.toStdString();
        // Removed so the second block can create the folder.
        QFile::remove(QFileInfo(path).absolutePath());
    }
    {
        // A newer program's logbook is not ours to change.
        {
            // A real logbook is created first, so the file exists with the current schema.
            Logbook book(path);
            ASSERT_NE(book.open(), Logbook::OpenState::Failed);
        }
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        // A user_version above any the program knows.
        QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version=99"));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("newer"));
        const LogbookOpening opening = OpenLogbook(path, archiveFolder());
        EXPECT_FALSE(opening.book);
        EXPECT_TRUE(opening.error.contains(QStringLiteral("newer version"))) << opening.error.toStdString();
        // No file named like a moved-aside copy may appear: a newer logbook is neither moved nor
        // rebuilt.
        EXPECT_FALSE(QDir(QFileInfo(path).absolutePath())
                         .entryList({QStringLiteral("*.damaged-*")}, QDir::Files)
                         .size());
    }
}

TEST(Logbook, UserFieldsAreBounded) {
    TestHome home;
    auto book = openBook();
    ASSERT_TRUE(book->add(MadeUpSource(QStringLiteral("/a.vul"), QDateTime::currentDateTime(),
                                       {MadeUpEntry(QStringLiteral("a"), 60, 1)}),
                          false));
    const qint64 id = book->entries().first().id;
    // A 201-character site is past the bound, so the call must fail.
    const LogbookUserFields tooLong{QDateTime::currentDateTime(), QString(201, QLatin1Char('s')), QString()};
    EXPECT_FALSE(book->setUserFields(id, tooLong));
    // A null date is refused as well.
    EXPECT_FALSE(book->setUserFields(id, LogbookUserFields{QDateTime(), QString(), QString()}));
    // Only one row exists, so id + 1 names no entry and the call must fail.
    EXPECT_FALSE(
        book->setUserFields(id + 1, LogbookUserFields{QDateTime::currentDateTime(), QString(), QString()}));
    // No failed call may leave a partial write behind.
    EXPECT_TRUE(book->entries().first().user.site.isEmpty());
}

TEST(LogbookTotals, SumsPerYearAndMonth) {
    // Each entry is dated the 3rd at 10:00 of the given month, so only year and month matter.
    const auto dated = [](const char* name, int y, int m, double s, double climb) {
        LogbookEntry e = MadeUpEntry(QString::fromLatin1(name), s, climb);
        e.user.date = QDateTime(QDate(y, m, 3), QTime(10, 0));
        return e;
    };
    LogbookTotals totals;
    for (const LogbookEntry& e : {dated("a", 2023, 5, 3600, 500), dated("b", 2023, 5, 1800, 250),
                                  dated("c", 2023, 9, 60, 10), dated("d", 2024, 1, 7325, 1234.5)}) {
        totals.add(e);
    }
    // Worked: 3600 + 1800 + 60 + 7325 = 12785 s, which is 3 h (10800 s) plus 33 min (1980 s) plus
    // 5 s. Climb: 500 + 250 + 10 + 1234.5 = 1994.5 m.
    EXPECT_EQ(totals.all().logs, 4);
    EXPECT_EQ(LogbookDurationText(totals.all().seconds), QStringLiteral("3:33:05"));
    EXPECT_DOUBLE_EQ(totals.all().climb_m, 1994.5);
    // Years come newest first. The older year holds 3 logs of 3600 + 1800 + 60 = 5460 s.
    const QList<LogbookTotal> years = totals.byYear();
    ASSERT_EQ(years.size(), 2);
    EXPECT_EQ(years[0].period, QStringLiteral("2024"));
    EXPECT_EQ(years[1].logs, 3);
    EXPECT_DOUBLE_EQ(years[1].seconds, 5460);
    // Months also come newest first. May holds two logs with 500 + 250 = 750 m of climb.
    const QList<LogbookTotal> months = totals.monthsOf(QStringLiteral("2023"));
    ASSERT_EQ(months.size(), 2);
    EXPECT_EQ(months[0].period, QStringLiteral("2023-09"));
    EXPECT_EQ(months[1].logs, 2);
    EXPECT_DOUBLE_EQ(months[1].climb_m, 750);
    // 472800 s = 131 * 3600 + 20 * 60. Hours keep counting past a day.
    EXPECT_EQ(LogbookDurationText(472800), QStringLiteral("131:20:00"));
}

// Runs only as the child of KillInTheMiddleOfAddingLeavesItConsistent: adds a large source and
// stops for good half-way through the transaction, where the parent kills it.
TEST(LogbookCrash, ChildStopsInsideATransaction) {
    // The variable is set only by the parent test. A plain run skips this test.
    const QByteArray path = qgetenv("VUMA_LOGBOOK_CHILD");
    if (path.isEmpty()) GTEST_SKIP() << "only as a child process";
    Logbook book(QString::fromLocal8Bit(path));
    ASSERT_NE(book.open(), Logbook::OpenState::Failed);
    // Only the archive file's source details are kept. Its logs are replaced by 400 made-up
    // entries, so there is a long transaction to interrupt.
    const SourceLogs read = ReadArchiveSource(QString::fromLocal8Bit(qgetenv("VUMA_LOGBOOK_ARCHIVE")));
    LogbookSource source = read.source;
    QList<LogbookEntry> many;
    for (int i = 0; i < 400; ++i) many.append(MadeUpEntry(QStringLiteral("crash %1").arg(i), 60, 1, i));
    source.logs = many;
    // The progress callback gets (done, total). At 200 it prints the marker and flushes it so the
    // parent sees it at once. It then sleeps forever, holding the transaction open until the
    // parent kills the process.
    book.add(source, false, [](int done, int) {
        if (done != 200) return;
        fputs("inside\n", stdout);
        fflush(stdout);
        for (;;) QThread::sleep(1);
    });
}

TEST(LogbookCrash, KillInTheMiddleOfAddingLeavesItConsistent) {
    TestHome home;
    const DownloadResult d =
        ArchivedDownload(archiveFolder(), "20240525-140300-SN1.bin", EncodeLogStream(SmallDeviceLogs()));
    // Snapshot of the archive file, to prove that the crash leaves it untouched.
    const QByteArray archived = *LoadStringFromFile(d.archivePath);
    {
        // Scoped so this book is closed before the child opens the same file.
        auto book = openBook();
        ASSERT_TRUE(AddDownloadToLogbook(*book, d, QString()).ok());
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child finds the logbook and the archive file through these two variables.
    env.insert(QStringLiteral("VUMA_LOGBOOK_CHILD"), DefaultLogbookPath());
    env.insert(QStringLiteral("VUMA_LOGBOOK_ARCHIVE"), d.archivePath);
    child.setProcessEnvironment(env);
    // Relaunches this test binary, filtered to the child test.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=LogbookCrash.ChildStopsInsideATransaction")});
    ASSERT_TRUE(child.waitForStarted(5000));
    QByteArray out;
    // Reads until the child has printed the marker. Each wait allows 20 s, and a timeout fails
    // with the output read so far.
    while (!out.contains("inside\n")) {
        ASSERT_TRUE(child.waitForReadyRead(20000)) << out.constData();
        out += child.readAllStandardOutput();
    }
    child.kill();  // SIGKILL: no destructor, no rollback, the journal as it is
    ASSERT_TRUE(child.waitForFinished(5000));
    // A killed process reports CrashExit, which confirms that it did not finish normally.
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    auto book = openBook();
    EXPECT_EQ(book->integrityCheck(), QStringLiteral("ok"));
    EXPECT_EQ(book->entries().size(), 2);  // the half-done transaction left nothing
    EXPECT_EQ(*LoadStringFromFile(d.archivePath), archived);
    // And the logbook goes on working.
    ASSERT_TRUE(book->add(MadeUpSource(QStringLiteral("/after.vul"), QDateTime::currentDateTime(),
                                       {MadeUpEntry(QStringLiteral("after"), 60, 1)}),
                          false));
    // The two logs from before the crash plus the one added after it.
    EXPECT_EQ(book->entries().size(), 3);
}

// A rebuild reads the archive outside its transaction; a download another program adds
// meanwhile stays, with the device's name.
TEST(Logbook, ARebuildKeepsWhatIsAddedWhileItReadsTheArchive) {
    TestHome home;
    // %1 fills one date digit, giving four distinct archive names. Each holds 2 usable logs.
    for (int i = 1; i <= 4; ++i) {
        ArchivedDownload(archiveFolder(),
                         QStringLiteral("2024010%1-080000-SN77.bin").arg(i).toLatin1().constData(),
                         EncodeLogStream(SmallDeviceLogs(i)));
    }
    // The first opening builds the logbook from the archive: 4 * 2 = 8 rows.
    LogbookOpening opening = OpenLogbook(DefaultLogbookPath(), archiveFolder());
    ASSERT_TRUE(opening.book) << opening.error.toStdString();
    ASSERT_EQ(opening.book->entries().size(), 8);

    DownloadResult during;
    const LogbookRebuild rebuilt =
        RebuildLogbook(*opening.book, archiveFolder(), QString(), [&during](int done, int total) {
            EXPECT_LE(done, total);
            if (done != 2) return;
            Logbook other(DefaultLogbookPath());
            ASSERT_EQ(other.open(), Logbook::OpenState::Opened) << other.error().toStdString();
            during = ArchivedDownload(DownloadArchiveFolder(), "20240301-120000-SN77.bin",
                                      EncodeLogStream(SmallDeviceLogs(9)));
            const LogbookChange change = AddDownloadToLogbook(other, during, QStringLiteral("Ridge VUMA"));
            ASSERT_TRUE(change.ok()) << change.error.toStdString();
            ASSERT_EQ(change.counts->added, 2);
        });
    ASSERT_TRUE(rebuilt.ok) << rebuilt.error.toStdString();
    ASSERT_FALSE(during.archivePath.isEmpty());
    // Pass 0 checks the concurrent add. Pass 1 checks again after a rebuild that read the new
    // archive file itself. Both times 8 + 2 = 10 rows, with the device name kept.
    for (int pass = 0; pass < 2; ++pass) {
        const QList<LogbookEntry> entries = opening.book->entries();
        EXPECT_EQ(entries.size(), 10);
        int fromDuring = 0;
        for (const LogbookEntry& e : entries) {
            if (e.sourcePath != during.archivePath) continue;
            ++fromDuring;
            EXPECT_EQ(e.deviceName, QStringLiteral("Ridge VUMA"));
        }
        EXPECT_EQ(fromDuring, 2);
        // The next rebuild reads that download too, and keeps its name.
        ASSERT_TRUE(RebuildLogbook(*opening.book, archiveFolder()).ok);
    }
}

// "logbook open 4" opens the same log before and after a rebuild.
TEST(Logbook, ARebuildKeepsEveryEntrysIdAndDeviceName) {
    TestHome home;
    auto book = openBook();
    const DownloadResult d1 =
        ArchivedDownload(archiveFolder(), "20230801-101500-SN77.bin", EncodeLogStream(SmallDeviceLogs(1)));
    const DownloadResult d2 =
        ArchivedDownload(archiveFolder(), "20240102-080000-SN78.bin", EncodeLogStream(SmallDeviceLogs(2)));
    // The later-named download goes in first, and each download has its own device name, so ids
    // and names cannot match archive order by chance.
    ASSERT_TRUE(AddDownloadToLogbook(*book, d2, QStringLiteral("Second")).ok());
    ASSERT_TRUE(AddDownloadToLogbook(*book, d1, QStringLiteral("First")).ok());
    LogFileContent content;
    content.logs = DecodeDownload(EncodeLogStream(SmallDeviceLogs(3))).logs.mid(0, 1);
    content.names = {QStringLiteral("From a friend")};
    const QString file = home.path() + QStringLiteral("/friend.vul");
    ASSERT_TRUE(SaveLogFile(file, content, false).isEmpty());
    ASSERT_TRUE(AddFileToLogbook(*book, file).ok());

    // Maps each fingerprint to the id and device name it had before any rebuild.
    QHash<QByteArray, std::pair<qint64, QString>> before;
    for (const LogbookEntry& e : book->entries()) before.insert(e.fingerprint, {e.id, e.deviceName});
    ASSERT_EQ(before.size(), 5);
    // Two rebuilds in a row: the second must change nothing the first kept.
    for (int rebuild = 0; rebuild < 2; ++rebuild) {
        const LogbookRebuild rebuilt = RebuildLogbook(*book, archiveFolder());
        ASSERT_TRUE(rebuilt.ok) << rebuilt.error.toStdString();
        EXPECT_EQ(rebuilt.logs, 5);
        const QList<LogbookEntry> after = book->entries();
        ASSERT_EQ(after.size(), 5);
        for (const LogbookEntry& e : after) {
            ASSERT_TRUE(before.contains(e.fingerprint));
            EXPECT_EQ(e.id, before.value(e.fingerprint).first) << e.name.toStdString();
            EXPECT_EQ(e.deviceName, before.value(e.fingerprint).second) << e.name.toStdString();
            // The entry is looked up again by its id, so the id must still lead to the same log.
            const LogbookLog read = LoadLogbookLog(*book->entry(e.id));
            ASSERT_TRUE(read.ok()) << read.error.toStdString();
            EXPECT_EQ(LogFingerprint(read.log), e.fingerprint);
        }
    }
}

// A download killed after its archive file was written and before the logbook took it.
TEST(Logbook, ADownloadTheLogbookMissedJoinsItAtTheNextOpening) {
    TestHome home;
    // The first opening builds the logbook from this archive file: 2 rows.
    ArchivedDownload(archiveFolder(), "20240101-080000-SN4242.bin", EncodeLogStream(SmallDeviceLogs(1)));
    ASSERT_EQ(OpenLogbook(DefaultLogbookPath(), archiveFolder()).book->entries().size(), 2);
    // This archive file is written without going through the logbook.
    const DownloadResult missed =
        ArchivedDownload(archiveFolder(), "20240525-140300-SN4242.bin", EncodeLogStream(SmallDeviceLogs(2)));
    // The first opening must pick up the missed file. The second must not add its logs again: 4
    // rows, 2 of them from the missed file.
    for (int opening = 0; opening < 2; ++opening) {
        const LogbookOpening opened = OpenLogbook(DefaultLogbookPath(), archiveFolder());
        ASSERT_TRUE(opened.book) << opened.error.toStdString();
        EXPECT_TRUE(opened.problems.isEmpty()) << opened.problems.join(';').toStdString();
        const QList<LogbookEntry> entries = opened.book->entries();
        EXPECT_EQ(entries.size(), 4);
        EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                                [&](const LogbookEntry& e) { return e.sourcePath == missed.archivePath; }),
                  2);
    }
    // A download about to be added is left to its own add, which then tells it as added.
    const DownloadResult next =
        ArchivedDownload(archiveFolder(), "20240601-100000-SN4242.bin", EncodeLogStream(SmallDeviceLogs(3)));
    // Seed 3 gives logs of 10 and 8 samples, so 2 are added. The short log is not mentioned.
    EXPECT_EQ(AddDownloadToDefaultLogbook(next, QStringLiteral("Ridge")),
              QStringList{QStringLiteral("logbook: 2 logs added.")});
}

TEST(Logbook, ADamagedLogbookFoundInTheSameSecondAsAnotherTakesAFreeName) {
    TestHome home;
    ArchivedDownload(archiveFolder(), "20240525-140300-SN1.bin", EncodeLogStream(SmallDeviceLogs()));
    const QString path = DefaultLogbookPath();
    ForceFolder(QFileInfo(path).absolutePath());
    // A file that is not a database, so the opening must move it aside.
    ASSERT_TRUE(SaveStringToFile(path, QByteArray(5000, 'x')));
    // Damaged logbooks moved aside just before, in this second and the next ones.
    const QDateTime now = QDateTime::currentDateTime();
    QStringList taken;
    // Pre-creates copies named for this second and the next four, in the format the moved-aside
    // names use. The opening must choose another name and leave all five untouched.
    for (int s = 0; s < 5; ++s) {
        taken << path + QStringLiteral(".damaged-") +
                     now.addSecs(s).toString(QStringLiteral("yyyyMMdd-HHmmss"));
        ASSERT_TRUE(SaveStringToFile(taken.last(), "found before"));
    }
    LogbookOpening opening = OpenLogbook(path, archiveFolder());
    ASSERT_TRUE(opening.book) << opening.error.toStdString();
    const QString aside = opening.book->movedAsidePath();
    EXPECT_TRUE(aside.startsWith(path + QStringLiteral(".damaged-"))) << aside.toStdString();
    EXPECT_FALSE(taken.contains(aside));
    EXPECT_EQ(LoadStringFromFile(aside).value_or(QByteArray()), QByteArray(5000, 'x'));
    for (const QString& t : taken) EXPECT_EQ(LoadStringFromFile(t).value_or(QByteArray()), "found before");
    // The fresh logbook is built from the archive's two usable logs.
    EXPECT_EQ(opening.book->entries().size(), 2);
}

// A device that kept sending (vuma-sim --fault endless): its last log runs past any memory.
TEST(Logbook, LogsLongerThanADeviceRecordsNeverCount) {
    TestHome home;
    std::vector<DeviceLog> logs = SmallDeviceLogs();
    // Keeps the 10- and 8-sample logs.
    logs.pop_back();
    DeviceLog runaway;
    runaway.periodMs = 5000;
    // kDeviceMaxLogSamples + 1000 samples, alternating between 95000 and 95001 Pa, with a 5000 ms
    // period.
    for (qint64 i = 0; i < kDeviceMaxLogSamples + 1000; ++i)
        runaway.samples.push_back({95000 + qint32(i % 2), 0});
    logs.push_back(runaway);
    QByteArray stream = EncodeLogStream(logs);
    stream.chop(4);  // no end marker ever came
    const DownloadResult d = ArchivedDownload(archiveFolder(), "20240525-140300-SN1.bin", stream);
    auto book = openBook();
    const LogbookChange change = AddDownloadToLogbook(*book, d, QString());
    ASSERT_TRUE(change.ok()) << change.error.toStdString();
    // The two normal logs are added, and the runaway log is counted apart as too long.
    EXPECT_EQ(change.counts->added, 2);
    EXPECT_EQ(change.counts->tooLong, 1);
    EXPECT_TRUE(
        LogbookChangeText(*change.counts).contains(QStringLiteral("1 left out (longer than a device")));

    // A row edited by hand to an impossible duration is listed, never counted.
    QList<LogbookEntry> entries = book->entries();
    ASSERT_EQ(entries.size(), 2);
    {
        // Writes the impossible duration straight into the row, past any checks the Logbook makes.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("edit"));
        db.setDatabaseName(DefaultLogbookPath());
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec(
            QStringLiteral("UPDATE logs SET duration_s = 1e308 WHERE id = %1").arg(entries[0].id)));
        db.close();
    }
    // The connection is removed only after its block has ended and the handle is gone.
    QSqlDatabase::removeDatabase(QStringLiteral("edit"));
    entries = book->entries();
    LogbookTotals totals;
    for (const LogbookEntry& e : entries) totals.add(e);
    // The edited row must be marked Impossible and left out of the totals. The totals then hold
    // one log with the other row's duration.
    EXPECT_EQ(entries[0].counting, LogbookCounting::Impossible);
    EXPECT_EQ(totals.all().logs, 1);
    EXPECT_DOUBLE_EQ(totals.all().seconds, entries[1].figures.duration_s);

    // Whatever a row says, its duration reads as a duration, or as no figure at all ("--", the
    // durations' one formatter) where no log lasts that long.
    const struct {
        double seconds;
        const char* text;
    } durations[] = {{1e308, "--"},
                     {std::numeric_limits<double>::infinity(), "--"},
                     {std::numeric_limits<double>::quiet_NaN(), "--"},
                     {-5, "0:00:00"},
                     {kDeviceMaxLogSeconds, "2386:02:18"}};
    for (const auto& c : durations)
        EXPECT_EQ(LogbookDurationText(c.seconds), QLatin1String(c.text)) << c.seconds;
}

// Archive names hold local wall-clock times; the logbook keeps moments and shows them in the
// zone the program runs in.
TEST(LogbookDates, AnArchiveNameInTheHourADstChangeSkipsKeepsItsDateAndSerial) {
    // The zone is in force until the end of the test.
    const ScopedTimeZone prague("Europe/Prague");
    QDateTime when;
    QString serial;
    // ParseArchiveName fills the moment and the serial through its pointers and returns false when
    // the name does not parse.
    ASSERT_TRUE(ParseArchiveName(QStringLiteral("20240331-023000-SN4242.bin"), &when, &serial));
    EXPECT_EQ(serial, QStringLiteral("4242"));
    // The clock said 02:30 before it was put forward: 01:30 UTC.
    EXPECT_EQ(when, QDateTime(QDate(2024, 3, 31), QTime(1, 30), Qt::UTC));

    TestHome home;
    ArchivedDownload(archiveFolder(), "20240331-023000-SN4242.bin", EncodeLogStream(SmallDeviceLogs()));
    // The opening builds the logbook from the archive. Each row must carry the moment that was
    // parsed from the name.
    const LogbookOpening opening = OpenLogbook(DefaultLogbookPath(), archiveFolder());
    ASSERT_TRUE(opening.book);
    const QList<LogbookEntry> entries = opening.book->entries();
    ASSERT_EQ(entries.size(), 2);
    for (const LogbookEntry& e : entries) {
        EXPECT_EQ(e.serial, QStringLiteral("4242"));
        EXPECT_EQ(e.user.date, when);
    }
}

TEST(LogbookDates, EntriesKeepTheirMomentInAnyZoneAndThroughARebuild) {
    TestHome home;
    // Held by pointer so that one zone can end before the next begins. This way the second guard
    // saves the process's own TZ, not Prague.
    auto zone = std::make_unique<ScopedTimeZone>("Europe/Prague");
    ArchivedDownload(archiveFolder(), "20240701-090000-SN7.bin", EncodeLogStream(SmallDeviceLogs(1)));
    LogFileContent content;
    content.logs = DecodeDownload(EncodeLogStream(SmallDeviceLogs(2))).logs.mid(0, 1);
    content.names = {QStringLiteral("Friend")};
    const QString file = home.path() + QStringLiteral("/friend.vul");
    ASSERT_TRUE(SaveLogFile(file, content, false).isEmpty());
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // 12:00 local time, in Prague as set above, becomes the saved file's modification time.
        ASSERT_TRUE(
            f.setFileTime(QDateTime(QDate(2024, 7, 1), QTime(12, 0)), QFileDevice::FileModificationTime));
    }
    {
        // Scoped so this logbook is closed before the lambda below reopens it.
        LogbookOpening opening = OpenLogbook(DefaultLogbookPath(), archiveFolder());
        ASSERT_TRUE(opening.book);
        ASSERT_TRUE(AddFileToLogbook(*opening.book, file).ok());
    }
    // 09:00 and 12:00 in Prague's summer.
    const QDateTime downloaded(QDate(2024, 7, 1), QTime(7, 0), Qt::UTC);
    // Prague's summer time is UTC+2.
    const QDateTime saved(QDate(2024, 7, 1), QTime(10, 0), Qt::UTC);
    // Reopens the logbook on each call and maps each entry's name to its date. "Log 1" and "Log 2"
    // are the names the download's logs receive.
    const auto moments = [&] {
        LogbookOpening opening = OpenLogbook(DefaultLogbookPath(), archiveFolder());
        QMap<QString, QDateTime> out;
        for (const LogbookEntry& e : opening.book->entries()) out.insert(e.name, e.user.date);
        return out;
    };
    const QMap<QString, QDateTime> expected = {{QStringLiteral("Log 1"), downloaded},
                                               {QStringLiteral("Log 2"), downloaded},
                                               {QStringLiteral("Friend"), saved}};
    EXPECT_EQ(moments(), expected);

    zone.reset();  // the zone of the process back before the next one
    zone = std::make_unique<ScopedTimeZone>("America/New_York");
    // QDateTime equality compares moments, so the same instants match even though the zone has
    // changed.
    EXPECT_EQ(moments(), expected);
    // 10:00 UTC is 06:00 in New York's summer, at UTC−4.
    EXPECT_EQ(moments().value(QStringLiteral("Friend")).time(), QTime(6, 0));  // shown in local time
    {
        LogbookOpening opening = OpenLogbook(DefaultLogbookPath(), archiveFolder());
        // A rebuild run in the other zone must not move any date: all three rows stay in the same
        // year and match the expected moments.
        ASSERT_TRUE(RebuildLogbook(*opening.book, archiveFolder()).ok);
        EXPECT_EQ(opening.book->entries(2024).size(), 3);
    }
    EXPECT_EQ(moments(), expected);
}

// Schema 3 takes fingerprints over centimetres: an older logbook's rows are found again in their
// sources by the old ones and keep their ids, the user's fields and the removals.
TEST(Logbook, ALogbookOfSchema2IsRebuiltKeepingItsRowsEditsAndRemovals) {
    // The schema-2 row stores its date as the text "14:03:00" with no zone. Read as Prague summer
    // time, that is 12:03 UTC, as the test expects later.
    const ScopedTimeZone prague("Europe/Prague");
    TestHome home;
    const DownloadResult d =
        ArchivedDownload(archiveFolder(), "20240525-140300-SN4242.bin", EncodeLogStream(SmallDeviceLogs()));
    const QString path = DefaultLogbookPath();
    ForceFolder(QFileInfo(path).absolutePath());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v2"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // The second schema adds the incomplete column, the removed table and a date index to the
        // first one, and is marked by user_version=2.
        for (
            const char* sql : {
                "CREATE TABLE sources (id INTEGER PRIMARY KEY, kind INTEGER NOT NULL, path TEXT NOT NULL,"
                " date TEXT NOT NULL, serial TEXT NOT NULL DEFAULT '', UNIQUE (kind, path))",
                "CREATE TABLE logs (id INTEGER PRIMARY KEY, source_id INTEGER NOT NULL REFERENCES sources(id)"
                " ON DELETE CASCADE, source_index INTEGER NOT NULL, fingerprint BLOB NOT NULL UNIQUE,"
                " device_name TEXT NOT NULL DEFAULT '', name TEXT NOT NULL DEFAULT '', date TEXT NOT NULL,"
                " date_edited INTEGER NOT NULL DEFAULT 0, site TEXT NOT NULL DEFAULT '', notes TEXT NOT NULL"
                " DEFAULT '', samples INTEGER NOT NULL, period_ms INTEGER NOT NULL, duration_s REAL NOT NULL,"
                " lowest_m REAL NOT NULL, highest_m REAL NOT NULL, climb_m REAL NOT NULL, descent_m REAL NOT "
                "NULL, best_climb_ms REAL NOT NULL, worst_sink_ms REAL NOT NULL, auto_stops INTEGER NOT "
                "NULL)",
                "CREATE INDEX logs_source ON logs (source_id)",
                "ALTER TABLE logs ADD COLUMN incomplete INTEGER NOT NULL DEFAULT 0",
                "CREATE TABLE removed (fingerprint BLOB PRIMARY KEY) WITHOUT ROWID",
                "CREATE INDEX logs_date ON logs (date)",
                "PRAGMA application_id=1448430913",
                "PRAGMA user_version=2",
            }) {
            ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
        }
        // The source row points at the real archive file, so the logs can be found again in it.
        q.prepare(QStringLiteral("INSERT INTO sources VALUES (3, 0, ?, '2024-05-25 14:03:00', '4242')"));
        q.addBindValue(d.archivePath);
        ASSERT_TRUE(q.exec());
        // Row 17 holds the legacy fingerprint of log 0 with the user's site and notes. Its figures
        // are not the log's own, and the test later expects the climb recomputed from the log.
        q.prepare(
            QStringLiteral("INSERT INTO logs VALUES (17, 3, 0, ?, 'Ridge', 'Log 1', '2024-05-25 14:03:00', 0,"
                           " 'Bassano', 'first flight', 10, 1000, 9, 0, 12, 12, 12, 1, -1, 0, 0)"));
        q.addBindValue(LegacyLogFingerprint(d.decoded.logs[0]));
        ASSERT_TRUE(q.exec());
        // Log 1's legacy fingerprint is marked as removed.
        q.prepare(QStringLiteral("INSERT INTO removed VALUES (?)"));
        q.addBindValue(LegacyLogFingerprint(d.decoded.logs[1]));
        ASSERT_TRUE(q.exec());
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("v2"));

    LogbookOpening opening = OpenLogbook(path, archiveFolder());
    ASSERT_TRUE(opening.book) << opening.error.toStdString();
    EXPECT_TRUE(opening.problems.isEmpty()) << opening.problems.join(';').toStdString();
    Logbook& book = *opening.book;
    EXPECT_EQ(book.schemaVersion(), kLogbookSchemaVersion);
    // The opening has already done the rebuild, so none is still pending.
    EXPECT_FALSE(book.needsRebuild());
    const QList<LogbookEntry> entries = book.entries();
    ASSERT_EQ(entries.size(), 1);  // the removed log stays out
    // The row keeps id 17, while its fingerprint is now in the current form.
    EXPECT_EQ(entries[0].id, 17);
    EXPECT_EQ(entries[0].fingerprint, LogFingerprint(d.decoded.logs[0]));
    EXPECT_EQ(entries[0].user.site, QStringLiteral("Bassano"));
    EXPECT_EQ(entries[0].deviceName, QStringLiteral("Ridge"));
    EXPECT_EQ(entries[0].user.date, QDateTime(QDate(2024, 5, 25), QTime(12, 3), Qt::UTC));
    EXPECT_DOUBLE_EQ(entries[0].figures.climb_m,
                     LogbookEntryFor(d.decoded.logs[0], QString(), 0).figures.climb_m);
    // Adding the download again counts log 1 as removed and log 0 as known. The short log is in
    // neither count.
    const LogbookChange again = AddDownloadToLogbook(book, d, QString());
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.counts->removed, 1);
    EXPECT_EQ(again.counts->known, 1);
    EXPECT_EQ(book.integrityCheck(), QStringLiteral("ok"));
}
