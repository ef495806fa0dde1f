#pragma once

// TBootLoader: the program's side of the device bootloader's byte protocol.
//
//   TBootLoader boot(port, clock);           // borrows the open port; the link's receive loop is stopped
//   if (!boot.Connect()) ...                 // "Tavi" 0xFF until the device answers 0xA6 (about 30 s)
//   std::optional<QString> info = boot.ReadInfo();   // revision, signature, buffer, flash size
//   bool written = boot.Transfer(image, false);      // write, then Transfer(image, true) to verify
//   boot.Leave();                            // the device starts its application
//
// Raised errors (a vanished port, an unreadable answer, an image too large, verify missing) end
// the current operation: it returns false or nothing and error() holds the text. A transfer that
// merely fails (a missing acknowledgement or echo, a wrong echo, a final answer other than 0xAA)
// returns false with error() empty. Leave still works after a raised error, unless the port was
// lost. One object serves one image and restores the port's read time-out.
//
// Every wait that follows a write counts from the moment the written bytes can have left the
// wire, not from the moment the system took them: a pseudo-terminal, Bluetooth serial or a USB
// adapter with a large buffer takes a whole image at once, and the device sees it only at
// 38400 baud.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "firmware/bytelog.h"
#include "firmware/hexfile.h"

class Clock;
class SerialPort;

// The bootloader's failures as the user is told them.
QString BootLostConnectionText();
QString RevisionUnreadableText();
QString SignatureUnreadableText();
QString BufferSizeUnreadableText();
QString FlashSizeUnreadableText();
QString VerifyNotAvailableText();

namespace Boot {
constexpr quint8 kEscape = 0xA5;
constexpr quint8 kCmdRevision = 0x00;
constexpr quint8 kCmdBufferSize = 0x01;
constexpr quint8 kCmdSignature = 0x02;
constexpr quint8 kCmdFlashSize = 0x03;
constexpr quint8 kCmdWrite = 0x04;
constexpr quint8 kCmdStartApplication = 0x05;
constexpr quint8 kCmdVerify = 0x07;
constexpr quint8 kCmdEnd = 0x80;
constexpr quint8 kCmdSync = 0xA5;
constexpr quint8 kEscapedXoff = 0x93;    // the data byte 0x13
constexpr quint8 kEscapedEscape = 0x25;  // the data byte 0xA5
constexpr quint8 kXoff = 0x13;
constexpr quint8 kEntered = 0xA6;
constexpr quint8 kNoVerify = 0xA7;
constexpr quint8 kBlockWritten = 0xA9;
constexpr quint8 kSuccess = 0xAA;
/// "Tavi" and 0xFF: the running firmware hands over to the bootloader on it.
inline const QByteArray kEntrySequence = QByteArrayLiteral("Tavi\xFF");

constexpr int kConnectRounds = 20;
constexpr int kByteWaitMs = 300;
constexpr int kBlockWaitMs = 4000;
/// A line that keeps sending is given up on after this long.
constexpr quint32 kDrainLimitMs = 3000;
constexpr int kLeavePauseMs = 10;
/// A single-byte read returns after about 20 ms at most (10 ms per byte plus 10 ms).
constexpr int kPortReadTimeoutMs = 10;
/// 38400 baud with a start and a stop bit: 3840 bytes a second leave the wire.
constexpr qint64 kWireBytesPerSecond = 3840;
}  // namespace Boot

class TBootLoader {
public:
    TBootLoader(SerialPort& port, Clock& clock);
    ~TBootLoader();
    TBootLoader(const TBootLoader&) = delete;
    TBootLoader& operator=(const TBootLoader&) = delete;

    /// Called after each image byte with (position, total).
    std::function<void(qint64, qint64)> OnProgress;
    /// Where Transfer writes its byte log ("vu.log" in the documents folder); empty: nowhere.
    QString ByteLogPath = DefaultByteLogPath();

    /// The entry handshake; false when no 0xA6 came within 20 rounds (or on an error).
    bool Connect();
    /// Four lines: "Bootloader V1.2", "Signature: 0x1E950F - ATmega328p", "Buffer size: 128",
    /// "Size available: 32256", each ended by CR LF, and an empty line. Nothing on an error.
    std::optional<QString> ReadInfo();
    /// Sends the image in write or verify mode. True only when every block was acknowledged (write
    /// mode), every echo matched (echo mode) and the final answer was 0xAA.
    bool Transfer(const QByteArray& image, bool verify);
    /// Ends the data phase and starts the application; also after a raised error, so the device
    /// is not left in its bootloader (nothing is sent on a lost port).
    void Leave();
    /// What the raised error was, beside its text (kNone when none was raised).
    enum class Failure { kNone, kLostConnection, kVerifyNotAvailable, kNotEnoughSpace, kDevice };
    Failure failure() const { return m_failure; }

    /// The raised error's text; empty when none was raised.
    const QString& error() const { return m_error; }
    /// Why the last transfer failed, for a report ("no acknowledgement after byte 128").
    const QString& transferProblem() const { return m_problem; }
    const ByteLog& byteLog() const { return m_log; }

    bool EchoMode = false;
    int PendingEchoes = 0;
    bool Connected = false;
    quint32 AvailableFlash = 0;
    quint32 BufferSize = 0;
    quint32 Signature = 0;
    qint64 ApplicationSpace = 0;

private:
    bool ReadByte(int timeoutMs, quint8* byte);
    bool SendByte(quint8 byte);
    void SendCommand(quint8 command);
    void SendDataByte(quint8 byte);
    void Drain();
    std::optional<quint32> ReadValue();
    std::optional<quint32> askValue(quint8 command, const QString& failureText);
    void raise(const QString& text, Failure failure = Failure::kDevice);
    quint32 logTime() const;
    void noteWritten(qint64 bytes);
    quint32 waitStart() const;

    SerialPort& m_port;
    Clock& m_clock;
    QString m_error;
    Failure m_failure = Failure::kNone;
    QString m_problem;
    ByteLog m_log;
    bool m_logging = false;
    quint32 m_logStart = 0;
    int m_echoMismatches = 0;
    qint64 m_missingEchoAt = 0;  // the image position of the first byte whose echo never came
    qint64 m_position = 0;       // the image byte being sent, 0 outside the data
    bool m_portLost = false;
    // The current run of writes: when its first byte was written, and how many bytes it holds.
    quint32 m_runStart = 0;
    qint64 m_runBytes = 0;
};
