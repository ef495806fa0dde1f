#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "firmware/bootloader.h"
#include "firmware/valueframe.h"
#include "link/simulatedport.h"
#include "support/virtualclock.h"

// Value frames, alone and as the bootloader reads them. The reader must accept exactly
// 0xA8, N (1 to 5), N - 1 bytes, 0xAA; TBootLoader must turn any answers into the information
// text or one of its errors, never more.
//
// Input: first the bytes for the frame reader; the same bytes then answer the bootloader's
// questions, each answer a length byte (low nibble) and that many bytes.

namespace {

// Answers the entry sequence with 0xA6 and each command with the next scripted piece.
class ScriptedBootloader : public SimulatedPeer {
public:
    explicit ScriptedBootloader(QByteArray script) : m_script(std::move(script)) {}
    void connected(SimulatedLink& link) override { m_link = &link; }
    void disconnected() override { m_link = nullptr; }
    void receive(const QByteArray& bytes) override {
        for (char c : bytes) {
            if (!m_link) return;
            if (quint8(c) == 0xFF && !m_entered) {
                m_entered = true;
                m_link->sendToHost(QByteArray(1, char(0xA6)));
            } else if (m_escape) {
                m_escape = false;
                const int n = m_pos < m_script.size() ? quint8(m_script[m_pos++]) & 0x0F : 0;
                m_link->sendToHost(m_script.mid(m_pos, n));
                m_pos += n;
            } else if (quint8(c) == 0xA5) {
                m_escape = true;
            }
        }
    }

private:
    QByteArray m_script;
    SimulatedLink* m_link = nullptr;
    qsizetype m_pos = 0;
    bool m_escape = false;
    bool m_entered = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(std::min<size_t>(size, 256)));

    ValueFrameReader reader;
    qsizetype used = 0;
    while (used < input.size() && reader.state() == ValueFrameReader::State::NeedMore)
        reader.feed(quint8(input[used++]));
    if (reader.state() == ValueFrameReader::State::Done) {
        const int n = quint8(input[1]);
        if (quint8(input[0]) != 0xA8 || n < 1 || n > 5 || used != n + 2 || quint8(input[used - 1]) != 0xAA)
            std::abort();
        quint32 value = 0;
        for (int i = 2; i < n + 1; ++i) value = value << 8 | quint8(input[i]);
        if (value != reader.value()) std::abort();
    }

    VirtualClock clock;
    ScriptedBootloader peer(input);
    SimulatedPortProvider ports(clock);
    ports.addPeer(QStringLiteral("B"), &peer);
    auto port = ports.createPort();
    port->open(QStringLiteral("B"));
    {
        TBootLoader boot(*port, clock);
        if (!boot.Connect()) std::abort();  // 0xA6 always comes
        const auto info = boot.ReadInfo();
        if (info.has_value() == !boot.error().isEmpty()) std::abort();
        if (info && !info->startsWith(QStringLiteral("Bootloader V"))) std::abort();
    }
    port.reset();
    ports.removePeer(QStringLiteral("B"));
    return 0;
}
