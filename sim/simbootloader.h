#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <random>

class Clock;
class SimulatedLink;

/// How the simulated bootloader misbehaves.
enum class BootFault {
    None,
    NoEntryAnswer,  // the firmware never hands over to the bootloader
    DropEcho,       // echo mode: one image byte's echo is missing
    GarbleEcho,     // echo mode: one image byte's echo is wrong (the flash is still right)
    NoAck,          // the block holding the fault byte is written but not acknowledged
    WrongFinal,     // the final answer is not 0xAA although all went well
    BadFrame,       // the revision frame is malformed (a length byte beyond 5)
    NoVerify,       // verify is not available (0xA7)
    Chatter,        // the line keeps sending noise
    Vanish,         // the port vanishes at the fault byte of a write
    FallSilent,     // from the fault byte of a transfer on, nothing is echoed or answered
};

struct SimBootOptions {
    bool echo = false;  // the device echoes every byte it receives
    quint32 revision = 0x0102;
    quint32 signature = 0x1E950F;  // ATmega328p
    quint32 bufferSize = 128;      // bytes per block (a flash page)
    quint32 flashAvailable = 32256;
    qint64 applicationSpace = 32254;
    BootFault fault = BootFault::None;
    /// The image byte (from 1) at which DropEcho, GarbleEcho, NoAck, Vanish and FallSilent strike.
    qint64 faultAtByte = 100;
};

/// The device's bootloader: the running firmware hands over to it on "Tavi" 0xFF and answers
/// 0xA6; then it answers the revision, signature, buffer and flash-size frames, takes an image in
/// write mode (acknowledging each full block with 0xA9) or verify mode, answers the end with 0xAA
/// on success (0xAB otherwise), and starts the application on 0xA5 0x05. Its flash holds the
/// application space, 0xFF when erased. With pace, received bytes take their 38400-baud wire time
/// to arrive and answers take theirs to leave, so a transfer lasts as long as on the real line.
class SimBootloader {
public:
    SimBootloader(Clock& clock, SimBootOptions options, bool pace);
    ~SimBootloader();

    SimBootOptions& options() { return m_options; }
    /// The line to the program; nullptr while no one has the port open.
    void setLink(SimulatedLink* link);
    /// Takes what is the bootloader's from the bytes the program sent and returns the rest, for
    /// the application. In boot mode nothing is left over.
    QByteArray fromHost(const QByteArray& bytes);
    /// A device reset: back to the application, pending answers dropped.
    void reset();
    /// Whether the bootloader has the line (the application is not running).
    bool active() const { return m_active; }

    const QByteArray& flash() const { return m_flash; }
    void setFlash(const QByteArray& flash);
    /// Commands received in boot mode (the byte after each escape outside data), in order.
    const QList<quint8>& commands() const { return m_commands; }
    /// Image bytes of the last write and the last verify, unescaped.
    qint64 lastWriteBytes() const { return m_lastWriteBytes; }

    /// The application starts (0xA5 0x05).
    std::function<void()> onStartApplication;
    /// A write ended (to keep the flash somewhere).
    std::function<void()> onFlashWritten;
    /// The Vanish fault struck: the owner takes the port away.
    std::function<void()> onVanish;

private:
    enum class Mode { Idle, Write, Verify };
    void bootByte(quint8 byte, double arrivedAt);
    void command(quint8 c, double at);
    void dataByte(quint8 byte, double at);
    void endOfData(double at);
    void commitBlock();
    void send(const QByteArray& bytes, double readyAt);
    void flushDue();
    void chatter();
    double now() const;

    Clock& m_clock;
    SimBootOptions m_options;
    bool m_pace;
    SimulatedLink* m_link = nullptr;
    bool m_active = false;
    int m_entryMatched = 0;
    QByteArray m_held;  // bytes that may be the start of the entry sequence
    bool m_escape = false;
    Mode m_mode = Mode::Idle;
    qint64 m_position = 0;  // image bytes taken in this data phase
    QByteArray m_block;
    bool m_dataFault = false;   // an echo fault has struck in this data phase
    bool m_blockError = false;  // the image did not go in as sent
    bool m_vanished = false;
    bool m_silent = false;
    QByteArray m_flash;
    QList<quint8> m_commands;
    qint64 m_lastWriteBytes = 0;

    // The wire: times in milliseconds of the clock, with fractions.
    quint32 m_base = 0;
    double m_rxFree = 0;
    double m_txFree = 0;
    struct Pending {
        double at;
        QByteArray bytes;
    };
    QList<Pending> m_out;
    quint64 m_generation = 0;
    std::mt19937 m_rng{7};
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

/// Parses a "--boot-fault" name ("no-entry", "drop-echo", "garble-echo", "no-ack",
/// "wrong-final", "bad-frame", "no-verify", "chatter", "vanish", "fall-silent"); false for an
/// unknown name.
bool ParseBootFault(const QString& text, BootFault* fault);

/// Keeps the bootloader's flash in a file: loads it now when the file exists and saves it after
/// every write. False when an existing file cannot be read.
bool KeepFlashInFile(SimBootloader& boot, const QString& path, QString* error);
