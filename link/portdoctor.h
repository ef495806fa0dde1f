#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/// What the system tells about one serial port, gathered without keeping it open.
struct PortFacts {
    QString path;
    bool exists = false;
    bool isCharDevice = false;
    // From the USB descriptors, when the port is a USB adapter.
    QString usbVendorId;   // four hex digits
    QString usbProductId;  // four hex digits
    QString description;
    QString manufacturer;
    // Ownership and this user's rights.
    QString ownerUser;
    QString ownerGroup;
    unsigned mode = 0;               // permission bits
    bool mayReadWrite = false;       // the permission bits let this process read and write
    bool processInGroup = false;     // this process carries the owning group
    bool userListedInGroup = false;  // the group database lists this user in it
    // The open test (when it was made): open(2) with O_NONBLOCK, closed at once.
    bool openTried = false;
    bool opened = false;
    int openErrno = 0;
    bool isTerminal = false;  // a terminal device: something a serial port can be
    QStringList holders;      // other processes that hold it: "1234 ModemManager"
    bool heldByThisProcess = false;
};

/// Facts about the whole machine that matter to every port.
struct SystemFacts {
    QString userName;
    QStringList groups;         // the groups this process carries
    QStringList probeServices;  // running services known to probe new serial ports
};

/// One problem and the one command (or action) that fixes it.
struct PortProblem {
    QString text;
    QString fix;
};

struct PortFinding {
    QString path;
    bool usable = false;  // this user can open it, and it is a serial port
    QList<PortProblem> problems;
};

PortFacts GatherPortFacts(const QString& path, bool tryOpen);
SystemFacts GatherSystemFacts();

/// What is wrong with a port and how to fix it; pure, so every case can be tested.
PortFinding DiagnosePort(const PortFacts& port, const SystemFacts& system);
/// The machine-wide problems: services that grab new serial ports.
QList<PortProblem> DiagnoseSystem(const SystemFacts& system);

struct DoctorReport {
    SystemFacts system;
    QList<PortFacts> ports;
    QList<PortFinding> findings;  // parallel to ports
    QList<PortProblem> systemProblems;
    bool anyUsable() const;
};

/// Checks every serial port of the machine and the extra paths given (a pseudo-terminal, a
/// port the machine does not list).
DoctorReport RunPortDoctor(const QStringList& extraPaths = {});
QString DoctorReportText(const DoctorReport& report);

/// The problems found for the port a user failed to open, one per line with its fix; empty
/// when nothing is found.
QString PortDoctorFindingText(const QString& portPath);
