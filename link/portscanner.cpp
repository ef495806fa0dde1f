/*
 * Finds the port the device is on at start-up. Each port is probed in natural order, with the last
 * known one moved to the front: open it, set it up with a short read time-out, let it settle,
 * drain, write "csv c" and accept an answer containing "VUMA". The accepted port is set up for the
 * link and given a short DTR/RTS restart pulse. When no port answers, the last known port is
 * opened without a probe. Each step is logged to a file.
 */
#include "link/portscanner.h"

#include <QCoreApplication>

#include "link/devicelink.h"
#include "support/clock.h"
#include "support/cp1250.h"
#include "support/delay.h"
#include "support/paths.h"
#include "support/textfiles.h"

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PortScanner)
};

// The read time-out during probing, so the drain and the answer read return quickly; the accepted
// port is set up again with 0.
constexpr int kScanReadTimeoutMs = 10;
constexpr int kSettleMs = 100;
constexpr int kAnswerDelayMs = 50;
constexpr int kAnswerBytes = 50;
constexpr int kRestartPulseScanMs = 10;
// A device that keeps talking would hold the drain forever; what it sends past this is left
// for the identity read to sort out.
constexpr int kMaxDrainBytes = 4096;

}  // namespace

// In the user's own folder: a fixed name in the shared temporary folder could be a link that
// another user planted there.
QString PortScanLogPath() { return StateFolder() + QStringLiteral("vuma.log"); }

std::unique_ptr<SerialPort> ScanForDevice(Clock& clock, SerialPortProvider& ports,
                                          const PortScanSettings& settings, QString& portName,
                                          PortScanObserver* observer, const QString& logPath) {
    PortScanObserver none;
    PortScanObserver& ui = observer ? *observer : none;
    const QString logFile = logPath.isEmpty() ? PortScanLogPath() : logPath;
    auto log = [&](const QString& text) { AppendLogLine(logFile, text, true); };

    std::unique_ptr<SerialPort> result;
    // With both settings off, nothing is opened and portName is left as it is.
    if (!settings.scanPorts && !settings.portAutoOpen) return result;

    const QString lastKnown = portName;
    QStringList list;
    // With scanning off, the list stays empty, so only the last-known fallback below runs.
    if (settings.scanPorts) {
        list = ports.availablePorts();
        SortPortNamesNaturally(list);
    }
    ui.scanStarted(static_cast<int>(list.size()));
    qsizetype knownAt = -1;
    for (qsizetype i = 0; i < list.size() && !lastKnown.isEmpty(); ++i) {
        if (list[i].compare(lastKnown, Qt::CaseInsensitive) == 0) {
            knownAt = i;
            break;
        }
    }
    // The match is case-insensitive and swaps with the first entry rather than rotating. For
    // example, [ttyS0, ttyUSB0, ttyUSB1] with last known ttyUSB1 becomes [ttyUSB1, ttyUSB0,
    // ttyS0].
    if (knownAt > 0) list.swapItemsAt(0, knownAt);

    int handles = 0;
    for (const QString& name : list) {
        const QString path = PortPath(name);
        ui.setText(Texts::tr("Connecting to port %1").arg(path));
        ui.advance();
        // Lets the progress text repaint before an open that may block.
        clock.pumpEvents(0);
        log(QStringLiteral("Open port ") + path);
        auto port = ports.createPort();
        const bool opened = port->open(name);
        // handles numbers the successful opens in the log, and a failed open logs -1.
        log(QStringLiteral("ComHandle = ") + QString::number(opened ? ++handles : -1));
        if (!opened) {
            log(QStringLiteral("GetLastError = ") + port->errorText() + QStringLiteral(" (") +
                QString::number(static_cast<int>(port->openError())) + QStringLiteral(")"));
            continue;
        }
        log(QStringLiteral("Inicialize port"));
        DeviceLink::SetupPort(*port, kScanReadTimeoutMs);
        Delay(clock, kSettleMs);
        char byte;
        for (int drained = 0; drained < kMaxDrainBytes && port->read(&byte, 1) > 0; ++drained) {
        }
        log(QStringLiteral("Writing command ECHO"));
        const qint64 written = port->write(QByteArrayLiteral("csv c\n"));
        if (written < 0) {
            log(QStringLiteral("Writing command ECHO - error"));
            continue;
        }
        // A partial write of the six command bytes skips the port without a log line.
        if (written < 6) continue;
        Delay(clock, kAnswerDelayMs);
        log(QStringLiteral("Reading command ECHO"));
        char buf[kAnswerBytes];
        const qint64 n = port->read(buf, kAnswerBytes);
        if (n < 0) {
            log(QStringLiteral("Reading command ECHO - error no data"));
            continue;
        }
        const QByteArray answer(buf, static_cast<qsizetype>(n));
        log((QStringLiteral("\nRead data ") + FromCp1250(answer)).left(60));
        // The answer is at most 50 bytes read after a 50 ms wait; "VUMA" anywhere in it accepts
        // the port.
        if (n >= 3 && answer.contains("VUMA")) {
            portName = name;
            log(QStringLiteral("Found port with vuma00 ") + path);
            // Read time-out 0 for the link's own use, then DTR and RTS dropped for 10 ms and
            // raised again to restart the device.
            DeviceLink::SetupPort(*port, 0);
            port->setDtr(false);
            port->setRts(false);
            Delay(clock, kRestartPulseScanMs);
            port->setDtr(true);
            port->setRts(true);
            result = std::move(port);
            break;
        }
        log(QStringLiteral("Wrong data ($00D0 expected)"));
    }

    // portName becomes the last known name even when this open fails, and the port is used without
    // any probe.
    if (!result && !lastKnown.isEmpty()) {
        const QString path = PortPath(lastKnown);
        portName = lastKnown;
        ui.setText(Texts::tr("Connecting to last known port %1").arg(path));
        ui.advance();
        clock.pumpEvents(0);
        auto port = ports.createPort();
        if (port->open(lastKnown)) {
            DeviceLink::SetupPort(*port, 0);
            result = std::move(port);
        }
    }
    // Without auto-open, a found port is closed and nothing is returned, but portName still holds
    // the name found, so it can be stored.
    if (!settings.portAutoOpen && result) {
        result->close();
        result.reset();
    }
    return result;
}
