#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/logfixtures.h"
#include "common/programs.h"
#include "common/testenv.h"
#include "files/logfile.h"
#include "logbook/logbook.h"
#include "model/altitude.h"
#include "support/paths.h"

// vuma-cli reference and correct write files whose logs show heights above sea level; vuma-cli
// info reads the reference back and vuma-cli render charts it under its own title.

namespace {

CliResult cli(const QStringList& args) { return RunCli(args, 60000, QStringLiteral("C")); }

QString fileText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class ReferenceCli : public ::testing::Test {
protected:
    void SetUp() override {
        LogFileContent content;
        // A hill, and a round trip from a hut whose barometer rose by 20 m with the weather.
        content.logs = {LogOfAltitudes({100, 300, 800, 400, 200}),
                        LogOfAltitudes({100, 150, 250, 300, 280, 260, 240, 200, 160, 130, 120})};
        // Samples from pressures of 1000, 950, 900, 850 and 980 hPa.
        TMeas pressures;
        for (const double p : {1000.0, 950.0, 900.0, 850.0, 980.0}) {
            TLogSample s;
            s.Altitude = PressureToAltitude(p);
            pressures.Samples.push_back(s);
        }
        pressures.BaseAlt = LowestAltitude(pressures);
        content.logs.append(pressures);
        content.names = {QStringLiteral("Hill"), QStringLiteral("Trip"), QStringLiteral("Pressures")};
        in = dir.filePath(QStringLiteral("day.vul"));
        ASSERT_TRUE(SaveLogFile(in, content, false).isEmpty());
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    /// The reference_m column of vuma-cli info for each log of a file.
    QStringList references(const QString& file) const {
        const CliResult r = cli({QStringLiteral("info"), file});
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        QStringList out;
        for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1))
            out.append(line.section(QLatin1Char('\t'), 7));
        return out;
    }

    QTemporaryDir dir;
    QString in;
};

}  // namespace

TEST_F(ReferenceCli, AnElevationIsKeptReadBackAndChartedAsAltitude) {
    // The summit (sample 3) at 1500 m: the stored base altitude is 800 - 1500.
    CliResult r = cli({QStringLiteral("reference"), in, path("ref.vuc"), QStringLiteral("--log"),
                       QStringLiteral("1"), QStringLiteral("--elevation"), QStringLiteral("1500"),
                       QStringLiteral("--at"), QStringLiteral("3")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("log\t1\nsample\t3\nelevation_m\t1500.00\nreference_m\t-700.00\n"));
    EXPECT_EQ(references(path("ref.vuc")), (QStringList{QStringLiteral("-700.00"), QString(), QString()}));

    // Charted, the log's title says altitude, no longer relative altitude.
    r = cli({QStringLiteral("render"), path("ref.vuc"), path("ref.svg"), QStringLiteral("--size"),
             QStringLiteral("400x300")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(fileText(path("ref.svg")).contains(QStringLiteral(">Altitude [m]")));
    EXPECT_FALSE(fileText(path("ref.svg")).contains(QStringLiteral("Relative altitude")));
    r = cli({QStringLiteral("render"), path("ref.vuc"), path("ft.svg"), QStringLiteral("--size"),
             QStringLiteral("400x300"), QStringLiteral("--units"), QStringLiteral("imperial")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(fileText(path("ft.svg")).contains(QStringLiteral(">Altitude [ft]")));

    // --at defaults to the first sample; --reset goes back to the lowest point.
    r = cli({QStringLiteral("reference"), path("ref.vuc"), path("two.vul"), QStringLiteral("--log"),
             QStringLiteral("2"), QStringLiteral("--elevation"), QStringLiteral("500")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(references(path("two.vul")),
              (QStringList{QStringLiteral("-700.00"), QStringLiteral("-400.00"), QString()}));
    r = cli({QStringLiteral("reference"), path("two.vul"), path("reset.vul"), QStringLiteral("--log"),
             QStringLiteral("1"), QStringLiteral("--reset")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("log\t1\nreference_m\t\n"));
    EXPECT_EQ(references(path("reset.vul")), (QStringList{QString(), QStringLiteral("-400.00"), QString()}));
    r = cli({QStringLiteral("render"), path("reset.vul"), path("reset.svg"), QStringLiteral("--size"),
             QStringLiteral("400x300")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(fileText(path("reset.svg")).contains(QStringLiteral("Relative altitude [m]")));
}

// Against the values of the engine's table (worked out once with Python on the same formula).
TEST_F(ReferenceCli, AQnhGivesTheFirstSamplesElevationAndTheLargestDifference) {
    CliResult r = cli({QStringLiteral("reference"), in, path("q.vul"), QStringLiteral("--log"),
                       QStringLiteral("3"), QStringLiteral("--qnh"), QStringLiteral("1030")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("log\t3\nsample\t1\nelevation_m\t248.27\nlargest_difference_m\t4.18\n"
                                    "reference_m\t-137.54\n"));
    // The standard QNH keeps the standard altitudes: the heights as measured, exactly.
    r = cli({QStringLiteral("reference"), in, path("std.vul"), QStringLiteral("--log"), QStringLiteral("3"),
             QStringLiteral("--qnh"), QStringLiteral("1013.25")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("log\t3\nsample\t1\nelevation_m\t110.73\nlargest_difference_m\t0.00\n"
                                    "reference_m\t0.00\n"));
}

// The corrected copy goes right after its log, as in the window (the same document edit).
TEST_F(ReferenceCli, CorrectPutsTheCorrectedCopyAfterItsLog) {
    CliResult r = cli({QStringLiteral("correct"), in, path("c.vul"), QStringLiteral("--log"),
                       QStringLiteral("2"), QStringLiteral("--from"), QStringLiteral("1:500"),
                       QStringLiteral("--to"), QStringLiteral("11:500")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("log\t3\nname\tc - Trip\ndrift_m\t20.00\nreference_m\t-400.00\n"));
    const CliResult info = cli({QStringLiteral("info"), path("c.vul")});
    const QStringList rows = info.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 5) << info.out.toStdString();
    EXPECT_EQ(rows[2], QStringLiteral("2\tTrip\t11\t1000\t100.00\t300.00\t0\t"));  // the original stays
    EXPECT_EQ(rows[3], QStringLiteral("3\tc - Trip\t11\t1000\t100.00\t294.00\t0\t-400.00"));
    // Both ends now read 500 m; the top, at a third of the way, lost 6 of the 20 m.
    const CliResult stats =
        cli({QStringLiteral("stats"), path("c.vul"), QStringLiteral("--log"), QStringLiteral("3")});
    EXPECT_TRUE(stats.out.contains(QStringLiteral("start_alt_m\t500.00\n"))) << stats.out.toStdString();
    EXPECT_TRUE(stats.out.contains(QStringLiteral("end_alt_m\t500.00\n"))) << stats.out.toStdString();
    EXPECT_TRUE(stats.out.contains(QStringLiteral("max_alt_m\t694.00\n"))) << stats.out.toStdString();

    // A .csv holds the copy alone, its altitudes corrected (as stored: the heights above sea
    // level it shows are the next test's).
    r = cli({QStringLiteral("correct"), in, path("c.csv"), QStringLiteral("--log"), QStringLiteral("2"),
             QStringLiteral("--from"), QStringLiteral("11:500"), QStringLiteral("--to"),
             QStringLiteral("1:500"), QStringLiteral("--heights"), QStringLiteral("stored")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("log\t1\n"))) << r.out.toStdString();
    const QStringList csv = fileText(path("c.csv")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(csv.size(), 11) << fileText(path("c.csv")).toStdString();
    EXPECT_EQ(csv[0], QStringLiteral("0,100,,0"));
    EXPECT_EQ(csv[3], QStringLiteral("3000,294,,0"));
    EXPECT_EQ(csv[10], QStringLiteral("10000,100,,0"));
}

// The exports write the heights the reference shows: the corrected copy's CSV used to hold the
// altitudes as measured, so neither known elevation was in it; a referenced log converted to
// CSV began at its stored 800 m instead of the summit's 1500 m.
TEST_F(ReferenceCli, ExportsWriteTheHeightsAboveSeaLevel) {
    CliResult r = cli({QStringLiteral("correct"), in, path("c.csv"), QStringLiteral("--log"),
                       QStringLiteral("2"), QStringLiteral("--from"), QStringLiteral("1:1200"),
                       QStringLiteral("--to"), QStringLiteral("11:150")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    QStringList csv = fileText(path("c.csv")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(csv.size(), 11) << fileText(path("c.csv")).toStdString();
    EXPECT_EQ(csv.first(), QStringLiteral("0,1200,,0"));
    EXPECT_EQ(csv.last(), QStringLiteral("10000,150,,0"));

    r = cli({QStringLiteral("reference"), in, path("ref.vul"), QStringLiteral("--log"), QStringLiteral("1"),
             QStringLiteral("--elevation"), QStringLiteral("1500"), QStringLiteral("--at"),
             QStringLiteral("3")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const struct {
        const char* out;
        QStringList extra;
        const char* expected;  // in the file
    } cases[] = {
        {"shown.csv", {}, "0,800,,0\r\n1000,1000,,0\r\n2000,1500,,0\r\n"},
        {"shown.txt", {"--heights", "shown"}, "0,800,,0\r\n1000,1000,,0\r\n2000,1500,,0\r\n"},
        {"stored.csv", {"--heights", "stored"}, "0,100,,0\r\n1000,300,,0\r\n2000,800,,0\r\n"},
        {"shown.xml", {}, "<log name=\"Hill\">\r\n\t\t<value >800</value>\r\n\t\t<value >1000</value>"},
        {"stored.xml", {"--heights", "STORED"}, "<log name=\"Hill\">\r\n\t\t<value >100</value>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        r = cli(QStringList{QStringLiteral("convert"), path("ref.vul"), path(c.out)} + c.extra);
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_TRUE(fileText(path(c.out)).contains(QString::fromLatin1(c.expected)))
            << fileText(path(c.out)).left(200).toStdString();
    }
    // The log files keep the stored altitudes and the reference whatever --heights says.
    r = cli({QStringLiteral("convert"), path("ref.vul"), path("again.vuc"), QStringLiteral("--heights"),
             QStringLiteral("shown")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(references(path("again.vuc")), (QStringList{QStringLiteral("-700.00"), QString(), QString()}));
    EXPECT_TRUE(
        cli({QStringLiteral("info"), path("again.vuc")}).out.contains(QStringLiteral("\t100.00\t800.00\t")));

    r = cli({QStringLiteral("convert"), path("ref.vul"), path("x.csv"), QStringLiteral("--heights"),
             QStringLiteral("above")});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("vuma-cli: --heights takes shown|stored, not \"above\"\n")))
        << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("x.csv")));
}

// logbook open writes a log of the logbook as the chart shows it too: its file keeps the
// reference, and the logbook reads the file again.
TEST_F(ReferenceCli, TheLogbookOpensALogInItsHeightsAboveSeaLevel) {
    TestHome home;
    // The hut where the trip starts at 500 m.
    CliResult r = cli({QStringLiteral("reference"), in, path("ref.vul"), QStringLiteral("--log"),
                       QStringLiteral("2"), QStringLiteral("--elevation"), QStringLiteral("500")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    ASSERT_EQ(cli({QStringLiteral("logbook"), QStringLiteral("add"), path("ref.vul")}).code, 0);
    Logbook book(DefaultLogbookPath());
    ASSERT_EQ(book.open(), Logbook::OpenState::Opened);
    QString trip;
    for (const LogbookEntry& e : book.entries()) {
        if (e.name == QLatin1String("Trip")) trip = QString::number(e.id);
    }
    ASSERT_FALSE(trip.isEmpty());
    r = cli({QStringLiteral("logbook"), QStringLiteral("open"), trip, path("trip.csv")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(fileText(path("trip.csv")).startsWith(QStringLiteral("0,500,,0\r\n1000,550,,0\r\n")))
        << fileText(path("trip.csv")).toStdString();
    EXPECT_TRUE(fileText(path("trip.csv")).endsWith(QStringLiteral("\r\n10000,520,,0\r\n")));
    r = cli({QStringLiteral("logbook"), QStringLiteral("open"), trip, path("stored.txt"),
             QStringLiteral("--heights"), QStringLiteral("stored")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(fileText(path("stored.txt")).startsWith(QStringLiteral("0,100,,0\r\n1000,150,,0\r\n")));
}

// Refusals say why, exit with 2 and write nothing.
TEST_F(ReferenceCli, RefusalsWriteNothing) {
    const QString out = path("out.vul");
    struct Case {
        QStringList args;
        const char* reason;
    } cases[] = {
        {{"reference", in, out, "--log", "1", "--elevation", "-1", "--at", "3"}, "too low"},
        {{"reference", in, out, "--log", "1", "--elevation", "20000"}, "between -1000 and 10000 m"},
        {{"reference", in, out, "--log", "1", "--elevation", "100", "--at", "6"}, "no sample 6"},
        {{"reference", in, out, "--log", "4", "--reset"}, "no log 4"},
        {{"reference", in, out, "--log", "3", "--qnh", "500"}, "between 800 and 1100 hPa"},
        {{"reference", in, path("out.csv"), "--log", "1", "--reset"}, "Only .vul and .vuc"},
        {{"reference", in, out, "--log", "1", "--elevation", "100", "--qnh", "1000"}, "usage"},
        {{"reference", in, out, "--log", "1", "--at", "2", "--reset"}, "usage"},
        {{"reference", in, out, "--log", "1"}, "usage"},
        {{"reference", in, out, "--elevation", "100"}, "usage"},
        {{"reference", in, out, "--log", "0", "--reset"}, "usage"},
        {{"reference", in, out, "--log", "1", "--elevation", "high"}, "usage"},
        {{"correct", in, out, "--log", "2", "--from", "3:500", "--to", "3:600"}, "different samples"},
        {{"correct", in, out, "--log", "2", "--from", "1:500", "--to", "12:500"}, "no sample 12"},
        {{"correct", in, out, "--log", "2", "--from", "1-500", "--to", "11:500"}, "usage"},
        {{"correct", in, out, "--log", "2", "--from", "0:500", "--to", "11:500"}, "usage"},
        {{"correct", in, out, "--log", "2", "--from", "1:500"}, "usage"},
        {{"correct", in, path("out.png"), "--log", "2", "--from", "1:500", "--to", "11:500"},
         "not supported"},
        {{"correct", path("missing.vul"), out, "--log", "1", "--from", "1:5", "--to", "2:5"}, "missing.vul"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const CliResult r = cli(c.args);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.reason), Qt::CaseInsensitive))
            << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_FALSE(QFile::exists(path("out.csv")));
    EXPECT_FALSE(QFile::exists(path("out.png")));
}
