/*
 * Links SimulatedPort objects to in-process peers that SimulatedPortProvider registers by port
 * name. Each name has one shared slot holding its peer and the port that has it open, which is how
 * a second open is refused and how removePeer reaches the open port. A write goes straight to the
 * peer's receive, and the peer answers through sendToHost, which queues bytes until read takes
 * them. A port whose peer is removed while it is open reads and writes -1 until it is closed.
 */
#include "link/simulatedport.h"

#include <QCoreApplication>
#include <cstring>

#include "support/clock.h"

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SerialPort)
};
}  // namespace

SimulatedPort::SimulatedPort(Clock& clock, QMap<QString, std::shared_ptr<SimulatedPeerSlot>> peers)
    : m_clock(clock), m_peers(std::move(peers)) {}

SimulatedPort::~SimulatedPort() { close(); }

bool SimulatedPort::open(const QString& name) {
    close();
    m_name = name;
    m_vanished = false;
    const auto it = m_peers.find(name);
    // A name whose slot holds no peer is refused like an unknown name.
    if (it == m_peers.end() || !(*it)->peer) {
        m_openError = PortOpenError::NotFound;
        m_errorText = Texts::tr("No such port.");
        return false;
    }
    if ((*it)->openPort) {
        m_openError = PortOpenError::Busy;
        m_errorText = Texts::tr("The port is in use.");
        return false;
    }
    m_openError = PortOpenError::None;
    m_errorText.clear();
    m_slot = *it;
    m_slot->openPort = this;
    // Input is cleared before connected runs, so any bytes the peer sends from within connected
    // stay queued.
    m_input.clear();
    m_slot->peer->connected(*this);
    return true;
}

void SimulatedPort::close() {
    if (!m_slot) return;
    // The slot is taken out before disconnected runs, so a sendToHost or a close made during that
    // call finds the port already closed.
    auto slot = std::move(m_slot);
    m_slot.reset();
    slot->openPort = nullptr;
    if (slot->peer && !m_vanished) slot->peer->disconnected();
}

void SimulatedPort::vanish() {
    if (!m_slot) return;
    // m_slot is kept, so a later close still clears the slot's openPort.
    m_vanished = true;
    m_input.clear();
}

qint64 SimulatedPort::read(char* data, qint64 maxSize) {
    if (!m_slot || m_vanished) return -1;
    if (maxSize <= 0) return 0;
    if (m_readTimeoutMs > 0 && m_input.size() < maxSize) {
        // Wait in 1 ms steps so a reply that arrives mid-wait ends it early, as on a real line.
        const qint64 budget = qint64(m_readTimeoutMs) * maxSize + m_readTimeoutMs;
        // Example: a 5 ms time-out and a maxSize of 4 allow at most 25 one-millisecond steps.
        for (qint64 waited = 0; waited < budget && m_input.size() < maxSize && m_slot && !m_vanished;
             ++waited) {
            m_clock.sleep(1);
        }
        if (!m_slot || m_vanished) return -1;
    }
    // After the wait, fewer bytes than asked for, or 0, are returned rather than a failure.
    const qint64 n = qMin<qint64>(maxSize, m_input.size());
    std::memcpy(data, m_input.constData(), static_cast<size_t>(n));
    m_input.remove(0, n);
    return n;
}

qint64 SimulatedPort::write(const QByteArray& data) {
    if (!m_slot || m_vanished || !m_slot->peer) return -1;
    m_slot->peer->receive(data);
    return data.size();
}

void SimulatedPort::purge() { m_input.clear(); }

bool SimulatedPort::setDtr(bool on) {
    if (!m_slot || m_vanished) return false;
    m_dtr = on;
    if (m_slot->peer) m_slot->peer->modemLinesChanged(m_dtr, m_rts);
    return true;
}

bool SimulatedPort::setRts(bool on) {
    if (!m_slot || m_vanished) return false;
    m_rts = on;
    if (m_slot->peer) m_slot->peer->modemLinesChanged(m_dtr, m_rts);
    return true;
}

void SimulatedPort::sendToHost(const QByteArray& bytes) {
    if (m_slot && !m_vanished) m_input += bytes;
}

void SimulatedPortProvider::addPeer(const QString& portName, SimulatedPeer* peer) {
    // An existing name keeps its slot, so ports made earlier see the new peer.
    auto& slot = m_peers[portName];
    if (!slot) slot = std::make_shared<SimulatedPeerSlot>();
    slot->peer = peer;
}

void SimulatedPortProvider::removePeer(const QString& portName) {
    const auto it = m_peers.find(portName);
    if (it == m_peers.end()) return;
    // The open port vanishes first; the slot itself lives on in any port that still shares it.
    if ((*it)->openPort) (*it)->openPort->vanish();
    (*it)->peer = nullptr;
    m_peers.erase(it);
}

QStringList SimulatedPortProvider::availablePorts() const {
    QStringList names = m_peers.keys();
    SortPortNamesNaturally(names);
    return names;
}

std::unique_ptr<SerialPort> SimulatedPortProvider::createPort() {
    // The port gets its own copy of the map, so names added later are unknown to it, while the
    // slots it already holds stay shared.
    return std::make_unique<SimulatedPort>(m_clock, m_peers);
}
