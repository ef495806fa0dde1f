#pragma once

#include <QByteArray>
#include <QByteArrayView>

/// The bytes received from the device (RxHistory): the newest few megabytes of them, and how
/// many came in all. A device that never stops talking must not make the program grow without
/// end; the communication log keeps the tail and says how much came before it.
class ReceiveHistory {
public:
    /// How many of the newest bytes are kept at least.
    static constexpr qsizetype kKeptBytes = 4 * 1024 * 1024;

    void append(QByteArrayView chunk);
    /// The kept bytes, oldest first: everything when no more than kKeptBytes came.
    const QByteArray& bytes() const { return m_bytes; }
    /// Bytes received in all, dropped ones included.
    qint64 total() const { return m_dropped + m_bytes.size(); }
    /// Bytes dropped from the front: the position of bytes()[0] in everything received.
    qint64 dropped() const { return m_dropped; }

private:
    QByteArray m_bytes;
    qint64 m_dropped = 0;
};

/// What the communication log file holds: the kept bytes unchanged, after one line saying how
/// many earlier bytes were dropped when there were any.
QByteArray CommunicationLogBytes(const ReceiveHistory& history);
