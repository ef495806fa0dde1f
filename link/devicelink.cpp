#include "link/devicelink.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>
#include <limits>

#include "link/portdoctor.h"
#include "link/terminal.h"
#include "support/cp1250.h"
#include "support/delay.h"
#include "support/keystate.h"
#include "support/lenientparse.h"
#include "support/tokens.h"

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DeviceLink)
};

// The device speaks Windows-1250: a name like "Šárka" comes back as the user typed it.
QString deviceText(const QByteArray& bytes) { return FromCp1250(bytes); }
}  // namespace

DeviceLink::DeviceLink(Clock& clock, SerialPortProvider& ports, LinkObserver& observer)
    : Timer1(clock, kReceiveTickMs, [this] { Timer1Timer(); }),
      tmCurrMeas(clock, kMeasIntervalMs, [this] { tmCurrMeasTimer(); }),
      m_clock(clock),
      m_ports(ports),
      m_observer(observer) {}

DeviceLink::~DeviceLink() {
    Timer1.stop();
    tmCurrMeas.stop();
}

QStringList DeviceLink::ListComPorts() const {
    QStringList names = m_ports.availablePorts();
    SortPortNamesNaturally(names);
    return names;
}

void DeviceLink::SetupPort(SerialPort& port, int readTimeoutMs) {
    port.setLineSettings();
    port.setReadTimeout(readTimeoutMs);
    port.purge();
    port.setRts(true);
    port.setDtr(true);
}

QString PortPath(const QString& portName) {
#ifdef Q_OS_WIN
    return QStringLiteral("\\\\.\\") + portName;
#else
    if (portName.startsWith(QLatin1Char('/'))) return portName;
    return QStringLiteral("/dev/") + portName;
#endif
}

QString PortOpenErrorText(const SerialPort& port, const QString& portName) {
    // The fixed first line, then which port and the system's reason, then what the connection
    // check finds for it, with the command that fixes it. A name without a device file (a
    // simulated port) has nothing to examine.
    const QString path = PortPath(portName);
    QString text = PortOpenFailedText() + QLatin1Char('\n') + path;
    const QString reason = port.errorText().trimmed();
    if (!reason.isEmpty()) text += QStringLiteral(": ") + reason;
    if (QFile::exists(path)) {
        const QString finding = PortDoctorFindingText(path);
        if (!finding.isEmpty()) text += QLatin1Char('\n') + finding;
    }
    return text;
}

QString DeviceLink::openPort(const QString& name) {
    auto port = m_ports.createPort();
    const bool ok = port->open(name);
    if (!ok) return PortOpenErrorText(*port, name);
    SetupPort(*port, 0);
    ComHandle = std::move(port);
    forgetOutstandingWaits();
    Timer1.start();
    Delay(m_clock, kOpenSettleMs);
    tmCurrMeas.start();
    LastActivity = 0;
    return QString();
}

void DeviceLink::adoptPort(std::unique_ptr<SerialPort> port) {
    if (!port || !port->isOpen()) return;
    ComHandle = std::move(port);
    forgetOutstandingWaits();
    Timer1.start();
}

void DeviceLink::forgetOutstandingWaits() {
    // A request written to the port closed before (a "meas" nobody answered) cannot be answered
    // on this one: left pending, it would take the new device's first bytes for its answer.
    if (LinkMode != LinkModes::kIdle) {
        LinkMode = LinkModes::kIdle;
        MissedPolls = 0;
    }
    MeasBuffer.clear();
    ReceiveBuffer.clear();
}

void DeviceLink::closePort() {
    tmCurrMeas.stop();
    Timer1.stop();
    if (ComHandle) ComHandle->close();
    ComHandle.reset();
    SetDeviceConnected(false);
}

void DeviceLink::RestartDevice() {
    if (ComHandle) {
        ComHandle->setDtr(false);
        ComHandle->setRts(false);
    }
    Delay(m_clock, kRestartPulseMs);
    // The port may have been closed while the wait ran events.
    if (ComHandle) {
        ComHandle->setDtr(true);
        ComHandle->setRts(true);
    }
}

void DeviceLink::btnDeviceRestartClick() {
    tmCurrMeas.stop();
    RestartDevice();
}

bool DeviceLink::writeRaw(const QByteArray& bytes) {
    if (!ComHandle) return false;
    const qint64 n = ComHandle->write(bytes);
    if (n < 0) dropFailedPort();
    return n == bytes.size();
}

QString PortOpenFailedText() { return Texts::tr("Com port couldn't be open."); }

QString ConnectionLostText(const QString& portName) {
    return Texts::tr("The connection to %1 was lost.").arg(portName);
}

void DeviceLink::dropFailedPort() {
    if (!ComHandle) return;
    const QString name = ComHandle->name();
    tmCurrMeas.stop();
    Timer1.stop();
    ComHandle->close();
    ComHandle.reset();
    SetDeviceConnected(false);
    m_observer.connectionLost(name, ConnectionLostText(name));
}

QString DeviceLink::SendAndWait(const QString& command, quint32 timeoutMs) {
    QString reply;
    const QByteArray cmd = ToCp1250(command);
    LinkMode = LinkModes::kCommand;
    writeRaw(cmd + '\n');
    ReceiveBuffer.clear();
    const quint32 t0 = m_clock.tickCount();
    for (;;) {
        const quint32 elapsed = m_clock.tickCount() - t0;
        if (LinkMode != LinkModes::kCommand || elapsed >= timeoutMs) break;
        const qsizetype p = ReceiveBuffer.indexOf(cmd);
        if (p >= 0) {
            // The prompt follows the echo: a ">" inside the command (a device name, say) is not it.
            const qsizetype q = ReceiveBuffer.indexOf('>', p + cmd.size());
            if (q > p) {
                LinkMode = LinkModes::kIdle;
                reply = deviceText(ReceiveBuffer.mid(p, q - p));
                showOnTerminal(ReceiveBuffer.mid(q + 1));  // what the device said after its answer
            }
        }
        // Once recognised, only what is pending runs; the loop ends without waiting for more.
        const int wait = LinkMode == LinkModes::kCommand
                             ? static_cast<int>(qMin<quint32>(timeoutMs - elapsed, kReceiveTickMs))
                             : 0;
        m_clock.pumpEvents(wait);
    }
    LinkMode = LinkModes::kIdle;
    return reply;
}

void DeviceLink::AwaitMeasurementEnd() {
    // A device that never answers would leave LinkMode at 6 for good, so the wait is bounded.
    const quint32 waitStart = m_clock.tickCount();
    while (LinkMode == LinkModes::kMeasurement && !IsKeyDown(kVkEscape)) {
        const quint32 elapsed = m_clock.tickCount() - waitStart;
        if (elapsed >= kMeasHoldOffLimitMs) break;
        m_clock.pumpEvents(static_cast<int>(qMin<quint32>(kMeasHoldOffLimitMs - elapsed, kReceiveTickMs)));
    }
}

std::optional<QByteArray> FindConfigReplyBody(QByteArrayView received, qsizetype* promptAt) {
    static constexpr QByteArrayView kEcho("cfg");
    for (qsizetype p = received.indexOf(kEcho); p >= 0; p = received.indexOf(kEcho, p + 1)) {
        const char before = p > 0 ? received[p - 1] : '\n';
        if (before != '\n' && before != '\r' && before != '>') continue;
        qsizetype lf = p + kEcho.size();
        if (lf < received.size() && received[lf] == '\r') ++lf;
        if (lf >= received.size() || received[lf] != '\n') continue;
        const qsizetype q = received.indexOf('>', lf + 1);
        if (q < 0) return std::nullopt;
        if (promptAt) *promptAt = q;
        return received.sliced(lf + 1, q - lf - 1).toByteArray();
    }
    return std::nullopt;
}

std::optional<QByteArray> DeviceLink::ReadDeviceConfigBody() {
    // An outstanding "meas" answer comes first, or the "cfg" reply would land in MeasBuffer.
    AwaitMeasurementEnd();
    LinkMode = LinkModes::kConfigRead;
    writeRaw(QByteArrayLiteral("cfg\n"));
    ReceiveBuffer.clear();
    const quint32 t0 = m_clock.tickCount();
    std::optional<QByteArray> body;
    for (;;) {
        const quint32 elapsed = m_clock.tickCount() - t0;
        if (LinkMode != LinkModes::kConfigRead || elapsed >= kConfigReadTimeoutMs) break;
        // The body follows the echo line: a status line the device sent just before it is not
        // the configuration.
        qsizetype promptAt = -1;
        body = FindConfigReplyBody(ReceiveBuffer, &promptAt);
        if (body) {
            LinkMode = LinkModes::kIdle;
            showOnTerminal(ReceiveBuffer.mid(promptAt + 1));  // what the device said after its answer
        }
        const int wait = LinkMode == LinkModes::kConfigRead
                             ? static_cast<int>(qMin<quint32>(kConfigReadTimeoutMs - elapsed, kReceiveTickMs))
                             : 0;
        m_clock.pumpEvents(wait);
    }
    // Only a recognised reply counts: a measurement answer completing inside the wait also
    // returns LinkMode to idle, but brings no configuration.
    return body;
}

void DeviceLink::Timer1Timer() {
    Timer1.stop();
    // The tick's terminal text goes to the screen at once at its end: the display lays its last
    // line out again once per tick, not once per 10-byte chunk.
    m_collectTerminalText = true;
    const auto showCollected = qScopeGuard([this] { flushTerminalText(); });
    bool firstRead = true;
    for (int taken = 0; taken < kReceiveTickMaxBytes;) {
        char buf[kReceiveChunkBytes];
        const qint64 n = ComHandle ? ComHandle->read(buf, kReceiveChunkBytes) : -1;
        if (n < 0 && ComHandle) {
            flushTerminalText();  // what came before the hang-up, then the news of it
            dropFailedPort();
            return;
        }
        if (LinkMode == LinkModes::kMeasurement && firstRead && n <= 0) {
            if (MissedPolls <= kWatchdogLimit) {
                ++MissedPolls;
            } else {
                SetDeviceConnected(false);
                SetDeviceName(QString());
                MissedPolls = 0;
            }
        }
        firstRead = false;
        if (n <= 0) break;
        dispatch(QByteArray(buf, static_cast<qsizetype>(n)));
        MissedPolls = 0;
        taken += static_cast<int>(n);
    }
    if (m_clock.tickCount() - LastActivity > kTerminalQuietMs && !MeasPaused && ComHandle) tmCurrMeas.start();
    // A dispatcher effect (closing the port) may have ended the link meanwhile.
    if (ComHandle) Timer1.start();
}

void DeviceLink::dispatch(const QByteArray& chunk) {
    if (LinkMode == LinkModes::kIdle) {
        tmCurrMeas.stop();
        LastActivity = m_clock.tickCount();
    }
    RxHistory.append(chunk);
    if (LinkMode != LinkModes::kDownload) runStatusScan();
    switch (LinkMode) {
        case LinkModes::kIdle:
            showOnTerminal(chunk);
            LastActivity = m_clock.tickCount();
            tmCurrMeas.stop();
            break;
        case LinkModes::kDownload:
        case LinkModes::kConfigRead:
        case LinkModes::kCommand:
            ReceiveBuffer += chunk;
            break;
        case LinkModes::kMeasurement:
            MeasBuffer += chunk;
            // The device's own talk in the same chunk (a status line right after the prompt, or
            // anything once the request has been given up) is terminal traffic, not lost.
            showOnTerminal(checkMeasurementReply(chunk.size()));
            break;
        default:
            break;
    }
}

void DeviceLink::showOnTerminal(const QByteArray& bytes) {
    if (bytes.isEmpty()) return;
    if (m_collectTerminalText)
        m_terminalText += FormatTerminalChunk(bytes);
    else
        m_observer.appendTerminalText(FormatTerminalChunk(bytes));
}

void DeviceLink::flushTerminalText() {
    m_collectTerminalText = false;
    if (m_terminalText.isEmpty()) return;
    const QString text = std::move(m_terminalText);
    m_terminalText.clear();
    m_observer.appendTerminalText(text);
}

void DeviceLink::tmCurrMeasTimer() {
    tmCurrMeas.stop();
    MeasBuffer.clear();
    LinkMode = LinkModes::kMeasurement;
    writeRaw(QByteArrayLiteral("meas\n"));
    MeasSentAt = m_clock.tickCount();
}

void DeviceLink::noteTerminalActivity() {
    tmCurrMeas.stop();
    LastActivity = m_clock.tickCount();
}

QByteArray DeviceLink::checkMeasurementReply(qsizetype chunkSize) {
    const qsizetype p = MeasBuffer.indexOf("meas");
    const qsizetype q = p >= 0 ? MeasBuffer.indexOf('>', p) : -1;
    QByteArray notPartOfIt;
    if (q >= 0) {
        const qsizetype len = q - p - 6;  // echo and its line end skipped, the character before ">" dropped
        const QString body = len > 0 ? deviceText(MeasBuffer.mid(p + 5, len)) : QString();
        if (!DeviceConnected) SetDeviceConnected(true);
        MeasTemp = GetToken(body, 1, QLatin1Char(' '));
        MeasPress = GetToken(body, 2, QLatin1Char(' '));
        MeasAlt = GetToken(body, 3, QLatin1Char(' '));
        m_observer.showMeasurement(MeasTemp + QStringLiteral("\u00B0C"), MeasPress + QStringLiteral("hPa"),
                                   MeasAlt + QStringLiteral("m"));
        // The prompt came with the newest chunk (the buffer held no complete answer before it).
        notPartOfIt = MeasBuffer.mid(q + 1);
    } else if (m_clock.tickCount() - MeasSentAt <= kMeasAnswerLimitMs) {
        return {};
    } else {
        notPartOfIt = MeasBuffer.right(chunkSize);  // came after the request was given up
    }
    LinkMode = LinkModes::kIdle;
    // A command that holds the live measurement off (MeasPaused) starts it again itself; a
    // request now would interleave with its commands.
    if (!MeasPaused) tmCurrMeas.start();
    return notPartOfIt;
}

void DeviceLink::runStatusScan() {
    const StatusScanResult found = m_scanner.scan(RxHistory.bytes(), RxHistory.dropped());
    if (!found.any()) return;
    // Values start after the key and one separator character.
    auto after = [](const QByteArray& line, int skip) { return deviceText(line.mid(skip)); };
    if (const auto& v = found.value(StatusKey::Name)) SetDeviceName(after(*v, 4));
    if (const auto& v = found.value(StatusKey::Uptime)) {
        UptimeText = after(*v, 8);
        m_observer.showUptime(UptimeDisplayText(UptimeText));
    }
    bool texts = false;
    if (const auto& v = found.value(StatusKey::Hw)) HwText = deviceText(*v), texts = true;
    if (const auto& v = found.value(StatusKey::Fw)) FwText = deviceText(*v), texts = true;
    if (const auto& v = found.value(StatusKey::Sn)) SnText = deviceText(*v), texts = true;
    if (const auto& v = found.value(StatusKey::Ee)) EeText = deviceText(*v), texts = true;
    if (texts) m_observer.statusTextsChanged();
    if (const auto& v = found.value(StatusKey::MemUsed)) {
        // Saturate: a garbled count must not overflow the byte figure.
        const qint64 bytes = 4 * qint64(ParseIntLenient(after(*v, 9)));
        MemUsedBytes = static_cast<qint32>(qBound(qint64(std::numeric_limits<qint32>::min()), bytes,
                                                  qint64(std::numeric_limits<qint32>::max())));
        m_observer.showMemory(MemoryPercent(MemUsedBytes),
                              Texts::tr("Free device memory %1kB").arg(FreeMemoryKb(MemUsedBytes)));
    }
}

void DeviceLink::SetDeviceConnected(bool connected) {
    DeviceConnected = connected;
    m_observer.setDeviceConnected(connected);
}

void DeviceLink::SetDeviceName(const QString& name) {
    DeviceName = name;
    m_observer.setDeviceName(name);
}

void DeviceLink::miResetTimerClick() {
    SendAndWait(QStringLiteral("csv r"), 1000);
    m_observer.showUptime(Texts::tr("0 min"));
    RestartDevice();
}
