#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <random>

#include "firmware/bootloader.h"
#include "firmware/parttable.h"
#include "link/qtserialport.h"
#include "link/simulatedport.h"
#include "sim/simdevice.h"
#include "support/realclock.h"
#include "support/virtualclock.h"

// A full-size image (32254 bytes) written and then verified on a device whose line runs at
// 38400 baud, without echo and with the bootloader's 128-byte blocks. The figure that matters is
// how long the two transfers take against the wire time of every byte that crossed the line both
// ways: the program must keep the line busy, lose little at each block's acknowledgement, and
// wait for the verify's answer until the image has reached the device.
//   ratio      transfer time / wire time of the bytes exchanged (at most 1.10)
//   wire_ms    that wire time; transfer_ms the transfer as measured

namespace {

constexpr double kByteMs = 10.0 * 1000.0 / 38400.0;

QByteArray fullImage() {
    std::mt19937 rng(5);
    QByteArray image(kLargestApplicationSpace, 0);
    for (char& c : image) c = char(rng() & 0xFF);
    return image;
}

// Bytes the program sent in the last transfer (from its byte log) and received (the write's
// acknowledgements and the final answer).
double wireMs(const TBootLoader& boot, bool verify, qint64 imageBytes) {
    const qint64 sent = qint64(boot.byteLog().entries().size());
    const qint64 received = (!verify && boot.BufferSize ? imageBytes / boot.BufferSize : 0) + 1;
    return double(sent + received) * kByteMs;
}

// Write, then verify; the wire time of both. False when either failed.
bool writeAndVerify(TBootLoader& boot, const QByteArray& image, double* wire) {
    if (!boot.Transfer(image, false)) return false;
    *wire = wireMs(boot, false, image.size());
    if (!boot.Transfer(image, true)) return false;
    *wire += wireMs(boot, true, image.size());
    return true;
}

void report(benchmark::State& state, double transferMs, double wire) {
    state.counters["transfer_ms"] = transferMs;
    state.counters["wire_ms"] = wire;
    state.counters["ratio"] = transferMs / wire;
}

// The simulated device in virtual time: the device keeps the wire's pace, the program's own
// costs are the benchmark's time.
void BM_PacedTransferVirtualTime(benchmark::State& state) {
    const QByteArray image = fullImage();
    double transferMs = 0, wire = 0;
    for (auto _ : state) {
        VirtualClock clock;
        SimDeviceOptions options;
        options.pace = true;
        SimDevice device(clock, options);
        SimulatedPortProvider ports(clock);
        ports.addPeer(QStringLiteral("SIM"), &device);
        auto port = ports.createPort();
        port->open(QStringLiteral("SIM"));
        {
            TBootLoader boot(*port, clock);
            boot.ByteLogPath = QStringLiteral("/dev/null");
            if (!boot.Connect() || !boot.ReadInfo()) state.SkipWithError("no bootloader");
            const quint64 t0 = clock.now();
            if (!writeAndVerify(boot, image, &wire)) state.SkipWithError("the transfer failed");
            transferMs = double(clock.now() - t0);
            if (device.bootloader().flash() != image) state.SkipWithError("the flash differs");
        }
        port.reset();
        ports.removePeer(QStringLiteral("SIM"));
    }
    report(state, transferMs, wire);
}
BENCHMARK(BM_PacedTransferVirtualTime)->Unit(benchmark::kMillisecond)->Iterations(3);

// vuma-sim --pace on a pseudo-terminal and the real serial-port code in real time.
void BM_PacedTransferPseudoTerminal(benchmark::State& state) {
    const QByteArray image = fullImage();
    const QString sim = QCoreApplication::applicationDirPath() + QStringLiteral("/../vuma-sim");
    for (auto _ : state) {
        QProcess process;
        process.start(sim,
                      {QStringLiteral("--pty"), QStringLiteral("--pace"), QStringLiteral("--status-every"),
                       QStringLiteral("0"), QStringLiteral("--logs"), QStringLiteral("none")});
        if (!process.waitForStarted(5000) || !process.waitForReadyRead(5000)) {
            state.SkipWithError("vuma-sim did not start");
            break;
        }
        const QString path = QString::fromLocal8Bit(process.readLine()).trimmed();
        RealClock clock;
        QtSerialPort port;
        if (!port.open(path)) {
            state.SkipWithError("cannot open the pseudo-terminal");
            break;
        }
        port.setLineSettings();
        {
            TBootLoader boot(port, clock);
            boot.ByteLogPath = QStringLiteral("/dev/null");
            if (!boot.Connect() || !boot.ReadInfo()) state.SkipWithError("no bootloader");
            const quint32 t0 = clock.tickCount();
            double wire = 0;
            if (!writeAndVerify(boot, image, &wire)) state.SkipWithError("the transfer failed");
            const double transferMs = double(clock.tickCount() - t0);
            state.SetIterationTime(transferMs / 1000.0);
            report(state, transferMs, wire);
        }
        port.close();
        process.terminate();
        process.waitForFinished(5000);
    }
}
BENCHMARK(BM_PacedTransferPseudoTerminal)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
