/*
 * Reads the command line into device options and then builds the stored logs from the demo set and
 * from trace files. It tries encoding those logs, so a log that cannot be stored ends the program
 * with exit code 2 before any pseudo-terminal exists. It then serves a simulated device on a
 * pseudo-terminal until SIGINT or SIGTERM. Signals reach the Qt event loop through a pipe: the
 * handler writes one byte, and a socket notifier on the read end quits the application. The exit
 * codes are 0 for help, 2 for bad arguments or inputs, 1 when the pseudo-terminal or the pipe
 * cannot be made, and 3 from the bootloader's vanish callback.
 */
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <csignal>

#include "sim/demologs.h"
#include "sim/ptyserver.h"
#include "sim/simdevice.h"
#include "sim/simreplyknobs.h"
#include "sim/tracelog.h"
#include "support/fileopen.h"
#include "support/realclock.h"

// vuma-sim: the simulated VUMA altitude logger on a pseudo-terminal, for trying the program
// and the command line without the device.

namespace {

// The handler writes to index 1 and the notifier reads index 0. Both stay -1 until main creates
// the pipe, and the handlers are installed only after that.
int g_signalPipe[2] = {-1, -1};

// Runs in signal context, so it only writes one byte to the pipe. Only the pipe becoming readable
// matters, not the byte's value, and the write's result is discarded.
void onSignal(int) {
    const char c = 1;
    (void)!::write(g_signalPipe[1], &c, 1);
}

// Printed to stdout for --help, followed by the reply-quirk usage, and to stderr after any bad
// argument or when --pty is missing.
const char kUsage[] =
    "usage: vuma-sim --pty [--logs demo|none] [--trace FILE]... [--name NAME] [--seed N]\n"
    "                [--fault silent|stall|garble|endless|trickle] [--status-every SECONDS] [--pace]\n"
    "                [--erase-ms MS] [--boot-echo] [--boot-fault FAULT] [--flash FILE]\n"
    "                [reply quirks]\n"
    "\n"
    "Creates a pseudo-terminal, prints its path as the first line and serves a simulated VUMA\n"
    "device on it until interrupted. Open the printed path as the port.\n"
    "  --logs demo     a paraglider flight, a bike ride, a trek with auto stops, a short log\n"
    "                  (the default when no --trace is given)\n"
    "  --logs none     no stored logs\n"
    "  --trace FILE    add a log from a CSV of time_ms,altitude_m or an IGC file (repeatable)\n"
    "  --status-every  status lines every so many seconds (default 10, 0 = never)\n"
    "  --fault         silent: no answer; stall: the log stream stops half-way; garble: echoes\n"
    "                  garbled; endless: the log stream never ends; trickle: the log stream\n"
    "                  comes one byte every 2.5 s\n"
    "  --pace          send at the 38400-baud wire rate\n"
    "  --boot-echo     the bootloader echoes every byte\n"
    "  --boot-fault    no-entry, drop-echo, garble-echo, no-ack, wrong-final, bad-frame,\n"
    "                  no-verify, chatter, vanish (the simulator quits mid-write), or\n"
    "                  fall-silent (nothing echoed or answered from byte 100 of a transfer)\n"
    "  --flash FILE    keep the bootloader's flash in FILE (read at start, written after a write)\n";

}  // namespace

int main(int argc, char* argv[]) {
    IgnoreBrokenPipeSignal();
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // mid(1) drops the program name.
    const QStringList args = QCoreApplication::arguments().mid(1);

    SimDeviceOptions options;
    options.statusEveryMs = 10000;
    bool pty = false;
    int demo = -1;  // -1: demo logs unless a trace is given
    QStringList traces;
    QString flashFile;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Takes the next argument as the value and advances i past it. When the option is the last
        // argument, it returns false, so the else-if chain reaches the final else. For example, a
        // bare "--name" ends as a bad argument.
        auto value = [&](QString* v) {
            if (i + 1 >= args.size()) return false;
            *v = args[++i];
            return true;
        };
        QString v;
        bool ok = true;
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            out << kUsage << kSimReplyKnobsUsage;
            return 0;
        } else if (ParseSimReplyKnob(args, i, options, &ok)) {
        } else if (a == QLatin1String("--pty")) {
            pty = true;
        } else if (a == QLatin1String("--pace")) {
            options.pace = true;
        } else if (a == QLatin1String("--logs") && value(&v)) {
            if (v == QLatin1String("demo"))
                demo = 1;
            else if (v == QLatin1String("none"))
                demo = 0;
            else
                ok = false;
        } else if (a == QLatin1String("--trace") && value(&v)) {
            traces << v;
        } else if (a == QLatin1String("--name") && value(&v)) {
            options.name = v;
        } else if (a == QLatin1String("--seed") && value(&v)) {
            options.seed = v.toUInt(&ok);
        } else if (a == QLatin1String("--fault") && value(&v)) {
            ok = ParseSimFault(v, &options.fault);
        } else if (a == QLatin1String("--status-every") && value(&v)) {
            const int s = v.toInt(&ok);
            // The upper bound keeps s * 1000 at most 86,400,000, well inside an int. If toInt
            // fails, ok is already false whatever s holds.
            ok = ok && s >= 0 && s <= 86400;
            options.statusEveryMs = s * 1000;
        } else if (a == QLatin1String("--boot-echo")) {
            options.boot.echo = true;
        } else if (a == QLatin1String("--boot-fault") && value(&v)) {
            ok = ParseBootFault(v, &options.boot.fault);
        } else if (a == QLatin1String("--flash") && value(&v)) {
            flashFile = v;
        } else if (a == QLatin1String("--erase-ms") && value(&v)) {
            options.eraseSilenceMs = v.toInt(&ok);
            ok = ok && options.eraseSilenceMs >= 0;
        } else {
            ok = false;
        }
        if (!ok) {
            err << "vuma-sim: bad argument \"" << a << "\"\n" << kUsage;
            return 2;
        }
    }
    // Without --pty there is nothing to serve, so only the usage is printed and the exit code is
    // 2.
    if (!pty) {
        err << kUsage;
        return 2;
    }

    // With "--logs demo", or with no --logs and no traces, the logs start with the demo set from
    // the seed; otherwise they start empty. Traces are appended in either case, so "--logs demo
    // --trace F" serves both, and "--logs none" alone serves no logs.
    std::vector<DeviceLog> logs =
        demo == 1 || (demo < 0 && traces.isEmpty()) ? MakeDemoLogs(options.seed) : std::vector<DeviceLog>();
    for (const QString& path : traces) {
        DeviceLog log;
        QString error, warning;
        // A trace that cannot be read stops the start with exit code 2. A warning is printed and
        // the trace is still used.
        if (!LoadTraceLog(path, &log, &error, &warning)) {
            err << "vuma-sim: " << error << "\n";
            return 2;
        }
        // Told when found: the simulator runs until it is stopped.
        if (!warning.isEmpty()) err << "vuma-sim: " << warning << Qt::endl;
        logs.push_back(std::move(log));
    }
    QString error;
    // The encoding is done only as a check, and its bytes are dropped. Even with no logs the
    // stream holds the 4-byte end marker, so an empty array means only a failure.
    if (EncodeLogStream(logs, &error).isEmpty()) {
        err << "vuma-sim: the logs cannot be stored: " << error << "\n";
        return 2;
    }

    RealClock clock;
    SimDevice device(clock, options);
    device.setLogs(std::move(logs));
    // The flash file is read before the pseudo-terminal is opened, so a bad file ends with exit
    // code 2 before any client can connect.
    if (!flashFile.isEmpty() && !KeepFlashInFile(device.bootloader(), flashFile, &error)) {
        err << "vuma-sim: " << flashFile << ": " << error << "\n";
        return 2;
    }
    // The port vanishing mid-write: the pseudo-terminal goes away with the simulator.
    device.bootloader().onVanish = [] { QCoreApplication::exit(3); };
    PtyServer server(device);
    if (!server.open(&error)) {
        err << "vuma-sim: cannot create a pseudo-terminal: " << error << "\n";
        return 1;
    }

    if (::pipe(g_signalPipe) != 0) return 1;
    QSocketNotifier quitNotifier(g_signalPipe[0], QSocketNotifier::Read);
    // Quits the event loop once the signal handler has written to the pipe; app.exec then returns
    // 0.
    QObject::connect(&quitNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGINT, &sa, nullptr);

    // The path is what a client waits for: it must leave the buffer now.
    out << server.slavePath() << Qt::endl;
    out.flush();
    return app.exec();
}
