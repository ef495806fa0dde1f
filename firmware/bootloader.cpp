/*
 * Drives a device bootloader over a serial port, one byte at a time. Connect repeats an entry
 * sequence until the device answers, and ReadInfo asks for its revision, signature, buffer size
 * and flash size. Transfer streams a firmware image for writing or verifying, escaping special
 * bytes and awaiting block acknowledgements, and Leave starts the application. Once echo mode and
 * the connection are set, SendByte reads back each byte's echo and counts mismatches. The first
 * error raised is kept and halts later steps, a lost port stops all further I/O, and read timeouts
 * start only after the bytes written have left the wire.
 */
#include "firmware/bootloader.h"

#include <QCoreApplication>

#include "firmware/parttable.h"
#include "firmware/valueframe.h"
#include "link/serialport.h"
#include "support/clock.h"
#include "support/delay.h"
#include "support/textfiles.h"

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Bootloader)
};
}  // namespace

QString BootLostConnectionText() { return Texts::tr("Lost connection with VUMA device."); }
QString RevisionUnreadableText() { return Texts::tr("Revision could not be read."); }
QString SignatureUnreadableText() { return Texts::tr("Signature could not be read."); }
QString BufferSizeUnreadableText() { return Texts::tr("Buffer size could not be read."); }
QString FlashSizeUnreadableText() { return Texts::tr("Flash Size available could not be read."); }
QString VerifyNotAvailableText() { return Texts::tr("Verify is not available."); }

using namespace Boot;

// The destructor sets the timeout back to 0.
TBootLoader::TBootLoader(SerialPort& port, Clock& clock) : m_port(port), m_clock(clock) {
    m_port.setReadTimeout(kPortReadTimeoutMs);
}

TBootLoader::~TBootLoader() {
    // The receive loop polls: its reads must return at once again.
    m_port.setReadTimeout(0);
}

// Later errors are dropped, so the first cause stays the one reported.
void TBootLoader::raise(const QString& text, Failure failure) {
    if (!m_error.isEmpty()) return;  // the first error is the one told
    m_error = text;
    m_failure = failure;
}

// Milliseconds since Transfer started logging; unsigned subtraction stays right across a wrap of
// the tick counter.
quint32 TBootLoader::logTime() const { return m_clock.tickCount() - m_logStart; }

// The wire time of a run, 25/96 ms a byte; the part of a millisecond left over is within the
// tick counter's own resolution.
static quint32 wireMs(qint64 bytes) { return quint32(bytes * 1000 / kWireBytesPerSecond); }

// Counts bytes written in one continuous run. At 25/96 ms a byte, a 384-byte run started at tick
// 1000 ends at tick 1100: a write at 1090 joins that run, and a write at 1101 starts a new one.
void TBootLoader::noteWritten(qint64 bytes) {
    const quint32 now = m_clock.tickCount();
    // A write after the line has fallen idle starts a new run.
    if (m_runBytes == 0 || qint32(now - (m_runStart + wireMs(m_runBytes))) > 0) {
        m_runStart = now;
        m_runBytes = 0;
    }
    m_runBytes += bytes;
}

// While written bytes are still leaving the wire, a timeout starts from the moment the last one is
// gone, so transmission time does not use up the wait.
quint32 TBootLoader::waitStart() const {
    const quint32 now = m_clock.tickCount();
    if (m_runBytes == 0) return now;
    const quint32 lastByteGone = m_runStart + wireMs(m_runBytes);
    return qint32(lastByteGone - now) > 0 ? lastByteGone : now;
}

// Polls one byte at a time, pumping events between empty reads. A failing read marks the port lost
// and raises an error; a timeout only returns false.
bool TBootLoader::ReadByte(int timeoutMs, quint8* byte) {
    if (m_portLost) return false;
    const quint32 start = waitStart();
    for (;;) {
        char c = 0;
        const qint64 n = m_port.read(&c, 1);
        if (n < 0) {
            m_portLost = true;
            raise(BootLostConnectionText(), Failure::kLostConnection);
            return false;
        }
        if (n == 1) {
            *byte = quint8(c);
            return true;
        }
        m_clock.pumpEvents(0);
        if (qint32(m_clock.tickCount() - start) >= timeoutMs) return false;
    }
}

// Returns false on a failed write or on a wrong or missing echo. PendingEchoes counts the bytes
// sent whose echo has not been read yet.
bool TBootLoader::SendByte(quint8 byte) {
    if (m_portLost) return false;
    ByteLogEntry* entry = m_logging ? m_log.add() : nullptr;
    if (entry) {
        entry->sent = byte;
        entry->before = logTime();
    }
    if (m_port.write(QByteArray(1, char(byte))) != 1) {
        m_portLost = true;
        raise(BootLostConnectionText(), Failure::kLostConnection);
        return false;
    }
    noteWritten(1);
    ++PendingEchoes;
    if (entry) entry->afterWrite = logTime();
    bool matched = true;
    if (EchoMode && Connected) {
        quint8 echo = 0;
        if (ReadByte(kByteWaitMs, &echo)) {
            if (entry) {
                entry->echo = echo;
                entry->echoRead = true;
            }
            --PendingEchoes;
            matched = echo == byte;
            if (!matched) ++m_echoMismatches;
        } else {
            matched = false;
            // A missing echo outside a transfer counts as a mismatch; during a transfer, the first
            // position without an echo is recorded, and Transfer stops on it.
            if (m_position == 0)
                ++m_echoMismatches;
            else if (m_missingEchoAt == 0)
                m_missingEchoAt = m_position;
        }
    }
    if (entry) entry->end = logTime();
    return matched;
}

// A command is the escape byte followed by the command byte.
void TBootLoader::SendCommand(quint8 command) {
    SendByte(kEscape);
    SendByte(command);
}

// For example, 0x13 goes as 0xA5 0x93, and 0xA5 goes as 0xA5 0x25 once the sum wraps in eight
// bits.
void TBootLoader::SendDataByte(quint8 byte) {
    // 0x13 would read as XOFF and 0xA5 as an escape: both go as 0xA5 and the value plus 0x80.
    if (byte == kXoff || byte == kEscape) {
        SendByte(kEscape);
        SendByte(quint8(byte + 0x80));
    } else {
        SendByte(byte);
    }
}

// Discards bytes until a read times out, but for no longer than kDrainLimitMs. The echoes still
// awaited are gone with them, so the count is reset.
void TBootLoader::Drain() {
    const quint32 start = m_clock.tickCount();
    quint8 discarded = 0;
    while (ReadByte(kByteWaitMs, &discarded)) {
        if (m_clock.tickCount() - start >= kDrainLimitMs) break;  // a chattering line
    }
    PendingEchoes = 0;
}

// Every byte waits up to kByteWaitMs; a timeout or a malformed frame gives nothing.
std::optional<quint32> TBootLoader::ReadValue() {
    ValueFrameReader reader;
    for (;;) {
        quint8 byte = 0;
        if (!ReadByte(kByteWaitMs, &byte)) return std::nullopt;
        switch (reader.feed(byte)) {
            case ValueFrameReader::State::Done:
                return reader.value();
            case ValueFrameReader::State::Failed:
                return std::nullopt;
            case ValueFrameReader::State::NeedMore:
                break;
        }
    }
}

// Sends the entry sequence up to kConnectRounds times. An answer equal to the sequence's first
// character shows that the device echoes, which turns on echo mode. kEntered ends the attempt with
// a sync command and a drain.
bool TBootLoader::Connect() {
    Drain();
    for (int round = 0; round < kConnectRounds && m_error.isEmpty(); ++round) {
        quint8 answer = 0;
        for (const char c : kEntrySequence) {
            m_clock.pumpEvents(0);
            // Before Connected is set, SendByte reads no echo, so it fails only when a write
            // failure has raised an error.
            if (!SendByte(quint8(c)) && !m_error.isEmpty()) return false;
            ReadByte(kByteWaitMs, &answer);
            if (!m_error.isEmpty()) return false;
            if (answer == quint8(kEntrySequence[0])) EchoMode = true;
            if (answer == kEntered) {
                SendCommand(kCmdSync);
                Drain();
                Connected = m_error.isEmpty();
                return Connected;
            }
        }
    }
    return false;
}

std::optional<quint32> TBootLoader::askValue(quint8 command, const QString& failureText) {
    // Clears stale bytes first, so the value frame read next starts clean.
    Drain();
    SendCommand(command);
    const std::optional<quint32> value = ReadValue();
    if (!value) raise(failureText);  // a lost port keeps its own text
    return value;
}

// Asks in the order revision, signature, buffer size, flash size, and stops at the first failure.
// The revision's high byte and low byte print in hex: 0x010A gives "V1.A".
std::optional<QString> TBootLoader::ReadInfo() {
    PendingEchoes = 0;
    const auto revision = askValue(kCmdRevision, RevisionUnreadableText());
    if (!revision) return std::nullopt;
    QString text = Texts::tr("Bootloader V%1.%2")
                       .arg(QString::number(*revision >> 8, 16).toUpper(),
                            QString::number(*revision & 0xFF, 16).toUpper());

    const auto signature = askValue(kCmdSignature, SignatureUnreadableText());
    if (!signature) return std::nullopt;
    Signature = *signature;
    ApplicationSpace = ::ApplicationSpace(Signature);
    text += Texts::tr("\r\nSignature: 0x%1 - %2")
                .arg(QString::number(Signature, 16).toUpper(), PartName(Signature));

    const auto buffer = askValue(kCmdBufferSize, BufferSizeUnreadableText());
    if (!buffer) return std::nullopt;
    BufferSize = *buffer;
    text += Texts::tr("\r\nBuffer size: %1").arg(BufferSize);

    const auto flash = askValue(kCmdFlashSize, FlashSizeUnreadableText());
    if (!flash) return std::nullopt;
    AvailableFlash = *flash;
    text += Texts::tr("\r\nSize available: %1\r\n\r\n").arg(AvailableFlash);
    return text;
}

// Refuses an image larger than the application space of the part named by the signature. It then
// clears the byte log and the counters before sending the write or verify command.
bool TBootLoader::Transfer(const QByteArray& image, bool verify) {
    m_problem.clear();
    if (!m_error.isEmpty()) return false;
    ApplicationSpace = ::ApplicationSpace(Signature);
    if (ApplicationSpace < image.size()) {
        raise(NotEnoughSpaceText(), Failure::kNotEnoughSpace);
        return false;
    }
    Drain();
    m_log.clear();
    m_logging = true;
    m_logStart = m_clock.tickCount();
    m_echoMismatches = 0;
    m_missingEchoAt = 0;

    if (verify) {
        SendCommand(kCmdVerify);
        quint8 answer = 0;
        if (ReadByte(kByteWaitMs, &answer) && answer == kNoVerify) {
            m_logging = false;
            raise(VerifyNotAvailableText(), Failure::kVerifyNotAvailable);
            return false;
        }
    } else {
        SendCommand(kCmdWrite);
    }

    bool acknowledged = true;
    const qint64 total = image.size();
    // Counts down once per image byte; in write mode, an acknowledgement is awaited after every
    // BufferSize bytes. With 128, that is after bytes 128, 256, and so on.
    quint32 counter = BufferSize;
    for (qint64 i = 0; i < total && m_error.isEmpty(); ++i) {
        m_position = i + 1;
        SendDataByte(quint8(image[i]));
        if (m_missingEchoAt != 0) {
            // The device has stopped listening: waiting 300 ms for every further byte would take
            // hours, and nothing sent now can succeed.
            m_problem = Texts::tr("no echo for byte %1").arg(m_missingEchoAt);
            break;
        }
        // Each image byte counts once, escaped or not. A buffer size of 0 awaits nothing.
        if (BufferSize != 0 && --counter == 0) {
            if (!verify) {
                quint8 ack = 0;
                if (!ReadByte(kBlockWaitMs, &ack) || ack != kBlockWritten) {
                    acknowledged = false;
                    m_problem = Texts::tr("no acknowledgement after byte %1").arg(i + 1);
                    break;
                }
            }
            counter = BufferSize;
        }
        if (OnProgress) OnProgress(i + 1, total);
        m_clock.pumpEvents(0);
    }
    // Back to 0, so a missing echo after the data counts as a mismatch and no longer stops a
    // transfer.
    m_position = 0;

    // Also after a missing acknowledgement: the device must leave its data phase.
    SendCommand(kCmdEnd);
    quint8 final = 0;
    const bool answered = ReadByte(kBlockWaitMs, &final);

    if (!ByteLogPath.isEmpty()) {
        // The folder is the part of the path before its last '/'.
        ForceFolder(ByteLogPath.section(QLatin1Char('/'), 0, -2));
        SaveStringToFile(ByteLogPath, m_log.text());  // a diagnostic: a failed write changes nothing
    }
    m_logging = false;

    // A raised error wins. Otherwise m_problem keeps the first reason found, in the order:
    // transfer break, echo mismatches, no final answer, wrong final answer.
    if (!m_error.isEmpty()) return false;
    if (m_problem.isEmpty() && m_echoMismatches > 0)
        m_problem = Texts::tr("%1 echoes did not match").arg(m_echoMismatches);
    if (m_problem.isEmpty() && !answered) m_problem = Texts::tr("no final answer");
    if (m_problem.isEmpty() && final != kSuccess)
        m_problem = Texts::tr("final answer 0x%1").arg(QString::number(final, 16).toUpper());
    return acknowledged && m_missingEchoAt == 0 && m_echoMismatches == 0 && answered && final == kSuccess;
}

// Ends any data phase and syncs, then waits kLeavePauseMs before telling the device to start the
// application.
void TBootLoader::Leave() {
    SendCommand(kCmdEnd);
    SendCommand(kCmdSync);
    Delay(m_clock, kLeavePauseMs);
    SendCommand(kCmdStartApplication);
}
