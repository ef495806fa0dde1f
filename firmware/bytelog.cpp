/*
 * Keeps a per-byte transfer log in memory and renders it as text. add hands out entries in order,
 * stopping at kCapacity, and text joins one line per entry, built by line, with fixed-width hex
 * bytes and four-digit times.
 */
#include "firmware/bytelog.h"

#include "support/paths.h"

ByteLogEntry* ByteLog::add() {
    // Once 65536 entries are held, later bytes get nullptr and are not logged.
    if (m_entries.size() >= size_t(kCapacity)) return nullptr;
    if (m_entries.capacity() == 0) m_entries.reserve(1024);
    m_entries.emplace_back();
    return &m_entries.back();
}

namespace {
// Four characters, zero-padded; of a longer number only the last four digits.
QByteArray fourDigits(quint32 n) { return QByteArray::number(n % 10000).rightJustified(4, '0'); }

QByteArray hexByte(quint8 b) { return "0x" + QByteArray::number(b, 16).toUpper().rightJustified(2, '0'); }
}  // namespace

QByteArray ByteLog::line(const ByteLogEntry& e) {
    // Times are unsigned milliseconds; for example before 1200 and end 1250 give 50, printed
    // "0050", and 12345 would print "2345".
    const quint32 a = e.end - e.before;
    const quint32 d = e.end - e.afterWrite;
    return hexByte(e.sent) + " - " + hexByte(e.echo) + " (" + fourDigits(a) + " -   " + fourDigits(e.before) +
           ", " + fourDigits(e.end) + ") - (" + fourDigits(d) + " -    " + fourDigits(e.afterWrite) + ", " +
           fourDigits(e.end) + ")\r\n";
}

QByteArray ByteLog::text() const {
    QByteArray out;
    out.reserve(qsizetype(m_entries.size()) * 48);
    for (const ByteLogEntry& e : m_entries) out += line(e);
    return out;
}

QString DefaultByteLogPath() { return DocumentsFolder() + QStringLiteral("vu.log"); }
