/*
 * Runs the built vuma-cli end to end for its stats and phases commands, then compares the exit
 * code and the exact standard output. Each test builds its logs with logOf from altitudes relative
 * to a base. It saves them to a temporary file with SaveLogFile and starts the tool through
 * RunCli. The expected-text constants hold one log's figures, and several tests reuse or patch
 * them. Every failing case must exit with 2, print nothing to standard output and put a known part
 * of the message on standard error.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "common/programs.h"
#include "files/logfile.h"

namespace {

// The default locale "C" is never empty, so RunCli always sets LC_ALL. The tool runs under the C
// locale unless a test passes another one, and it is stopped after 30 s.
CliResult runStats(const QStringList& args, const QString& locale = QStringLiteral("C")) {
    return RunCli(QStringList{QStringLiteral("stats")} + args, 30000, locale);
}

// Figures come out relative to BaseAlt. For example, the short log has base 49.5 and offsets {0.5,
// 0.75, 0}, so it stores 50, 50.25 and 49.5, and prints start_alt_m 0.50 and max_alt_m 0.75.
TMeas logOf(qint32 period, double base, const std::vector<double>& relative) {
    TMeas log;
    log.SamplePeriod = period;
    for (double r : relative) {
        TLogSample s;
        s.Altitude = base + r;
        log.Samples.push_back(s);
    }
    log.BaseAlt = base;
    return log;
}

// A climb of 25 m and a drop of 20 m at 1 s (rates 0, 1, 2, 3, 4, 5, 4, -1, -2 m/s) with two
// auto stops, and three samples at 200 ms, too few for a rate.
QString writeFlights(const QTemporaryDir& dir) {
    LogFileContent c;
    // There are 14 samples one second apart, so the duration is 13 s. Offset 25 at index 10 gives
    // max_alt_m and gain_m of 25.00. The final offset 5 gives end_alt_m 5.00.
    TMeas climb = logOf(1000, 100, {0, 0, 0, 0, 0, 0, 5, 10, 15, 20, 25, 25, 5, 5});
    climb.Samples[4].AutoStop = 1;
    climb.Samples[4].AutoStopTime = 30;
    climb.Samples[13].AutoStop = 1;
    climb.Samples[13].AutoStopTime = -1;
    c.logs = {climb, logOf(200, 49.5, {0.5, 0.75, 0})};
    // The tab inside the first name is what the first test's escaped name line checks.
    c.names = {QStringLiteral("Log\t1"), QStringLiteral("Short")};
    const QString path = dir.filePath(QStringLiteral("flights.vul"));
    // An empty returned string means the save succeeded; any message makes the test fail here.
    EXPECT_EQ(SaveLogFile(path, c, false), QString());
    return path;
}

// climbing_s 6 and sinking_s 2 count the rates above and below zero: 1, 2, 3, 4, 5 and 4 against
// -1 and -2. max_climb_ms and max_sink_ms are the extremes of those rates. ascent_m_per_h is 5 m/s
// times 3600.
const QString kClimbFigures = QStringLiteral(
    "samples\t14\nperiod_ms\t1000\nduration_s\t13\nmin_alt_m\t0.00\nmax_alt_m\t25.00\ngain_m\t25.00\n"
    "start_alt_m\t0.00\nend_alt_m\t5.00\nclimb_m\t25.00\ndescent_m\t20.00\nmax_climb_ms\t5.00\n"
    "max_sink_ms\t-2.00\nclimbing_s\t6\nsinking_s\t2\nautostops\t2\n"
    // Far too short for a flight; rising 25 m in 5 s and falling 20 m in 2 s after the auto stop.
    "kind\tground\nflights\t0\ntakeoff_s\t--\nlanding_s\t--\nairtime_s\t0\nclimbs\t0\n"
    "best_climb_gain_m\t0.00\nascent_m_per_h\t18000.00\ndescent_m_per_h\t36000.00\n");
// Three samples give no rate, so every rate figure is 0 and both per-hour figures are "--". With
// the default hysteresis, neither the 0.25 m rise nor the 0.75 m drop counts as climb or descent.
const QString kShortFigures = QStringLiteral(
    "samples\t3\nperiod_ms\t200\nduration_s\t0.4\nmin_alt_m\t0.00\nmax_alt_m\t0.75\ngain_m\t0.75\n"
    "start_alt_m\t0.50\nend_alt_m\t0.00\nclimb_m\t0.00\ndescent_m\t0.00\nmax_climb_ms\t0.00\n"
    "max_sink_ms\t0.00\nclimbing_s\t0\nsinking_s\t0\nautostops\t0\n"
    "kind\tground\nflights\t0\ntakeoff_s\t--\nlanding_s\t--\nairtime_s\t0\nclimbs\t0\n"
    "best_climb_gain_m\t0.00\nascent_m_per_h\t--\ndescent_m_per_h\t--\n");

}  // namespace

// Without --log, every log is printed under "log N" and "name" lines, with a blank line between
// blocks. The de_DE locale must not turn the decimal points into commas.
TEST(CliStats, OneBlockPerLogWithItsNumberAndName) {
    QTemporaryDir dir;
    const QString path = writeFlights(dir);
    // A comma locale changes nothing: the output is for programs.
    const CliResult r = runStats({path}, QStringLiteral("de_DE.UTF-8"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // The tab inside the first name is shown escaped: it cannot split the line.
    EXPECT_EQ(r.out, QStringLiteral("log\t1\nname\tLog\\x091\n") + kClimbFigures +
                         QStringLiteral("\nlog\t2\nname\tShort\n") + kShortFigures);
}

// With --log, only that log's figures are printed, with no log or name lines. --histogram then
// adds one bin line per 0.5 m/s from the lowest rate to the highest, empty bins included. The two
// rates of 4 m/s give that bin a count of 2.
TEST(CliStats, OneLogWithHistogramAndHysteresis) {
    QTemporaryDir dir;
    const QString path = writeFlights(dir);
    CliResult r =
        runStats({path, QStringLiteral("--histogram"), QStringLiteral("--log"), QStringLiteral("1")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out,
              kClimbFigures + QStringLiteral("bin\t-2.00\t1\nbin\t-1.50\t0\nbin\t-1.00\t1\nbin\t-0.50\t0\n"
                                             "bin\t0.00\t1\nbin\t0.50\t0\nbin\t1.00\t1\nbin\t1.50\t0\n"
                                             "bin\t2.00\t1\nbin\t2.50\t0\nbin\t3.00\t1\nbin\t3.50\t0\n"
                                             "bin\t4.00\t2\nbin\t4.50\t0\nbin\t5.00\t1\n"));

    // With 0.2 m the short log's 0.25 m rise and 0.75 m drop count; it has no rate to bin.
    r = runStats({QStringLiteral("--log"), QStringLiteral("2"), QStringLiteral("--hysteresis"),
                  QStringLiteral("0.2"), path, QStringLiteral("--histogram")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // The short log's output differs from the default only in its climb and descent lines.
    QString expected = kShortFigures;
    expected.replace(QStringLiteral("climb_m\t0.00\ndescent_m\t0.00"),
                     QStringLiteral("climb_m\t0.25\ndescent_m\t0.75"));
    EXPECT_EQ(r.out, expected);
}

// Imperial keys end in _ft and _fpm (1 ft = 0.3048 m): feet with a decimal, whole ft/min, and
// the histogram in bins of 100 ft/min. The climb's rates of 0 .. 5 m/s are 0 .. 984 ft/min.
TEST(CliStats, ImperialUnitsRenameAndConvertTheHeightsAndRates) {
    QTemporaryDir dir;
    const QString path = writeFlights(dir);
    // Here is the conversion traced for the climb log. 25 m / 0.3048 is 82.02, printed as 82.0 ft.
    // 5 m/s is 984.25 ft/min, printed as 984. -2 m/s is -393.7, printed as -394. Each rate falls
    // in the nearest 100 ft/min bin: 4 m/s is 787 ft/min, so bin 800 holds 2. 18000 m per hour
    // becomes 59055.1 ft.
    const CliResult r =
        runStats({path, QStringLiteral("--log"), QStringLiteral("1"), QStringLiteral("--units"),
                  QStringLiteral("imperial"), QStringLiteral("--histogram")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out,
              QStringLiteral(
                  "samples\t14\nperiod_ms\t1000\nduration_s\t13\nmin_alt_ft\t0.0\nmax_alt_ft\t82.0\n"
                  "gain_ft\t82.0\nstart_alt_ft\t0.0\nend_alt_ft\t16.4\nclimb_ft\t82.0\ndescent_ft\t65.6\n"
                  "max_climb_fpm\t984\nmax_sink_fpm\t-394\nclimbing_s\t6\nsinking_s\t2\nautostops\t2\n"
                  "kind\tground\nflights\t0\ntakeoff_s\t--\nlanding_s\t--\nairtime_s\t0\nclimbs\t0\n"
                  "best_climb_gain_ft\t0.0\nascent_ft_per_h\t59055.1\ndescent_ft_per_h\t118110.2\n"
                  "bin\t-400\t1\nbin\t-300\t0\nbin\t-200\t1\nbin\t-100\t0\nbin\t0\t1\nbin\t100\t0\n"
                  "bin\t200\t1\nbin\t300\t0\nbin\t400\t1\nbin\t500\t0\nbin\t600\t1\nbin\t700\t0\n"
                  "bin\t800\t2\nbin\t900\t0\nbin\t1000\t1\n"));
    // Metric is what no --units gives.
    const CliResult metric = runStats({path, QStringLiteral("--log"), QStringLiteral("1"),
                                       QStringLiteral("--units"), QStringLiteral("metric")});
    // Metric without --histogram must match the shared figures exactly.
    EXPECT_EQ(metric.out, kClimbFigures);
    // Both an unknown unit name and an empty one are rejected as usage errors.
    for (const char* bad : {"feet", ""}) {
        const CliResult b = runStats({path, QStringLiteral("--units"), QString::fromLatin1(bad)});
        EXPECT_EQ(b.code, 2) << bad;
        EXPECT_TRUE(b.err.contains(QStringLiteral("usage: vuma-cli stats"))) << b.err.toStdString();
    }
}

TEST(CliStats, UnreadableFilesAndBadArgumentsExitWithTwo) {
    QTemporaryDir dir;
    const QString path = writeFlights(dir);
    const QString damaged = dir.filePath(QStringLiteral("damaged.vul"));
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // These are a few bytes of text that the log reader must refuse.
        f.write("VUL1 this is not a log file");
    }
    // Each case pairs the arguments with a part of the expected error message. File errors start
    // with the file's name. A log number past the end has its own message. Log 0, a negative or
    // comma-decimal hysteresis, a missing value, an unknown option, a second path and no path at
    // all each print the usage.
    const struct {
        QStringList args;
        const char* errorPart;
    } cases[] = {
        {{dir.filePath(QStringLiteral("missing.vul"))}, "missing.vul: "},
        {{damaged}, "damaged.vul: "},
        {{path, QStringLiteral("--log"), QStringLiteral("3")}, "There is no log 3 in the file."},
        {{path, QStringLiteral("--log"), QStringLiteral("0")}, "usage: vuma-cli stats"},
        {{path, QStringLiteral("--hysteresis"), QStringLiteral("-1")}, "usage: vuma-cli stats"},
        {{path, QStringLiteral("--hysteresis"), QStringLiteral("1,5")}, "usage: vuma-cli stats"},
        {{path, QStringLiteral("--hysteresis")}, "usage: vuma-cli stats"},
        {{path, QStringLiteral("--csv")}, "usage: vuma-cli stats"},
        {{path, path}, "usage: vuma-cli stats"},
        {{}, "usage: vuma-cli stats"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const CliResult r = runStats(c.args);
        EXPECT_EQ(r.code, 2);
        // An error must leave standard output empty, so a script reading it gets nothing
        // half-written.
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.errorPart))) << r.err.toStdString();
    }
}

namespace {

// No locale is passed, so the tool keeps the test's own language environment.
CliResult runPhases(const QStringList& args) { return RunCli(QStringList{QStringLiteral("phases")} + args, 30000); }

// At 10 s a sample, so no smoothing blurs the corners: on launch for 190 s, a glide at 1.5 m/s,
// a thermal of 100 m at 1 m/s, a glide at 2 m/s, landed 600 m lower, the logger pausing
// (300 s) and starting again. And a walk at 60 s: 60 m up in six minutes.
QString writeFlightAndWalk(const QTemporaryDir& dir) {
    // The flight has 85 samples at 10 s. Indices 0–19 are flat up to 190 s. The altitude then
    // falls 15 m per sample to -300 at 390 s. It rises 10 m per sample to -200 at 490 s. It falls
    // 20 m per sample to -600 at 690 s, then stays flat to 840 s.
    std::vector<double> flight;
    for (int i = 0; i <= 84; ++i) {
        flight.push_back(i <= 19   ? 0
                         : i <= 39 ? -15.0 * (i - 19)
                         : i <= 49 ? -300 + 10.0 * (i - 39)
                         : i <= 69 ? -200 - 20.0 * (i - 49)
                                   : -600);
    }
    TMeas glide = logOf(10000, 1000, flight);
    // Sample 79 is at 790 s, where the expected phases show a pause.
    glide.Samples[79].AutoStop = 1;
    glide.Samples[79].AutoStopTime = 300;
    LogFileContent c;
    // The walk has 13 samples a minute apart. It stays flat until 240 s, climbs 10 m a minute to
    // 600 s, then stays flat until 720 s.
    c.logs = {glide, logOf(60000, 200, {0, 0, 0, 0, 0, 10, 20, 30, 40, 50, 60, 60, 60})};
    c.names = {QStringLiteral("Flight"), QStringLiteral("Walk")};
    const QString path = dir.filePath(QStringLiteral("phases.vul"));
    EXPECT_EQ(SaveLogFile(path, c, false), QString());
    return path;
}

// mean_rate_ms is the gain divided by the phase's length. The flight gives -600 m / 500 s = -1.20,
// and the climb gives 100 m / 100 s = 1.00. The climb lies inside the flight's interval.
const QString kFlightPhases = QStringLiteral(
    "kind\tstart_s\tend_s\tgain_m\tmean_rate_ms\n"
    "ground\t0\t190\t0.00\t0.00\n"
    "flight\t190\t690\t-600.00\t-1.20\n"
    "climb\t390\t490\t100.00\t1.00\n"
    "ground\t690\t790\t0.00\t0.00\n"
    "pause\t790\t800\t0.00\t0.00\n"
    "ground\t800\t840\t0.00\t0.00\n");
// The whole log gains 60 m in 720 s, or 0.083 m/s, printed as 0.08. The ascent gains 60 m in 360
// s, or 0.167 m/s, printed as 0.17.
const QString kWalkPhases = QStringLiteral(
    "kind\tstart_s\tend_s\tgain_m\tmean_rate_ms\n"
    "ground\t0\t720\t60.00\t0.08\n"
    "ascent\t240\t600\t60.00\t0.17\n");

}  // namespace

TEST(CliPhases, OneLinePerPhaseAfterAHeader) {
    QTemporaryDir dir;
    const QString path = writeFlightAndWalk(dir);
    CliResult r = runPhases({path, QStringLiteral("--log"), QStringLiteral("1")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, kFlightPhases);

    // Every log, each under its number and name, as stats gives them.
    r = runPhases({path});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("log\t1\nname\tFlight\n") + kFlightPhases +
                         QStringLiteral("\nlog\t2\nname\tWalk\n") + kWalkPhases);

    // Feet and ft/min: 600 m is 1968.5 ft, 1.2 m/s 236 ft/min.
    r = runPhases({path, QStringLiteral("--log"), QStringLiteral("1"), QStringLiteral("--units"),
                   QStringLiteral("imperial")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // The climb converts the same way: 100 m is 328.1 ft, and 1 m/s is 196.85 ft/min, printed as
    // 197.
    EXPECT_EQ(r.out, QStringLiteral("kind\tstart_s\tend_s\tgain_ft\tmean_rate_fpm\n"
                                    "ground\t0\t190\t0.0\t0\n"
                                    "flight\t190\t690\t-1968.5\t-236\n"
                                    "climb\t390\t490\t328.1\t197\n"
                                    "ground\t690\t790\t0.0\t0\n"
                                    "pause\t790\t800\t0.0\t0\n"
                                    "ground\t800\t840\t0.0\t0\n"));
}

TEST(CliStats, TheFlightPhasesFollowTheSummary) {
    QTemporaryDir dir;
    const QString path = writeFlightAndWalk(dir);
    CliResult r = runStats({path, QStringLiteral("--log"), QStringLiteral("1")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // takeoff_s and landing_s are the flight phase's bounds, 190 and 690 s. airtime_s is their
    // difference, 500 s.
    EXPECT_TRUE(r.out.contains(QStringLiteral("autostops\t1\n"
                                              "kind\tflight\nflights\t1\ntakeoff_s\t190\nlanding_s\t690\n"
                                              "airtime_s\t500\nclimbs\t1\nbest_climb_gain_m\t100.00\n"
                                              "ascent_m_per_h\t--\ndescent_m_per_h\t--\n")))
        << r.out.toStdString();
    // Without --histogram, the output ends with the last summary line.
    EXPECT_TRUE(r.out.endsWith(QStringLiteral("descent_m_per_h\t--\n")));

    // The walk: 60 m in 360 s is 600 m an hour, 1968.5 ft.
    r = runStats({path, QStringLiteral("--log"), QStringLiteral("2"), QStringLiteral("--units"),
                  QStringLiteral("imperial")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.endsWith(QStringLiteral("kind\tground\nflights\t0\ntakeoff_s\t--\nlanding_s\t--\n"
                                              "airtime_s\t0\nclimbs\t0\nbest_climb_gain_ft\t0.0\n"
                                              "ascent_ft_per_h\t1968.5\ndescent_ft_per_h\t--\n")))
        << r.out.toStdString();
}

// phases takes no --histogram, though stats accepts it.
TEST(CliPhases, UnreadableFilesAndBadArgumentsExitWithTwo) {
    QTemporaryDir dir;
    const QString path = writeFlightAndWalk(dir);
    const struct {
        QStringList args;
        const char* errorPart;
    } cases[] = {
        {{dir.filePath(QStringLiteral("missing.vul"))}, "missing.vul: "},
        {{path, QStringLiteral("--log"), QStringLiteral("3")}, "There is no log 3 in the file."},
        {{path, QStringLiteral("--log"), QStringLiteral("0")}, "usage: vuma-cli phases"},
        {{path, QStringLiteral("--units"), QStringLiteral("feet")}, "usage: vuma-cli phases"},
        {{path, QStringLiteral("--histogram")}, "usage: vuma-cli phases"},
        {{path, path}, "usage: vuma-cli phases"},
        {{}, "usage: vuma-cli phases"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const CliResult r = runPhases(c.args);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.errorPart))) << r.err.toStdString();
    }
}
