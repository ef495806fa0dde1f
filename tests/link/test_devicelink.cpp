/*
 * Drives DeviceLink, the host end of a serial link to a data logger, on virtual time against a
 * simulated device or a ScriptPeer. Received chunks pass through dispatch, which keeps a bounded
 * receive history, scans status lines and routes bytes by LinkMode to the terminal, the command
 * reply buffer or the measurement buffer. Timer1 runs the receive tick, which also counts missed
 * polls, and tmCurrMeas writes the periodic "meas" request. SendAndWait and ReadDeviceConfigBody
 * write a command and wait for its echo and the device's ">" prompt, and the config read first
 * lets an outstanding measurement finish. The last tests check the error text of ports that cannot
 * be opened.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryFile>

#include "link/terminal.h"
#include "linktestsupport.h"
#include "support/delay.h"
#include "support/keystate.h"

namespace {

// A live link to the device model: port open, status lines in, first measurement answered.
class DeviceLinkTest : public ::testing::Test {
protected:
    // The clock is declared first because device, peer and rig are built after it, in declaration
    // order, and hold it.
    VirtualClock clock;
    // The constructor body runs after every member is built, so rig already exists when the
    // scripted peer is added as a second port "P2".
    DeviceLinkTest() { rig.ports.addPeer(QStringLiteral("P2"), &peer); }
    SimDevice device{clock, [] {
                         SimDeviceOptions o;
                         o.name = QStringLiteral("Glider 7");
                         return o;
                     }()};
    ScriptPeer peer{clock};  // a scripted device on port "P2"
    // The simulated device sits behind "SIM"; "P2" leads to the scripted peer, which answers
    // nothing until a test gives it a script.
    LinkRig rig{clock, device};
    DeviceLink& link = rig.link;
};

TEST_F(DeviceLinkTest, OpeningStartsPollingAndTheDeviceBecomesPresent) {
    // An empty string from openPort means the port opened.
    ASSERT_EQ(link.openPort(QStringLiteral("SIM")), QString());
    link.RestartDevice();
    // The 2500 ms let the first status lines and measurement answers arrive.
    Delay(clock, 2500);
    EXPECT_TRUE(link.DeviceConnected);
    EXPECT_EQ(link.DeviceName, QStringLiteral("Glider 7"));
    EXPECT_EQ(link.HwText, QStringLiteral("HW: 2.1"));
    EXPECT_EQ(link.FwText, QStringLiteral("FW: 1.0.93"));
    EXPECT_TRUE(link.SnText.startsWith(QStringLiteral("SN: ")));
    EXPECT_EQ(link.UptimeText.toInt(), device.uptimeMinutes());
    EXPECT_EQ(link.MemUsedBytes, 0);  // the model starts without logs
    ASSERT_FALSE(rig.observer.measurements.isEmpty());
    EXPECT_TRUE(rig.observer.measurements.last()[1].endsWith(QStringLiteral("hPa")));
    EXPECT_EQ(link.LinkMode, LinkModes::kIdle);
    EXPECT_GE(device.receivedLines().count(QStringLiteral("meas")), 1);
    // Polling goes on once a second.
    const int before = device.receivedLines().count(QStringLiteral("meas"));
    Delay(clock, 5000);
    // Five seconds at one request a second give about five more; the tolerance of one covers where
    // the timer's phase falls.
    EXPECT_NEAR(device.receivedLines().count(QStringLiteral("meas")) - before, 5, 1);
}

TEST_F(DeviceLinkTest, OpeningAMissingPortReportsTheErrorAndChangesNothing) {
    // The fixed text, then the port and the reason.
    EXPECT_EQ(link.openPort(QStringLiteral("NOPE")),
              PortOpenFailedText() + "\n" + PortPath("NOPE") + ": No such port.");
    // A failed open leaves no handle and starts neither timer.
    EXPECT_FALSE(link.ComHandle);
    EXPECT_FALSE(link.Timer1.isActive());
    EXPECT_FALSE(link.tmCurrMeas.isActive());
}

TEST_F(DeviceLinkTest, OpeningAPortInUseFails) {
    SimulatedPortProvider& ports = rig.ports;
    // A second port from the same provider holds "SIM" first, so the link finds it busy.
    auto other = ports.createPort();
    ASSERT_TRUE(other->open(QStringLiteral("SIM")));
    EXPECT_EQ(link.openPort(QStringLiteral("SIM")),
              PortOpenFailedText() + "\n" + PortPath("SIM") + ": The port is in use.");
}

TEST_F(DeviceLinkTest, ClosingStopsBothTimersAndTurnsTheDeviceAbsent) {
    ASSERT_EQ(link.openPort(QStringLiteral("SIM")), QString());
    Delay(clock, 2500);
    ASSERT_TRUE(link.DeviceConnected);
    link.closePort();
    EXPECT_FALSE(link.Timer1.isActive());
    EXPECT_FALSE(link.tmCurrMeas.isActive());
    EXPECT_FALSE(link.DeviceConnected);
    EXPECT_EQ(rig.observer.connected.last(), false);
    Delay(clock, 3000);  // nothing runs on a closed port
    EXPECT_FALSE(link.Timer1.isActive());
}

TEST_F(DeviceLinkTest, SilentDeviceIsDeclaredAbsentAtTheTwelfthEmptyTick) {
    ASSERT_EQ(link.openPort(QStringLiteral("SIM")), QString());
    Delay(clock, 2500);
    ASSERT_TRUE(link.DeviceConnected);
    // With polling paused and its timer stopped, the one request written below stays the only one
    // outstanding.
    link.MeasPaused = true;  // one request only
    link.tmCurrMeas.stop();
    device.options().fault = SimFault::Silent;
    Delay(clock, 1500);  // let any answer in flight settle
    ASSERT_EQ(link.LinkMode, LinkModes::kIdle);
    ASSERT_EQ(link.MissedPolls, 0);
    // Calling the timer handler directly writes a single "meas" request.
    link.tmCurrMeasTimer();
    rig.observer.connected.clear();
    rig.observer.names.clear();
    // Ticks come every 100 ms; the request is outstanding from the first one on.
    Delay(clock, 11 * 100 + 50);
    EXPECT_TRUE(rig.observer.connected.isEmpty()) << "absent too early";
    EXPECT_EQ(link.MissedPolls, 11);
    Delay(clock, 100);
    // Absence is told once: connected false and an empty name. The counter goes back to zero, and
    // LinkMode stays at kMeasurement.
    ASSERT_EQ(rig.observer.connected, QList<bool>{false});
    EXPECT_EQ(rig.observer.names, QStringList{QString()});
    EXPECT_EQ(link.MissedPolls, 0);
    EXPECT_EQ(link.LinkMode, LinkModes::kMeasurement);
}

TEST_F(DeviceLinkTest, OneReceivedByteResetsTheWatchdog) {
    // "P2" leads to the scripted peer, which has no script and never answers.
    ASSERT_EQ(link.openPort(QStringLiteral("P2")), QString());
    link.MeasPaused = true;
    link.tmCurrMeas.stop();
    link.tmCurrMeasTimer();
    // Eight ticks of silence have passed. Any byte, even one that ends no line, clears the count
    // by the next tick.
    Delay(clock, 805);
    EXPECT_EQ(link.MissedPolls, 8);
    peer.sendLater(0, "x");
    Delay(clock, 100);
    EXPECT_EQ(link.MissedPolls, 0);
}

TEST_F(DeviceLinkTest, SilentDeviceTurnsAbsentAndPollingGoesOn) {
    ASSERT_EQ(link.openPort(QStringLiteral("SIM")), QString());
    Delay(clock, 2500);
    ASSERT_TRUE(link.DeviceConnected);
    device.options().fault = SimFault::Silent;  // the logger unplugged from a working adapter
    Delay(clock, 3000);
    EXPECT_FALSE(link.DeviceConnected);
    EXPECT_TRUE(link.isPortOpen());  // the port stays open until the user closes it
    EXPECT_TRUE(link.Timer1.isActive());
    // A device that stops answering is not a lost connection, so no loss is reported.
    EXPECT_TRUE(rig.observer.lost.isEmpty());
}

TEST_F(DeviceLinkTest, HungUpPortIsClosedAtOnceAndTheLossTold) {
    ASSERT_EQ(link.openPort(QStringLiteral("SIM")), QString());
    Delay(clock, 2500);
    ASSERT_TRUE(link.DeviceConnected);
    rig.ports.removePeer(QStringLiteral("SIM"));  // the adapter pulled out: reads and writes fail
    // One receive tick is enough to see the failed read, close the port, stop both timers and
    // report the loss as "port: text".
    Delay(clock, kReceiveTickMs + 10);
    EXPECT_FALSE(link.isPortOpen());
    EXPECT_FALSE(link.Timer1.isActive());
    EXPECT_FALSE(link.tmCurrMeas.isActive());
    EXPECT_FALSE(link.DeviceConnected);
    EXPECT_EQ(rig.observer.lost, QStringList{"SIM: The connection to SIM was lost."});
    // Nothing is retried afterwards: the link is idle.
    Delay(clock, 5000);
    EXPECT_EQ(rig.observer.lost.size(), 1);
    EXPECT_FALSE(link.Timer1.isActive());
}

TEST_F(DeviceLinkTest, AFailedWriteClosesThePortToo) {
    ASSERT_EQ(link.openPort(QStringLiteral("SIM")), QString());
    link.tmCurrMeas.stop();
    // With both timers stopped, only the write inside SendAndWait can find the missing peer. That
    // write gives an empty result, closes the port and reports the loss once.
    link.Timer1.stop();  // no receive tick notices it first
    rig.ports.removePeer(QStringLiteral("SIM"));
    EXPECT_EQ(link.SendAndWait(QStringLiteral("csv r"), 300), QString());
    EXPECT_FALSE(link.isPortOpen());
    EXPECT_EQ(rig.observer.lost.size(), 1);
}

TEST_F(DeviceLinkTest, GarblingDeviceNeverBecomesPresentAndCommandsTimeOut) {
    // The fault is set before opening, so no status line is ever read cleanly.
    device.options().fault = SimFault::Garble;
    ASSERT_EQ(link.openPort(QStringLiteral("SIM")), QString());
    Delay(clock, 5000);
    EXPECT_FALSE(link.DeviceConnected);
    link.tmCurrMeas.stop();
    const quint32 t0 = clock.tickCount();
    // A garbled reply never matches the echo, so the wait runs out the whole timeout.
    EXPECT_EQ(link.SendAndWait(QStringLiteral("csv r"), 1000), QString());
    EXPECT_GE(clock.tickCount() - t0, 1000u);
}

TEST_F(DeviceLinkTest, IdleTrafficHoldsTheMeasurementOffForASecond) {
    ASSERT_EQ(link.openPort(QStringLiteral("P2")), QString());
    link.tmCurrMeas.stop();
    link.LinkMode = LinkModes::kIdle;
    peer.written.clear();
    peer.sendLater(0, "hello\n");
    // The chunk in kIdle stops tmCurrMeas and stamps LastActivity with its arrival tick.
    Delay(clock, 150);
    EXPECT_FALSE(link.tmCurrMeas.isActive());
    const quint32 chunkAt = link.LastActivity;
    Delay(clock, 2500);
    ASSERT_TRUE(peer.written.contains("meas\n"));
    // The request comes from the timer started after more than a second of quiet, plus its interval.
    EXPECT_GT(link.MeasSentAt - chunkAt, 2000u);
    // A bare line feed is shown on the terminal as CR LF.
    EXPECT_EQ(rig.observer.terminal, QStringLiteral("hello\r\n"));
}

// Where each received chunk goes, by LinkMode.
TEST_F(DeviceLinkTest, DispatcherRoutesChunksByLinkMode) {
    // Each row says where the chunk "UN: Zed\n" must show up (terminal, ReceiveBuffer, MeasBuffer)
    // and whether the status scan took the name from it. Only kDownload skips the scan, and every
    // mode records the chunk in RxHistory.
    struct Case {
        quint8 mode;
        bool toTerminal, toReceive, toMeas, scanned;
    };
    const Case cases[] = {
        {LinkModes::kIdle, true, false, false, true},
        {LinkModes::kDownload, false, true, false, false},
        {LinkModes::kConfigRead, false, true, false, true},
        {LinkModes::kCommand, false, true, false, true},
        {LinkModes::kMeasurement, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        // Every row gets its own clock, peer and rig, so no state carries over from one mode to
        // the next.
        VirtualClock clk;
        ScriptPeer peer(clk);
        LinkRig r(clk, peer);
        r.link.LinkMode = c.mode;
        r.link.MeasSentAt = clk.tickCount();  // a request just written, in the measurement mode
        const QByteArray chunk = "UN: Zed\n";
        r.link.dispatch(chunk);
        EXPECT_EQ(r.link.RxHistory.bytes(), chunk);
        EXPECT_EQ(!r.observer.terminal.isEmpty(), c.toTerminal);
        EXPECT_EQ(r.link.ReceiveBuffer == chunk, c.toReceive);
        EXPECT_EQ(r.link.MeasBuffer == chunk, c.toMeas);
        EXPECT_EQ(r.link.DeviceName == QStringLiteral("Zed"), c.scanned);
    }
}

// The device's first line on a newly opened port reaches the terminal whole, also when a "meas"
// request written to the port closed before was never answered.
TEST_F(DeviceLinkTest, TheFirstLineOnAReopenedPortReachesTheTerminalWhole) {
    ASSERT_EQ(link.openPort(QStringLiteral("P2")), QString());  // a device that answers nothing
    link.tmCurrMeasTimer();
    // The request goes unanswered for 300 ms before the port closes.
    Delay(clock, 300);
    link.closePort();
    Delay(clock, 2000);
    ASSERT_EQ(link.openPort(QStringLiteral("P2")), QString());
    // On the new port the old request is not waited for, so the first line goes whole to the
    // terminal and the status scan.
    peer.sendLater(0, "UN: VUMA demo\n");
    Delay(clock, 300);
    EXPECT_EQ(rig.observer.terminal, QStringLiteral("UN: VUMA demo\r\n"));
    EXPECT_EQ(link.DeviceName, QStringLiteral("VUMA demo"));
}

// What the device says on its own in the chunk that ends the "meas" answer, or after the request
// was given up, is terminal traffic like any other.
TEST_F(DeviceLinkTest, DeviceTalkAroundAMeasurementAnswerReachesTheTerminal) {
    link.tmCurrMeasTimer();
    // This chunk holds the echo, the three fields, the prompt and the start of an unsolicited
    // line. The answer is read at the prompt, and the leftover bytes join the next chunk on the
    // terminal.
    link.dispatch("meas\n21.5 985.20 263.3\n>UN: Te");
    link.dispatch("st Unit 7\n");
    // The fields are shown as received, with °C, hPa and m appended.
    EXPECT_EQ(rig.observer.measurements, (QList<QStringList>{{"21.5\u00B0C", "985.20hPa", "263.3m"}}));
    EXPECT_EQ(rig.observer.terminal, QStringLiteral("UN: Test Unit 7\r\n"));

    rig.observer.terminal.clear();
    link.tmCurrMeasTimer();
    // Once kMeasAnswerLimitMs has passed, the request is given up. The next chunks go to the
    // terminal and the mode returns to kIdle.
    clock.advance(kMeasAnswerLimitMs + 100);
    link.dispatch("UN: VUMA d");
    link.dispatch("emo\n");
    EXPECT_EQ(rig.observer.terminal, QStringLiteral("UN: VUMA demo\r\n"));
    EXPECT_EQ(link.LinkMode, LinkModes::kIdle);
}

// A device that never stops talking: the history keeps its newest megabytes and counts the rest,
// the status scan goes on finding lines, and the communication log says what was dropped.
TEST_F(DeviceLinkTest, TheReceiveHistoryKeepsABoundedTail) {
    QByteArray chatter;
    while (chatter.size() < 64 * 1024) chatter += "Uptime: 1500\nMem used: 8192\nmeas\n21.5 985.20 263.4\n>";
    link.LinkMode = LinkModes::kCommand;  // nothing for the terminal to keep
    qint64 sent = 0;
    // Three times the kept size makes the history drop its oldest bytes more than once.
    while (sent < 3 * ReceiveHistory::kKeptBytes) {
        link.dispatch(chatter);
        // In kCommand every chunk also lands in ReceiveBuffer, so it is emptied on each pass to
        // keep it small.
        link.ReceiveBuffer.clear();
        sent += chatter.size();
    }
    link.dispatch("UN: Still here\n");
    // 15 is the length of "UN: Still here\n".
    sent += 15;
    EXPECT_EQ(link.DeviceName, QStringLiteral("Still here"));
    // The last "Mem used: 8192" gives 32768: the number on the line is multiplied by four, just as
    // 12 gives 48 in a later test.
    EXPECT_EQ(link.MemUsedBytes, 32768);
    const ReceiveHistory& history = link.RxHistory;
    EXPECT_EQ(history.total(), sent);
    EXPECT_GE(history.bytes().size(), ReceiveHistory::kKeptBytes);
    // Trimming goes in steps, so the kept tail lies between kKeptBytes and kKeptBytes plus one
    // mebibyte and one chunk.
    EXPECT_LE(history.bytes().size(), ReceiveHistory::kKeptBytes + 1024 * 1024 + chatter.size());
    // Kept and dropped bytes add up to everything received.
    EXPECT_EQ(history.dropped() + history.bytes().size(), sent);
    EXPECT_TRUE(history.bytes().endsWith("263.4\n>UN: Still here\n"));

    // When bytes were dropped, the log starts with a bracketed header giving both counts, and the
    // kept bytes follow as received.
    const QByteArray log = CommunicationLogBytes(history);
    EXPECT_TRUE(log.startsWith("[vuma: " + QByteArray::number(history.dropped()) +
                               " earlier received bytes were dropped; the last " +
                               QByteArray::number(history.bytes().size()) + " follow]\n"))
        << log.left(100).constData();
    EXPECT_TRUE(log.endsWith(history.bytes()));
    ReceiveHistory small;
    small.append("UN: A\n");
    EXPECT_EQ(CommunicationLogBytes(small), "UN: A\n");  // nothing dropped: the bytes as they came
}

TEST_F(DeviceLinkTest, LinesReceivedDuringADownloadAreScannedByTheNextChunkOutsideIt) {
    link.LinkMode = LinkModes::kDownload;
    // In kDownload the lines are stored but not scanned, so no name is set yet.
    link.dispatch("UN: A\nUN: B\n");
    EXPECT_EQ(link.DeviceName, QString());
    link.LinkMode = LinkModes::kIdle;
    // The next chunk outside a download scans what was left unscanned. Only the newest name, B, is
    // reported.
    link.dispatch("x");
    EXPECT_EQ(link.DeviceName, QStringLiteral("B"));
    EXPECT_EQ(rig.observer.names, QStringList{QStringLiteral("B")});
}

// The device speaks Windows-1250: its name, its status lines and the commands written to it.
TEST_F(DeviceLinkTest, DeviceTextsAndCommandsAreWindows1250) {
    // The received bytes are decoded as Windows-1250 before the name and the status texts are set.
    link.dispatch(
        "UN: \x8A\xE1rka \xE8\xF8\n"
        "HW: 2.1 \xB0"
        "C\n");
    EXPECT_EQ(link.DeviceName, QStringLiteral("Šárka čř"));
    EXPECT_EQ(rig.observer.names.last(), QStringLiteral("Šárka čř"));
    EXPECT_EQ(link.HwText, QStringLiteral("HW: 2.1 °C"));

    ASSERT_EQ(link.openPort(QStringLiteral("P2")), QString());
    link.tmCurrMeas.stop();
    link.MeasPaused = true;
    peer.written.clear();
    // The script echoes each line, then OK and a prompt, 5 ms after the line arrives.
    peer.onLine = [](const QByteArray& line) { return QList<ScriptPeer::Piece>{{5, line + "\nOK\n>"}}; };
    // The command is written as Windows-1250 bytes, and the echo is decoded back, so the returned
    // text matches the command.
    EXPECT_EQ(link.SendAndWait(QStringLiteral("csv u Příliš"), 1000), QStringLiteral("csv u Příliš\nOK\n"));
    EXPECT_EQ(peer.written, "csv u P\xF8\xEDli\x9A\n");
}

// --- measurement reply --------------------------------------------------------------------

TEST_F(DeviceLinkTest, MeasurementReplyShowsTheFieldsAsReceived) {
    struct Case {
        QList<QByteArray> chunks;
        QStringList shown;
    };
    // Rows, in order: a plain answer; CR LF line ends, which stay inside the first and last
    // fields; an answer cut into four chunks; an answer with no fields, which shows the bare
    // units.
    const Case cases[] = {
        {{"meas\n21.5 985.20 263.4\n>"}, {"21.5\u00B0C", "985.20hPa", "263.4m"}},
        {{"meas\r\n21.5 985.20 263.4\r\n>"}, {"\n21.5\u00B0C", "985.20hPa", "263.4\rm"}},
        {{"me", "as\n21.5 98", "5.20 263.4\n", ">"}, {"21.5\u00B0C", "985.20hPa", "263.4m"}},
        {{"meas\n>"}, {"\u00B0C", "hPa", "m"}},
    };
    for (const Case& c : cases) {
        VirtualClock clk;
        ScriptPeer peer(clk);
        LinkRig r(clk, peer);
        // The handler writes a request and puts the link into the measurement mode for the chunks
        // that follow.
        r.link.tmCurrMeasTimer();
        for (int i = 0; i < c.chunks.size(); ++i) {
            EXPECT_TRUE(r.observer.measurements.isEmpty()) << "evaluated before the prompt";
            r.link.dispatch(c.chunks[i]);
        }
        ASSERT_EQ(r.observer.measurements.size(), 1);
        EXPECT_EQ(r.observer.measurements[0], c.shown);
        // A complete answer marks the device present, returns the mode to kIdle and leaves polling
        // running.
        EXPECT_EQ(r.observer.connected, QList<bool>{true});
        EXPECT_EQ(r.link.LinkMode, LinkModes::kIdle);
        EXPECT_TRUE(r.link.tmCurrMeas.isActive());
    }
}

TEST_F(DeviceLinkTest, IncompleteMeasurementIsGivenUpOnlyAfterASecond) {
    link.tmCurrMeasTimer();
    // At 900 ms the answer is still awaited. The chunk at 1100 ms finds the request too old: the
    // partial answer is dropped, the device is marked absent, and polling keeps running.
    clock.advance(900);
    link.dispatch("meas\n21");
    EXPECT_EQ(link.LinkMode, LinkModes::kMeasurement);
    clock.advance(200);
    link.dispatch(".5");
    EXPECT_EQ(link.LinkMode, LinkModes::kIdle);
    EXPECT_TRUE(rig.observer.measurements.isEmpty());
    EXPECT_FALSE(link.DeviceConnected);
    EXPECT_TRUE(link.tmCurrMeas.isActive());
}

// --- command exchange ---------------------------------------------------------------------

class CommandTest : public ::testing::Test {
protected:
    // The constructor body runs after the members, so "SIM" leads to the scripted peer. dev is
    // attached only by the uptime test.
    CommandTest() {
        EXPECT_EQ(rig.link.openPort(QStringLiteral("SIM")), QString());
        rig.link.tmCurrMeas.stop();
        rig.link.MeasPaused = true;  // no "meas" request may end a wait by surprise
    }
    VirtualClock clock;
    ScriptPeer peer{clock};
    SimDevice dev{clock};
    LinkRig rig{clock, peer};
    DeviceLink& link = rig.link;
};

TEST_F(CommandTest, SendAndWaitReturnsEchoAndAnswerWithoutThePrompt) {
    peer.onLine = [](const QByteArray& line) {
        // Each delay counts from the line's arrival: the echo at 5 ms, "done" at 150 ms, and the
        // prompt with "tail" at 300 ms.
        return QList<ScriptPeer::Piece>{{5, line + "\r\n"}, {150, "done"}, {300, ">tail"}};
    };
    const quint32 t0 = clock.tickCount();
    EXPECT_EQ(link.SendAndWait(QStringLiteral("csv r"), 1000), QStringLiteral("csv r\r\ndone"));
    EXPECT_LT(clock.tickCount() - t0, 600u);  // recognised as soon as the ">" is in
    EXPECT_EQ(link.LinkMode, LinkModes::kIdle);
    EXPECT_EQ(peer.written, "csv r\n");
    EXPECT_EQ(link.ReceiveBuffer, "csv r\r\ndone>tail");  // later bytes wait for the next command
}

// The device's own talk right behind a reply's prompt is shown on the terminal, not lost with
// the reply's buffer.
TEST_F(CommandTest, DeviceTalkAfterAReplysPromptReachesTheTerminal) {
    peer.onLine = [](const QByteArray& l) {
        if (l == "cfg") return QList<ScriptPeer::Piece>{{5, l + "\n9 100 2 30 1>Mem u"}, {100, "sed: 12\n"}};
        return QList<ScriptPeer::Piece>{{5, l + "\nOK\n>UN: Te"}, {100, "st Unit 7\n"}};
    };
    EXPECT_EQ(link.SendAndWait(QStringLiteral("csv u Test Unit 7"), 1000),
              QStringLiteral("csv u Test Unit 7\nOK\n"));
    // The 300 ms let the rest of the unsolicited line arrive after the command has returned.
    Delay(clock, 300);
    EXPECT_EQ(rig.observer.terminal, QStringLiteral("UN: Test Unit 7\r\n"));
    rig.observer.terminal.clear();
    EXPECT_EQ(link.ReadDeviceConfigBody(), QByteArray("9 100 2 30 1"));
    Delay(clock, 300);
    EXPECT_EQ(rig.observer.terminal, QStringLiteral("Mem used: 12\r\n"));
}

TEST_F(CommandTest, PromptBeforeTheEchoIsIgnored) {
    peer.onLine = [](const QByteArray& line) {
        // A stray prompt comes before the echo; only a prompt after the echo ends the wait.
        return QList<ScriptPeer::Piece>{{5, ">"}, {50, line + "\n>"}};
    };
    EXPECT_EQ(link.SendAndWait(QStringLiteral("cfg w"), 1000), QStringLiteral("cfg w\n"));
}

// A ">" inside the command (a device name, say) comes back in the echo; the reply waits for the
// device's own prompt after it.
TEST_F(CommandTest, PromptInsideTheCommandIsPartOfTheEcho) {
    peer.onLine = [](const QByteArray& line) {
        return QList<ScriptPeer::Piece>{{5, line + "\r\n"}, {150, "OK\n"}, {300, ">"}};
    };
    const quint32 t0 = clock.tickCount();
    EXPECT_EQ(link.SendAndWait(QStringLiteral("csv u A>B"), 1000), QStringLiteral("csv u A>B\r\nOK\n"));
    // The '>' inside the echo does not end the wait; the prompt at 300 ms does, hence at least 300
    // ms.
    EXPECT_GE(clock.tickCount() - t0, 300u);
    peer.onLine = [](const QByteArray& line) {
        return QList<ScriptPeer::Piece>{{5, line + "\n"}, {50, ">"}};
    };
    // Even a command made of a single '>' is read as the echo first and the prompt second.
    EXPECT_EQ(link.SendAndWait(QStringLiteral(">"), 1000), QStringLiteral(">\n"));
}

TEST_F(CommandTest, SendAndWaitTimesOut) {
    struct Case {
        const char* name;
        std::function<QList<ScriptPeer::Piece>(const QByteArray&)> script;
    };
    // Four cases: silence, an echo that differs in letter case, a reply with no prompt, and a
    // reply that comes after the timeout.
    const Case cases[] = {
        {"silent", nullptr},
        {"garbled echo",
         [](const QByteArray&) {
             return QList<ScriptPeer::Piece>{{5, "CSV R\n>"}};
         }},
        {"no prompt",
         [](const QByteArray& l) {
             return QList<ScriptPeer::Piece>{{5, l + "\nOK\n"}};
         }},
        {"too late",
         [](const QByteArray& l) {
             return QList<ScriptPeer::Piece>{{1200, l + "\n>"}};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        peer.onLine = c.script;
        const quint32 t0 = clock.tickCount();
        EXPECT_EQ(link.SendAndWait(QStringLiteral("csv r"), 1000), QString());
        EXPECT_GE(clock.tickCount() - t0, 1000u);
        // Each wait lasts the full 1000 ms and ends before the late reply, which is due at 1200
        // ms.
        EXPECT_LT(clock.tickCount() - t0, 1200u);
        EXPECT_EQ(link.LinkMode, LinkModes::kIdle);
        // The pause lets leftover replies, such as the late one, arrive before the next case
        // writes its command.
        Delay(clock, 500);
    }
}

TEST_F(CommandTest, ZeroTimeoutOnlyWrites) {
    peer.onLine = [](const QByteArray& l) { return QList<ScriptPeer::Piece>{{0, l + "\n>"}}; };
    // A complete reply already sits in ReceiveBuffer. Even so, with a zero timeout SendAndWait
    // only writes, returns empty and lets no virtual time pass.
    link.ReceiveBuffer = "lgc\n>";
    const quint32 t0 = clock.tickCount();
    EXPECT_EQ(link.SendAndWait(QStringLiteral("lgc"), 0), QString());
    EXPECT_EQ(clock.tickCount(), t0);
    EXPECT_EQ(peer.written, "lgc\n");
    EXPECT_EQ(link.LinkMode, LinkModes::kIdle);
}

TEST_F(CommandTest, MeasurementRequestDuringAWaitEndsIt) {
    peer.onLine = [](const QByteArray&) { return QList<ScriptPeer::Piece>{}; };
    link.MeasPaused = false;
    // With polling unpaused and a fresh LastActivity, the timer fires 1000 ms into the 5000 ms
    // wait and cuts it short with an empty result.
    link.LastActivity = clock.tickCount();
    link.tmCurrMeas.start();  // fires 1000 ms later, inside the wait
    const quint32 t0 = clock.tickCount();
    EXPECT_EQ(link.SendAndWait(QStringLiteral("csv r"), 5000), QString());
    EXPECT_LT(clock.tickCount() - t0, 1200u);
    EXPECT_EQ(link.LinkMode, LinkModes::kIdle);
}

TEST_F(CommandTest, ConfigReadReturnsTheBodyAfterTheEchoLine) {
    peer.onLine = [](const QByteArray& l) {
        // The body comes in two pieces; the read waits for the prompt and returns only the text
        // between the echo line and that prompt.
        return QList<ScriptPeer::Piece>{{5, l + "\n9 100 "}, {120, "2 30 1>"}};
    };
    const auto body = link.ReadDeviceConfigBody();
    ASSERT_TRUE(body);
    EXPECT_EQ(*body, "9 100 2 30 1");
    EXPECT_EQ(link.LinkMode, LinkModes::kIdle);
    EXPECT_EQ(peer.written, "cfg\n");
}

TEST(ConfigReplyFraming, TheBodyFollowsTheEchoLine) {
    struct Case {
        const char* what;
        QByteArray received;
        std::optional<QByteArray> body;
    };
    // The echo "cfg" must begin a line or follow a prompt, and a line feed must come right after
    // it. The body runs up to the prompt, which is left out, and a CR LF before the prompt stays
    // in the body. Without a prompt, a line feed, or the echo at a line start, nothing is found.
    const Case cases[] = {
        {"plain", "cfg\n9 100 2 30 1>", QByteArray("9 100 2 30 1")},
        {"CR LF after the echo", "cfg\r\n9 100 2 30 1\r\n>", QByteArray("9 100 2 30 1\r\n")},
        {"a status line before the echo", "UN: Glider\ncfg\n4 200 3 60 1>", QByteArray("4 200 3 60 1")},
        {"a status line naming cfg", "UN: my cfg\ncfg\n4 200 3 60 1>", QByteArray("4 200 3 60 1")},
        {"the prompt of an earlier answer", ">cfg\n1 2 3 4 1>", QByteArray("1 2 3 4 1")},
        {"an empty body", "cfg\n>", QByteArray()},
        {"no prompt yet", "cfg\n9 100 2", std::nullopt},
        {"no line end after the echo", "cfg 9 100 2 30 1>", std::nullopt},
        {"no echo", "UN: Glider\n9 100 2 30 1>", std::nullopt},
        {"echo inside other text", "xcfg\n9 100 2 30 1>", std::nullopt},
        {"only a prompt before the echo", "9>cfg", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FindConfigReplyBody(c.received), c.body) << c.what;
}

TEST_F(CommandTest, StatusLineBeforeTheEchoIsNotTakenForTheConfiguration) {
    peer.onLine = [](const QByteArray& l) {
        return QList<ScriptPeer::Piece>{{5, "Mem used: 12\n"}, {150, l + "\r\n9 100 2 30 1>"}};
    };
    const auto body = link.ReadDeviceConfigBody();
    ASSERT_TRUE(body);
    EXPECT_EQ(*body, "9 100 2 30 1");
    EXPECT_EQ(link.MemUsedBytes, 48);  // the status line still reaches the status scan
}

TEST_F(CommandTest, ConfigReadWithoutLineFeedFailsAfterASecondAndKeepsItsMode) {
    peer.onLine = [](const QByteArray&) { return QList<ScriptPeer::Piece>{{5, "cfg 9 100 2 30 1>"}}; };
    const quint32 t0 = clock.tickCount();
    // With no line feed after the echo, no body is ever found; the read gives up after a second
    // and leaves LinkMode at kConfigRead.
    EXPECT_FALSE(link.ReadDeviceConfigBody());
    EXPECT_GE(clock.tickCount() - t0, 1000u);
    EXPECT_EQ(link.LinkMode, LinkModes::kConfigRead);
}

TEST_F(CommandTest, ConfigReadWaitsForTheOutstandingMeasurementFirst) {
    peer.onLine = [](const QByteArray& l) {
        // The measurement answer comes 400 ms after its request. "cfg" is written only after it,
        // so the read lasts at least 400 ms and the answer is still shown.
        if (l == "meas") return QList<ScriptPeer::Piece>{{400, "meas\n1 2 3\n>"}};
        return QList<ScriptPeer::Piece>{{5, l + "\n9 100 2 30 1>"}};
    };
    link.MeasPaused = true;
    link.tmCurrMeasTimer();
    const quint32 t0 = clock.tickCount();
    const auto body = link.ReadDeviceConfigBody();
    ASSERT_TRUE(body);
    EXPECT_EQ(*body, "9 100 2 30 1");
    EXPECT_EQ(peer.written, "meas\ncfg\n");
    EXPECT_GE(clock.tickCount() - t0, 400u);
    EXPECT_EQ(rig.observer.measurements.size(), 1);
}

TEST_F(CommandTest, EscapeEndsTheWaitForTheMeasurement) {
    peer.onLine = [](const QByteArray& l) {
        if (l == "meas") return QList<ScriptPeer::Piece>{};
        return QList<ScriptPeer::Piece>{{5, l + "\n9 100 2 30 1>"}};
    };
    link.MeasPaused = true;
    link.tmCurrMeasTimer();
    // The key provider reports Escape as held, which ends the wait for the unanswered request at
    // once; the provider is cleared right after the read.
    SetKeyStateProvider([](int key) { return key == kVkEscape; });
    const quint32 t0 = clock.tickCount();
    const auto body = link.ReadDeviceConfigBody();
    SetKeyStateProvider({});
    EXPECT_TRUE(body);
    EXPECT_LT(clock.tickCount() - t0, 200u);
}

TEST_F(CommandTest, ConfigReadWaitsAtMostOneAndAHalfSecondsForAnUnansweredMeasurement) {
    quint32 cfgAt = 0;
    // The script notes when "cfg" arrives and answers nothing at all.
    peer.onLine = [&](const QByteArray& l) {
        if (l == "cfg") cfgAt = clock.tickCount();
        return QList<ScriptPeer::Piece>{};
    };
    link.tmCurrMeasTimer();
    const quint32 t0 = clock.tickCount();
    EXPECT_FALSE(link.ReadDeviceConfigBody());
    EXPECT_EQ(peer.written, "meas\ncfg\n");
    EXPECT_GE(cfgAt - t0, kMeasHoldOffLimitMs);
    // The upper bound allows one receive tick past the hold-off limit before "cfg" is written.
    EXPECT_LE(cfgAt - t0, kMeasHoldOffLimitMs + kReceiveTickMs);
}

TEST_F(CommandTest, AMeasurementAnswerDoesNotRestartPollingWhileItIsHeldOff) {
    peer.onLine = [](const QByteArray& l) { return QList<ScriptPeer::Piece>{{50, l + "\n1 2 3\n>"}}; };
    // The fixture leaves MeasPaused set, so the answer is shown but the timer stays stopped. Once
    // polling is unpaused, the next answer restarts it.
    link.tmCurrMeasTimer();
    Delay(clock, 300);
    ASSERT_EQ(rig.observer.measurements.size(), 1);
    EXPECT_FALSE(link.tmCurrMeas.isActive());
    link.MeasPaused = false;
    link.tmCurrMeasTimer();
    Delay(clock, 300);
    EXPECT_TRUE(link.tmCurrMeas.isActive());
}

TEST_F(CommandTest, ResetUptimeSendsTheCommandShowsZeroAndRestarts) {
    // The fixture's port leads to the scripted peer; reopening on "DEV" talks to the simulated
    // device instead.
    rig.ports.addPeer(QStringLiteral("DEV"), &dev);
    link.closePort();
    ASSERT_EQ(link.openPort(QStringLiteral("DEV")), QString());
    link.tmCurrMeas.stop();
    link.MeasPaused = true;
    Delay(clock, 1500);
    ASSERT_GT(link.UptimeText.toInt(), 0);
    rig.observer.uptimes.clear();
    link.miResetTimerClick();
    // The observer shows "0 min" at once. A status read a second later replaces it with "  0min",
    // built from UptimeText "0".
    EXPECT_EQ(rig.observer.uptimes.last(), QStringLiteral("0 min"));
    Delay(clock, 1000);
    EXPECT_EQ(link.UptimeText, QStringLiteral("0"));
    EXPECT_EQ(rig.observer.uptimes.last(), QStringLiteral("  0min"));
    EXPECT_TRUE(dev.receivedLines().contains(QStringLiteral("csv r")));
}

}  // namespace

namespace {

// A port the user may not open.
class DeniedPort : public SerialPort {
public:
    // Every operation fails: open returns false with PermissionDenied, and read and write return
    // -1.
    bool open(const QString&) override { return false; }
    void close() override {}
    bool isOpen() const override { return false; }
    QString name() const override { return {}; }
    PortOpenError openError() const override { return PortOpenError::PermissionDenied; }
    QString errorText() const override { return QStringLiteral("Permission denied"); }
    void setLineSettings() override {}
    void setReadTimeout(int) override {}
    qint64 read(char*, qint64) override { return -1; }
    qint64 write(const QByteArray&) override { return -1; }
    void purge() override {}
    bool setDtr(bool) override { return false; }
    bool setRts(bool) override { return false; }
};

class DeniedProvider : public SerialPortProvider {
public:
    // The provider lists no ports and hands out only DeniedPort.
    QStringList availablePorts() const override { return {}; }
    std::unique_ptr<SerialPort> createPort() override { return std::make_unique<DeniedPort>(); }
};

TEST(PortAccess, AFailedOpenAddsWhatTheConnectionCheckFinds) {
    VirtualClock clock;
    DeniedProvider ports;
    LinkObserver none;
    DeviceLink link(clock, ports, none);
    // A device every user may open, but no serial port.
    const QStringList lines = link.openPort(QStringLiteral("/dev/null")).split(QLatin1Char('\n'));
    // Four lines: the fixed text, the port with its reason, what the check found about the path,
    // and a line starting "Fix:".
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], PortOpenFailedText());
    EXPECT_EQ(lines[1], QStringLiteral("/dev/null: Permission denied"));  // which port and why
    EXPECT_EQ(lines[2], QStringLiteral("/dev/null is not a serial port (not a terminal device)."));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Fix: vuma-cli ports"))) << lines[3].toStdString();
    // Without a device file to look at, only the port and the reason follow.
    EXPECT_EQ(link.openPort(QStringLiteral("/nonexistent/ttyX")),
              PortOpenFailedText() + QStringLiteral("\n/nonexistent/ttyX: Permission denied"));
}

}  // namespace
