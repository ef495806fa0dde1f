#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

/// One byte sent during a transfer, with its echo and its times in milliseconds since the
/// transfer began.
struct ByteLogEntry {
    quint8 sent = 0;
    quint8 echo = 0;  // 0 while no echo has been read
    bool echoRead = false;
    quint32 before = 0;      // just before the write
    quint32 afterWrite = 0;  // just after the write
    quint32 end = 0;         // when the byte's handling ended (after its echo, if any)
};

/// The per-byte transfer log written to "vu.log". It holds at most kCapacity entries; bytes
/// beyond that are not logged.
class ByteLog {
public:
    static constexpr int kCapacity = 65536;

    void clear() { m_entries.clear(); }
    /// A new entry, or nullptr when the log is full.
    ByteLogEntry* add();
    const std::vector<ByteLogEntry>& entries() const { return m_entries; }

    /// The file's text: one line per entry, "0xSS - 0xEE (AAAA -   BBBB, CCCC) - (DDDD -    EEEE,
    /// CCCC)" and CR LF, with B the time before the write, E after it, C the end, A = C - B and
    /// D = C - E, each as the last four decimal digits.
    QByteArray text() const;
    static QByteArray line(const ByteLogEntry& entry);

private:
    std::vector<ByteLogEntry> m_entries;
};

/// "vu.log" in the documents folder.
QString DefaultByteLogPath();
