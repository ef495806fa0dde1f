/*
 * Tests the simulated device and the loading of trace files into device logs. SimDeviceTest builds
 * a SimDevice on a VirtualClock with the seed-3 demo logs, connects a LinkRig to it and opens the
 * port, after which tests talk through rig->link and move time only by pumping or delaying that
 * clock. download() runs the log download the way the program does and hands back the raw received
 * bytes, which tests decode themselves. The DemoLogs tests feed CSV and IGC text to LoadTraceLog
 * or ParseTraceLog and check the period, sample count, error and warning each gives; the last one
 * runs the simulator program as a separate process.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "common/programs.h"
#include "link/linktestsupport.h"
#include "model/altitude.h"
#include "model/logstreamdecoder.h"
#include "sim/demologs.h"
#include "sim/tracelog.h"
#include "support/delay.h"

namespace {

// The device model driven the way the program drives it, in virtual time.
class SimDeviceTest : public ::testing::Test {
protected:
    // Must run before anything touches device or rig. The rig is built on *device, so the device
    // has to exist first. The 1500 ms delay lets the device's opening output arrive, which is why
    // the status test counts one status line right after this.
    void start(SimDeviceOptions options = {}) {
        device = std::make_unique<SimDevice>(clock, options);
        device->setLogs(MakeDemoLogs(3));
        rig = std::make_unique<LinkRig>(clock, *device);
        // An empty string from openPort means the port opened.
        ASSERT_EQ(rig->link.openPort(QStringLiteral("SIM")), QString());
        // The measurement timer is stopped so that the bytes on the link come only from each
        // test's own commands.
        rig->link.MeasPaused = true;
        rig->link.tmCurrMeas.stop();
        Delay(clock, 1500);
    }
    // The download as the program runs it: LinkMode 2, "lgr b", until the end marker or 3 s of quiet.
    QByteArray download() {
        DeviceLink& link = rig->link;
        link.LinkMode = LinkModes::kDownload;
        link.writeRaw("lgr b\n");
        // The buffer is cleared right after the write, yet the echo still arrives afterwards,
        // because replies come only as the clock is pumped. The quirk cases show this, since they
        // start with the echo.
        link.ReceiveBuffer.clear();
        quint32 idleSince = clock.tickCount();
        qsizetype n = 0;
        // The idle timer restarts whenever the buffer grows. The loop ends on the end marker, or
        // after 3000 ms with no new bytes. For example, if bytes stop at tick 10000 with no
        // marker, the loop leaves once the tick reaches 13000.
        while (link.LinkMode == LinkModes::kDownload && clock.tickCount() - idleSince < 3000) {
            if (n < link.ReceiveBuffer.size()) idleSince = clock.tickCount(), n = link.ReceiveBuffer.size();
            if (ContainsLogStreamEnd(link.ReceiveBuffer)) link.LinkMode = LinkModes::kIdle;
            // Each pass advances virtual time by 100 ms, so arrivals are seen with that
            // granularity.
            clock.pumpEvents(100);
        }
        // This includes the echo and anything else before the stream, so callers locate the stream
        // start themselves.
        return link.ReceiveBuffer;
    }

    VirtualClock clock;
    std::unique_ptr<SimDevice> device;
    std::unique_ptr<LinkRig> rig;
};

TEST_F(SimDeviceTest, DownloadGivesBackTheStoredLogs) {
    start();
    const QByteArray received = download();
    // A value of -1 means no stream start was found, which the erase test relies on. The assert
    // keeps sliced() from being given a negative offset.
    const qsizetype at = FindLogStreamStart(received);
    ASSERT_GE(at, 0);
    const LogStreamDecodeResult r = DecodeLogStream(QByteArrayView(received).sliced(at));
    EXPECT_TRUE(r.endMarkerSeen);
    const auto& logs = device->logs();
    ASSERT_EQ(r.logs.size(), qsizetype(logs.size()));
    // Every decoded pressure must match the stored sample exactly, log by log and sample by
    // sample.
    for (size_t i = 0; i < logs.size(); ++i) {
        ASSERT_EQ(r.pressurePa[qsizetype(i)].size(), logs[i].samples.size());
        for (size_t j = 0; j < logs[i].samples.size(); ++j)
            ASSERT_EQ(r.pressurePa[qsizetype(i)][j], logs[i].samples[j].pressurePa);
    }
    // What the demo promises: a two-hour flight at 1 s, a short log, a trek with auto stops
    // ending in the final auto stop.
    EXPECT_EQ(r.logs[0].SamplePeriod, 1000);
    EXPECT_EQ(r.logs[0].Samples.size(), 7200u);
    EXPECT_LT(r.logs[1].Samples.size(), 6u);
    // Index 3 is the log with auto stops. Only samples with a positive stop time are counted, so
    // the final sample's -1 is not one of the 3.
    const TMeas& trek = r.logs[3];
    int stops = 0;
    for (const TLogSample& s : trek.Samples) stops += s.AutoStop && s.AutoStopTime > 0;
    EXPECT_EQ(stops, 3);
    EXPECT_EQ(trek.Samples.back().AutoStopTime, -1);
    // The expected used memory is the stream size less 4 bytes, rounded down to a multiple of 4.
    // For example, a 1003-byte stream gives 999 / 4 = 249 words, or 996 bytes.
    EXPECT_EQ(rig->link.MemUsedBytes, ((device->logStream().size() - 4) / 4) * 4);
}

TEST_F(SimDeviceTest, PacedDownloadTakesTheWireTime) {
    SimDeviceOptions o;
    o.pace = true;
    start(o);
    const quint32 t0 = clock.tickCount();
    const QByteArray received = download();
    // At 3840 bytes/s, 38400 received bytes should take about 10000 ms. The 250 ms margin covers a
    // receive tick and the 100 ms pump step.
    const double ms = clock.tickCount() - t0;
    EXPECT_TRUE(ContainsLogStreamEnd(received));
    // 3840 bytes per second, give or take a receive tick.
    EXPECT_NEAR(ms, received.size() / 3.84, 250);
}

TEST_F(SimDeviceTest, StalledDownloadStopsHalfWayAndDecodesWhatCame) {
    SimDeviceOptions o;
    // A stalled device stops sending, so download() returns after its 3 s of quiet with no end
    // marker.
    o.fault = SimFault::Stall;
    start(o);
    const QByteArray received = download();
    EXPECT_FALSE(ContainsLogStreamEnd(received));
    const LogStreamDecodeResult r =
        DecodeLogStream(QByteArrayView(received).sliced(FindLogStreamStart(received)));
    EXPECT_FALSE(r.endMarkerSeen);
    // A partial stream still decodes to at least one log, even without the end marker.
    EXPECT_GE(r.logs.size(), 1);
    // The device still answers afterwards.
    EXPECT_FALSE(rig->link.SendAndWait(QStringLiteral("meas"), 1000).isEmpty());
}

TEST_F(SimDeviceTest, EraseKeepsTheDeviceSilentThenItAnswersWithoutLogs) {
    SimDeviceOptions o;
    // The device stays silent for 10 s after an erase.
    o.eraseSilenceMs = 10000;
    start(o);
    DeviceLink& link = rig->link;
    // The timeout is 0, so nothing comes back before the silence.
    EXPECT_EQ(link.SendAndWait(QStringLiteral("lgc"), 0), QString());
    Delay(clock, 2000);
    // Two seconds in, the device is still silent. The next query comes about 11 s after the erase,
    // past the silence.
    EXPECT_EQ(link.SendAndWait(QStringLiteral("meas"), 1000), QString());
    Delay(clock, 8000);
    EXPECT_TRUE(link.SendAndWait(QStringLiteral("meas"), 1000).startsWith(QStringLiteral("meas\n")));
    EXPECT_TRUE(device->logs().empty());
    const QByteArray received = download();
    // With the logs erased, no stream start appears in the download.
    EXPECT_EQ(FindLogStreamStart(received), -1);  // "There is no log."
}

TEST_F(SimDeviceTest, ConfigurationWritesShowInTheNextRead) {
    start();
    DeviceLink& link = rig->link;
    // The five-field config read before any write gives the default values.
    EXPECT_EQ(*link.ReadDeviceConfigBody(), "9 100 10 30 1");
    for (const char* cmd :
         {"cfg m 4", "cfg s 250", "cfg x 2", "cfg l 120", "cfg c 1", "cfg w", "csv u Hilltop"})
        EXPECT_FALSE(link.SendAndWait(QString::fromLatin1(cmd), 1000).isEmpty()) << cmd;
    EXPECT_EQ(*link.ReadDeviceConfigBody(), "4 250 2 120 1");
    link.RestartDevice();
    Delay(clock, 1000);
    EXPECT_EQ(link.DeviceName, QStringLiteral("Hilltop"));
}

TEST_F(SimDeviceTest, OnlyCommittedValuesSurviveARestart) {
    start();
    DeviceLink& link = rig->link;
    for (const char* cmd : {"cfg s 300", "cfg w", "cfg x 4"})
        link.SendAndWait(QString::fromLatin1(cmd), 1000);
    // The uncommitted "cfg x 4" shows in a read until the restart, which brings back the committed
    // 10.
    EXPECT_EQ(*link.ReadDeviceConfigBody(), "9 300 4 30 1");
    link.RestartDevice();
    Delay(clock, 1000);
    EXPECT_EQ(*link.ReadDeviceConfigBody(), "9 300 10 30 1");
}

// The raw bytes of each quirk, as the link receives them.
TEST_F(SimDeviceTest, ReplyQuirksShapeTheBytes) {
    struct Case {
        const char* what;
        std::function<void(SimDeviceOptions&)> set;
        const char* command;
        QByteArray received;
    };
    // Each case sets one quirk and gives the exact bytes the link must receive for the command.
    const Case cases[] = {
        {"line end before the cfg prompt", [](SimDeviceOptions& o) { o.cfgLineEnd = true; }, "cfg",
         "cfg\n9 100 10 30 1\r\n>"},
        {"status line before the echo", [](SimDeviceOptions& o) { o.statusBeforeEcho = true; }, "cfg",
         "Mem used: 0\ncfg\n9 100 10 30 1>"},
        {"dropped echo", [](SimDeviceOptions& o) { o.dropEchoOf = {"cfg s"}; }, "cfg s 200", "OK\n>"},
        {"refused value", [](SimDeviceOptions& o) { o.refuse = {"cfg s"}; }, "cfg s 200",
         "cfg s 200\nValue refused\n>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimDeviceOptions o;
        c.set(o);
        // The old rig is dropped first because it refers to the old device, which start()
        // replaces.
        rig.reset();
        start(o);
        // With no logs, the status line reads "Mem used: 0".
        device->setLogs({});
        DeviceLink& link = rig->link;
        link.LinkMode = LinkModes::kCommand;
        link.writeRaw(QByteArray(c.command) + '\n');
        link.ReceiveBuffer.clear();
        // 500 ms of virtual time is enough for the whole reply in each of these cases.
        Delay(clock, 500);
        link.LinkMode = LinkModes::kIdle;
        EXPECT_EQ(link.ReceiveBuffer, c.received);
    }
    // The last device built is the one from the refused case, and it still holds the default 100.
    EXPECT_EQ(device->config().sd, 100);  // the refused value was not taken

    SimDeviceOptions split;
    // The reply is cut into 4-byte pieces that arrive over several ticks. The buffer is sampled
    // every 100 ms for 800 ms, and the first sample being shorter than the whole reply shows it
    // did not come at once.
    split.replySplitBytes = 4;
    rig.reset();
    start(split);
    DeviceLink& link = rig->link;
    link.LinkMode = LinkModes::kCommand;
    link.writeRaw("cfg\n");
    link.ReceiveBuffer.clear();
    QList<qsizetype> sizes;
    for (int tick = 0; tick < 8; ++tick) {
        Delay(clock, 100);
        sizes << link.ReceiveBuffer.size();
    }
    EXPECT_EQ(link.ReceiveBuffer, "cfg\n9 100 10 30 1>");
    EXPECT_LT(sizes.first(), link.ReceiveBuffer.size());  // over several receive ticks
}

TEST_F(SimDeviceTest, IdentityAndUnknownCommandsAreEchoedAndPrompted) {
    start();
    DeviceLink& link = rig->link;
    EXPECT_TRUE(link.SendAndWait(QStringLiteral("csv c"), 1000).contains(QStringLiteral("VUMA")));
    EXPECT_TRUE(link.SendAndWait(QStringLiteral("xyz"), 1000).startsWith(QStringLiteral("xyz\n")));
    const QString meas = link.SendAndWait(QStringLiteral("meas"), 1000);
    // mid(5) skips "meas\n". The three fields that remain include the pressure in the second and
    // the altitude in the third.
    const QStringList f = meas.mid(5).trimmed().split(QLatin1Char(' '));
    ASSERT_EQ(f.size(), 3);
    // The 0.15 m margin covers both values being printed rounded.
    EXPECT_NEAR(f[2].toDouble(), PressureToAltitude(f[1].toDouble()), 0.15);  // both printed rounded
}

TEST_F(SimDeviceTest, StatusLinesComeAfterEachRestartAndOnItsOwnTimer) {
    SimDeviceOptions o;
    // With a status line every 5 s, 10 more seconds must add at least one line beyond the one
    // after the restart.
    o.statusEveryMs = 5000;
    start(o);
    const auto count = [&] { return rig->link.RxHistory.bytes().count("Mem used:"); };
    const qsizetype afterOpen = count();
    EXPECT_EQ(afterOpen, 1);
    rig->link.RestartDevice();
    Delay(clock, 500);
    EXPECT_EQ(count(), 2);
    Delay(clock, 10000);
    EXPECT_GE(count(), 3);
}

TEST(DemoLogs, TraceFilesBecomeLogs) {
    QTemporaryDir dir;
    auto write = [&](const char* name, const QByteArray& text) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return f.fileName();
    };
    DeviceLog log;
    QString error;
    ASSERT_TRUE(LoadTraceLog(write("a.csv", "time_ms,altitude_m\n0,100\n500,101.5\n1000,99\n"), &log, &error))
        << error.toStdString();
    EXPECT_EQ(log.periodMs, 500);
    ASSERT_EQ(log.samples.size(), 3u);
    EXPECT_NEAR(PressureToAltitude(log.samples[1].pressurePa / 100.0), 101.5, 0.1);

    QString warning;
    // The steps are 1000 and 500 ms, so the period becomes 500 and the 1000 ms gap is filled by
    // interpolation: 100, 105, 110, 100.
    ASSERT_TRUE(LoadTraceLog(write("b.csv", "0,100\n1000,110\n1500,100\n"), &log, &error, &warning));
    EXPECT_EQ(log.periodMs, 500);  // resampled: 100, 105, 110, 100
    ASSERT_EQ(log.samples.size(), 4u);
    EXPECT_NEAR(PressureToAltitude(log.samples[1].pressurePa / 100.0), 105, 0.1);
    EXPECT_TRUE(warning.contains(QStringLiteral("resampled"))) << warning.toStdString();
    EXPECT_FALSE(LoadTraceLog(write("c.csv", "0,100\nnot a number\n"), &log, &error));
    EXPECT_FALSE(LoadTraceLog(dir.filePath(QStringLiteral("missing.csv")), &log, &error));

    // The B records are 2 s apart, and each carries the five-digit pressure altitude after the
    // 'A'. The second record gives 1520.
    const QByteArray igc =
        "AXXX001\r\nHFDTE101226\r\n"
        "B1200004612345N01234567EA0150001550\r\n"
        "B1200024612345N01234567EA0152001570\r\n"
        "B1200044612345N01234567EA0151001560\r\n";
    ASSERT_TRUE(LoadTraceLog(write("f.igc", igc), &log, &error)) << error.toStdString();
    EXPECT_EQ(log.periodMs, 2000);
    ASSERT_EQ(log.samples.size(), 3u);
    EXPECT_NEAR(PressureToAltitude(log.samples[1].pressurePa / 100.0), 1520, 0.1);
}

// Times are whatever the file says: 64-bit extremes, steps that do not fit in 64 bits, steps
// beyond the 16-bit period of a log. They give a reason, never a wrong period.
TEST(DemoLogs, TraceTimesOutsideAPeriodAreRefused) {
    const struct {
        const char* csv;
        // A check of *c.reason on the first character tells rejected cases from accepted ones.
        const char* reason;  // empty: accepted
        quint16 periodMs;
    } cases[] = {
        {"9223372036854775807,100\n-9223372036854775808,100\n", "must be 1 to 65535 ms", 0},
        {"-9223372036854775808,100\n9223372036854775807,100\n", "must be 1 to 65535 ms", 0},
        {"-1,100\n9223372036854775807,100\n", "must be 1 to 65535 ms", 0},
        {"0,100\n1000,100\n-9223372036854775808,100\n", "Line 3", 0},
        {"-9223372036854775808,100\n-9223372036854774808,100\n9223372036854775807,100\n", "lasts too long",
         0},
        {"9223372036854774807,100\n9223372036854775807,100\n-9223372036854775808,100\n", "Line 3", 0},
        {"0,100\n1,100\n1048577,100\n", "lasts too long", 0},
        {"0,100\n9223372036854775807,100\n", "must be 1 to 65535 ms", 0},
        {"0,100\n65536,100\n", "must be 1 to 65535 ms", 0},
        {"0,100\n0,100\n", "must be 1 to 65535 ms", 0},
        {"1000,100\n0,100\n", "must be 1 to 65535 ms", 0},
        {"0,100\n99999999999999999999,100\n", "Line 2", 0},
        // Accepted: a constant step anywhere in the 64-bit range.
        {"0,100\n65535,100\n", "", 65535},
        {"-3000,100\n-2000,100\n-1000,100\n", "", 1000},
        {"9223372036854775805,100\n9223372036854775806,100\n9223372036854775807,100\n", "", 1},
        {"-9223372036854775808,100\n-9223372036854775807,100\n", "", 1},
        {"5,1e300\n10,-1e300\n", "", 5},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.csv);
        QFile file(dir.filePath(QStringLiteral("trace.csv")));
        // Truncate lets every case reuse one file without bytes left over from a longer earlier
        // case.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.csv);
        file.close();
        DeviceLog log;
        QString error;
        const bool ok = LoadTraceLog(file.fileName(), &log, &error);
        if (*c.reason) {
            EXPECT_FALSE(ok);
            EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
        } else {
            ASSERT_TRUE(ok) << error.toStdString();
            EXPECT_EQ(log.periodMs, c.periodMs);
            // An accepted log must also encode, so the period it gets has to be one the stream can
            // store.
            EXPECT_FALSE(EncodeLogStream({log}).isEmpty());
        }
    }
}

// An IGC file as loggers write it: a B record per fix, HHMMSS and the pressure altitude.
QByteArray igcFixes(const QList<std::pair<int, int>>& secondsAndAltitudes) {
    QByteArray text = "AXXX001\r\nHFDTE101226\r\n";
    for (const auto& [t, alt] : secondsAndAltitudes) {
        // Wrapping at 86400 lets times past midnight be written. For example, 86410 becomes
        // 000010.
        const int s = t % 86400;
        text += QStringLiteral("B%1%2%3")
                    .arg(s / 3600, 2, 10, QLatin1Char('0'))
                    .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
                    .arg(s % 60, 2, 10, QLatin1Char('0'))
                    .toLatin1() +
                "4612345N01234567EA" + QByteArray::number(alt).rightJustified(5, '0') + "01550\r\n";
    }
    return text;
}

double altitudeOf(const DeviceLogSample& s) { return PressureToAltitude(s.pressurePa / 100.0); }

// A flight keeps its length in time, whatever steps its fixes came at: the period is the
// common step, and the rest is resampled rather than squeezed onto it.
TEST(DemoLogs, IrregularFlightTracesKeepTheirTime) {
    struct Case {
        const char* name;
        QList<std::pair<int, int>> fixes;
        quint16 periodMs;
        size_t samples;
    };
    // The single 1 s step at the start does not set the period. The 3 s step between the other
    // fixes does, giving 1201 samples over the 3601 s span.
    QList<std::pair<int, int>> every3s{{36000, 1000}, {36001, 1001}};  // the logger's first fix a second late
    for (int t = 36004; t <= 36001 + 3 * 1200; t += 3) every3s.append({t, 1000 + (t - 36000) / 3});
    QList<std::pair<int, int>> landing;  // an hour on the ground between two flights
    // The flights start 4200 s apart, so 50000 to 54799 spans 4800 seconds at 1 s. The hour on the
    // ground is kept, not squeezed out.
    for (int t = 0; t < 600; ++t) landing.append({50000 + t, 800 - t});
    for (int t = 0; t < 600; ++t) landing.append({50000 + 4200 + t, 1200 - t});
    QList<std::pair<int, int>> midnight;
    // 300 fixes 2 s apart from 85800, wrapping through midnight, give 300 samples at 2000 ms.
    for (int t = 86400 - 300; t < 86400 + 300; t += 2) midnight.append({t, 500});
    const Case cases[] = {
        {"3 s fixes", every3s, 3000, 1201},
        {"a landing in the middle", landing, 1000, 4800},
        {"over midnight", midnight, 2000, 300},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceLog log;
        QString error;
        ASSERT_TRUE(ParseTraceLog(igcFixes(c.fixes), true, &log, &error)) << error.toStdString();
        EXPECT_EQ(log.periodMs, c.periodMs);
        EXPECT_EQ(log.samples.size(), c.samples);
        // No step between two samples is a climb the trace never had.
        double steepest = 0;
        for (size_t i = 1; i < log.samples.size(); ++i)
            steepest =
                std::max(steepest, std::abs(altitudeOf(log.samples[i]) - altitudeOf(log.samples[i - 1])) /
                                       (log.periodMs / 1000.0));
        // No fix moves more than 1 m/s, and interpolation across a gap is gentler still, so a
        // faster step would be invented climb.
        EXPECT_LT(steepest, 1.5);
        EXPECT_FALSE(EncodeLogStream({log}).isEmpty());
    }
}

// A B record whose clock no day has (hour 92, second 68) is not a fix: read as one, it ran the
// trace backwards and gave a log without samples.
TEST(DemoLogs, FixesAtImpossibleTimesAreLeftOut) {
    QByteArray text = igcFixes({{43200, 1000}, {43201, 1001}, {43202, 1002}});
    // Two records with impossible clocks, hour 92 and minute 61, go before the real fixes. Only
    // the three valid fixes remain.
    text.insert(text.indexOf("B"),
                "B9200684612345N01234567EA0150001550\r\nB1261004612345N01234567EA0150001550\r\n");
    DeviceLog log;
    QString error;
    ASSERT_TRUE(ParseTraceLog(text, true, &log, &error)) << error.toStdString();
    EXPECT_EQ(log.periodMs, 1000);
    EXPECT_EQ(log.samples.size(), 3u);

    const QByteArray onlyImpossible = "AXXX001\r\nB9200684612345N01234567EA0150001550\r\n";
    // A file whose only fix is impossible fails, and it gives an error.
    EXPECT_FALSE(ParseTraceLog(onlyImpossible, true, &log, &error));
    EXPECT_FALSE(error.isEmpty());
}

// A clock that jumps back by hours within the day (seen in a public recording) is no midnight
// crossing: that fix is left out and told, and the log keeps its real length.
TEST(DemoLogs, AClockThatRunsBackByHoursIsNoMidnight) {
    DeviceLog log;
    QString error, warning;
    ASSERT_TRUE(
        ParseTraceLog(igcFixes({{43200, 1000}, {43201, 1001}, {32400, 1500}, {43202, 1002}, {43203, 1003}}),
                      true, &log, &error, &warning))
        << error.toStdString();
    EXPECT_EQ(log.samples.size(), 4u);
    EXPECT_TRUE(warning.contains(QStringLiteral("1 fixes whose clock ran back"))) << warning.toStdString();
}

TEST(DemoLogs, AltitudesBeyondARecordAreToldNotHidden) {
    DeviceLog log;
    QString error, warning;
    ASSERT_TRUE(
        ParseTraceLog(igcFixes({{0, 3000}, {1, 5000}, {2, 5200}, {3, 3000}}), true, &log, &error, &warning));
    EXPECT_TRUE(warning.contains(QStringLiteral("2 of 4 samples"))) << warning.toStdString();
    // This call leaves the warning empty, so a parse replaces any earlier warning.
    ASSERT_TRUE(ParseTraceLog(igcFixes({{0, 3000}, {1, 3100}}), true, &log, &error, &warning));
    EXPECT_TRUE(warning.isEmpty()) << warning.toStdString();
}

// vuma-sim runs until it is stopped: a trace's warning is on standard error while it runs,
// not only when it ends.
TEST(DemoLogs, TheSimulatorTellsATracesWarningAtOnce) {
    QTemporaryDir dir;
    const QString trace = dir.filePath(QStringLiteral("high.csv"));
    QFile f(trace);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The 60000 m sample is the 1 of 3 that the simulator must report.
    f.write("0,100\n1000,60000\n2000,100\n");
    f.close();
    QProcess sim;
    sim.start(SimProgram(), {QStringLiteral("--pty"), QStringLiteral("--trace"), trace});
    ASSERT_TRUE(sim.waitForStarted(5000));
    QByteArray err;
    // This polls standard error for up to about 5 s, in 100 ms waits, until "limited" appears.
    for (int i = 0; i < 50 && !err.contains("limited"); ++i) {
        sim.waitForReadyRead(100);
        err += sim.readAllStandardError();
    }
    // The process is still running, which shows the warning came out while it ran.
    EXPECT_EQ(sim.state(), QProcess::Running);
    EXPECT_TRUE(err.contains("1 of 3 samples")) << err.constData();
    sim.terminate();
    sim.waitForFinished(5000);
}

}  // namespace
