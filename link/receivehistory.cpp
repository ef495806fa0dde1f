#include "link/receivehistory.h"

namespace {
// Dropping a megabyte at a time keeps the copying per received byte small.
constexpr qsizetype kDropStepBytes = 1024 * 1024;
}  // namespace

void ReceiveHistory::append(QByteArrayView chunk) {
    m_bytes.append(chunk);
    if (m_bytes.size() <= kKeptBytes + kDropStepBytes) return;
    const qsizetype drop = m_bytes.size() - kKeptBytes;
    m_dropped += drop;
    m_bytes = m_bytes.sliced(drop);  // a fresh copy: the dropped bytes' memory goes back
}

QByteArray CommunicationLogBytes(const ReceiveHistory& history) {
    if (history.dropped() == 0) return history.bytes();
    return QByteArrayLiteral("[vuma: ") + QByteArray::number(history.dropped()) +
           QByteArrayLiteral(" earlier received bytes were dropped; the last ") +
           QByteArray::number(history.bytes().size()) + QByteArrayLiteral(" follow]\n") + history.bytes();
}
