/*
 * Test doubles for the device link. RecordingObserver keeps every observer call in public lists
 * for later checks. ScriptPeer plays the device end of a simulated port and LinkRig wires a
 * virtual clock, a port provider, an observer and a DeviceLink together. ScriptPeer cuts the
 * host's bytes into lines and asks its onLine script for timed replies. The clock delivers those
 * replies later, and only while the link is still connected.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "link/devicelink.h"
#include "sim/simdevice.h"
#include "link/simulatedport.h"
#include "support/virtualclock.h"

/// Records what the link shows on screen.
class RecordingObserver : public LinkObserver {
public:
    void setDeviceConnected(bool c) override { connected.append(c); }
    void setDeviceName(const QString& n) override { names.append(n); }
    void showMeasurement(const QString& t, const QString& p, const QString& a) override {
        measurements.append(QStringList{t, p, a});
    }
    void showUptime(const QString& text) override { uptimes.append(text); }
    void showMemory(int percent, const QString& hint) override {
        memoryPercents.append(percent);
        memoryHints.append(hint);
    }
    void appendTerminalText(const QString& text) override { terminal += text; }
    void connectionLost(const QString& port, const QString& text) override { lost.append(port + ": " + text); }

    QList<bool> connected;
    QStringList names;
    QList<QStringList> measurements;
    QStringList uptimes;
    QList<int> memoryPercents;
    QStringList memoryHints;
    QString terminal;
    QStringList lost;
};

/// A device end that answers each received line by a script: (line) -> list of (delay, bytes).
class ScriptPeer : public SimulatedPeer {
public:
    struct Piece {
        int delayMs;
        QByteArray bytes;
    };
    explicit ScriptPeer(Clock& clock) : m_clock(clock) {}
    std::function<QList<Piece>(const QByteArray& line)> onLine;

    void connected(SimulatedLink& link) override { m_link = &link; }
    void disconnected() override { m_link = nullptr; }
    void receive(const QByteArray& bytes) override {
        written += bytes;
        m_pending += bytes;
        // Bytes after the last line feed wait in m_pending until a later call completes the line.
        // Each line goes to onLine without its '\n', so "csv r\n" arrives as "csv r".
        for (qsizetype lf; (lf = m_pending.indexOf('\n')) >= 0;) {
            const QByteArray line = m_pending.left(lf);
            m_pending.remove(0, lf + 1);
            // With no script set, lines are still kept in written but nothing is answered.
            if (!onLine) continue;
            for (const Piece& p : onLine(line)) sendLater(p.delayMs, p.bytes);
        }
    }
    void sendLater(int ms, const QByteArray& bytes) {
        // Each delay counts from now, not from the previous piece. The m_link check runs when the
        // reply comes due, so replies due after disconnected() are dropped.
        m_clock.schedulePeerEvent(ms, [this, bytes] {
            if (m_link) m_link->sendToHost(bytes);
        });
    }
    // Every byte the host wrote, including any unfinished line.
    QByteArray written;

private:
    Clock& m_clock;
    SimulatedLink* m_link = nullptr;
    QByteArray m_pending;
};

/// A link on virtual time with one port "SIM" whose other end is the given peer.
struct LinkRig {
    // Members are built in declaration order, so ports and observer exist before link takes them.
    // The destructor body closes the port while every member still lives.
    LinkRig(VirtualClock& c, SimulatedPeer& peer) : clock(c) { ports.addPeer(QStringLiteral("SIM"), &peer); }
    ~LinkRig() { link.closePort(); }
    VirtualClock& clock;
    SimulatedPortProvider ports{clock};
    RecordingObserver observer;
    DeviceLink link{clock, ports, observer};
};
