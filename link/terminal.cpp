/*
 * Carries terminal traffic both ways. Received bytes pass through FormatTerminalChunk and then
 * TerminalLines::add, which keeps the display's breaks as single "\n" even across chunks. A typed
 * line passes through SendTerminalLine, which checks it with TerminalLineProblem, records it in
 * CommandHistory and writes it to the DeviceLink.
 */
#include "link/terminal.h"

#include <QCoreApplication>

#include "link/devicelink.h"
#include "support/cp1250.h"

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Terminal)
};
}  // namespace

QString FormatTerminalChunk(const QByteArray& chunk) {
    static const char kHex[] = "0123456789ABCDEF";
    QString text;
    text.reserve(chunk.size() * 2);
    for (const char byte : chunk) {
        // The code-page decoding only matters for bytes from 0x80 up; below that, each byte is its
        // own character.
        const auto b = static_cast<quint8>(byte);
        // The device's letters (its name echoed, say) and the degree sign show as characters; the
        // bytes the code page leaves undefined decode to controls and stay spelled out.
        const QChar c = b >= 0x80 ? FromCp1250(QByteArrayView(&byte, 1)).at(0) : QChar(b);
        // A line feed becomes CR LF, and TerminalLines then counts that pair as a single break.
        if (b == 0x0A) {
            text += QStringLiteral("\r\n");
        } else if (b == 0x0D || (b >= 0x20 && b < 0x80) || (b >= 0x80 && c.isPrint())) {
            text += c;
        } else {
            // Example: byte 0x07 shows as "0x07;".
            text += QStringLiteral("0x");
            text += QLatin1Char(kHex[b >> 4]);
            text += QLatin1Char(kHex[b & 0x0F]);
            text += QLatin1Char(';');
        }
    }
    return text;
}

QString TerminalLines::add(const QString& text, qsizetype column) {
    QString out;
    out.reserve(text.size() + text.size() / kTerminalLineChars + 1);
    for (const QChar c : text) {
        // m_afterCr carries over between calls, so "a\r" followed by "\nb" gives "a\n" and then
        // "b", which is one break.
        if (c == QLatin1Char('\r') || (c == QLatin1Char('\n') && !m_afterCr)) {
            out += QLatin1Char('\n');
            column = 0;
        } else if (c != QLatin1Char('\n')) {
            // Breaking before the character that would be number 1025 keeps each line at no more
            // than 1024 characters.
            if (column >= kTerminalLineChars) {
                out += QLatin1Char('\n');
                column = 0;
            }
            out += c;
            ++column;
        }
        m_afterCr = c == QLatin1Char('\r');
    }
    return out;
}

void CommandHistory::add(const QString& text) {
    if (m_entries.isEmpty() || m_entries.last() != text) m_entries.append(text);
}

std::optional<QString> CommandHistory::up() {
    if (m_index <= 0) return std::nullopt;
    --m_index;
    return m_entries.value(m_index);
}

QString CommandHistory::down() {
    // Example: with two entries and an index of 2, the text empties and the index stays at 2.
    if (m_index < m_entries.size() - 1) {
        ++m_index;
        return m_entries.at(m_index);
    }
    m_index = static_cast<int>(m_entries.size());
    return QString();
}

QString TerminalLineProblem(const QString& text) {
    if (const auto c = FirstCharOutsideCp1250(text)) {
        return Texts::tr(
                   "The device cannot take the character \"%1\": it understands only "
                   "Windows-1250 text. Nothing was sent.")
            .arg(*c);
    }
    return QString();
}

QString SendTerminalLine(DeviceLink& link, CommandHistory& history, const QString& text) {
    link.noteTerminalActivity();
    if (const QString problem = TerminalLineProblem(text); !problem.isEmpty()) return problem;
    history.add(text);
    // After add, the last entry equals text, whether it was just appended or was already the last
    // one.
    const QByteArray bytes = ToCp1250(history.entries().last());
    for (const char c : bytes) link.writeRaw(QByteArray(1, c));
    link.writeRaw(QByteArray(1, '\n'));
    history.resetIndex();
    // A command that holds the live measurement off (the configuration cycle between its waits)
    // keeps it off.
    if (!link.MeasPaused) link.tmCurrMeas.start();
    return QString();
}
