#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <csignal>
#include <ctime>
#include <random>

#include "support/signalwatcher.h"
#include "common/ptywriter.h"
#include "link/devicelink.h"
#include "link/qtserialport.h"
#include "mainwindowfixture.h"
#include "support/inifile.h"
#include "support/realclock.h"

namespace {

/// Records what the program writes; answers nothing.
class RecordingPeer : public SimulatedPeer {
public:
    void connected(SimulatedLink& link) override { this->link = &link; }
    void disconnected() override { link = nullptr; }
    void receive(const QByteArray& bytes) override { received += bytes; }
    SimulatedLink* link = nullptr;
    QByteArray received;
};

}  // namespace

class TerminalPageTest : public MainWindowTest {
protected:
    void SetUp() override {
        ports.addPeer(QStringLiteral("SIM"), &peer);
        createWindow();
    }
    QString display() const { return window->edTerminal->toPlainText(); }
    RecordingPeer peer;
};

TEST_F(TerminalPageTest, ReceivedBytesShowWithUnprintablesSpelledOut) {
    window->Link().dispatch(QByteArray("A\x00\n", 3));
    window->Link().dispatch(
        QByteArray("\xb0"
                   "C\x1b\x81\x8a",
                   5));
    // Windows-1250: 0x8A is "Š"; 0x81 is a byte the code page leaves undefined.
    EXPECT_EQ(display(), QString::fromUtf8("A0x00;\n°C0x1B;0x81;Š"));
}

TEST_F(TerminalPageTest, EveryLineEndBreaksOnceAlsoAcrossChunks) {
    // A device line ending in CR LF shows an empty line after it; a pair split between two
    // chunks is still one pair.
    window->Link().dispatch("ab\r");
    window->Link().dispatch("\ncd\r\n");
    window->Link().dispatch("e");
    EXPECT_EQ(display(), QStringLiteral("ab\n\ncd\n\ne"));
}

TEST_F(TerminalPageTest, OpeningAndClosingThePortSwitchesTheCommands) {
    window->cbPort->setCurrentText(QStringLiteral("SIM"));
    ASSERT_EQ(window->cbPort->currentText(), QStringLiteral("SIM"));
    window->btnOpenClick();
    EXPECT_EQ(window->btnOpen->text(), QStringLiteral("Close"));
    EXPECT_FALSE(window->cbPort->isEnabled());
    EXPECT_TRUE(window->Link().isPortOpen());
    EXPECT_TRUE(window->IsCommandEnabled(QStringLiteral("btnDeviceRestart")));
    window->btnOpenClick();
    EXPECT_EQ(window->btnOpen->text(), QStringLiteral("Open"));
    EXPECT_TRUE(window->cbPort->isEnabled());
    EXPECT_FALSE(window->Link().isPortOpen());
}

TEST_F(TerminalPageTest, APortThatCannotBeOpenedIsReportedAndSelectionStaysUsable) {
    ports.removePeer(QStringLiteral("SIM"));
    window->cbPort->setEditText(QStringLiteral("SIM"));
    window->btnOpenClick();
    ASSERT_EQ(prompts.messages().size(), 1);
    // The fixed text, then which port and why.
    EXPECT_EQ(prompts.messages().first(), QStringLiteral("Com port couldn't be open.\n") + PortPath("SIM") +
                                              QStringLiteral(": No such port."));
    EXPECT_EQ(window->btnOpen->text(), QStringLiteral("Open"));
    EXPECT_TRUE(window->cbPort->isEnabled());
    EXPECT_TRUE(window->lbPort->isEnabled());
}

TEST_F(TerminalPageTest, ATypedPortPathOpensAndIsRemembered) {
    RecordingPeer other;
    ports.addPeer(QStringLiteral("/dev/serial/by-id/usb-FTDI_VUMA-if00"), &other);  // not in the list
    window->cbPort->setEditText(QStringLiteral("/dev/serial/by-id/usb-FTDI_VUMA-if00"));
    window->btnOpenClick();
    ASSERT_TRUE(window->Link().isPortOpen());
    EXPECT_NE(other.link, nullptr);
    EXPECT_EQ(IniFile::load(home.settingsFile()).readString("main", "port", ""),
              QStringLiteral("/dev/serial/by-id/usb-FTDI_VUMA-if00"));
    window->btnOpenClick();
}

TEST_F(TerminalPageTest, CommandLineSendsLinesAndWalksTheHistory) {
    window->cbPort->setCurrentText(QStringLiteral("SIM"));
    window->btnOpenClick();
    ASSERT_TRUE(window->Link().isPortOpen());
    window->Enableterminal1Click();
    QLineEdit* line = window->edCommand;
    auto send = [&](const QString& text) {
        line->setText(text);
        QTest::keyClick(line, Qt::Key_Return);
    };
    send(QStringLiteral("A"));
    send(QStringLiteral("B"));
    EXPECT_TRUE(peer.received.endsWith("A\nB\n")) << peer.received.constData();
    EXPECT_TRUE(line->text().isEmpty());
    QTest::keyClick(line, Qt::Key_Up);
    EXPECT_EQ(line->text(), QStringLiteral("B"));
    QTest::keyClick(line, Qt::Key_Up);
    EXPECT_EQ(line->text(), QStringLiteral("A"));
    QTest::keyClick(line, Qt::Key_Up);
    EXPECT_EQ(line->text(), QStringLiteral("A"));
    QTest::keyClick(line, Qt::Key_Down);
    EXPECT_EQ(line->text(), QStringLiteral("B"));
    QTest::keyClick(line, Qt::Key_Down);
    EXPECT_TRUE(line->text().isEmpty());
    EXPECT_EQ(window->TerminalHistory.index(), 2);
}

// A line Windows-1250 cannot hold would reach the device as "?": it is refused with the reason,
// nothing is sent, and the line stays to be corrected.
TEST_F(TerminalPageTest, ALineTheDeviceCannotTakeIsRefusedAndKept) {
    window->cbPort->setCurrentText(QStringLiteral("SIM"));
    window->btnOpenClick();
    ASSERT_TRUE(window->Link().isPortOpen());
    window->Enableterminal1Click();
    peer.received.clear();
    window->edCommand->setText(QStringLiteral("csv u Полёт ✈"));
    QTest::keyClick(window->edCommand, Qt::Key_Return);
    EXPECT_EQ(prompts.messages(), QStringList{TerminalLineProblem(QStringLiteral("csv u Полёт ✈"))});
    EXPECT_FALSE(peer.received.contains("csv u")) << peer.received.constData();
    EXPECT_EQ(window->edCommand->text(), QStringLiteral("csv u Полёт ✈"));
    EXPECT_TRUE(window->TerminalHistory.entries().isEmpty());
    window->btnOpenClick();
}

// A device that never ends its lines: the display breaks them at kTerminalLineChars, and keeps
// kTerminalMaxLines lines, the oldest going first.
TEST_F(TerminalPageTest, EndlessLinesAreBrokenAndTheOldestLinesGo) {
    const QByteArray chunk(4, 'x');
    for (int i = 0; i < (3 * kTerminalLineChars + 500) / 4; ++i) window->Link().dispatch(chunk);
    const QStringList lines = display().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[i].size(), kTerminalLineChars);
    EXPECT_EQ(lines[3].size(), 500);

    for (int i = 0; i < kTerminalMaxLines + 10; ++i) window->Link().dispatch(QByteArray::number(i) + "\n");
    EXPECT_EQ(window->edTerminal->document()->blockCount(), kTerminalMaxLines);
    EXPECT_EQ(window->edTerminal->document()->lastBlock().text(), QString());  // after the last line end
    EXPECT_EQ(window->edTerminal->document()->firstBlock().text(), QString::number(11));
}

namespace {
double processCpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}
}  // namespace

// The window on a real pseudo-terminal, the terminal page in view, and a device that sends any
// bytes at the 38400-baud wire rate without ever ending a line: the window keeps up with little
// work, and a termination signal closes it within seconds.
TEST(TerminalFlood, ALineEndFreeStreamLeavesTheWindowResponsive) {
    std::mt19937 rng(5);
    PtyWriter device(
        [&rng] {
            QByteArray bytes;
            while (bytes.size() < 512) {
                const char b = char(rng() % 256);
                if (b != '\n' && b != '\r') bytes += b;
            }
            return bytes;
        },
        3840);
    ASSERT_FALSE(device.path().isEmpty());
    TestHome home;
    home.writeSettings("[main]\nScanPorts=0\nPortAutoOpen=1\nport=" + device.path().toLocal8Bit() + "\n");
    RealClock clock;
    QtSerialPortProvider ports;
    ScriptedPrompts prompts;
    TfrmMain window(clock, ports, prompts, {});
    ASSERT_TRUE(window.Link().isPortOpen());
    window.show();
    window.PageControl1->setCurrentIndex(2);
    QTest::qWait(1000);  // the stream is in full flow

    const qint64 before = window.Link().RxHistory.total();
    const double cpuBefore = processCpuSeconds();
    QTest::qWait(5000);
    const double cpu = processCpuSeconds() - cpuBefore;
    EXPECT_LT(cpu, 2.5) << "seconds of CPU time for 5 s of the stream";
    EXPECT_GT(window.Link().RxHistory.total() - before, 5 * 3840 / 2) << "the window kept up with the stream";
    EXPECT_GT(window.edTerminal->document()->blockCount(), 5);

    SignalWatcher signalWatcher;
    QObject::connect(&signalWatcher, &SignalWatcher::terminationRequested, &window,
                     &TfrmMain::RequestTermination);
    ::raise(SIGTERM);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 10000));
}
