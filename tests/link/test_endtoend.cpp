#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QProcess>
#include <ctime>
#include <string>
#include <vector>

#include "common/programs.h"
#include "common/ptywriter.h"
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
    EXPECT_TRUE(r.err.contains(PortOpenFailedText())) << r.err.toStdString();
    r = RunCli({QStringLiteral("send"), QStringLiteral("--port"), sim.path});
    EXPECT_EQ(r.code, 2);
}

TEST(EndToEnd, SendRefusesTextTheDeviceCannotTake) {
    SimProcess sim;
    ASSERT_FALSE(sim.path.isEmpty());
    const CliResult r =
        RunCli({QStringLiteral("send"), QStringLiteral("--port"), sim.path, QStringLiteral("csv u Полёт ✈")});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("cannot take the character \"П\""))) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
}

// The echoes come back garbled: the status report is read, the measurement is not, and the
// table does not pass empty values off as read ones.
TEST(EndToEnd, StatusNamesTheFieldsItCouldNotRead) {
    SimProcess sim({QStringLiteral("--fault"), QStringLiteral("garble")});
    ASSERT_FALSE(sim.path.isEmpty());
    const CliResult r = RunCli({QStringLiteral("status"), QStringLiteral("--port"), sim.path});
    EXPECT_EQ(r.code, 3);
    EXPECT_TRUE(
        r.err.contains(QStringLiteral("could not be read: temperature_c, pressure_hpa, altitude_m\n")))
        << r.err.toStdString();
    const auto rows = parseRows(r.out);
    EXPECT_EQ(rows.value("name"), QStringLiteral("VUMA demo"));  // from the report, before the measurement
    EXPECT_EQ(rows.value("hw"), QStringLiteral("2.1"));
    EXPECT_EQ(rows.value("temperature_c"), QString());
}

struct MeasuredRun {
    int code = -1;  // -1: killed at the time limit
    long peakRssKb = 0;
};

// Runs a program with its output dropped and tells its exit status and peak memory.
MeasuredRun runMeasured(const QString& program, const QStringList& args, int limitMs) {
    std::vector<std::string> strings{program.toStdString()};
    for (const QString& a : args) strings.push_back(a.toStdString());
    std::vector<char*> argv;
    for (std::string& a : strings) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    MeasuredRun run;
    QElapsedTimer timer;
    timer.start();
    int status = 0;
    rusage usage{};
    for (;;) {
        if (::wait4(pid, &status, WNOHANG, &usage) == pid) break;
        if (timer.elapsed() > limitMs) {
            ::kill(pid, SIGKILL);
            ::wait4(pid, &status, 0, &usage);
            return {-1, usage.ru_maxrss};
        }
        ::usleep(20000);
    }
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakRssKb = usage.ru_maxrss;
    return run;
}

// A pseudo-terminal floods faster than any serial line: "send" still ends at its time-out, and
// what it keeps of the flood is bounded.
TEST(EndToEnd, SendToAFloodingDeviceEndsInTimeWithBoundedMemory) {
    PtyWriter flood(
        [] {
            QByteArray chatter;
            while (chatter.size() < 64 * 1024) chatter += "UN: VUMA demo\nUptime: 1500\nMem used: 3418\n";
            return chatter;
        },
        0);
    ASSERT_FALSE(flood.path().isEmpty());
    const MeasuredRun run = runMeasured(
        CliProgram(),
        {QStringLiteral("send"), QStringLiteral("--port"), flood.path(), QStringLiteral("meas")}, 30000);
    EXPECT_EQ(run.code, 3) << "no answer to \"meas\" in the flood, within its time-out";
#if !defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed memory in quarantine, so only a plain build measures this.
    EXPECT_LT(run.peakRssKb, 80 * 1024);  // about 24 MB measured
#endif
    // Far more than 38400 baud carries in the second of the wait.
    EXPECT_GT(flood.written(), 100 * 1024) << "the device did not flood";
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
