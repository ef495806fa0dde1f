/*
 * Models a device bootloader behind the serial link. While the application runs, fromHost passes
 * bytes through but holds back those that match an entry sequence. Once the whole sequence has
 * arrived, it answers with an entered byte and reads escaped command bytes. A write or verify
 * command starts a data transfer that fills or compares the flash image block by block, and an
 * escaped end byte closes it with a success or failure answer. Answers go out through send, either
 * straight to the link or, when paced, queued at the wire rate and delivered later by clock
 * events. A generation counter and a shared alive flag keep those late events from acting after a
 * reset or after destruction.
 */
#include "sim/simbootloader.h"

#include <QFile>
#include <cmath>

#include "link/simulatedport.h"
#include "support/clock.h"
#include "support/textfiles.h"

namespace {
// One byte with start and stop bits at 38400 baud.
constexpr double kByteMs = 10.0 * 1000.0 / 38400.0;
// The sequence that switches into the bootloader. m_entryMatched is the index of the next byte
// expected in it.
const QByteArray kEntry = QByteArrayLiteral("Tavi\xFF");
// Inside data, the escape byte followed by 0x93 gives 0x13, followed by 0x25 gives 0xA5, and
// followed by 0x80 ends the transfer. Outside data, the byte after the escape is a command.
constexpr quint8 kEscape = 0xA5;
constexpr quint8 kEntered = 0xA6;
constexpr quint8 kNoVerify = 0xA7;
constexpr quint8 kFrameStart = 0xA8;
constexpr quint8 kBlockWritten = 0xA9;
constexpr quint8 kSuccess = 0xAA;
constexpr quint8 kFailure = 0xAB;
// An unescaped 0x13 in data is dropped as flow control, so an image byte 0x13 has to be sent
// escaped.
constexpr quint8 kXoff = 0x13;

// A8, the length byte (value bytes + 1), the value's bytes most significant first, AA.
QByteArray valueFrame(quint32 value, bool malformed) {
    // The value is written big-endian without leading zero bytes. For example, 0x0102 gives A8 03
    // 01 02 AA, and 0 gives A8 01 AA. A malformed frame keeps the digits but claims a length of 9.
    QByteArray digits;
    for (quint32 v = value; v != 0; v >>= 8) digits.prepend(char(v & 0xFF));
    QByteArray frame;
    frame += char(kFrameStart);
    frame += char(malformed ? 9 : digits.size() + 1);
    frame += digits;
    frame += char(kSuccess);
    return frame;
}
}  // namespace

bool ParseBootFault(const QString& text, BootFault* fault) {
    static const std::pair<const char*, BootFault> kNames[] = {
        {"none", BootFault::None},
        {"no-entry", BootFault::NoEntryAnswer},
        {"drop-echo", BootFault::DropEcho},
        {"garble-echo", BootFault::GarbleEcho},
        {"no-ack", BootFault::NoAck},
        {"wrong-final", BootFault::WrongFinal},
        {"bad-frame", BootFault::BadFrame},
        {"no-verify", BootFault::NoVerify},
        {"chatter", BootFault::Chatter},
        {"vanish", BootFault::Vanish},
        {"fall-silent", BootFault::FallSilent},
    };
    // An unknown name returns false and leaves *fault unchanged.
    for (const auto& [name, value] : kNames) {
        if (text == QLatin1String(name)) {
            *fault = value;
            return true;
        }
    }
    return false;
}

SimBootloader::SimBootloader(Clock& clock, SimBootOptions options, bool pace)
    : m_clock(clock), m_options(std::move(options)), m_pace(pace) {
    // The flash starts fully erased at the size of the application space.
    m_flash = QByteArray(m_options.applicationSpace, char(0xFF));
    m_base = m_clock.tickCount();
}

SimBootloader::~SimBootloader() { *m_alive = false; }

// Clock ticks since construction, with the difference reduced to 32 bits.
double SimBootloader::now() const { return double(quint32(m_clock.tickCount() - m_base)); }

void SimBootloader::setFlash(const QByteArray& flash) {
    // Truncates or pads with 0xFF so the image is always applicationSpace bytes long, which the
    // bounds checks in dataByte rely on. For example, a 100-byte file in a 4096-byte space gets
    // 3996 bytes of 0xFF appended.
    m_flash = flash.left(m_options.applicationSpace);
    m_flash.append(QByteArray(m_options.applicationSpace - m_flash.size(), char(0xFF)));
}

void SimBootloader::setLink(SimulatedLink* link) {
    m_link = link;
    reset();
    // A chatter chain started for an earlier link ends by itself, because each event checks that
    // m_link is still the link it began with.
    if (m_link && m_options.fault == BootFault::Chatter) chatter();
}

void SimBootloader::reset() {
    m_active = false;
    m_silent = false;
    m_mode = Mode::Idle;
    m_escape = false;
    m_entryMatched = 0;
    m_held.clear();
    m_block.clear();
    m_out.clear();
    ++m_generation;  // answers still on their way are lost
}

void SimBootloader::chatter() {
    std::weak_ptr<bool> alive = m_alive;
    SimulatedLink* link = m_link;
    m_clock.schedulePeerEvent(1, [this, alive, link] {
        const auto a = alive.lock();
        if (!a || !*a || m_link != link || !m_link || m_vanished) return;
        // Noise that never looks like one of the bootloader's answers.
        quint8 noise = 0;
        // Bytes 0xA6 to 0xAB are redrawn, so the noise never reads as one of the answers. The
        // event then schedules the next one a tick later.
        do {
            noise = quint8(m_rng());
        } while (noise >= kEntered && noise <= kFailure);
        m_link->sendToHost(QByteArray(1, char(noise)));
        chatter();
    });
}

QByteArray SimBootloader::fromHost(const QByteArray& bytes) {
    QByteArray forApplication;
    // m_vanished is never cleared, not even by reset, so after a vanish every byte is swallowed.
    if (m_vanished) return forApplication;
    for (const char c : bytes) {
        const quint8 byte = quint8(c);
        double at = now();
        if (m_pace) {
            m_rxFree = qMax(at, m_rxFree) + kByteMs;
            // Paced bytes arrive one wire byte apart. For example, three bytes sent at tick 0
            // arrive at about 0.26, 0.52 and 0.78 ms.
            at = m_rxFree;
        }
        if (m_active) {
            bootByte(byte, at);
            // The rest of the batch is dropped with the link gone.
            if (m_vanished) return {};
            continue;
        }
        // The running firmware watches for the entry sequence and echoes it in echo mode.
        if (m_options.fault != BootFault::NoEntryAnswer && byte == quint8(kEntry[m_entryMatched])) {
            // Held until the sequence either completes or breaks. If it breaks, the held bytes go
            // to the application ahead of the byte that broke it.
            m_held += c;
            if (m_options.echo) send(QByteArray(1, c), at);
            if (++m_entryMatched == kEntry.size()) {
                m_active = true;
                m_entryMatched = 0;
                m_held.clear();
                m_mode = Mode::Idle;
                m_escape = false;
                send(QByteArray(1, char(kEntered)), at);
            }
            continue;
        }
        forApplication += m_held;
        m_held.clear();
        m_entryMatched = 0;
        forApplication += c;
    }
    return forApplication;
}

void SimBootloader::bootByte(quint8 byte, double at) {
    if (m_silent) return;
    // positions count image bytes from 1, so a faultAtByte of 100 hangs the device on the byte
    // after the 99th data byte, before that byte is echoed.
    if (m_options.fault == BootFault::FallSilent && m_mode != Mode::Idle &&
        m_position + 1 == m_options.faultAtByte) {
        m_silent = true;  // a device that hung: it stays so until it is reset
        return;
    }
    if (m_options.echo) {
        QByteArray echo(1, char(byte));
        // The echo faults strike on the wire byte that starts the chosen image byte.
        const bool strike =
            m_mode != Mode::Idle && !m_dataFault && m_position + 1 == m_options.faultAtByte &&
            (m_options.fault == BootFault::DropEcho || m_options.fault == BootFault::GarbleEcho);
        if (strike) {
            m_dataFault = true;
            echo = m_options.fault == BootFault::DropEcho ? QByteArray() : QByteArray(1, char(byte ^ 0x01));
        }
        if (!echo.isEmpty()) send(echo, at);
    }
    if (m_escape) {
        m_escape = false;
        if (m_mode == Mode::Idle) {
            command(byte, at);
        } else if (byte == 0x93) {
            dataByte(kXoff, at);
        } else if (byte == 0x25) {
            dataByte(kEscape, at);
        } else if (byte == 0x80) {
            endOfData(at);
        } else {
            // m_blockError only turns the final answer into a failure; the bytes that follow are
            // still taken.
            m_blockError = true;  // no such escape inside data: the transfer is spoilt
        }
        return;
    }
    if (byte == kEscape) {
        m_escape = true;
    } else if (m_mode != Mode::Idle && byte != kXoff) {
        dataByte(byte, at);  // a bare 0x13 is flow control, never data
    }
}

void SimBootloader::command(quint8 c, double at) {
    // Every command byte is recorded, including the ones that are ignored.
    m_commands.append(c);
    switch (c) {
        case 0x00:
            // Only the revision query can be made malformed by the BadFrame fault.
            send(valueFrame(m_options.revision, m_options.fault == BootFault::BadFrame), at);
            break;
        case 0x01:
            send(valueFrame(m_options.bufferSize, false), at);
            break;
        case 0x02:
            send(valueFrame(m_options.signature, false), at);
            break;
        case 0x03:
            send(valueFrame(m_options.flashAvailable, false), at);
            break;
        case 0x04:
            // A write erases the whole application first.
            m_flash.fill(char(0xFF));
            m_mode = Mode::Write;
            break;
        case 0x07:
            // Under this fault the bootloader answers 0xA7 and stays idle, so any data sent
            // afterwards is not taken.
            if (m_options.fault == BootFault::NoVerify) {
                send(QByteArray(1, char(kNoVerify)), at);
                return;
            }
            m_mode = Mode::Verify;
            break;
        case 0x05:
            // The bootloader becomes inactive, so later bytes go through the entry watch in
            // fromHost again.
            m_active = false;
            if (onStartApplication) onStartApplication();
            return;
        default:
            return;  // 0xA5 0xA5 and 0x80 outside data change nothing
    }
    // Only a write or verify reaches this point, and each of them starts from position 0 with
    // clean error flags.
    if (m_mode != Mode::Idle) {
        m_position = 0;
        m_block.clear();
        m_blockError = false;
        m_dataFault = false;
    }
}

void SimBootloader::dataByte(quint8 byte, double at) {
    ++m_position;
    if (m_mode == Mode::Verify) {
        // Verify only compares against the flash. A byte past the image or a differing byte fails
        // the transfer, and verify never acknowledges blocks.
        if (m_position > m_flash.size() || quint8(m_flash[m_position - 1]) != byte) m_blockError = true;
        return;
    }
    // The queued paced answers are dropped, and onVanish runs; in the simulator program that ends
    // it with exit code 3.
    if (m_options.fault == BootFault::Vanish && m_position == m_options.faultAtByte) {
        m_vanished = true;
        m_out.clear();
        if (onVanish) onVanish();
        return;
    }
    if (m_position > m_flash.size()) {
        m_blockError = true;  // beyond the application space: nothing is stored
        return;
    }
    m_block += char(byte);
    // Once a block reaches bufferSize, it is committed and acknowledged with 0xA9. A bufferSize of
    // 0 leaves everything for endOfData to commit. With NoAck, the block that holds faultAtByte
    // goes unacknowledged: for example, with 256-byte blocks and faultAtByte 300, the block
    // covering bytes 257 to 512 gets no ack.
    if (m_options.bufferSize != 0 && quint32(m_block.size()) == m_options.bufferSize) {
        const qint64 first = m_position - m_block.size() + 1;
        commitBlock();
        const bool withheld = m_options.fault == BootFault::NoAck && first <= m_options.faultAtByte &&
                              m_options.faultAtByte <= m_position;
        if (!withheld) send(QByteArray(1, char(kBlockWritten)), at);
    }
}

void SimBootloader::commitBlock() {
    // The zero-based offset of the block. For example, at position 512 a 256-byte block goes to
    // offset 256.
    const qint64 start = m_position - m_block.size();
    m_flash.replace(start, m_block.size(), m_block);
    m_block.clear();
}

void SimBootloader::endOfData(double at) {
    const bool wrote = m_mode == Mode::Write;
    if (wrote) {
        // A partial last block is committed here, and m_lastWriteBytes keeps the length of the
        // whole transfer.
        if (!m_block.isEmpty()) commitBlock();
        m_lastWriteBytes = m_position;
    }
    m_mode = Mode::Idle;
    const bool ok = !m_blockError && m_options.fault != BootFault::WrongFinal;
    send(QByteArray(1, char(ok ? kSuccess : kFailure)), at);
    // Called after the final answer is queued, and only after a write. KeepFlashInFile uses it to
    // save the image.
    if (wrote && onFlashWritten) onFlashWritten();
}

void SimBootloader::send(const QByteArray& bytes, double readyAt) {
    // Without a link, the answer is dropped.
    if (!m_link || bytes.isEmpty()) return;
    if (!m_pace) {
        m_link->sendToHost(bytes);
        return;
    }
    // Each byte leaves when the line is free and takes its wire time; it is there at the end.
    for (const char c : bytes) {
        m_txFree = qMax(readyAt, m_txFree) + kByteMs;
        m_out.append(Pending{m_txFree, QByteArray(1, c)});
    }
    // Rounded up to whole ticks, so the event fires no earlier than the last queued byte is due.
    const int delay = qMax(0, int(std::ceil(m_txFree)) - int(now()));
    std::weak_ptr<bool> alive = m_alive;
    const quint64 generation = m_generation;
    // A reset in the meantime raises m_generation, so this event delivers nothing.
    m_clock.schedulePeerEvent(delay, [this, alive, generation] {
        const auto a = alive.lock();
        if (a && *a && generation == m_generation) flushDue();
    });
}

void SimBootloader::flushDue() {
    const double t = now();
    QByteArray due;
    qsizetype n = 0;
    while (n < m_out.size() && m_out[n].at <= t) due += m_out[n++].bytes;
    m_out.remove(0, n);
    if (m_link && !due.isEmpty()) m_link->sendToHost(due);
}

bool KeepFlashInFile(SimBootloader& boot, const QString& path, QString* error) {
    // A missing file leaves the flash erased; the file is created at the first completed write.
    if (QFile::exists(path)) {
        const std::optional<QByteArray> stored = LoadStringFromFile(path, error);
        if (!stored) return false;
        boot.setFlash(*stored);
    }
    // Holds boot by reference, so boot has to outlive any write that triggers it. After each write
    // transfer, the whole application space is saved.
    boot.onFlashWritten = [&boot, path] { SaveStringToFile(path, boot.flash()); };
    return true;
}
