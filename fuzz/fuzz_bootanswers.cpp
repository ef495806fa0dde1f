#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "firmware/bootloader.h"
#include "link/simulatedport.h"
#include "support/virtualclock.h"

// Whatever a device answers during a firmware transfer (echoes, acknowledgements, final
// answers, noise, silence), a transfer ends with success only when nothing went wrong, with a
// reason otherwise, and within minutes of the device's time, never hours.
//
// Input: a flags byte (bit 0: echo mode), the device's block size, then the script of the
// transfers: for each event the number of received bytes to let pass first, a length byte (low
// nibble) and that many bytes to send. The entry and the information are answered correctly, so
// every input reaches the transfers; after the script the device is silent.

namespace {

QByteArray valueFrame(quint32 value) {
    QByteArray digits;
    for (quint32 v = value; v != 0; v >>= 8) digits.prepend(char(v & 0xFF));
    return QByteArray(1, char(0xA8)) + char(digits.size() + 1) + digits + char(0xAA);
}

class ScriptedTransfers : public SimulatedPeer {
public:
    ScriptedTransfers(bool echo, quint8 bufferSize, QByteArray script)
        : m_echo(echo), m_bufferSize(bufferSize), m_script(std::move(script)) {}
    void connected(SimulatedLink& link) override { m_link = &link; }
    void disconnected() override { m_link = nullptr; }
    void receive(const QByteArray& bytes) override {
        for (const char c : bytes) {
            if (!m_link) return;
            if (m_inTransfer) {
                scripted();
            } else {
                if (m_echo) m_link->sendToHost(QByteArray(1, c));
                if (!m_entered) {
                    if (quint8(c) == 0xFF) {
                        m_entered = true;
                        m_link->sendToHost(QByteArray(1, char(0xA6)));
                    }
                } else if (m_escape) {
                    m_escape = false;
                    command(quint8(c));
                } else if (quint8(c) == 0xA5) {
                    m_escape = true;
                }
            }
        }
    }

private:
    void command(quint8 c) {
        switch (c) {
            case 0x00:
                m_link->sendToHost(valueFrame(0x0102));
                break;
            case 0x01:
                m_link->sendToHost(valueFrame(m_bufferSize));
                break;
            case 0x02:
                m_link->sendToHost(valueFrame(0x1E950F));
                break;
            case 0x03:
                m_link->sendToHost(valueFrame(32256));
                break;
            case 0x04:
            case 0x07:
                m_inTransfer = true;  // from here on the script answers
                break;
            default:
                break;
        }
    }
    void scripted() {
        if (m_pass > 0) {
            --m_pass;
            return;
        }
        if (m_pos + 1 >= m_script.size()) return;  // silent for good
        m_pass = quint8(m_script[m_pos]);
        const int n = quint8(m_script[m_pos + 1]) & 0x0F;
        m_pos += 2;
        m_link->sendToHost(m_script.mid(m_pos, n));
        m_pos += n;
    }

    bool m_echo;
    quint8 m_bufferSize;
    QByteArray m_script;
    SimulatedLink* m_link = nullptr;
    qsizetype m_pos = 0;
    int m_pass = 0;
    bool m_entered = false;
    bool m_escape = false;
    bool m_inTransfer = false;
};

void check(bool ok) {
    if (!ok) std::abort();
}

// A transfer either succeeds cleanly or says why.
void checkOutcome(const TBootLoader& boot, bool ok) {
    if (ok)
        check(boot.error().isEmpty() && boot.transferProblem().isEmpty());
    else
        check(!boot.error().isEmpty() || !boot.transferProblem().isEmpty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(std::min<size_t>(size, 4096)));
    QByteArray image(300, 0);
    for (int i = 0; i < image.size(); ++i) image[i] = char(i * 37 + 11);
    image[1] = char(0x13);
    image[2] = char(0xA5);

    VirtualClock clock;
    ScriptedTransfers peer(input[0] & 1, quint8(input[1]), input.mid(2));
    SimulatedPortProvider ports(clock);
    ports.addPeer(QStringLiteral("B"), &peer);
    auto port = ports.createPort();
    port->open(QStringLiteral("B"));
    {
        TBootLoader boot(*port, clock);
        boot.ByteLogPath = QString();  // no diagnostic file for each input
        check(boot.Connect());
        check(boot.ReadInfo().has_value());
        const quint64 start = clock.now();
        const bool written = boot.Transfer(image, false);
        checkOutcome(boot, written);
        const bool verified = boot.Transfer(image, true);
        checkOutcome(boot, verified);
        boot.Leave();
        // Each wait is bounded: 4 s per acknowledgement, 300 ms per echo, and the first missing
        // echo or acknowledgement ends a transfer.
        check(clock.now() - start < 60000);
    }
    port.reset();
    ports.removePeer(QStringLiteral("B"));
    return 0;
}
