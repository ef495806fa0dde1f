#include <gtest/gtest.h>

#include <QProcess>
#include <ctime>

#include "common/programs.h"
#include "link/devicelink.h"
#include "link/qtserialport.h"
#include "linktestsupport.h"
#include "support/delay.h"
#include "support/realclock.h"

// The built programs against each other over a real pseudo-terminal.
namespace {

QMap<QString, QString> parseRows(const QString& out) {
    QMap<QString, QString> rows;
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int tab = line.indexOf(QLatin1Char('\t'));
        rows.insert(line.left(tab), line.mid(tab + 1));
    }
    return rows;
}

TEST(EndToEnd, StatusReadsTheSimulatedDevice) {
    SimProcess sim({QStringLiteral("--name"), QStringLiteral("Ridge Runner")});
    ASSERT_TRUE(sim.path.startsWith(QStringLiteral("/dev/"))) << sim.path.toStdString();
    const CliResult r = RunCli({QStringLiteral("status"), QStringLiteral("--port"), sim.path});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    const auto rows = parseRows(r.out);
    EXPECT_EQ(rows.keys(), (QStringList{"altitude_m", "ee", "fw", "hw", "mem_used_bytes", "name",
                                        "pressure_hpa", "sn", "temperature_c", "total_uptime", "uptime"}));
    EXPECT_EQ(rows.value("name"), QStringLiteral("Ridge Runner"));
    EXPECT_EQ(rows.value("hw"), QStringLiteral("2.1"));
    EXPECT_GT(rows.value("mem_used_bytes").toInt(), 1000);  // the demo logs
    EXPECT_GT(rows.value("total_uptime").toInt(), 0);
    bool ok = false;
    const double hpa = rows.value("pressure_hpa").toDouble(&ok);
    EXPECT_TRUE(ok);
    EXPECT_GT(hpa, 900);
    EXPECT_LT(hpa, 1013.25);
}

TEST(EndToEnd, SendPrintsTheAnswerBetweenEchoAndPrompt) {
    SimProcess sim;
    ASSERT_FALSE(sim.path.isEmpty());
    CliResult r =
        RunCli({QStringLiteral("send"), QStringLiteral("--port"), sim.path, QStringLiteral("cfg m 4")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    r = RunCli({QStringLiteral("send"), QStringLiteral("--port"), sim.path, QStringLiteral("cfg")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("4 100 10 30 1\n"));
}

TEST(EndToEnd, SilentDeviceAndMissingPortGiveTheirExitCodes) {
    SimProcess sim({QStringLiteral("--fault"), QStringLiteral("silent")});
    ASSERT_FALSE(sim.path.isEmpty());
    CliResult r = RunCli({QStringLiteral("status"), QStringLiteral("--port"), sim.path});
    EXPECT_EQ(r.code, 3);
    EXPECT_TRUE(r.out.isEmpty()) << "no table of empty values: " << r.out.toStdString();
    r = RunCli({QStringLiteral("send"), QStringLiteral("--port"), sim.path, QStringLiteral("meas")});
    EXPECT_EQ(r.code, 3);
    r = RunCli({QStringLiteral("status"), QStringLiteral("--port"), QStringLiteral("/dev/no-such-port")});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(kPortOpenError)) << r.err.toStdString();
    r = RunCli({QStringLiteral("send"), QStringLiteral("--port"), sim.path});
    EXPECT_EQ(r.code, 2);
}

// CPU time this process has used so far.
double processCpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

TEST(EndToEnd, AHungUpPortIsClosedAndTheProgramGoesIdle) {
    SimProcess sim;
    ASSERT_FALSE(sim.path.isEmpty());
    RealClock clock;
    QtSerialPortProvider ports;
    RecordingObserver observer;
    DeviceLink link(clock, ports, observer);
    ASSERT_EQ(link.openPort(sim.path), QString());
    link.RestartDevice();
    Delay(clock, 1500);
    EXPECT_TRUE(link.DeviceConnected);
    EXPECT_EQ(link.DeviceName, QStringLiteral("VUMA demo"));
    const QByteArray before = link.RxHistory.bytes();
    sim.stop();  // the other end hangs up, as a USB adapter pulled out does
    Delay(clock, 1000);
    EXPECT_FALSE(link.isPortOpen());
    EXPECT_FALSE(link.DeviceConnected);
    EXPECT_EQ(observer.lost, QStringList{sim.path + ": " + ConnectionLostText(sim.path)});
    EXPECT_TRUE(link.RxHistory.bytes().startsWith(before));
    // A link that kept retrying the dead port would spin through the whole second.
    const double cpuBefore = processCpuSeconds();
    Delay(clock, 1000);
    EXPECT_LT(processCpuSeconds() - cpuBefore, 0.25);
}

}  // namespace
