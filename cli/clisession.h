#pragma once

#include <QString>
#include <QTextStream>

#include "link/devicelink.h"
#include "link/linkobserver.h"
#include "link/qtserialport.h"
#include "support/realclock.h"

/// What a headless session needs to know of the link's screen effects.
class CliObserver : public LinkObserver {
public:
    void showMemory(int, const QString&) override { memReported = true; }
    void setDeviceName(const QString&) override { ++nameReports; }
    void connectionLost(const QString&, const QString& text) override { lostText = text; }
    /// "Mem used:" came, the last line of the device's status report.
    bool memReported = false;
    /// Names set: by "UN:" lines, and (empty) when the device is taken for gone.
    int nameReports = 0;
    /// Set when the port failed for good during the session.
    QString lostText;
};

/// A headless session on one real port: the clock, the ports and the link, torn down in order.
struct CliSession {
    RealClock clock;
    QtSerialPortProvider ports;
    CliObserver observer;
    DeviceLink link{clock, ports, observer};
};

/// Opens the named port for a headless session: set up, receive tick running, no live
/// measurement. On failure prints "vuma-cli: PORT: Com port couldn't be open. ..." and returns false.
bool OpenCliPort(DeviceLink& link, const QString& portName, QTextStream& err);

/// Restarts the device and waits until its status report is in (at most 3 s), so the name,
/// serial number and used memory are known. True when the report came.
bool RestartAndAwaitStatus(DeviceLink& link, const CliObserver& observer);

/// Pumps the link's clock until done() or ms have passed.
void WaitUntil(Clock& clock, quint32 ms, const std::function<bool()>& done);
