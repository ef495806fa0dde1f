#include <QTextStream>
#include <functional>

#include "cli/cliarguments.h"
#include "cli/clicommand.h"
#include "cli/clisession.h"
#include "link/devicelink.h"
#include "link/qtserialport.h"
#include "link/terminal.h"
#include "support/controlchars.h"
#include "support/lenientparse.h"
#include "support/realclock.h"

// Device commands: list the ports, read the device's status, send one command line.

namespace {

constexpr quint32 kMeasWaitMs = 1500;
constexpr quint32 kSendTimeoutMs = 1000;

const CliOption kPort{"--port", true, {}, true};

QString afterKey(const QString& line, int keyLength) { return line.mid(keyLength).trimmed(); }

int runPorts(const QStringList& args) {
    QTextStream out(stdout);
    static const CliSyntax syntax{"ports", QT_TRANSLATE_NOOP("VumaCli", "usage: vuma-cli ports\n"), {}, {}};
    int code = kExitOk;
    if (!ReadCliArguments(args, syntax, &code)) return code;
    CliSession session;
    DeviceLink& link = session.link;
    for (const QString& name : link.ListComPorts()) out << EscapeControlChars(name) << "\n";
    return kExitOk;
}

// A measurement field as the device sent it, or nothing when it is no number.
QString measuredValue(bool measured, const QString& field) {
    const QString value = field.trimmed();
    bool number = false;
    value.toDouble(&number);
    return measured && number ? value : QString();
}

int runStatus(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    static const CliSyntax syntax{
        "status", QT_TRANSLATE_NOOP("VumaCli", "usage: vuma-cli status --port PORT\n"), {kPort}, {}};
    int code = kExitOk;
    const std::optional<CliArguments> arguments = ReadCliArguments(args, syntax, &code);
    if (!arguments) return code;
    const QString portName = arguments->value("--port");
    CliSession session;
    DeviceLink& link = session.link;
    CliObserver& observer = session.observer;
    Clock& clock = session.clock;
    if (!OpenCliPort(link, portName, err)) return kExitFileOrUsage;

    RestartAndAwaitStatus(link, observer);
    // The report's values as they came: a measurement that goes unanswered afterwards makes the
    // link forget the name (the device is then taken for gone).
    const QString name = link.DeviceName;
    const bool named = observer.nameReports > 0;  // no "meas" was outstanding yet
    link.tmCurrMeas.stop();
    link.tmCurrMeasTimer();
    WaitUntil(clock, kMeasWaitMs, [&] { return link.LinkMode != LinkModes::kMeasurement; });
    link.tmCurrMeas.stop();
    const bool measured = link.DeviceConnected;
    link.closePort();

    struct Row {
        const char* key;
        QString value;
        bool read;
    };
    const QString uptime = link.UptimeText.trimmed();
    const QList<Row> rows = {
        {"name", name, named},
        {"uptime", uptime.isEmpty() ? QString() : FormatUptime(uptime).trimmed(), !uptime.isEmpty()},
        {"total_uptime", uptime.isEmpty() ? QString() : QString::number(ParseIntLenient(uptime)),
         !uptime.isEmpty()},
        {"hw", afterKey(link.HwText, 3), !link.HwText.isEmpty()},
        {"fw", afterKey(link.FwText, 3), !link.FwText.isEmpty()},
        {"sn", afterKey(link.SnText, 3), !link.SnText.isEmpty()},
        {"ee", afterKey(link.EeText, 3), !link.EeText.isEmpty()},
        {"mem_used_bytes", observer.memReported ? QString::number(link.MemUsedBytes) : QString(),
         observer.memReported},
        {"temperature_c", measuredValue(measured, link.MeasTemp), false},
        {"pressure_hpa", measuredValue(measured, link.MeasPress), false},
        {"altitude_m", measuredValue(measured, link.MeasAlt), false},
    };
    QStringList unread;
    bool answered = false;
    for (const Row& row : rows) {
        const bool read = row.read || !row.value.isEmpty();
        answered = answered || read;
        if (!read) unread << QLatin1String(row.key);
    }
    // A device that said nothing gives no table of empty values, only the reason.
    if (!answered) {
        err << "vuma-cli: "
            << VumaCli::tr("the device on %1 did not answer").arg(EscapeControlChars(portName)) << "\n";
        return kExitNoAnswer;
    }
    for (const Row& row : rows) out << row.key << "\t" << EscapeControlChars(row.value) << "\n";
    // An empty field is no value: a script must not take it for one.
    if (!unread.isEmpty()) {
        // The fields are named by their keys, as the output names them.
        err << "vuma-cli: "
            << VumaCli::tr("the device on %1 answered, but these could not be read: %2")
                   .arg(EscapeControlChars(portName), unread.join(QStringLiteral(", ")))
            << "\n";
        return kExitNoAnswer;
    }
    return kExitOk;
}

int runSend(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    static const CliSyntax syntax{
        "send",
        QT_TRANSLATE_NOOP("VumaCli", "usage: vuma-cli send --port PORT \"COMMAND\"\n"),
        {kPort},
        {QT_TRANSLATE_NOOP("VumaCli", "COMMAND")}};
    int code = kExitOk;
    const std::optional<CliArguments> arguments = ReadCliArguments(args, syntax, &code);
    if (!arguments) return code;
    const QString portName = arguments->value("--port");
    const QString command = arguments->positionals().first();
    if (const QString problem = TerminalLineProblem(command); !problem.isEmpty()) {
        err << "vuma-cli: " << EscapeControlChars(problem) << "\n";
        return kExitFileOrUsage;
    }
    CliSession session;
    DeviceLink& link = session.link;
    if (!OpenCliPort(link, portName, err)) return kExitFileOrUsage;
    link.tmCurrMeas.stop();
    const QString reply = link.SendAndWait(command, kSendTimeoutMs);
    link.closePort();
    if (reply.isEmpty()) {
        err << "vuma-cli: "
            << VumaCli::tr("no answer to \"%1\" within %2 ms")
                   .arg(EscapeControlChars(command), QString::number(kSendTimeoutMs))
            << "\n";
        return kExitNoAnswer;
    }
    // The reply starts with the echo line; the answer is what follows it.
    const qsizetype lf = reply.indexOf(QLatin1Char('\n'));
    QString answer = lf >= 0 ? reply.mid(lf + 1) : QString();
    answer.remove(QLatin1Char('\r'));
    if (answer.endsWith(QLatin1Char('\n'))) answer.chop(1);
    // The answer's lines as they came, but no control character of the device reaches the
    // user's terminal.
    if (!answer.isEmpty()) {
        for (const QString& line : answer.split(QLatin1Char('\n'))) out << EscapeControlChars(line) << "\n";
    }
    return kExitOk;
}

}  // namespace

VUMA_CLI_COMMAND("ports",
                 QT_TRANSLATE_NOOP("VumaCli", "ports                          list the serial ports"),
                 runPorts);
VUMA_CLI_COMMAND(
    "status",
    QT_TRANSLATE_NOOP(
        "VumaCli",
        "status --port PORT             restart the device and print its status (exit 3 names the\n"
        "                                 fields that could not be read)"),
    runStatus);
VUMA_CLI_COMMAND(
    "send",
    QT_TRANSLATE_NOOP(
        "VumaCli",
        "send --port PORT \"COMMAND\"     send one command line and print the answer (Windows-1250\n"
        "                                 text only; control characters are shown as \\x1B)"),
    runSend);
