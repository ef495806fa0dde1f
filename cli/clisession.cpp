/*
 * Opens a real port for a headless session and waits on the device by pumping the link's clock,
 * with flags set by CliObserver as the condition to stop.
 */
#include "cli/clisession.h"

#include "support/controlchars.h"

namespace {
constexpr quint32 kStatusWaitMs = 3000;
}

bool OpenCliPort(DeviceLink& link, const QString& portName, QTextStream& err) {
    auto port = link.portProvider().createPort();
    if (!port->open(portName)) {
        err << "vuma-cli: " << EscapeControlChars(portName) << ": "
            << EscapeControlChars(PortOpenErrorText(*port, portName)) << "\n";
        return false;
    }
    // The port is set up and live measurement paused before the link takes ownership of it.
    DeviceLink::SetupPort(*port, 0);
    link.MeasPaused = true;
    link.adoptPort(std::move(port));
    return true;
}

void WaitUntil(Clock& clock, quint32 ms, const std::function<bool()>& done) {
    // The elapsed time is an unsigned difference, so it stays right when the tick count wraps.
    const quint32 t0 = clock.tickCount();
    while (!done() && clock.tickCount() - t0 < ms) clock.pumpEvents(20);
}

bool RestartAndAwaitStatus(DeviceLink& link, const CliObserver& observer) {
    link.RestartDevice();
    // A port that closes also ends the wait, since no report can come then.
    WaitUntil(link.clock(), kStatusWaitMs, [&] { return observer.memReported || !link.isPortOpen(); });
    return observer.memReported;
}
