/*
 * Simulates the device's application over a SimulatedLink. Bytes from the host first pass through
 * the bootloader, and each complete line left over becomes a delayed call to handleLine. Answers
 * go through answer, sendReply and queueOut to flushOut, which sends everything at once or, when
 * paced, in 38-byte slices every 10 ms. A generation counter is bumped on connect, disconnect,
 * entering reset and application start; most delayed events capture it and do nothing once it has
 * moved on. The shared m_alive flag makes events that outlive the object do nothing.
 */
#include "sim/simdevice.h"

#include <cmath>

#include "model/altitude.h"
#include "support/clock.h"
#include "support/cp1250.h"

namespace {
// Cap for the "Mem used" figure: the stream size less its 4-byte end marker is clamped to this
// before dividing by 4.
constexpr int kDeviceMemoryBytes = 131072;
// 38400 baud with 8N1 framing is 3840 bytes per second; sent in 10 ms slices.
constexpr int kPaceSliceMs = 10;
// 38 bytes every 10 ms is 3800 bytes per second, rounded down from the 38.4 the wire rate allows.
constexpr int kPaceSliceBytes = 38;
}  // namespace

// An unknown name returns false and leaves *fault unchanged; "none" is accepted as well.
bool ParseSimFault(const QString& text, SimFault* fault) {
    if (text == QLatin1String("none"))
        *fault = SimFault::None;
    else if (text == QLatin1String("silent"))
        *fault = SimFault::Silent;
    else if (text == QLatin1String("stall"))
        *fault = SimFault::Stall;
    else if (text == QLatin1String("garble"))
        *fault = SimFault::Garble;
    else if (text == QLatin1String("endless"))
        *fault = SimFault::Endless;
    else if (text == QLatin1String("trickle"))
        *fault = SimFault::Trickle;
    else
        return false;
    return true;
}

// m_boot is declared last, so m_options.boot and pace are already set when it is built; m_rng
// seeded from options makes uptime, pressure and serial number repeat for the same seed.
SimDevice::SimDevice(Clock& clock, SimDeviceOptions options)
    : m_clock(clock),
      m_options(std::move(options)),
      m_name(m_options.name),
      m_rng(m_options.seed),
      m_boot(clock, m_options.boot, m_options.pace) {
    // Leaving the bootloader starts the application afresh.
    m_boot.onStartApplication = [this] {
        // Lines and answers pending from before the bootloader took over are dropped, then restart
        // schedules the status lines.
        m_input.clear();
        ++m_generation;
        restart();
    };
    m_uptimeZero = m_clock.tickCount();
    // Seeded start values: uptime 1000 to 50999 minutes, pressure 97000 to 100999 Pa.
    m_uptimeBase = 1000 + static_cast<qint32>(m_rng() % 50000);
    m_pressurePa = 97000 + double(m_rng() % 4000);
    m_stream = EncodeLogStream(m_logs);
    scheduleStatusTimer();
}

// Events already scheduled through later() see the flag false and skip their function.
SimDevice::~SimDevice() { *m_alive = false; }

void SimDevice::later(int ms, std::function<void()> fn) {
    // A weak pointer, so scheduled events do not keep the flag alive on their own.
    std::weak_ptr<bool> alive = m_alive;
    m_clock.schedulePeerEvent(ms, [alive, fn = std::move(fn)] {
        const auto a = alive.lock();
        if (a && *a) fn();
    });
}

void SimDevice::scheduleStatusTimer() {
    if (m_options.statusEveryMs <= 0) return;
    // The timer re-arms itself each period whether or not it sent; it captures no generation, so
    // it runs on across resets and reconnects.
    later(m_options.statusEveryMs, [this] {
        if (m_link && !m_held && !m_busyErasing) sendStatus();
        scheduleStatusTimer();
    });
}

void SimDevice::setLogs(std::vector<DeviceLog> logs) {
    QString error;
    QByteArray stream = EncodeLogStream(logs, &error);
    // An empty stream means encoding failed; the logs are then emptied so m_logs and m_stream
    // still describe the same content.
    if (stream.isEmpty()) {
        qWarning("simulated device: logs not stored: %s", qPrintable(error));
        logs.clear();
        stream = EncodeLogStream(logs);
    }
    m_logs = std::move(logs);
    m_stream = std::move(stream);
}

qint32 SimDevice::uptimeMinutes() const {
    // Integer division truncates: base 1200 and 150000 ms elapsed give 1202.
    return m_uptimeBase + static_cast<qint32>((m_clock.tickCount() - m_uptimeZero) / 60000);
}

void SimDevice::connected(SimulatedLink& link) {
    m_link = &link;
    m_boot.setLink(&link);
    m_input.clear();
    m_out.clear();
    // Bumping the generation drops answers still scheduled for an earlier connection.
    ++m_generation;
}

void SimDevice::disconnected() {
    m_link = nullptr;
    m_boot.setLink(nullptr);
    m_input.clear();
    m_out.clear();
    ++m_generation;
}

void SimDevice::modemLinesChanged(bool dtr, bool rts) {
    m_dtr = dtr;
    m_rts = rts;
    if (!dtr || !rts) {
        // Held in reset: whatever it was saying is cut off and input is lost.
        if (!m_held) ++m_generation;
        m_held = true;
        m_boot.reset();
        m_input.clear();
        m_out.clear();
        m_busyErasing = false;
        return;
    }
    // Only the release from reset restarts; both lines high while running changes nothing.
    if (m_held) {
        m_held = false;
        restart();
    }
}

void SimDevice::restart() {
    // Unstored configuration writes are lost; the captured generation cancels the status lines if
    // a reset or reconnect comes during boot.
    m_config = m_storedConfig;
    const quint64 gen = m_generation;
    later(m_options.bootMs, [this, gen] {
        if (gen == m_generation && !m_held) sendStatus();
    });
}

void SimDevice::sendStatus() {
    // A stream of 404 bytes gives 400, reported as "Mem used: 100"; the qMax below covers a stream
    // shorter than 4 bytes.
    const qint32 memUsed = qMin<qint32>(static_cast<qint32>(m_stream.size()) - 4, kDeviceMemoryBytes);
    QByteArray s;
    s += "UN: " + ToCp1250(m_name) + "\n";
    s += "Uptime: " + QByteArray::number(uptimeMinutes()) + "\n";
    s += "HW: 2.1\n";
    s += "FW: 1.0.93\n";
    // Five digits, 10000 to 99999; seed 1 gives 10001.
    s += "SN: " + QByteArray::number(10000 + m_options.seed % 90000) + "\n";
    s += "EE: 24LC1025 OK\n";
    s += "Mem used: " + QByteArray::number(qMax(0, memUsed) / 4) + "\n";
    queueOut(s);
}

void SimDevice::receive(const QByteArray& fromHost) {
    // Bytes arriving now are lost, not buffered for later.
    if (m_held || m_busyErasing || m_options.fault == SimFault::Silent) return;
    m_input += m_boot.fromHost(fromHost);
    for (;;) {
        const qsizetype lf = m_input.indexOf('\n');
        if (lf < 0) break;
        QByteArray line = m_input.left(lf);
        m_input.remove(0, lf + 1);
        // Stripping CR lets both LF and CR LF line ends give the same command.
        if (line.endsWith('\r')) line.chop(1);
        const quint64 gen = m_generation;
        later(m_options.answerDelayMs, [this, gen, line] {
            if (gen == m_generation && !m_held) handleLine(line);
        });
    }
    // A line that never ends must not grow without bound.
    if (m_input.size() > 4096) m_input.clear();
}

// Swaps the case of ASCII letters, then inserts one byte from 0x80 to 0xFE at a position from 0 up
// to the end.
QByteArray SimDevice::garbled(const QByteArray& echo) {
    QByteArray g = echo;
    for (char& c : g) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 32);
        else if (c >= 'A' && c <= 'Z')
            c = char(c + 32);
    }
    g.insert(static_cast<qsizetype>(m_rng() % (g.size() + 1)), char(0x80 + m_rng() % 0x7F));
    return g;
}

// Prefix match on the CP1250 bytes; an empty list never matches.
bool SimDevice::matchesAny(const QByteArray& line, const QStringList& starts) {
    for (const QString& start : starts) {
        if (line.startsWith(ToCp1250(start))) return true;
    }
    return false;
}

// Output order is the optional status line, the echo with its newline (unless dropped), the body,
// then the prompt.
void SimDevice::answer(const QByteArray& echo, const QByteArray& body, bool prompt) {
    QByteArray out;
    if (m_options.statusBeforeEcho) {
        const qint32 memUsed =
            qBound<qint32>(0, static_cast<qint32>(m_stream.size()) - 4, kDeviceMemoryBytes);
        out += "Mem used: " + QByteArray::number(memUsed / 4) + "\n";
    }
    if (!matchesAny(echo, m_options.dropEchoOf))
        out += (m_options.fault == SimFault::Garble ? garbled(echo) : echo) + "\n";
    out += body;
    if (prompt) out += '>';
    sendReply(out);
}

void SimDevice::sendReply(const QByteArray& bytes) {
    if (m_options.replySplitBytes <= 0) {
        queueOut(bytes);
        return;
    }
    const quint64 gen = m_generation;
    // A 300-byte reply split at 128 goes out as 128, 128 and 44 bytes at 0, 150 and 300 ms; later
    // pieces are dropped after a reset.
    for (qsizetype at = 0, i = 0; at < bytes.size(); at += m_options.replySplitBytes, ++i) {
        const QByteArray piece = bytes.mid(at, m_options.replySplitBytes);
        if (i == 0) {
            queueOut(piece);
            continue;
        }
        later(int(i) * m_options.replySplitMs, [this, gen, piece] {
            if (gen == m_generation && !m_held) queueOut(piece);
        });
    }
}

void SimDevice::handleLine(const QByteArray& line) {
    // Every line is recorded, unknown ones included, before it is handled.
    m_lines.append(FromCp1250(line));
    const QList<QByteArray> words = line.split(' ');
    const QByteArray cmd = words.value(0);
    const QByteArray sub = words.value(1);
    // A missing or non-numeric word gives 0.
    auto number = [&](int i) { return words.value(i).toInt(); };

    if (line == "csv c") {
        answer(line, "VUMA altitude logger, " + ToCp1250(m_name) + "\n");
    } else if (line == "meas") {
        // Small drift so the live values move like a real sensor's.
        std::normal_distribution<double> noise(0.0, 3.0);
        m_pressurePa += noise(m_rng);
        m_temperature += noise(m_rng) / 30.0;
        const double hpa = m_pressurePa / 100.0;
        answer(line, QByteArray::number(m_temperature, 'f', 1) + ' ' + QByteArray::number(hpa, 'f', 2) + ' ' +
                         QByteArray::number(PressureToAltitude(hpa), 'f', 1) + "\n");
    } else if (line == "cfg") {
        // Without the line-end quirk no line end comes before the prompt: the reader takes the
        // last field up to the ">".
        answer(line, QByteArray::number(m_config.mafl) + ' ' + QByteArray::number(m_config.sd) + ' ' +
                         QByteArray::number(m_config.lr) + ' ' + QByteArray::number(m_config.lass) + ' ' +
                         QByteArray::number(m_config.ce) + (m_options.cfgLineEnd ? "\r\n" : ""));
    } else if (cmd == "cfg" && words.size() >= 2) {
        // The refusal is checked on the whole line before any value changes.
        if (matchesAny(line, m_options.refuse)) {
            answer(line, "Value refused\n");
            return;
        }
        if (sub == "m")
            m_config.mafl = number(2);
        else if (sub == "s")
            m_config.sd = number(2);
        else if (sub == "x")
            m_config.lr = number(2);
        else if (sub == "l")
            m_config.lass = number(2);
        else if (sub == "c")
            m_config.ce = number(2) ? 1 : 0;
        else if (sub == "w")
            m_storedConfig = m_config;
        // An unknown subcommand still answers "OK" with nothing changed.
        answer(line, "OK\n");
    } else if (cmd == "csv" && sub == "u") {
        if (matchesAny(line, m_options.refuse)) {
            answer(line, "Value refused\n");
            return;
        }
        // Six characters skip "csv u " to the new name.
        m_name = FromCp1250(line.mid(6));
        answer(line, "OK\n");
    } else if (line == "csv r") {
        // Uptime restarts from 0 now, and status lines follow the "OK".
        m_uptimeBase = 0;
        m_uptimeZero = m_clock.tickCount();
        answer(line, "OK\n");
        sendStatus();
    } else if (line == "lgr b" && m_options.fault == SimFault::Endless) {
        // The stream's last 4 bytes are left out, then endless records follow.
        answer(line, m_stream.chopped(4), false);  // without its end marker
        feedEndlessStream(m_generation);
    } else if (line == "lgr b" && m_options.fault == SimFault::Trickle) {
        answer(line, QByteArray(), false);
        trickleStream(m_generation, 0);
    } else if (line == "lgr b") {
        // Stall sends the first half of the stream, so no end marker arrives.
        answer(line, m_options.fault == SimFault::Stall ? m_stream.left(m_stream.size() / 2) : m_stream,
               false);
    } else if (line == "lgc") {
        // No prompt yet: it comes only when erasing ends, while receive ignores input and the
        // status timer stays quiet.
        answer(line, QByteArray(), false);
        // Erasing the flash takes a while; the device hears nothing until it is done.
        m_busyErasing = true;
        const quint64 gen = m_generation;
        later(m_options.eraseSilenceMs, [this, gen] {
            if (gen != m_generation) return;
            m_busyErasing = false;
            setLogs({});
            queueOut(">");
        });
    } else if (line.isEmpty()) {
        // An empty line bypasses answer: no echo, status line or splitting.
        queueOut("\n>");
    } else {
        answer(line, "Unknown command\n");
    }
}

void SimDevice::feedEndlessStream(quint64 generation) {
    // Delta records (+1 Pa, -1 Pa, ...) until a restart or a new connection ends the stream;
    // a few kilobytes ahead of the wire at most, so a paced line does not pile them up.
    if (generation != m_generation || m_held || !m_link) return;
    constexpr qsizetype kAheadBytes = 4096;
    // Unpaced, each queueOut sends at once and leaves m_out empty, so 4096 bytes go out every 10
    // ms.
    if (m_out.size() < kAheadBytes) {
        QByteArray records;
        for (qsizetype i = 0; i < kAheadBytes / 4; ++i) records += QByteArrayLiteral("\x01\xFF\x01\xFF");
        queueOut(records);
    }
    later(kPaceSliceMs, [this, generation] { feedEndlessStream(generation); });
}

void SimDevice::trickleStream(quint64 generation, qsizetype next) {
    // Just fast enough that no byte is 3 s after the one before.
    constexpr int kTrickleMs = 2500;
    if (generation != m_generation || m_held || !m_link || next >= m_stream.size()) return;
    // One byte every 2.5 s: a 404-byte stream ends about 1007 s after its first byte.
    queueOut(m_stream.mid(next, 1));
    later(kTrickleMs, [this, generation, next] { trickleStream(generation, next + 1); });
}

void SimDevice::queueOut(const QByteArray& bytes) {
    // While the bootloader has the line the application says nothing.
    if (!m_link || m_options.fault == SimFault::Silent || m_boot.active()) return;
    m_out += bytes;
    if (!m_flushing) flushOut();
}

void SimDevice::flushOut() {
    if (!m_link || m_out.isEmpty()) {
        m_flushing = false;
        return;
    }
    if (!m_options.pace) {
        // Clearing after the move guarantees m_out is empty whatever the moved-from state holds.
        const QByteArray out = std::move(m_out);
        m_out.clear();
        m_flushing = false;
        m_link->sendToHost(out);
        return;
    }
    m_flushing = true;
    m_link->sendToHost(m_out.left(kPaceSliceBytes));
    m_out.remove(0, kPaceSliceBytes);
    const quint64 gen = m_generation;
    later(kPaceSliceMs, [this, gen] {
        // m_flushing stays true across a reset, so bytes queued after it wait for this callback to
        // restart the chain.
        if (gen != m_generation) {
            // Reset meanwhile: what was queued before is gone, what came after still goes out.
            m_flushing = false;
            if (!m_out.isEmpty()) flushOut();
            return;
        }
        flushOut();
    });
}
