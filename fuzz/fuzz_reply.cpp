#include <QByteArray>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "link/devicelink.h"
#include "link/simulatedport.h"
#include "support/cp1250.h"
#include "support/virtualclock.h"

// The reply framing of the command waits: a device answers a command with any bytes, cut into
// any pieces at any times. SendAndWait must return the echo and what follows it up to the
// prompt, or nothing, and the configuration read the body between the echo line and the
// prompt; both must leave the link in its stated mode and lose or reorder no byte.
//
// Input: one mode byte (bits 0-2 the command, 7 = a command spelled by the input after a length
// byte; bit 3 the configuration read instead; bit 4 the first piece already waiting in the port
// before the command is written; bits 5-6 the time-out; bit 7 the device echoes the command line
// at once, as a real one does), then per piece one byte (low nibble: 40 ms steps after the
// previous piece; high nibble: length - 1) and the piece's bytes.

namespace {

struct Piece {
    int atMs = 0;
    QByteArray bytes;
};

// Answers the first bytes the program writes with the scripted pieces.
class ScriptedDevice : public SimulatedPeer {
public:
    ScriptedDevice(Clock& clock, QList<Piece> pieces) : m_clock(clock), m_pieces(std::move(pieces)) {}
    void connected(SimulatedLink& link) override { m_link = &link; }
    void disconnected() override { m_link = nullptr; }
    void receive(const QByteArray& bytes) override {
        written += bytes;
        if (m_answered) return;
        m_answered = true;
        for (const Piece& p : m_pieces) {
            m_clock.schedulePeerEvent(p.atMs, [this, b = p.bytes] {
                if (m_link) m_link->sendToHost(b);
            });
        }
    }
    void sendNow(const QByteArray& bytes) {
        if (m_link) m_link->sendToHost(bytes);
    }
    QByteArray written;

private:
    Clock& m_clock;
    QList<Piece> m_pieces;
    SimulatedLink* m_link = nullptr;
    bool m_answered = false;
};

// The reply a device's bytes frame: from the echo up to the first prompt after it.
std::optional<QByteArray> framedReply(const QByteArray& received, const QByteArray& command) {
    const qsizetype p = received.indexOf(command);
    if (p < 0) return std::nullopt;
    const qsizetype q = received.indexOf('>', p + command.size());
    if (q <= p) return std::nullopt;
    return received.mid(p, q - p);
}

// The configuration body: after the first echo line "cfg" (at the start, after a line end or
// after a prompt; CR LF or LF) up to the first prompt after it.
std::optional<QByteArray> framedBody(const QByteArray& received) {
    qsizetype best = -1;
    qsizetype bodyStart = -1;
    for (qsizetype p = 0; p + 3 <= received.size(); ++p) {
        if (received.mid(p, 3) != "cfg") continue;
        if (p > 0 && !QByteArray("\n\r>").contains(received[p - 1])) continue;
        if (received.mid(p + 3, 1) == "\n") {
            best = p, bodyStart = p + 4;
        } else if (received.mid(p + 3, 2) == "\r\n") {
            best = p, bodyStart = p + 5;
        }
        if (best >= 0) break;
    }
    if (best < 0) return std::nullopt;
    const qsizetype q = received.indexOf('>', bodyStart);
    if (q < 0) return std::nullopt;
    return received.mid(bodyStart, q - bodyStart);
}

const char* const kCommands[] = {"csv r", "meas", "cfg w", "csv u Glider 2", "lgc", "cfg m 4", "csv c"};
const quint32 kTimeouts[] = {1000, 0, 300, 5000};
constexpr int kPieceStepMs = 40;
constexpr int kMaxPieces = 64;
// A byte that arrived this long before the time-out has been seen by the wait.
constexpr quint32 kSeenMarginMs = 2 * kReceiveTickMs;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    size_t pos = 0;
    auto next = [&]() -> int { return pos < size ? data[pos++] : -1; };
    const int mode = next();
    if (mode < 0) return 0;
    const bool configRead = mode & 0x08;
    const bool stale = mode & 0x10;
    const quint32 timeoutMs = configRead ? kConfigReadTimeoutMs : kTimeouts[(mode >> 5) & 3];
    QByteArray command = configRead ? QByteArray("cfg") : QByteArray(kCommands[(mode & 7) % 7]);
    if (!configRead && (mode & 7) == 7) {
        const int n = qMax(0, next()) % 24;
        command = QByteArray(reinterpret_cast<const char*>(data + pos), qMin<qsizetype>(n, size - pos));
        pos += size_t(command.size());
    }

    QList<Piece> pieces;
    int at = 0;
    while (pos < size && pieces.size() < kMaxPieces) {
        const int c = next();
        at += (c & 0x0F) * kPieceStepMs;
        const qsizetype n = qMin<qsizetype>((c >> 4) + 1, qsizetype(size - pos));
        pieces.append(Piece{at, QByteArray(reinterpret_cast<const char*>(data + pos), n)});
        pos += size_t(n);
    }
    QByteArray waiting;
    if (stale && !pieces.isEmpty()) waiting = pieces.takeFirst().bytes;
    if (mode & 0x80) pieces.prepend(Piece{0, command + "\r\n"});
    QByteArray everything = waiting;  // all the device sends, in order
    for (const Piece& p : pieces) everything += p.bytes;
    const int lastAt = pieces.isEmpty() ? 0 : pieces.last().atMs;

    VirtualClock clock;
    ScriptedDevice device(clock, pieces);
    SimulatedPortProvider ports(clock);
    ports.addPeer(QStringLiteral("SIM"), &device);
    LinkObserver observer;
    DeviceLink link(clock, ports, observer);
    if (!link.openPort(QStringLiteral("SIM")).isEmpty()) __builtin_trap();
    link.tmCurrMeas.stop();
    link.MeasPaused = true;  // no measurement request may end a wait
    device.sendNow(waiting);

    const quint32 t0 = clock.tickCount();
    const bool allInTime = quint32(lastAt) + kSeenMarginMs < timeoutMs;
    if (configRead) {
        const std::optional<QByteArray> body = link.ReadDeviceConfigBody();
        const std::optional<QByteArray> expected = framedBody(everything);
        if (body && (body != expected || body->contains('>'))) __builtin_trap();
        if (!body && expected && allInTime) __builtin_trap();
        if (link.LinkMode != (body ? LinkModes::kIdle : LinkModes::kConfigRead)) __builtin_trap();
        if (device.written != "cfg\n") __builtin_trap();
    } else {
        const QString reply = link.SendAndWait(FromCp1250(command), timeoutMs);
        const QByteArray bytes = ToCp1250(reply);
        const std::optional<QByteArray> expected =
            timeoutMs > 0 ? framedReply(everything, command) : std::nullopt;
        if (!reply.isEmpty()) {
            if (!expected || bytes != *expected) __builtin_trap();
            if (!bytes.startsWith(command) || bytes.mid(command.size()).contains('>')) __builtin_trap();
        } else if (expected && allInTime) {
            __builtin_trap();
        }
        if (link.LinkMode != LinkModes::kIdle) __builtin_trap();
        if (device.written != command + '\n') __builtin_trap();
    }
    if (clock.tickCount() - t0 > timeoutMs) __builtin_trap();
    // What the wait kept is what arrived, in order, and bytes after the prompt stay for later.
    if (!everything.startsWith(link.ReceiveBuffer)) __builtin_trap();
    link.closePort();
    return 0;
}
