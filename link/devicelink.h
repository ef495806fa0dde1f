#pragma once

// DeviceLink: the link state of the main window and the engines that run on it.
//
//   DeviceLink link(clock, portProvider, observer);
//   QString err = link.openPort("ttyUSB0");   // btnOpenClick "Open"; empty on success
//   link.adoptPort(std::move(portFromScan));  // start-up: take the scan's port, start Timer1
//   link.RestartDevice();                     // DTR/RTS pulse, 500 ms wait
//   QString reply = link.SendAndWait("csv r", 1000);
//   std::optional<QByteArray> body = link.ReadDeviceConfigBody();  // the "cfg" reply body
//   link.closePort();                         // btnOpenClick "Close"
//
// State named as the program names it (ComHandle, LinkMode, ReceiveBuffer, MeasBuffer, RxHistory,
// LastActivity, MissedPolls, MeasSentAt, MeasPaused, Timer1, tmCurrMeas, DeviceName, UptimeText,
// HwText, FwText, SnText, EeText, MemUsedBytes, DeviceConnected) is public: the log download,
// log deletion and configuration cycle work on it directly. Screen effects go to LinkObserver.
// The link closes its port when destroyed, so a simulated device must outlive it.
//
// Related pieces: link/terminal.h (display text, command history, Enter), link/portscanner.h
// (start-up scan), sim/simdevice.h + sim/demologs.h (the device model for --demo and tests),
// logs/logstreamdecoder.h (the "lgr b" stream to logs).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "link/linkobserver.h"
#include "link/receivehistory.h"
#include "link/serialport.h"
#include "link/statusscanner.h"
#include "support/clock.h"

/// Values of LinkMode: where received bytes go.
namespace LinkModes {
constexpr quint8 kIdle = 0;         // terminal
constexpr quint8 kDownload = 2;     // ReceiveBuffer, no status scan
constexpr quint8 kConfigRead = 4;   // ReceiveBuffer
constexpr quint8 kCommand = 5;      // ReceiveBuffer
constexpr quint8 kMeasurement = 6;  // MeasBuffer
}  // namespace LinkModes

constexpr int kReceiveTickMs = 100;
constexpr int kMeasIntervalMs = 1000;
constexpr quint32 kMeasAnswerLimitMs = 1000;
constexpr quint32 kTerminalQuietMs = 1000;
constexpr quint32 kConfigReadTimeoutMs = 1000;
/// The longest a device command waits for an outstanding "meas" answer before it writes.
constexpr quint32 kMeasHoldOffLimitMs = 1500;
constexpr int kRestartPulseMs = 500;
constexpr int kOpenSettleMs = 500;
constexpr int kReceiveChunkBytes = 10;
/// The most one receive tick takes from the port: far more than 38400 baud brings in a tick (384
/// bytes), so a backlog drains at once, yet a line that floods faster than any device (a
/// pseudo-terminal) cannot keep the program inside one tick.
constexpr int kReceiveTickMaxBytes = 64 * 1024;
constexpr int kWatchdogLimit = 10;  // empty ticks counted before the device is declared absent
/// "Com port couldn't be open.": the first line of every refusal to open a port.
QString PortOpenFailedText();
/// "The connection to <port> was lost."
QString ConnectionLostText(const QString& portName);

class DeviceLink {
public:
    DeviceLink(Clock& clock, SerialPortProvider& ports, LinkObserver& observer);
    ~DeviceLink();
    DeviceLink(const DeviceLink&) = delete;
    DeviceLink& operator=(const DeviceLink&) = delete;

    Clock& clock() { return m_clock; }
    SerialPortProvider& portProvider() { return m_ports; }

    // --- Port --------------------------------------------------------------------------------
    /// The machine's ports in natural order (ttyS2 before ttyS10, COM3 before COM12).
    QStringList ListComPorts() const;
    /// 38400 8N1, read time-out, purge, RTS then DTR raised.
    static void SetupPort(SerialPort& port, int readTimeoutMs);
    /// Opens the named port (btnOpenClick while "Open"): set-up, Timer1, 500 ms, tmCurrMeas,
    /// LastActivity 0. Returns the error text when it cannot be opened ("Com port couldn't be
    /// open.", with advice on a missing permission), empty on success. The caller stores the port
    /// name in the settings and applies the window's port-opened state.
    QString openPort(const QString& name);
    /// Closes the port (btnOpenClick while "Close"): stops both timers, device absent.
    void closePort();
    /// Takes a port that is already open and set up (the start-up scan's) and starts Timer1.
    void adoptPort(std::unique_ptr<SerialPort> port);
    bool isPortOpen() const { return ComHandle && ComHandle->isOpen(); }
    /// Drops DTR and RTS for 500 ms; events keep running meanwhile.
    void RestartDevice();
    /// Tool bar "Restart device": stops the live measurement first.
    void btnDeviceRestartClick();
    /// Writes bytes to the open port; false without a port or when the write failed. A port that
    /// failed for good is closed (see Timer1Timer).
    bool writeRaw(const QByteArray& bytes);

    // --- Command exchange --------------------------------------------------------------------
    /// Writes the command and a line feed and waits for its echo followed by ">". The reply runs
    /// from the echo up to the first prompt after it (without the prompt); empty on time-out.
    QString SendAndWait(const QString& command, quint32 timeoutMs);
    /// Waits for an outstanding "meas" answer (AwaitMeasurementEnd), writes "cfg" and waits up to
    /// 1000 ms for the reply FindConfigReplyBody recognises. Returns its body, or nothing.
    std::optional<QByteArray> ReadDeviceConfigBody();
    /// While a "meas" request is outstanding, lets its answer arrive: at most 1.5 s, and holding
    /// Escape ends the wait at once. A command written meanwhile would have its answer taken
    /// for the measurement's.
    void AwaitMeasurementEnd();

    // --- Receive loop and live measurement ---------------------------------------------------
    /// The 100 ms receive tick: drains the port in 10-byte chunks (at most kReceiveTickMaxBytes,
    /// the rest waits for the next tick), runs the watchdog. A port that
    /// failed for good (hang-up) is closed at once, its pending output dropped, and the observer
    /// told: retrying it would only spin.
    void Timer1Timer();
    /// Hands one received chunk to the dispatcher (also used by tests).
    void dispatch(const QByteArray& chunk);
    /// Each firing of tmCurrMeas: writes "meas" with LinkMode 6.
    void tmCurrMeasTimer();
    /// Terminal traffic or a command-line key: holds the live measurement off for a second.
    void noteTerminalActivity();
    /// Device menu "Reset total up time".
    void miResetTimerClick();

    // --- State -------------------------------------------------------------------------------
    std::unique_ptr<SerialPort> ComHandle;
    quint8 LinkMode = LinkModes::kIdle;
    QByteArray ReceiveBuffer;
    QByteArray MeasBuffer;
    /// Every received byte in arrival order, as far as the newest megabytes go.
    ReceiveHistory RxHistory;
    quint32 LastActivity = 0;
    qint32 MissedPolls = 0;
    quint32 MeasSentAt = 0;
    bool MeasPaused = false;
    Timer Timer1;
    Timer tmCurrMeas;

    bool DeviceConnected = false;
    QString DeviceName;
    QString UptimeText;
    QString HwText, FwText, SnText, EeText;
    qint32 MemUsedBytes = 0;
    /// The last measurement fields as received (temperature, pressure, altitude).
    QString MeasTemp, MeasPress, MeasAlt;

    const StatusScanner& statusScanner() const { return m_scanner; }

    void SetDeviceConnected(bool connected);
    void SetDeviceName(const QString& name);

private:
    void dropFailedPort();
    void forgetOutstandingWaits();
    void runStatusScan();
    /// Ends the "meas" wait when the answer is complete or given up; returns the bytes that are
    /// not part of the answer (after its prompt, or the newest chunk once it was given up).
    QByteArray checkMeasurementReply(qsizetype chunkSize);
    /// Hands received bytes to the terminal display, within a receive tick at its end.
    void showOnTerminal(const QByteArray& bytes);
    void flushTerminalText();

    Clock& m_clock;
    SerialPortProvider& m_ports;
    LinkObserver& m_observer;
    StatusScanner m_scanner;
    bool m_collectTerminalText = false;  // inside a receive tick
    QString m_terminalText;              // the tick's terminal text so far
};

/// The body of a "cfg" reply in the bytes received since "cfg" was written: what follows the
/// echo line "cfg" (at the start of the bytes or of a line, or right after an earlier prompt;
/// a carriage return before its line feed allowed) up to the first ">" after it. Lines before
/// the echo (status lines the device sent on its own) are not part of it. Nothing while the
/// echo line or the prompt is missing. promptAt, when given, receives the position of that ">".
std::optional<QByteArray> FindConfigReplyBody(QByteArrayView received, qsizetype* promptAt = nullptr);

/// "Com port couldn't be open." for a port that failed to open, then on a second line the port's
/// path and the system's reason, then what the connection check finds for it (for example a
/// missing group membership) and how to fix that.
QString PortOpenErrorText(const SerialPort& port, const QString& portName);
/// The device path the program shows and opens for a port name.
QString PortPath(const QString& portName);
