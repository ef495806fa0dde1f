#include "link/qtserialport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSerialPortInfo>

#ifdef Q_OS_UNIX
#include <poll.h>
#endif

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SerialPort)
};

constexpr qint64 kPortReadBufferBytes = 256 * 1024;

// A terminal whose other end is gone (a USB adapter pulled out, a pseudo-terminal's master
// closed) reads as end of file, which Qt reports as a plain read error, or not at all while
// nothing is written. The poll flags tell it apart from a quiet line.
bool lineHungUp(const QSerialPort& port) {
#ifdef Q_OS_UNIX
    pollfd p{int(port.handle()), POLLIN, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL));
#else
    Q_UNUSED(port);
    return false;
#endif
}
}  // namespace

QtSerialPort::QtSerialPort() {
    // A hang-up shows as a resource error (EIO, ENXIO); a write that fails for good too. The port
    // is then useless: its pending output could never leave, and Qt would keep retrying it.
    QObject::connect(&m_port, &QSerialPort::errorOccurred, [this](QSerialPort::SerialPortError error) {
        if (error != QSerialPort::ResourceError && error != QSerialPort::WriteError &&
            error != QSerialPort::ReadError)
            return;
        if (!m_port.isOpen() || m_failed) return;
        if (error == QSerialPort::ReadError && !lineHungUp(m_port)) return;
        m_failed = true;
        m_failure = m_port.errorString();
    });
}

QString QtSerialPort::errorText() const { return m_failed ? m_failure : m_port.errorString(); }

bool QtSerialPort::open(const QString& name) {
    close();
    m_failed = false;
    m_failure.clear();
    m_name = name;
    m_openError = PortOpenError::None;
    m_port.setPortName(name);  // a name starting with "/" is taken as the device path
    // The program takes what it needs every receive tick; a line flooding faster than that waits
    // in the system's buffer (the sender is held back) instead of piling up in ours.
    m_port.setReadBufferSize(kPortReadBufferBytes);
    if (m_port.open(QIODevice::ReadWrite)) return true;
    switch (m_port.error()) {
        case QSerialPort::DeviceNotFoundError:
            m_openError = PortOpenError::NotFound;
            break;
        case QSerialPort::PermissionError:
            // Qt reports a port locked by another program as a permission error too.
            m_openError = PortOpenError::PermissionDenied;
            break;
        default:
            m_openError = PortOpenError::Other;
            break;
    }
    return false;
}

void QtSerialPort::close() {
    if (!m_port.isOpen()) return;
    // Output that has not left yet is dropped, not waited for: the device may be gone.
    m_port.clear(QSerialPort::Output);
    m_port.close();
}

void QtSerialPort::setLineSettings() {
    m_port.setBaudRate(QSerialPort::Baud38400);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.clearError();
}

qint64 QtSerialPort::read(char* data, qint64 maxSize) {
    if (!m_port.isOpen()) return -1;
    if (maxSize <= 0) return 0;
    if (!m_failed && m_port.bytesAvailable() < maxSize) m_port.waitForReadyRead(0);
    if (!m_failed && lineHungUp(m_port)) {
        m_failed = true;
        m_failure = Texts::tr("The device hung up.");
    }
    // What arrived before a hang-up is still delivered; the failure shows on the next read.
    if (m_failed && m_port.bytesAvailable() == 0) return -1;
    if (m_readTimeoutMs > 0) {
        QDeadlineTimer deadline(qint64(m_readTimeoutMs) * maxSize + m_readTimeoutMs);
        while (m_port.bytesAvailable() < maxSize && !deadline.hasExpired()) {
            if (!m_port.waitForReadyRead(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())))) break;
        }
    }
    const qint64 n = m_port.read(data, maxSize);
    if (n < 0) m_port.clearError();
    return n;
}

qint64 QtSerialPort::write(const QByteArray& data) {
    if (!m_port.isOpen() || m_failed) return -1;
    const qint64 n = m_port.write(data);
    // The write completes within a short time-out, as the device's port is never flow-controlled.
    m_port.waitForBytesWritten(10 + 10 * data.size());
    return m_failed ? -1 : n;
}

void QtSerialPort::purge() {
    if (!m_port.isOpen()) return;
    m_port.waitForReadyRead(0);
    m_port.clear(QSerialPort::AllDirections);
    m_port.readAll();
}

bool QtSerialPort::setDtr(bool on) {
    if (!m_port.isOpen()) return false;
    const bool ok = m_port.setDataTerminalReady(on);
    if (!ok) m_port.clearError();  // a pseudo-terminal has no modem lines
    return ok;
}

bool QtSerialPort::setRts(bool on) {
    if (!m_port.isOpen()) return false;
    const bool ok = m_port.setRequestToSend(on);
    if (!ok) m_port.clearError();
    return ok;
}

QStringList QtSerialPortProvider::availablePorts() const {
    QStringList names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) names << info.portName();
    SortPortNamesNaturally(names);
    return names;
}

std::unique_ptr<SerialPort> QtSerialPortProvider::createPort() { return std::make_unique<QtSerialPort>(); }
