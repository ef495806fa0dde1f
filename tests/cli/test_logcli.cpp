/*
 * Tests the vuma-cli download and clear commands against a simulated device, and the stream
 * conversion it offers. Each test creates a TestHome and starts a SimProcess, whose path must lie
 * under /dev/. It then runs the CLI as a child process, through RunCli or a bare QProcess, and
 * checks exit codes, stderr text and the files written. RunConvertStream is called in-process,
 * which is why the CliRegistry stubs below are needed. expectDemoLogs is the shared check that a
 * written file matches the logs the simulator serves, taken from MakeDemoLogs(1).
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include "cli/clicommand.h"
#include "cli/streamconvert.h"
#include "common/programs.h"
#include "common/testenv.h"
#include "files/logfile.h"
#include "model/altitude.h"
#include "sim/demologs.h"
#include "support/paths.h"
#include "support/textfiles.h"

// The command file is built into this test to call RunConvertStream directly; its commands
// register here instead of in vuma-cli's table.
bool CliRegistry::add(const CliCommand&) { return true; }
// Returns a static empty list, so this test binary exposes no registered commands; add() above
// accepts and drops each one.
const QList<CliCommand>& CliRegistry::all() {
    static const QList<CliCommand> none;
    return none;
}

namespace {

// Sample counts, periods and altitudes of a written file against the device's logs.
void expectDemoLogs(const QString& path, const std::vector<DeviceLog>& demo, bool whole) {
    const LogFileResult file = LoadLogFile(path, LogFileReadContext());
    ASSERT_TRUE(file.ok()) << file.error.toStdString();
    const TData& logs = file.content.logs;
    // With whole set, the log and sample counts must match exactly; otherwise a cut transfer may
    // hold fewer of either, but never more, and at least one log.
    if (whole) ASSERT_EQ(logs.size(), qsizetype(demo.size()));
    ASSERT_GE(logs.size(), 1);
    for (qsizetype i = 0; i < logs.size(); ++i) {
        // Written logs are matched to demo logs by position.
        const auto& want = demo[size_t(i)].samples;
        if (whole) ASSERT_EQ(logs[i].Samples.size(), want.size());
        ASSERT_LE(logs[i].Samples.size(), want.size());
        for (size_t j = 0; j < logs[i].Samples.size(); ++j) {
            // The device records pressure in Pa; dividing by 100 gives hPa for PressureToAltitude
            // (101325 Pa becomes 1013.25 hPa). The 0.09 m tolerance absorbs rounding of altitudes
            // stored in the file.
            ASSERT_NEAR(logs[i].Samples[j].Altitude, PressureToAltitude(want[j].pressurePa / 100.0), 0.09)
                << "log " << i << " sample " << j;
            ASSERT_EQ(logs[i].Samples[j].AutoStopTime, want[j].autoStopTime);
        }
    }
}

TEST(LogCli, DownloadWritesTheDemoLogsTheDumpAndTheArchive) {
    TestHome home;
    SimProcess sim;
    ASSERT_TRUE(sim.path.startsWith(QStringLiteral("/dev/"))) << sim.path.toStdString();
    const QString out = home.path() + QStringLiteral("/all.vul");
    const CliResult r = RunCli({QStringLiteral("download"), QStringLiteral("--port"), sim.path, out});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // A complete download must not print any warning.
    EXPECT_FALSE(r.err.contains(QStringLiteral("warning"))) << r.err.toStdString();
    const std::vector<DeviceLog> demo = MakeDemoLogs(1);
    expectDemoLogs(out, demo, true);

    // The download also dumps the raw stream as vuma.log in the documents folder; it must equal
    // the encoded demo stream byte for byte.
    const QString dump = home.documentsFolder() + QStringLiteral("/vuma.log");
    EXPECT_EQ(LoadStringFromFile(dump).value_or(QByteArray()), EncodeLogStream(demo));
    // Each download leaves exactly one archive file.
    const QStringList archive = QDir(DownloadArchiveFolder()).entryList(QDir::Files);
    ASSERT_EQ(archive.size(), 1);
    // The device was restarted and its status read first: the archive carries its serial number
    // and the progress counts against its used memory.
    EXPECT_TRUE(archive.first().endsWith(QStringLiteral("-SN10001.bin"))) << archive.first().toStdString();
    // The leading \b keeps a figure like "190%" from matching, since there is no word boundary
    // between 1 and 9; only 90% to 100% pass.
    EXPECT_TRUE(r.err.contains(QRegularExpression(QStringLiteral("\\b(9[0-9]|100)%"))))
        << r.err.toStdString();

    // The archived bytes convert to the same logs as the download gave.
    const QString again = home.path() + QStringLiteral("/again.vul");
    EXPECT_EQ(
        RunConvertStream({QStringLiteral("--stream"), DownloadArchiveFolder() + archive.first(), again}), 0);
    expectDemoLogs(again, demo, true);
    const QString fromDump = home.path() + QStringLiteral("/dump.xml");
    EXPECT_EQ(RunConvertStream({dump, fromDump}), 0);
    EXPECT_TRUE(LoadStringFromFile(fromDump).value_or(QByteArray()).contains("Log 1"));
}

TEST(LogCli, CutTransfersKeepWhatCameButNeverPassAsComplete) {
    TestHome home;
    {
        // The stall fault makes the transfer stop short of its end marker: exit code 6, with the
        // received part written and checked as partial.
        SimProcess sim({QStringLiteral("--fault"), QStringLiteral("stall")});
        const QString out = home.path() + QStringLiteral("/part.vuc");
        const CliResult r = RunCli({QStringLiteral("download"), QStringLiteral("--port"), sim.path, out});
        EXPECT_EQ(r.code, 6) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("the transfer ended before its end marker")))
            << r.err.toStdString();
        expectDemoLogs(out, MakeDemoLogs(1), false);
    }
    {
        // The device goes away half-way through a transfer at the wire rate.
        SimProcess sim({QStringLiteral("--pace")});
        const QString out = home.path() + QStringLiteral("/cut.vul");
        // A file already sits at the output path. After the cut it must be unchanged, and the
        // partial result goes to cut.partial.vul, formed from the base name "cut" plus ".partial"
        // and the extension.
        ASSERT_TRUE(SaveStringToFile(out, "an earlier, complete download"));
        QProcess cli;
        cli.start(CliProgram(), {QStringLiteral("download"), QStringLiteral("--port"), sim.path, out});
        ASSERT_TRUE(cli.waitForStarted(5000));
        cli.setReadChannel(QProcess::StandardError);
        QByteArray err;
        // Loops until stderr shows "Reading log (" followed by a digit from 1 to 9, so some data
        // has arrived before the device is stopped. Each wait that exceeds 10 s fails the test.
        const QRegularExpression receiving(QStringLiteral("Reading log \\([1-9]"));
        while (!receiving.match(QString::fromLatin1(err)).hasMatch()) {
            ASSERT_TRUE(cli.waitForReadyRead(10000)) << err.constData();
            err += cli.readAllStandardError();
        }
        // Stopping the simulator mid-transfer is what produces the "was lost" message.
        sim.stop();
        ASSERT_TRUE(cli.waitForFinished(15000));
        err += cli.readAllStandardError();
        EXPECT_EQ(cli.exitCode(), 6) << err.constData();
        EXPECT_TRUE(err.contains("was lost")) << err.constData();
        // The partial result goes beside the file that was there; that one stays whole.
        EXPECT_EQ(LoadStringFromFile(out).value_or(QByteArray()),
                  QByteArray("an earlier, complete download"));
        expectDemoLogs(home.path() + QStringLiteral("/cut.partial.vul"), MakeDemoLogs(1), false);
    }
    {
        // A device that never ends the stream: stopped beyond what any device holds.
        SimProcess sim({QStringLiteral("--fault"), QStringLiteral("endless")});
        const QString out = home.path() + QStringLiteral("/endless.vul");
        // The 60 s timeout gives the endless stream time to pass the size limit the CLI enforces.
        const CliResult r =
            RunCli({QStringLiteral("download"), QStringLiteral("--port"), sim.path, out}, 60000);
        EXPECT_EQ(r.code, 6) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("the device sent more than any device holds")))
            << r.err.toStdString();
        const LogFileResult file = LoadLogFile(out, LogFileReadContext());
        ASSERT_TRUE(file.ok()) << file.error.toStdString();
        // The last log has no end marker yet still counts, so the log count equals the demo's.
        EXPECT_EQ(file.content.logs.size(), qsizetype(MakeDemoLogs(1).size()));  // the last one without end
    }
    {
        // A termination signal while the stream comes: what came is written, and it is told cut.
        SimProcess sim({QStringLiteral("--fault"), QStringLiteral("endless"), QStringLiteral("--pace")});
        const QString out = home.path() + QStringLiteral("/stopped.vul");
        QProcess cli;
        cli.start(CliProgram(), {QStringLiteral("download"), QStringLiteral("--port"), sim.path, out});
        ASSERT_TRUE(cli.waitForStarted(5000));
        cli.setReadChannel(QProcess::StandardError);
        QByteArray err;
        const QRegularExpression receiving(QStringLiteral("Reading log \\([1-9]"));
        while (!receiving.match(QString::fromLatin1(err)).hasMatch()) {
            ASSERT_TRUE(cli.waitForReadyRead(10000)) << err.constData();
            err += cli.readAllStandardError();
        }
        // terminate() asks the process to end rather than killing it. NormalExit with code 6 shows
        // the CLI caught the request, wrote what it had and exited on its own.
        cli.terminate();
        ASSERT_TRUE(cli.waitForFinished(15000));
        err += cli.readAllStandardError();
        EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(cli.exitCode(), 6) << err.constData();
        EXPECT_TRUE(err.contains("the program was asked to end")) << err.constData();
        EXPECT_TRUE(LoadLogFile(out, LogFileReadContext()).ok());
    }
    {
        // A device that never answers gives exit code 3, and no file is created.
        SimProcess sim({QStringLiteral("--fault"), QStringLiteral("silent")});
        const QString out = home.path() + QStringLiteral("/none.vul");
        const CliResult r = RunCli({QStringLiteral("download"), QStringLiteral("--port"), sim.path, out});
        EXPECT_EQ(r.code, 3) << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(out));
    }
}

TEST(LogCli, EmptyDeviceAndBadArguments) {
    TestHome home;
    // A device with no logs: exit code 4, no output file, and no archive entry.
    SimProcess sim({QStringLiteral("--logs"), QStringLiteral("none")});
    const QString out = home.path() + QStringLiteral("/none.vul");
    const CliResult empty = RunCli({QStringLiteral("download"), QStringLiteral("--port"), sim.path, out});
    EXPECT_EQ(empty.code, 4);
    EXPECT_TRUE(empty.err.contains(QStringLiteral("There is no log."))) << empty.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(out));
    EXPECT_TRUE(QDir(DownloadArchiveFolder()).entryList(QDir::Files).isEmpty());

    // Each argument error must exit with code 2: a missing OUT, an unsupported extension, clear
    // without --yes, and a nonexistent folder.
    const QStringList bad[] = {
        {QStringLiteral("download"), QStringLiteral("--port"), sim.path},                          // no OUT
        {QStringLiteral("download"), QStringLiteral("--port"), sim.path, home.path() + "/x.doc"},  // type
        {QStringLiteral("clear"), QStringLiteral("--port"), sim.path},                             // no --yes
        {QStringLiteral("download"), QStringLiteral("--port"), sim.path,
         home.path() + "/no/such/x.vul"},  // folder
    };
    for (const QStringList& args : bad) EXPECT_EQ(RunCli(args).code, 2) << args.join(' ').toStdString();

    // An empty device's stream has no log; bytes that are no stream at all write nothing.
    const QString emptyStream = home.path() + QStringLiteral("/empty.bin");
    ASSERT_TRUE(SaveStringToFile(emptyStream, "lgr b\r\n\x80\x80\x80\x80"));
    EXPECT_EQ(RunConvertStream({QStringLiteral("--stream"), emptyStream, out}), 4);
    const QString text = home.path() + QStringLiteral("/text.bin");
    ASSERT_TRUE(SaveStringToFile(text, "lgr b\nUnknown command\n>"));
    EXPECT_EQ(RunConvertStream({QStringLiteral("--stream"), text, out}), 2);
    // A valid .vul file passed with --stream is also refused with 2. Each of its two logs has 300
    // samples whose altitudes rise by 0.001 m, from 123.456 to 123.755 at sample 299.
    LogFileContent content;
    content.logs.resize(2);
    for (TMeas& log : content.logs) {
        log.Samples.resize(300);
        for (size_t i = 0; i < log.Samples.size(); ++i) log.Samples[i].Altitude = 123.456 + 0.001 * double(i);
    }
    content.names = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    const QString vul = home.path() + QStringLiteral("/logs.vul");
    ASSERT_EQ(SaveLogFile(vul, content, false), QString());
    EXPECT_EQ(RunConvertStream({QStringLiteral("--stream"), vul, out}), 2);
    EXPECT_EQ(RunConvertStream({QStringLiteral("--stream"), home.path() + "/missing.bin", out}), 2);
    // None of the refused conversions may create the output file.
    EXPECT_FALSE(QFileInfo::exists(out));
    const CliResult help = RunCli({QStringLiteral("--help")});
    EXPECT_EQ(help.code, 0);
    // The help text must document exit code 6 in exactly this wording.
    EXPECT_TRUE(help.out.contains(
        QStringLiteral("6  the transfer ended before its end marker; what was received is written")))
        << help.out.toStdString();
}

// Runs the whole 13 s countdown in real time.
TEST(LogCli, ClearErasesTheDevice) {
    TestHome home;
    // --erase-ms sets the simulator's erase time to 2 s; the 40 s limit covers that plus the 13 s
    // countdown.
    SimProcess sim({QStringLiteral("--erase-ms"), QStringLiteral("2000")});
    const CliResult cleared =
        RunCli({QStringLiteral("clear"), QStringLiteral("--port"), sim.path, QStringLiteral("--yes")}, 40000);
    EXPECT_EQ(cleared.code, 0) << cleared.err.toStdString();
    const CliResult after =
        RunCli({QStringLiteral("download"), QStringLiteral("--port"), sim.path, home.path() + "/after.vul"});
    // Exit code 4 from a download right after the clear shows the device was actually erased.
    EXPECT_EQ(after.code, 4) << after.err.toStdString();
}

}  // namespace
