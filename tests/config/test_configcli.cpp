/*
 * Runs vuma-cli config as a separate program against a vuma-sim device on a pseudo-terminal. Each
 * case checks the exit code, the record on standard output and the messages on standard error.
 * Each case starts its own SimProcess with options that shape the device: refusing a command,
 * setting how often it sends status, or staying silent. Reading, writing, renaming, refused writes
 * and usage errors are covered, and the whole record is compared as text built by a helper.
 */
#include <gtest/gtest.h>

#include <QProcess>

#include "cli/clicommand.h"
#include "common/programs.h"

// vuma-cli config against vuma-sim over a pseudo-terminal, as a user runs them.
namespace {

// Every run names the port explicitly, and the extra arguments come after it.
CliResult config(const QString& port, const QStringList& args = {}) {
    return RunCli(QStringList{QStringLiteral("config"), QStringLiteral("--port"), port} + args);
}

// Builds the exact text that config prints: one tab-separated key and value per line, in a fixed
// order, with ce always 1. Any change to the order or to a key fails every comparison that uses
// it.
QString record(const char* name, int mafl, int sd, int lr, int lass, int periodMs, const char* rate,
               const char* time) {
    return QStringLiteral(
               "name\t%1\nmafl\t%2\nsd\t%3\nlr\t%4\nlass\t%5\nce\t1\nperiod_ms\t%6\nrate\t%7\n"
               "max_log_time\t%8\n")
        .arg(QString::fromUtf8(name))
        .arg(mafl)
        .arg(sd)
        .arg(lr)
        .arg(lass)
        .arg(periodMs)
        .arg(QLatin1String(rate), QLatin1String(time));
}

TEST(ConfigCli, WritesVerifiesAndReadsBackTheNewValuesAndName) {
    SimProcess sim({QStringLiteral("--logs"), QStringLiteral("none"), QStringLiteral("--name"),
                    QStringLiteral("VUMA demo")});
    ASSERT_TRUE(sim.path.startsWith(QStringLiteral("/dev/"))) << sim.path.toStdString();
    CliResult r = config(sim.path);
    ASSERT_EQ(r.code, kExitOk) << r.err.toStdString();
    EXPECT_EQ(r.out, record("VUMA demo", 9, 100, 10, 30, 1000, "1.00/s", "35h 40min 50s"));

    // Changing sd and lass also changes the printed period, rate and log time: period_ms goes from
    // 1000 to 2000 here.
    r = config(sim.path, {"--set", "sd=200", "--set", "lass=60", "--name", QStringLiteral("Nový 2")});
    ASSERT_EQ(r.code, kExitOk) << r.err.toStdString();
    const QString written = record("Nový 2", 9, 200, 10, 60, 2000, "30.00/min", "71h 21min 41s");
    // A pseudo-terminal has no modem lines: the restart brings no status report, so the name
    // cannot be read back in this session and is marked so.
    EXPECT_EQ(r.out,
              record("Nový 2 (written, not read back)", 9, 200, 10, 60, 2000, "30.00/min", "71h 21min 41s"));
    // A new session: the device reports its name itself, and its stored values.
    r = config(sim.path);
    ASSERT_EQ(r.code, kExitOk) << r.err.toStdString();
    EXPECT_EQ(r.out, written);

    // A preset sets several values at once, and a later --set overrides one of them, so mafl ends
    // at 2 instead of the preset's value.
    r = config(sim.path, {"--preset", "even", "--set", "mafl=2"});
    ASSERT_EQ(r.code, kExitOk) << r.err.toStdString();
    EXPECT_EQ(r.out, record("Nový 2", 2, 100, 3, 60, 300, "3.33/s", "10h 42min 15s"));
}

TEST(ConfigCli, ARefusedValueExitsFiveAndTheRestIsWritten) {
    SimProcess sim({QStringLiteral("--logs"), QStringLiteral("none"), QStringLiteral("--refuse"),
                    QStringLiteral("cfg s")});
    // Only the SD write is refused. The lr and lass writes still go through, which the second read
    // confirms with lr 5 and lass 60 next to sd 100.
    CliResult r = config(sim.path, {"--set", "sd=200", "--set", "lass=60", "--set", "lr=5"});
    EXPECT_EQ(r.code, kExitWriteMismatch);
    EXPECT_TRUE(r.err.contains(QStringLiteral("sd 100 (written 200)"))) << r.err.toStdString();
    r = config(sim.path);
    ASSERT_EQ(r.code, kExitOk) << r.err.toStdString();
    EXPECT_EQ(r.out, record("VUMA demo", 9, 100, 5, 60, 500, "2.00/s", "17h 50min 25s"));
}

// The name is read back from the status report that follows the write: a device that refused
// it keeps its old name, and that is a failed write, not a success.
TEST(ConfigCli, ANewNameIsReadBackAndARefusedOneExitsFive) {
    {
        // With frequent status reports, the new name is read back in the same session, so no
        // "written, not read back" marker is added.
        SimProcess sim({QStringLiteral("--logs"), QStringLiteral("none"), QStringLiteral("--status-every"),
                        QStringLiteral("1")});
        const CliResult r = config(sim.path, {"--name", "Ridge 2"});
        EXPECT_EQ(r.code, kExitOk) << r.err.toStdString();
        EXPECT_EQ(r.out, record("Ridge 2", 9, 100, 10, 30, 1000, "1.00/s", "35h 40min 50s"));
    }
    {
        SimProcess sim({QStringLiteral("--logs"), QStringLiteral("none"), QStringLiteral("--status-every"),
                        QStringLiteral("1"), QStringLiteral("--refuse"), QStringLiteral("csv u")});
        // Here the device refuses the name command, so the old name is printed and the mismatch is
        // named on standard error.
        const CliResult r = config(sim.path, {"--name", "Ridge 2"});
        EXPECT_EQ(r.code, kExitWriteMismatch) << r.err.toStdString();
        EXPECT_EQ(r.out, record("VUMA demo", 9, 100, 10, 30, 1000, "1.00/s", "35h 40min 50s"));
        EXPECT_TRUE(r.err.contains(QStringLiteral("name \"VUMA demo\" (written \"Ridge 2\")")))
            << r.err.toStdString();
    }
}

TEST(ConfigCli, UsageErrorsAndASilentDevice) {
    // Each of these arguments is rejected before any port is opened. That is why /dev/null can
    // serve as the port, and why no port error may appear.
    const QStringList refused[] = {
        {"--set", "sd=250"},
        {"--set", "sd=1100"},
        {"--set", "lass=45"},
        {"--set", "lr=0"},
        {"--set", "mafl=x"},
        {"--set", "ce=0"},
        {"--set", "tcr=1"},
        {"--name", "A>B"},
        {"--name", "Año"},
        {"--name", QString(21, QLatin1Char('n'))},
        {"--preset", "Custom ..."},
        {"--preset", "Fastest"},
        {"--bogus"},
    };
    for (const QStringList& args : refused) {
        const CliResult r = config(QStringLiteral("/dev/null"), args);
        EXPECT_EQ(r.code, kExitFileOrUsage) << args.join(' ').toStdString();
        EXPECT_FALSE(r.err.contains(QStringLiteral("Com port"))) << "refused only when opening the port";
        EXPECT_TRUE(r.out.isEmpty());
    }
    SimProcess silent({QStringLiteral("--logs"), QStringLiteral("none"), QStringLiteral("--fault"),
                       QStringLiteral("silent")});
    // Both a plain read and a write against the silent device end with the no-answer exit code.
    for (const QStringList& args : {QStringList(), QStringList{"--set", "sd=200"}}) {
        const CliResult r = config(silent.path, args);
        EXPECT_EQ(r.code, kExitNoAnswer) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("did not answer"))) << r.err.toStdString();
    }
}

}  // namespace
