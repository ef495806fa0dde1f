/*
 * Registers the ports, status and send commands of the command-line tool. Each command builds a
 * CliSession and uses its DeviceLink, observer and clock. status and send open the named port,
 * talk to the device and close the port before printing any result. Exit codes tell usage and port
 * errors apart from a device that gave no answer.
 */
#include <QTextStream>
#include <functional>

#include "app/cli/clicommand.h"
#include "app/cli/clisession.h"
#include "link/devicelink.h"
#include "link/qtserialport.h"
#include "support/lenientparse.h"
#include "support/realclock.h"

// Device commands: list the ports, read the device's status, send one command line.

namespace {

// Time status allows for the single measurement to finish.
constexpr quint32 kMeasWaitMs = 1500;
// Reply timeout for send; it is also printed in send's error message.
constexpr quint32 kSendTimeoutMs = 1000;

// Returns the value after the first occurrence of the option. It is empty when the option is
// absent or last, so a bare "--port" counts as missing.
QString optionValue(const QStringList& args, const QString& name) {
    const int i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
}

// Drops a fixed-length key prefix and trims the rest; for example, "abc  4.1" with 3 gives "4.1".
QString afterKey(const QString& line, int keyLength) { return line.mid(keyLength).trimmed(); }

int runPorts(const QStringList& args) {
    QTextStream out(stdout);
    if (!args.isEmpty()) {
        QTextStream(stderr) << "usage: vuma-cli ports\n";
        return kExitFileOrUsage;
    }
    // Listing ports needs no open port.
    CliSession session;
    DeviceLink& link = session.link;
    for (const QString& name : link.ListComPorts()) out << name << "\n";
    return kExitOk;
}

int runStatus(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString portName = optionValue(args, QStringLiteral("--port"));
    if (portName.isEmpty()) {
        err << "usage: vuma-cli status --port PORT\n";
        return kExitFileOrUsage;
    }
    CliSession session;
    DeviceLink& link = session.link;
    CliObserver& observer = session.observer;
    Clock& clock = session.clock;
    if (!OpenCliPort(link, portName, err)) return kExitFileOrUsage;

    // The device is restarted first so it reports its status. Then the periodic measurement timer
    // is stopped and its handler is called once directly, giving a single measurement.
    RestartAndAwaitStatus(link, observer);
    link.tmCurrMeas.stop();
    link.tmCurrMeasTimer();
    // Waits up to kMeasWaitMs for the link to leave measurement mode. The timer is then stopped
    // again so no further measurement runs before the port closes.
    WaitUntil(clock, kMeasWaitMs, [&] { return link.LinkMode != LinkModes::kMeasurement; });
    link.tmCurrMeas.stop();
    // DeviceConnected after the wait counts as a measurement. A memory report, a device name or a
    // hardware line still counts as an answer without one.
    const bool measured = link.DeviceConnected;
    const bool answered =
        measured || observer.memReported || !link.DeviceName.isEmpty() || !link.HwText.isEmpty();
    link.closePort();

    // Each row prints as key, TAB, value, and values the device did not report stay empty. For
    // example, with no memory report, mem_used_bytes has nothing after its tab.
    const QList<std::pair<const char*, QString>> rows = {
        {"name", link.DeviceName},
        {"uptime", link.UptimeText.isEmpty() ? QString() : FormatUptime(link.UptimeText).trimmed()},
        {"total_uptime",
         link.UptimeText.isEmpty() ? QString() : QString::number(ParseIntLenient(link.UptimeText))},
        {"hw", afterKey(link.HwText, 3)},
        {"fw", afterKey(link.FwText, 3)},
        {"sn", afterKey(link.SnText, 3)},
        {"ee", afterKey(link.EeText, 3)},
        {"mem_used_bytes", observer.memReported ? QString::number(link.MemUsedBytes) : QString()},
        {"temperature_c", measured ? link.MeasTemp.trimmed() : QString()},
        {"pressure_hpa", measured ? link.MeasPress.trimmed() : QString()},
        {"altitude_m", measured ? link.MeasAlt.trimmed() : QString()},
    };
    // A device that said nothing gives no table of empty values, only the reason.
    if (!answered) {
        err << "vuma-cli: the device on " << portName << " did not answer\n";
        return kExitNoAnswer;
    }
    for (const auto& [key, value] : rows) out << key << "\t" << value << "\n";
    return kExitOk;
}

int runSend(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString portName = optionValue(args, QStringLiteral("--port"));
    QStringList rest = args;
    // Removes --port and its value, or just --port when it is last, so only the command text
    // remains. Exactly one argument must be left, so a command containing spaces has to be quoted.
    const int at = rest.indexOf(QStringLiteral("--port"));
    if (at >= 0) rest.remove(at, qMin<qsizetype>(2, rest.size() - at));
    if (portName.isEmpty() || rest.size() != 1) {
        err << "usage: vuma-cli send --port PORT \"COMMAND\"\n";
        return kExitFileOrUsage;
    }
    CliSession session;
    DeviceLink& link = session.link;
    if (!OpenCliPort(link, portName, err)) return kExitFileOrUsage;
    // The measurement timer is stopped so no periodic measurement interleaves with the sent
    // command.
    link.tmCurrMeas.stop();
    const QString reply = link.SendAndWait(rest.first(), kSendTimeoutMs);
    link.closePort();
    if (reply.isEmpty()) {
        err << "vuma-cli: no answer to \"" << rest.first() << "\" within " << kSendTimeoutMs << " ms\n";
        return kExitNoAnswer;
    }
    // The reply starts with the echo line; the answer is what follows it.
    const qsizetype lf = reply.indexOf(QLatin1Char('\n'));
    // A reply with no LF holds only the echo and gives an empty answer. For example,
    // "ver\r\n1.2\r\n" gives "1.2\n".
    QString answer = lf >= 0 ? reply.mid(lf + 1) : QString();
    answer.remove(QLatin1Char('\r'));
    out << answer;
    // A final LF is added only when the answer lacks one.
    if (!answer.isEmpty() && !answer.endsWith(QLatin1Char('\n'))) out << "\n";
    return kExitOk;
}

}  // namespace

VUMA_CLI_COMMAND("ports", "ports                          list the serial ports", runPorts);
VUMA_CLI_COMMAND("status", "status --port PORT             restart the device and print its status",
                 runStatus);
VUMA_CLI_COMMAND("send", "send --port PORT \"COMMAND\"     send one command line and print the answer",
                 runSend);
