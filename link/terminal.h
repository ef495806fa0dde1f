#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class DeviceLink;

/// The terminal display text of one received chunk: printable characters (Windows-1250, so the
/// degree sign and the device's letters too) as they are, line feed as CR LF, carriage return
/// unchanged, every other byte as "0x1B;".
QString FormatTerminalChunk(const QByteArray& chunk);

/// The terminal display breaks a line that reaches this many characters: a device that never
/// ends its lines must not grow one endless line, which the display would lay out again on
/// every chunk.
constexpr int kTerminalLineChars = 1024;
/// The terminal display keeps this many lines; the oldest go first.
constexpr int kTerminalMaxLines = 5000;

/// The display's lines from terminal text: each carriage return, each line feed and each CR LF
/// pair breaks the line once (also a pair split between two texts), and a line that reaches
/// kTerminalLineChars is broken there.
class TerminalLines {
public:
    /// The text to append to a display whose last line holds column characters, with "\n" as
    /// its only line break.
    QString add(const QString& text, qsizetype column);

private:
    bool m_afterCr = false;  // the last character added was a carriage return
};

/// The terminal command line's history of sent lines and the up/down navigation over it.
class CommandHistory {
public:
    /// Adds the text unless it equals the last entry.
    void add(const QString& text);
    /// Up arrow: the previous entry, or nothing when already at the first.
    std::optional<QString> up();
    /// Down arrow: the next entry; past the last one the line empties (an empty text).
    QString down();
    /// After a line was sent the navigation starts below the last entry.
    void resetIndex() { m_index = static_cast<int>(m_entries.size()); }

    const QStringList& entries() const { return m_entries; }
    int index() const { return m_index; }

private:
    QStringList m_entries;
    int m_index = 0;
};

/// Why a command line cannot go to the device as typed: a character Windows-1250 cannot hold
/// would arrive as "?". Empty when it can.
QString TerminalLineProblem(const QString& text);

/// Enter on the command line: records the text in the history and writes it to the device one
/// byte per write (Windows-1250), then a line feed; the live measurement resumes a second later
/// at the earliest, unless a command holds it off (MeasPaused). A line TerminalLineProblem
/// refuses is neither sent nor recorded; the reason is returned (empty when the line went out).
QString SendTerminalLine(DeviceLink& link, CommandHistory& history, const QString& text);
