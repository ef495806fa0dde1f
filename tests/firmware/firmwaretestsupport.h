#pragma once

#include <QString>
#include <memory>

#include "common/testenv.h"
#include "link/simulatedport.h"
#include "sim/simdevice.h"
#include "support/virtualclock.h"

/// A simulated device with its bootloader on the port "SIM", in virtual time, and a port the
/// program holds open on it. Documents go to a temporary home.
struct BootRig {
    explicit BootRig(SimDeviceOptions options = {}) : device(clock, options) {
        ports.addPeer(QStringLiteral("SIM"), &device);
        port = ports.createPort();
        port->open(QStringLiteral("SIM"));
        device.bootloader().onVanish = [this] { ports.removePeer(QStringLiteral("SIM")); };
    }
    ~BootRig() {
        port.reset();
        ports.removePeer(QStringLiteral("SIM"));
    }
    SimBootloader& boot() { return device.bootloader(); }

    TestHome home;
    VirtualClock clock;
    SimulatedPortProvider ports{clock};
    SimDevice device;
    std::unique_ptr<SerialPort> port;
};

/// With pace, every byte takes its 38400-baud wire time in both directions, behind a buffer
/// that takes any write at once (as a pseudo-terminal or a USB adapter does).
inline SimDeviceOptions BootOptions(SimBootOptions boot, bool pace = false) {
    SimDeviceOptions o;
    o.boot = boot;
    o.pace = pace;
    return o;
}

/// A short firmware image with every byte value the protocol treats specially.
inline QByteArray TestImage(int size) {
    QByteArray image(size, 0);
    for (int i = 0; i < size; ++i) image[i] = char((i * 37 + 11) & 0xFF);
    if (size > 3) {
        image[1] = char(0x13);
        image[2] = char(0xA5);
        image[3] = char(0x80);
    }
    return image;
}

/// An Intel HEX text for the image, 16 bytes a record, CR LF line ends.
inline QByteArray HexText(const QByteArray& image) {
    QByteArray text;
    for (int at = 0; at < image.size(); at += 16) {
        QByteArray bytes;
        const QByteArray chunk = image.mid(at, 16);
        bytes += char(chunk.size());
        bytes += char(at >> 8);
        bytes += char(at & 0xFF);
        bytes += char(0);
        bytes += chunk;
        quint8 sum = 0;
        for (char c : bytes) sum = quint8(sum + quint8(c));
        bytes += char(quint8(-sum));
        text += ':' + bytes.toHex().toUpper() + "\r\n";
    }
    return text + ":00000001FF\r\n";
}
