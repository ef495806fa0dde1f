/*
 * Tests the terminal pane. FormatTerminalChunk turns received bytes into display text,
 * TerminalLines breaks that text into lines, and CommandHistory records typed lines.
 * SendTerminalLine encodes a typed line to Windows-1250, writes it with a line feed, records it in
 * the history and restarts measurement polling. The sending tests drive a LinkRig whose ScriptPeer
 * records every written byte on a virtual clock.
 */
#include <gtest/gtest.h>

#include "link/terminal.h"
#include "linktestsupport.h"

namespace {

// Each case pairs raw bytes with the expected display text: unprintable bytes are spelled as
// "0xHH;", a lone line feed becomes CR LF, a carriage return passes unchanged, and other bytes are
// read as Windows-1250.
TEST(TerminalDisplay, SpellsOutUnprintableBytes) {
    const std::pair<QByteArray, QString> cases[] = {
        {QByteArray("A\x00\n", 3), QStringLiteral("A0x00;\r\n")},
        {"\xB0", QStringLiteral("\u00B0")},
        {"\x1B[", QStringLiteral("0x1B;[")},
        {"a\rb", QStringLiteral("a\rb")},
        {"\x7F\x81\x98\xAD", QStringLiteral("\x7F") + QStringLiteral("0x81;0x98;0xAD;")},
        // Windows-1250 letters: the device's name echoed on the terminal.
        {"N\xE1zev \x8A\x9A\xE8\xF8 \x80", QStringLiteral("Název Šščř €")},
        {" ~", QStringLiteral(" ~")},
    };
    // The input is shown as hex on failure because it holds control bytes.
    for (const auto& [in, out] : cases) EXPECT_EQ(FormatTerminalChunk(in), out) << in.toHex().constData();
}

// Line ends as the display takes them, and lines from a device that never ends its own.
TEST(TerminalLinesTest, EachLineEndBreaksOnceAndLongLinesAreBroken) {
    // A line of exactly kTerminalLineChars characters, the longest the display keeps before
    // breaking.
    const QString full(kTerminalLineChars, QLatin1Char('x'));
    struct Case {
        const char* what;
        QStringList texts;
        // Lets a case start with the display's last line already full.
        qsizetype column;  // the display's last line before the first text
        QString shown;
    };
    // In the last case, 2100 characters in pieces of 1000, 1000 and 100 come out as full lines,
    // each followed by one break, with the remainder on the last line, whatever piece boundaries
    // they crossed.
    const Case cases[] = {
        {"CR, LF and CR LF once each", {"a\rb\nc\r\nd"}, 0, "a\nb\nc\nd"},
        {"a pair split between texts", {"ab\r", "\ncd"}, 0, "ab\ncd"},
        {"CR CR LF: two breaks", {"a\r\r\nb"}, 0, "a\n\nb"},
        {"a full line breaks before the next character", {"yz"}, kTerminalLineChars, "\nyz"},
        {"the line's own end needs no extra break", {"\nyz"}, kTerminalLineChars, "\nyz"},
        {"an endless line in pieces",
         {full.left(1000), full.left(1000), full.left(100)},
         0,
         full + "\n" + full + "\n" + full.left(2100 - 2 * kTerminalLineChars)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TerminalLines lines;
        QString shown;
        for (const QString& text : c.texts) {
            // The display's last line: what was there, then what was added.
            const qsizetype lastBreak = shown.lastIndexOf(QLatin1Char('\n'));
            // The column passed to add is the length of the last displayed line. Before any break
            // it is c.column plus everything shown so far; after one it is the count of characters
            // after the break. Example: for shown "ab\nxy", lastBreak is 2, so the column is 5 - 2
            // - 1 = 2.
            shown += lines.add(text, lastBreak < 0 ? c.column + shown.size() : shown.size() - lastBreak - 1);
        }
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(CommandHistoryTest, AddsOnlyWhenDifferentFromTheLastEntry) {
    CommandHistory h;
    // Only an entry equal to the last one is dropped, so "A" after "B" is kept again, and of the
    // two empty lines only the first is kept.
    for (const char* line : {"A", "A", "B", "A", "", ""}) h.add(QString::fromLatin1(line));
    EXPECT_EQ(h.entries(), (QStringList{"A", "B", "A", ""}));
}

TEST(CommandHistoryTest, UpAndDownWalkTheEntries) {
    CommandHistory h;
    h.add(QStringLiteral("A"));
    h.add(QStringLiteral("B"));
    // resetIndex puts the index one past the last entry (2 here), where Up first yields the newest
    // entry.
    h.resetIndex();
    EXPECT_EQ(h.index(), 2);
    EXPECT_EQ(h.up(), QStringLiteral("B"));
    EXPECT_EQ(h.up(), QStringLiteral("A"));
    EXPECT_EQ(h.up(), std::nullopt);  // a third Up changes nothing
    EXPECT_EQ(h.index(), 0);
    EXPECT_EQ(h.down(), QStringLiteral("B"));
    // Going down past the last entry yields an empty line and puts the index back at the entry
    // count.
    EXPECT_EQ(h.down(), QString());  // past the last: empty line
    EXPECT_EQ(h.index(), 2);
    CommandHistory empty;
    EXPECT_EQ(empty.up(), std::nullopt);
    EXPECT_EQ(empty.down(), QString());
    EXPECT_EQ(empty.index(), 0);
}

TEST(TerminalSend, EnterWritesTheLineAndALineFeedAndResumesPolling) {
    VirtualClock clock;
    ScriptPeer peer(clock);
    LinkRig rig(clock, peer);
    ASSERT_EQ(rig.link.openPort(QStringLiteral("SIM")), QString());
    // Polling is stopped and the written bytes are cleared first, so the test sees only what
    // SendTerminalLine writes and whether it restarts the timer.
    rig.link.tmCurrMeas.stop();
    peer.written.clear();
    CommandHistory h;
    SendTerminalLine(rig.link, h, QStringLiteral("cfg"));
    SendTerminalLine(rig.link, h, QString());
    SendTerminalLine(rig.link, h, QStringLiteral("csv u Příliš"));
    EXPECT_EQ(peer.written, "cfg\n\ncsv u P\xF8\xEDli\x9A\n");  // no carriage return; Windows-1250
    EXPECT_EQ(h.entries(), (QStringList{"cfg", "", QStringLiteral("csv u Příliš")}));
    // After three sends the index is again one past the last entry.
    EXPECT_EQ(h.index(), 3);
    EXPECT_TRUE(rig.link.tmCurrMeas.isActive());
    EXPECT_EQ(rig.link.LastActivity, clock.tickCount());
    // While measurements are paused, sending a line leaves the polling timer stopped.
    rig.link.MeasPaused = true;
    SendTerminalLine(rig.link, h, QStringLiteral("meas"));
    EXPECT_FALSE(rig.link.tmCurrMeas.isActive());
}

// The device would receive "?" for every character Windows-1250 lacks: such a line is refused
// with the reason, nothing is written and the history stays as it was.
TEST(TerminalSend, ALineTheCodePageCannotHoldIsRefusedAndNothingIsSent) {
    VirtualClock clock;
    ScriptPeer peer(clock);
    LinkRig rig(clock, peer);
    ASSERT_EQ(rig.link.openPort(QStringLiteral("SIM")), QString());
    rig.link.tmCurrMeas.stop();
    peer.written.clear();
    CommandHistory h;
    // Neither Cyrillic nor an emoji outside the Basic Multilingual Plane fits the code page.
    for (const QString& line : {QStringLiteral("csv u Полёт ✈"), QStringLiteral("csv u Glider \U0001F682")}) {
        SCOPED_TRACE(line.toStdString());
        const QString problem = SendTerminalLine(rig.link, h, line);
        EXPECT_EQ(problem, TerminalLineProblem(line));
        // The problem quotes the first character that cannot be encoded, the emoji as one whole
        // character although it takes two UTF-16 units.
        EXPECT_TRUE(problem.contains(line.contains(QStringLiteral("П")) ? QStringLiteral("\"П\"")
                                                                        : QStringLiteral("\"\U0001F682\"")))
            << problem.toStdString();
        EXPECT_TRUE(peer.written.isEmpty()) << peer.written.constData();
        EXPECT_TRUE(h.entries().isEmpty());
    }
    // A line the code page can hold returns an empty problem and is written.
    EXPECT_EQ(SendTerminalLine(rig.link, h, QStringLiteral("csv u Žluťoučký")), QString());
    EXPECT_EQ(peer.written, "csv u \x8Elu\x9Dou\xE8k\xFD\n");
}

}  // namespace
