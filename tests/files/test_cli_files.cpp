/*
 * Runs vuma-cli as a child process through RunCli and checks its info and convert commands end to
 * end: exit codes, exact tab-separated output, error text on standard error, and the bytes of the
 * files it writes. Each test builds its inputs in a QTemporaryDir, mostly from the two-log flight
 * fixture saved with SaveLogFile, and then reads the results back with readFile or LoadLogFile.
 * Refusals are expected to exit with 2 and to leave any target as it was. Special files such as
 * fifos, a link to /dev/zero, folders and sparse 3 GiB files check that the program refuses them
 * before it reads or blocks.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "common/programs.h"
#include "files/fileerrors.h"
#include "files/logfile.h"
#include "logfixtures.h"

namespace {

// The default C locale keeps decimal points and messages in English, so the literal expectations
// below hold; a test passes cs_CZ.UTF-8 only to check the localized Excel export. The 60 s limit
// applies to each run.
CliResult runCli(const QStringList& args, const QString& locale = QStringLiteral("C")) {
    return RunCli(args, 60000, locale);
}

LogFileContent flight() {
    LogFileContent c;
    TMeas a = logOf({100.123, 250.5, 99.994}, 500);
    a.Samples[1].AutoStop = 1;
    a.Samples[1].AutoStopTime = 30;
    a.Samples[2].AutoStop = 1;
    // A negative autostop time is kept as given: the CSV export shows it as -1 on the third row.
    a.Samples[2].AutoStopTime = -1;
    c.logs = {a, logOf({})};
    c.names = {QStringLiteral("Flight"), QStringLiteral("Žďár")};
    c.notes = QStringLiteral("calm");
    return c;
}

// Yields an empty array when the file cannot be opened, so a missing output compares unequal to
// any expected bytes instead of stopping the test here.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper returns only from the helper; the calling test goes on, and a
// failed open shows up later as a mismatch.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Columns of the info command; with more than one input file a leading "file" column is put before
// them.
const QString kHeader =
    QStringLiteral("index\tname\tsamples\tperiod_ms\tmin_alt_m\tmax_alt_m\tautostops\treference_m\n");

}  // namespace

TEST(CliInfo, ListsEveryLogOfOneFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.vuc"));
    ASSERT_EQ(SaveLogFile(path, flight(), true), QString());
    const CliResult r = runCli({QStringLiteral("info"), path});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // The fixture stores a base altitude of 0 m (below its lowest point): it shows the altitudes
    // as measured, a reference of its own.
    EXPECT_EQ(r.out, kHeader + QStringLiteral("1\tFlight\t3\t500\t99.99\t250.50\t2\t0.00\n"
                                              "2\tŽďár\t0\t1000\t\t\t0\t\n"));
}

// Log names and file names are outside text: their control characters are shown escaped and
// never reach the user's terminal (ESC ] 0 ; ... BEL retitles it, ESC [ 2 J clears it).
TEST(CliInfo, ControlCharactersOfNamesAndPathsAreShownEscaped) {
    QTemporaryDir dir;
    LogFileContent content = flight();
    content.names[0] = QStringLiteral("\x1b]0;owned\x07\x1b[2J\tFlight");
    // The path itself holds an escape sequence, so the file column and the error messages are
    // checked as well as the log names.
    const QString path = dir.filePath(QStringLiteral("a\x1b[31m.vul"));
    ASSERT_EQ(SaveLogFile(path, content, false), QString());
    // Each control character is expected as \x and two uppercase hex digits, including the tab
    // before Flight, because a raw tab would break the tab-separated columns.
    const QString shownName = QStringLiteral("\\x1B]0;owned\\x07\\x1B[2J\\x09Flight");
    const QString shownPath = dir.filePath(QStringLiteral("a\\x1B[31m.vul"));
    // Tab and line feed pass because they are the output's own separators; any other character
    // below 0x20 fails the check.
    const auto noControls = [](const QString& text) {
        for (const QChar c : text) {
            if (c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\t')) return false;
        }
        return true;
    };
    const struct {
        QStringList args;
        QString line;  // expected in the output
    } cases[] = {
        {{QStringLiteral("info"), path}, QStringLiteral("1\t") + shownName + QStringLiteral("\t3\t")},
        {{QStringLiteral("info"), path, path},
         shownPath + QStringLiteral("\t1\t") + shownName + QStringLiteral("\t")},
        {{QStringLiteral("stats"), path}, QStringLiteral("name\t") + shownName + QStringLiteral("\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.first().toStdString());
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_TRUE(noControls(r.out)) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(c.line)) << r.out.toStdString();
    }
    // A file that does not exist still has its name escaped in the error message, and the run
    // exits with 2.
    const CliResult missing = runCli({QStringLiteral("info"), dir.filePath(QStringLiteral("b\x1b[2J.vul"))});
    EXPECT_EQ(missing.code, 2);
    EXPECT_TRUE(noControls(missing.err)) << missing.err.toStdString();
    EXPECT_TRUE(missing.err.contains(QStringLiteral("b\\x1B[2J.vul"))) << missing.err.toStdString();
}

TEST(CliInfo, SeveralFilesAddAFileColumnAndDamageFailsWithExitTwo) {
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.vul"));
    const QString b = dir.filePath(QStringLiteral("b.csv"));
    ASSERT_EQ(SaveLogFile(a, flight(), false), QString());
    // Two CSV rows 100 apart in the time column: info reads them as one log named after the file
    // stem "b", with a 100 ms period, and 7.256 shown as 7.26.
    writeFile(b, "0,5\r\n100,7.256\r\n");
    CliResult r = runCli({QStringLiteral("info"), a, b});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("file\t") + kHeader + a +
                         QStringLiteral("\t1\tFlight\t3\t500\t99.99\t250.50\t2\t0.00\n") + a +
                         QStringLiteral("\t2\tŽďár\t0\t1000\t\t\t0\t\n") + b +
                         QStringLiteral("\t1\tb\t2\t100\t5.00\t7.26\t0\t\n"));

    const QString damaged = dir.filePath(QStringLiteral("d.vul"));
    // The first 600 bytes of a good file make a truncated one; the run fails with 2 although the
    // first file is fine, and the message names the damaged path.
    writeFile(damaged, readFile(a).left(600));
    r = runCli({QStringLiteral("info"), a, damaged});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(DamagedFileText())) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(damaged));

    // For a missing file only the exit code and a non-empty message are checked; the wording is
    // not pinned.
    const QString missing = dir.filePath(QStringLiteral("none.vul"));
    r = runCli({QStringLiteral("info"), missing});
    EXPECT_EQ(r.code, 2);
    EXPECT_FALSE(r.err.isEmpty());
}

TEST(CliInfo, CraftedCountsInALargeFileAreRefused) {
    QTemporaryDir dir;
    // Each header declares a count far beyond what the 4 MiB body could hold; all three must be
    // reported as damaged with exit code 2.
    const QByteArray filler(4 * 1024 * 1024, '\x41');
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // The header helpers fileHeader, le32 and DeviceConfig come from the log fixtures; the version
    // numbers are passed as they stand.
    const Case cases[] = {
        {"log count", fileHeader("Vul", kLogFileVersion, 0x7FFFFFFF) + DeviceConfig().toBytes() + filler},
        {"sample count", fileHeader("Vul", 0x00010001, 1) + le32(0) + le32(0x7FFFFFF0) + filler},
        {"version 4 log count", fileHeader("Vul", 0x00010004, 3000000) + filler},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QStringLiteral("big.vul"));
        writeFile(path, c.bytes);
        const CliResult r = runCli({QStringLiteral("info"), path});
        EXPECT_EQ(r.code, 2) << c.what;
        EXPECT_TRUE(r.err.contains(DamagedFileText())) << c.what << ": " << r.err.toStdString();
    }
}

TEST(CliInfo, OnlyRegularFilesAreRead) {
    QTemporaryDir dir;
    const QString zero = dir.filePath(QStringLiteral("zero.vul"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));  // would be read until memory ran out
    const QString fifo = dir.filePath(QStringLiteral("pipe.vul"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);  // would wait for a writer forever
    const QString folder = dir.filePath(QStringLiteral("folder.csv"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Each special path goes through info, convert and convert --stream, and all three must exit
    // with 2. All six convert runs share out.vul, so the final check shows that none of them
    // created it.
    for (const QString& path : {zero, fifo, folder}) {
        const CliResult r = runCli({QStringLiteral("info"), path});
        EXPECT_EQ(r.code, 2) << path.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("This is not a regular file."))) << r.err.toStdString();
        const CliResult c =
            runCli({QStringLiteral("convert"), path, dir.filePath(QStringLiteral("out.vul"))});
        EXPECT_EQ(c.code, 2) << path.toStdString();
        const CliResult s = runCli({QStringLiteral("convert"), QStringLiteral("--stream"), path,
                                    dir.filePath(QStringLiteral("out.vul"))});
        EXPECT_EQ(s.code, 2) << path.toStdString();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.vul"))));
}

// A file no reader could take is refused before it is read: a 3 GB sparse log file used to be
// read whole (3.2 GB) before "Wrong file format.", and a 3 GB CSV ended the program with
// std::bad_alloc.
TEST(CliInfo, FilesLargerThanAnyOfTheirKindAreRefusedUnread) {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.vul"));
    struct Case {
        const char* name;
        QStringList command;
        const char* kind;
    };
    const Case cases[] = {
        {"big.vul", {QStringLiteral("info")}, "log file can be (limit 512 MiB)"},
        {"big.vuc", {QStringLiteral("info")}, "log file can be (limit 512 MiB)"},
        {"big.csv", {QStringLiteral("info")}, "CSV log can be (limit 1 GiB)"},
        {"big.igc", {QStringLiteral("info")}, "IGC file can be (limit 32 MiB)"},
        {"big.gpx", {QStringLiteral("convert")}, "GPX file can be (limit 64 MiB)"},
        {"big.bin",
         {QStringLiteral("convert"), QStringLiteral("--stream")},
         "log stream dump can be (limit 1 MiB)"},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QFile sparse(path);
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        // A resize to 3 GiB (3 << 30 = 3221225472 bytes) makes a sparse file that is large on
        // paper but uses little disk. It exceeds every limit in the table, from 1 MiB for a stream
        // dump up to 1 GiB for CSV, so the refusal must come from the size alone.
        ASSERT_TRUE(sparse.resize(qint64(3) << 30));
        sparse.close();
        QStringList args = c.command;
        args << path;
        // convert needs a target while info takes only the input.
        if (c.command.first() == QLatin1String("convert")) args << out;
        const CliResult r = runCli(args);
        EXPECT_EQ(r.code, 2) << c.name;
        EXPECT_TRUE(r.err.contains(QStringLiteral("The file is larger than any ") + QLatin1String(c.kind)))
            << c.name << ": " << r.err.toStdString();
        // Each file is removed right after its case, so at most one 3 GiB sparse file is present
        // at a time.
        QFile::remove(path);
    }
    EXPECT_FALSE(QFile::exists(out));
}

// A pipe that nobody reads used to hold a save in open() for ever.
TEST(CliConvert, APipeWithoutAReaderAsTargetIsRefusedAtOnce) {
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.vul"));
    ASSERT_EQ(SaveLogFile(in, flight(), false), QString());
    // The same fifo refusal is expected for each of the four output formats, so every writer's
    // open path is covered.
    for (const char* name : {"out.vul", "out.vuc", "out.csv", "out.xml"}) {
        const QString fifo = dir.filePath(QString::fromLatin1(name));
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // A 10 s limit instead of 60 s: if open blocks, RunCli comes back with a negative code,
        // which the message reports as still waiting.
        const CliResult r = RunCli({QStringLiteral("convert"), in, fifo}, 10000, QStringLiteral("C"));
        EXPECT_EQ(r.code, 2) << name << (r.code < 0 ? ": still waiting after 10 s" : "");
        EXPECT_TRUE(r.err.contains(QStringLiteral("No program is reading from this pipe.")))
            << r.err.toStdString();
    }
}

// A reader that goes away in the middle of the write: the write fails and is told, instead of
// the broken-pipe signal ending the program without a word.
TEST(CliConvert, APipeWhoseReaderLeavesMidWriteIsAFailedSave) {
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.vul"));
    LogFileContent big;
    TMeas log;
    // The 200000-sample XML export is larger than a pipe buffers, so the CLI is still writing when
    // the reader leaves.
    log.Samples.assign(200000, sample(500.0));  // an XML of about 5 MB: more than a pipe holds
    big.logs = {log};
    big.names = {QStringLiteral("Long")};
    ASSERT_EQ(SaveLogFile(in, big, false), QString());
    const QString fifo = dir.filePath(QStringLiteral("out.xml"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QProcess reader;
    // head reads 100 bytes and exits, which closes the pipe mid-write. It is started before the
    // CLI so that the fifo has a reader; without one the save is refused at once, as the test
    // above shows.
    reader.start(QStringLiteral("head"), {QStringLiteral("-c"), QStringLiteral("100"), fifo});
    ASSERT_TRUE(reader.waitForStarted(5000));
    QProcess cli;
    cli.start(CliProgram(), {QStringLiteral("convert"), in, fifo});
    ASSERT_TRUE(cli.waitForFinished(30000));
    reader.waitForFinished(5000);
    // A normal exit rules out death by SIGPIPE; code 2 with this exact message is the reported
    // failed save.
    EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(cli.exitCode(), 2);
    // Said as it is; it used to be "Unknown error".
    EXPECT_EQ(QString::fromUtf8(cli.readAllStandardError()),
              fifo + QStringLiteral(": The reading program closed the pipe.\n"));
}

TEST(CliConvert, BetweenAllFormats) {
    QTemporaryDir dir;
    const QString vul = dir.filePath(QStringLiteral("in.vul"));
    ASSERT_EQ(SaveLogFile(vul, flight(), false), QString());
    const QString vuc = dir.filePath(QStringLiteral("x.vuc"));
    const QString back = dir.filePath(QStringLiteral("back.vul"));
    EXPECT_EQ(runCli({QStringLiteral("convert"), vul, vuc}).code, 0);
    // A .vuc output begins with the four bytes "Vuc" and a zero byte.
    EXPECT_EQ(readFile(vuc).left(4), QByteArray("Vuc\0", 4));
    EXPECT_EQ(runCli({QStringLiteral("convert"), vuc, back}).code, 0);
    // Converting vul to vuc and back must reproduce the input byte for byte.
    EXPECT_EQ(readFile(back), readFile(vul));

    const QString xml = dir.filePath(QStringLiteral("all.xml"));
    EXPECT_EQ(runCli({QStringLiteral("convert"), vuc, xml}).code, 0);
    // The XML export writes the autostop time as an attribute and ends its lines with CRLF.
    EXPECT_TRUE(readFile(xml).contains("\t\t<value autostop=\"30\">250.5</value>\r\n"));

    const QString csv = dir.filePath(QStringLiteral("one.csv"));
    EXPECT_EQ(runCli({QStringLiteral("convert"), vul, csv}).code, 0);
    // With no --log the CSV holds the first log: time in ms, altitude at up to two decimals
    // (100.123 becomes 100.12), an empty autostop column where no mark is set, and the autostop
    // time last.
    EXPECT_EQ(readFile(csv), QByteArray("0,100.12,,0\r\n500,250.5,1,30\r\n1000,99.99,1,-1\r\n"));
    const QString excel = dir.filePath(QStringLiteral("excel.txt"));
    // In the Czech locale --excel gives semicolon separators and a decimal comma, with the
    // altitude quoted because it contains a comma.
    const CliResult r = runCli({QStringLiteral("convert"), vul, excel, QStringLiteral("--excel"),
                                QStringLiteral("--log"), QStringLiteral("1")},
                               QStringLiteral("cs_CZ.UTF-8"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(readFile(excel),
              QByteArray("0;\"100,12\";;0\r\n500;\"250,5\";1;30\r\n1000;\"99,99\";1;-1\r\n"));

    // A CSV file comes in as one imported log.
    const QString imported = dir.filePath(QStringLiteral("imported.vul"));
    // The CSV comes back as one log named after its file stem, "one", and the 500 ms step of its
    // time column becomes the sample period.
    EXPECT_EQ(runCli({QStringLiteral("convert"), csv, imported}).code, 0);
    const LogFileResult in = LoadLogFile(imported, LogFileReadContext());
    ASSERT_TRUE(in.ok());
    EXPECT_EQ(in.content.names, QStringList({QStringLiteral("one")}));
    EXPECT_EQ(in.content.logs[0].SamplePeriod, 500);
}

// A GPS recording reads as a log per track wherever a log file does; what its reading left out
// or assumed is told on standard error, and --log picks a track.
TEST(CliConvert, GpsRecordingsAreReadTrackByTrack) {
    QTemporaryDir dir;
    const QString gpx = dir.filePath(QStringLiteral("day.gpx"));
    // Two tracks: "Ridge" with times 0, 2 and 3 s apart, and an unnamed one without times. info
    // expects Ridge at 1000 ms with 4 samples and the date added to its name; the unnamed track
    // takes the file stem "day".
    writeFile(gpx,
              "<gpx version=\"1.1\"><trk><name>Ridge</name><trkseg>"
              "<trkpt lat=\"1\" lon=\"2\"><ele>1000.5</ele><time>2024-07-01T10:00:00Z</time></trkpt>"
              "<trkpt lat=\"1\" lon=\"2\"><ele>1003</ele><time>2024-07-01T10:00:02Z</time></trkpt>"
              "<trkpt lat=\"1\" lon=\"2\"><ele>1004</ele><time>2024-07-01T10:00:03Z</time></trkpt>"
              "</trkseg></trk><trk><trkseg><trkpt lat=\"1\" lon=\"2\"><ele>12</ele></trkpt>"
              "<trkpt lat=\"1\" lon=\"2\"><ele>14</ele></trkpt></trkseg></trk></gpx>");
    const QString igc = dir.filePath(QStringLiteral("flight.IGC"));
    // The two fixes are three seconds apart, hence the 3000 ms period in the expected info row.
    writeFile(igc,
              "AXXX\nHFDTE020724\nHFPLTPILOT:Eva\nB1000004612345N01234567EA0150001550\n"
              "B1000034612345N01234567EA0150601552\n");

    CliResult r = runCli({QStringLiteral("info"), gpx, igc});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("file\t") + kHeader + gpx +
                         "\t1\tRidge 2024-07-01\t4\t1000\t1000.50\t1004.00\t0\t\n" + gpx +
                         "\t2\tday\t2\t1000\t12.00\t14.00\t0\t\n" + igc +
                         "\t1\tEva 2024-07-02\t2\t3000\t1500.00\t1506.00\t0\t\n");
    // Only the untimed track draws a note; filling the gap in Ridge is not reported.
    EXPECT_EQ(r.err,
              gpx + QStringLiteral(": Track 2 holds no times: its points are taken one second apart.\n"));

    const QString csv = dir.filePath(QStringLiteral("ridge.csv"));
    r = runCli({QStringLiteral("convert"), gpx, csv, QStringLiteral("--log"), QStringLiteral("1")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // The 2 s gap between Ridge's first two points is filled at 1000 ms by linear interpolation:
    // (1000.5 + 1003) / 2 = 1001.75.
    EXPECT_EQ(readFile(csv),
              QByteArray("0,1000.5,,0\r\n1000,1001.75,,0\r\n2000,1003,,0\r\n3000,1004,,0\r\n"));
    // The file holds two tracks, so --log 3 is refused with exit code 2.
    r = runCli({QStringLiteral("convert"), gpx, csv, QStringLiteral("--log"), QStringLiteral("3")});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("There is no log 3 in the file."))) << r.err.toStdString();

    const QString damaged = dir.filePath(QStringLiteral("cut.gpx"));
    // The cut GPX ends inside an element; the parse error is reported with its line, and no output
    // file is created.
    writeFile(damaged, "<gpx><trk><trkseg><trkpt><ele>1</ele>");
    r = runCli({QStringLiteral("convert"), damaged, dir.filePath(QStringLiteral("cut.vul"))});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err,
              damaged + QStringLiteral(": The GPX file is damaged at line 1: Premature end of document.\n"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("cut.vul"))));
}

TEST(CliConvert, ErrorsLeaveTheTargetAlone) {
    QTemporaryDir dir;
    const QString vul = dir.filePath(QStringLiteral("in.vul"));
    ASSERT_EQ(SaveLogFile(vul, flight(), false), QString());
    const QString damaged = dir.filePath(QStringLiteral("damaged.vul"));
    writeFile(damaged, readFile(vul).left(100));
    const QString target = dir.filePath(QStringLiteral("target.vul"));
    // The target starts out holding "previous", so each case can show that a failed run leaves it
    // unchanged.
    writeFile(target, "previous");

    struct Case {
        const char* what;
        QStringList args;
        const char* text;
    };
    // An empty text matches any message, so those cases check only the exit code and that some
    // error was given. The "wrong format" case reads target.vul, whose "previous" content is not a
    // log file.
    const Case cases[] = {
        {"damaged input", {damaged, target}, "The file is damaged or incomplete."},
        {"wrong format",
         {dir.filePath(QStringLiteral("target.vul")), dir.filePath(QStringLiteral("o.vuc"))},
         "Wrong file format."},
        {"unknown output type",
         {vul, dir.filePath(QStringLiteral("o.pdf"))},
         "This file format is not supported."},
        {"no such log",
         {vul, dir.filePath(QStringLiteral("o.csv")), QStringLiteral("--log"), QStringLiteral("3")},
         "There is no log 3"},
        {"missing input", {dir.filePath(QStringLiteral("none.vul")), target}, ""},
        {"missing output", {vul}, "usage"},
        {"unwritable output", {vul, dir.filePath(QStringLiteral("no/such/dir/o.vul"))}, ""},
    };
    for (const Case& c : cases) {
        const CliResult r = runCli(QStringList({QStringLiteral("convert")}) + c.args);
        EXPECT_EQ(r.code, 2) << c.what;
        EXPECT_FALSE(r.err.isEmpty()) << c.what;
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.text))) << c.what << ": " << r.err.toStdString();
        EXPECT_EQ(readFile(target), QByteArray("previous")) << c.what;
    }
}

TEST(CliConvert, SavesRunningAtOnceDoNotDisturbEachOther) {
    QTemporaryDir dir;
    // Four conversions of 20000 samples each run at the same time; altitudes i * 1000 + k * 0.5
    // differ from run to run, so a mixed-up or interleaved save shows in the names or in the last
    // altitude (i * 1000 + 9999.5).
    constexpr int kRuns = 4;
    QList<LogFileContent> contents;
    QList<QProcess*> processes;
    for (int i = 0; i < kRuns; ++i) {
        LogFileContent c;
        TMeas log;
        for (int k = 0; k < 20000; ++k) log.Samples.push_back(sample(i * 1000 + k * 0.5));
        c.logs = {log};
        c.names = {QStringLiteral("run %1").arg(i)};
        contents.append(c);
        ASSERT_EQ(SaveLogFile(dir.filePath(QStringLiteral("in%1.vul").arg(i)), c, false), QString());
    }
    for (int i = 0; i < kRuns; ++i) {
        auto* p = new QProcess;
        // All processes start before any is waited on, so their saves overlap.
        p->start(QStringLiteral(VUMA_BINARY_DIR "/vuma-cli"),
                 {QStringLiteral("convert"), dir.filePath(QStringLiteral("in%1.vul").arg(i)),
                  dir.filePath(QStringLiteral("out%1.vuc").arg(i))});
        processes.append(p);
    }
    for (int i = 0; i < kRuns; ++i) {
        ASSERT_TRUE(processes[i]->waitForFinished(60000));
        EXPECT_EQ(processes[i]->exitCode(), 0);
        delete processes[i];
        const LogFileResult r =
            LoadLogFile(dir.filePath(QStringLiteral("out%1.vuc").arg(i)), LogFileReadContext());
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        EXPECT_EQ(r.content.names, contents[i].names);
        ASSERT_EQ(r.content.logs[0].Samples.size(), 20000u);
        EXPECT_EQ(r.content.logs[0].Samples[19999].Altitude, i * 1000 + 19999 * 0.5);
    }
}
