/*
 * Drives the main window through the MainWindowTest fixture. The fixture's createWindow builds the
 * window from a temporary home that holds a settings file and a documents folder, and its scripted
 * prompts record every message box. The tests cover control names and startup texts, caption and
 * status-bar updates, the start panel, the hidden shortcuts and command-line files. They also
 * check what a start and a close write to, or leave untouched in, the settings file and the
 * communication log. Settings must be placed in home before createWindow, because the window reads
 * them while it is built. The file is inspected only after close or reset, once any write has
 * happened. A last group calls MainSettings::read directly on in-memory IniFile text to fix the
 * accepted ranges for stored sizes.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <atomic>
#include <chrono>
#include <thread>

#include "app/main_window.h"
#include "files/settings.h"
#include "app/startpanel.h"
#include "link/devicelink.h"
#include "model/altitude.h"
#include "mainwindowfixture.h"
#include "support/inifile.h"
#include "support/textfiles.h"
#include "widgets/tblockprogressbar.h"
#include "widgets/tcirclebar.h"
#include "widgets/tled.h"
#include "widgets/ttabcontrol.h"

// Looks up every named child widget, then every named QAction, through the fixture's find helper,
// so that a renamed or dropped object shows up here before any behaviour test trips over a null
// pointer.
TEST_F(MainWindowTest, EveryControlIsFoundByItsName) {
    createWindow();
    const char* const widgets[] = {
        "ToolBar1",
        "btnReadLog",
        "btnClearLog",
        "btnOpenFile",
        "btnSaveFile",
        "btnSaveAs",
        "btnSavePicture",
        "btnSettings",
        "btnDeviceConfig",
        "btnFlash",
        "btnVerify",
        "btnDeviceRestart",
        "Image1",
        "GroupBox1",
        "Led1",
        "lbTemp",
        "lbPress",
        "lbAlt",
        "Label8",
        "lbUptime",
        "cbShowAutoStops",
        "tbChartZoom",
        "CircleBar1",
        "PageControl1",
        "lbMessurement",
        "pbMemory",
        "paStart",
        "TabControl1",
        "chartGlobal",
        "ScrollBar1",
        "edNotes",
        "edTerminal",
        "edCommand",
        "lbPort",
        "cbPort",
        "cbBaud",
        "cbParity",
        "cbStopBit",
        "btnOpen",
        "btnClear",
        "StatusBar1",
        "ProgressBar1",
        "btnReadLogStart",
        "lbReadLog",
        "lbReadLogSh",
        "btnOpenFileStart",
        "lbLoadLog",
        "lbLoadLogSh",
        "btnDeviceConfigStart",
        "lbConfig",
        "lbConfigSh",
        "btnClearLogStart",
        "lbReset",
        "lbResetSh",
        "miFile",
        "miAction",
        "miDevice",
        "miLog",
        "miHelp",
        "pmList",
        "PopupMenu1",
    };
    // The name is streamed into each expectation, so a failure reports which object is missing
    // rather than a bare array position.
    for (const char* name : widgets) EXPECT_NE(find<QWidget>(name), nullptr) << name;
    const char* const actions[] = {
        "miOpen",
        "Appendfile2",
        "miSave",
        "miSaveAs",
        "Savecurrentgraphs1",
        "Close1",
        "miRead",
        "miClear",
        "miConf",
        "miResetTimer",
        "miFlash",
        "miVerify",
        "miRestart",
        "Deletelog2",
        "Splitlog1",
        "Clearsplitlines2",
        "miLockZoom2",
        "miLine2",
        "miPoint2",
        "Checkforupdates1",
        "miAbout",
        "Deletelog1",
        "miSplit",
        "Clearsplitlines1",
        "Chagnechartcolor1",
        "Changechartbackgroundcolor1",
        "Clearbackgroundimage1",
        "miLockZoom",
        "miLine",
        "miPoint",
        "Openfile1",
        "Appendfile1",
        "Clearterminal1",
        "Copyall1",
        "Enableterminal1",
    };
    for (const char* name : actions) EXPECT_NE(find<QAction>(name), nullptr) << name;
}

// Pins the state straight after construction, before any device or file is involved: captions,
// tooltips, zero readouts, tab titles, status panels, serial-port defaults, and which controls
// start disabled or hidden.
TEST_F(MainWindowTest, CaptionsAndTextsAreTheProgramsOwn) {
    createWindow();
    const std::pair<const char*, const char*> texts[] = {
        {"btnReadLog", "Read Logs"},
        {"btnClearLog", "Clear Logs"},
        {"btnOpenFile", "Open file ..."},
        {"btnSaveFile", "Save"},
        {"btnSaveAs", "Save as ..."},
        {"btnSavePicture", "Save picture"},
        {"btnSettings", "Settings"},
        {"btnDeviceConfig", "VUMA config"},
        {"btnDeviceRestart", "Restart device"},
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(find<QToolButton>(name)->text(), QString::fromLatin1(text)) << name;
    EXPECT_EQ(window->btnReadLog->toolTip(), QStringLiteral("Read all logs from VUMA device"));
    EXPECT_EQ(window->btnClearLog->toolTip(), QStringLiteral("Delete all logs on VUMA device"));
    EXPECT_EQ(window->btnSavePicture->toolTip(), QStringLiteral("Save current graph to picture file"));
    EXPECT_EQ(window->btnSettings->toolTip(), QStringLiteral("Customize PC application"));
    EXPECT_EQ(window->btnDeviceConfig->toolTip(), QStringLiteral("Update VUMA device configuration"));
    EXPECT_EQ(window->btnDeviceRestart->toolTip(), QStringLiteral("Reconnect VUMA device"));
    EXPECT_EQ(window->GroupBox1->title(), QStringLiteral("Current measurements"));
    EXPECT_EQ(window->lbTemp->text(), QStringLiteral("0°C"));
    EXPECT_EQ(window->lbPress->text(), QStringLiteral("0 hPa"));
    EXPECT_EQ(window->lbAlt->text(), QStringLiteral("0 m"));
    EXPECT_EQ(window->lbUptime->text(), QStringLiteral("0 s"));
    EXPECT_EQ(window->Label8->text(), QStringLiteral("Total up time:"));
    EXPECT_EQ(window->cbShowAutoStops->text(), QStringLiteral("Show auto stops"));
    EXPECT_FALSE(window->cbShowAutoStops->isChecked());
    EXPECT_EQ(window->tbChartZoom->minimum(), 1);
    EXPECT_EQ(window->tbChartZoom->maximum(), 30);
    // The test stops here if the page count differs, so the three tab-title checks below cannot
    // report confusing mismatches against the wrong pages.
    ASSERT_EQ(window->PageControl1->count(), 3);
    EXPECT_EQ(window->PageControl1->tabText(0), QStringLiteral("Charts"));
    EXPECT_EQ(window->PageControl1->tabText(1), QStringLiteral("Notes"));
    EXPECT_EQ(window->PageControl1->tabText(2), QStringLiteral("Terminal"));
    EXPECT_EQ(window->TabControl1->tabText(0), QStringLiteral("Relative altitude"));
    EXPECT_EQ(window->TabControl1->tabText(1), QStringLiteral("Climb / dive rate"));
    EXPECT_EQ(window->TabControl1->tabText(2), QStringLiteral("Altitude / cd rate"));
    EXPECT_EQ(window->statusPanelText(0), QStringLiteral("Time:"));
    EXPECT_EQ(window->statusPanelText(1), QStringLiteral("Altitude:"));
    EXPECT_EQ(window->statusPanelText(3), QStringLiteral("Build: 93"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Altitude Logger"));
    EXPECT_EQ(window->cbBaud->currentText(), QStringLiteral("38400"));
    EXPECT_EQ(window->cbParity->currentText(), QStringLiteral("NOPARITY"));
    EXPECT_EQ(window->cbStopBit->currentText(), QStringLiteral("ONESTOPBIT"));
    EXPECT_FALSE(window->cbBaud->isEnabled());
    EXPECT_FALSE(window->edCommand->isEnabled());
    EXPECT_FALSE(window->btnClear->isEnabled());
    // isVisibleTo(window) tells whether the button would show once the window is shown, so this
    // holds even though this test never shows the window.
    EXPECT_FALSE(window->btnFlash->isVisibleTo(window.get()));
    EXPECT_FALSE(window->btnVerify->isVisibleTo(window.get()));
    // These are actions, so their own visible flag is read: the Verify entry is hidden while the
    // Flash entry stays visible, unlike both toolbar buttons.
    EXPECT_FALSE(window->miVerify->isVisible());
    EXPECT_TRUE(window->miFlash->isVisible());
    EXPECT_FALSE(window->CircleBar1->isVisibleTo(window.get()));
    EXPECT_FALSE(window->ProgressBar1->isVisibleTo(window.get()));
    // The progress bar has to sit inside the status bar; the status bar is fetched by object name
    // to compare the parents.
    EXPECT_EQ(window->ProgressBar1->parentWidget(),
              window->findChild<QWidget*>(QStringLiteral("StatusBar1")));
}

// The caption is the bare title until a file is known; then it shows the device name followed by
// the file name without its folder in brackets. With the padded name " VUMA 7 " the title is the
// title, " - ", the name with both spaces, then " [a b.vul]", hence the double spaces; an empty
// name leaves "- [a b.vul]" with a single space.
TEST_F(MainWindowTest, CaptionFollowsDeviceNameAndFileName) {
    createWindow();
    window->UpdateCaption();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Altitude Logger"));
    // FileName is assigned directly, so the caption only changes when SetDeviceName runs next.
    window->FileName = QStringLiteral("/home/pilot/logs/a b.vul");
    window->SetDeviceName(QStringLiteral(" VUMA 7 "));  // kept untrimmed
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Altitude Logger -  VUMA 7  [a b.vul]"));
    window->SetDeviceName(QString());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Altitude Logger - [a b.vul]"));
}

// Panel 2 is filled first, so the check proves that a page change clears it rather than that it
// was never set; panels 0 to 2 are emptied, while panel 3 keeps the build text.
TEST_F(MainWindowTest, ReadoutClearsOnPageChangeButKeepsTheBuild) {
    createWindow();
    window->setStatusPanelText(2, QStringLiteral("x"));
    window->PageControl1->setCurrentIndex(1);
    for (int panel = 0; panel <= 2; ++panel) EXPECT_TRUE(window->statusPanelText(panel).isEmpty()) << panel;
    EXPECT_EQ(window->statusPanelText(3), QStringLiteral("Build: 93"));
}

TEST_F(MainWindowTest, StartPanelFillsTheChartAreaUntilChartsAreShown) {
    createWindow();
    window->show();
    // qWait(0) lets the posted show and layout events run before visibility and geometry are read.
    QTest::qWait(0);
    EXPECT_TRUE(window->paStart->isVisible());
    EXPECT_FALSE(window->TabControl1->isVisible());
    // The start panel covers exactly the chart area's rectangle; after ShowCharts the tab control
    // takes that same rectangle and the start panel is hidden.
    EXPECT_EQ(window->paStart->geometry(), window->paChartArea->rect());
    window->ShowCharts();
    EXPECT_FALSE(window->paStart->isVisible());
    EXPECT_TRUE(window->TabControl1->isVisible());
    EXPECT_EQ(window->TabControl1->geometry(), window->paChartArea->rect());
}

TEST_F(MainWindowTest, StartPanelLiftsTheHoveredActionAndRestoresIt) {
    createWindow();
    window->show();
    TStartPanel* panel = window->paStart;
    const auto& read = panel->action(0);
    const auto& open = panel->action(1);
    // Sends a synthetic mouse move with no button held at a local point, by default (2,2), with
    // the global position mapped from the same widget so that both coordinates agree.
    auto moveOver = [](QWidget* w, QPoint at = QPoint(2, 2)) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    };
    moveOver(read.label);
    EXPECT_TRUE(panel->isHighlighted(0));
    EXPECT_FALSE(read.shadow->isVisible());
    // A lifted action hides its shadow label and changes its caption's style sheet; the test only
    // looks for the colour fragment inside the sheet.
    EXPECT_TRUE(read.label->styleSheet().contains(QStringLiteral("808080")));
    moveOver(open.button);  // another action lifts too; leaving the button keeps it
    EXPECT_TRUE(panel->isHighlighted(1));
    QEvent leave(QEvent::Leave);
    // A Leave event is sent straight to the caption, so no real pointer movement is needed to drop
    // the highlight.
    QApplication::sendEvent(read.label, &leave);  // leaving a caption restores its action
    EXPECT_FALSE(panel->isHighlighted(0));
    EXPECT_TRUE(read.shadow->isVisible());
    EXPECT_TRUE(read.label->styleSheet().contains(QStringLiteral("c0c0c0")));
    EXPECT_TRUE(read.shadow->styleSheet().contains(QStringLiteral("535353")));
    moveOver(panel, QPoint(5, 5));  // the bare panel restores every action
    // The loop is bounded by kActionCount, so every action the panel has is checked, including any
    // added later.
    for (int i = 0; i < TStartPanel::kActionCount; ++i) EXPECT_FALSE(panel->isHighlighted(i)) << i;
}

TEST_F(MainWindowTest, HiddenShortcutsWorkFromInsideThePages) {
    createWindow();
    window->show();
    // Shortcuts reach only the active window, so the window is activated and the test stops if the
    // platform cannot make it active.
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->PageControl1->setCurrentIndex(2);
    window->edTerminal->setPlainText(QStringLiteral("old text"));
    window->edTerminal->setFocus();
    // Ctrl+Alt+T typed inside the terminal page enables the command line and the Clear button, so
    // the shortcut works while focus is deep inside a page.
    QTest::keyClick(window->edTerminal, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(window->edCommand->isEnabled());
    EXPECT_TRUE(window->btnClear->isEnabled());
    // Ctrl+Alt+C typed in the command line empties the terminal text that was set above.
    QTest::keyClick(window->edCommand, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(window->edTerminal->toPlainText().isEmpty());
}

// Label8Click writes into the window title the altitude difference between 1000 and 1001 hPa,
// formatted in the current locale with 15 significant digits. The test computes the same
// PressureToAltitude difference for the exact match, and the bound of 8.3 ± 0.2 m checks the
// formula itself.
TEST_F(MainWindowTest, Label8ShowsTheAltitudeOfOneHectopascal) {
    createWindow();
    window->Label8Click();
    const double step = PressureToAltitude(1000.0) - PressureToAltitude(1001.0);
    EXPECT_EQ(window->windowTitle(), QLocale().toString(step, 'g', 15));
    EXPECT_NEAR(step, 8.3, 0.2);
}

TEST_F(MainWindowTest, UnsupportedCommandLineFileIsReportedAndStartGoesOn) {
    // A .txt file exists but has an unsupported format. The message names the path and the reason,
    // separated by CRLF, and OpenedFromCommandLine stays true.
    const QString path = home.path() + QStringLiteral("/notes.txt");
    SaveStringToFile(path, "x");
    createWindow({path});
    // The file was not chosen in a dialog just now: the box says which one it is.
    EXPECT_EQ(prompts.messages(),
              QStringList{path + QStringLiteral(" could not be opened:\r\nThis file format is "
                                                "not supported.")});
    EXPECT_TRUE(window->OpenedFromCommandLine);
    window->show();
    QTest::qWait(0);  // first activation shows the (empty) chart area
    // After the first activation the chart tabs are shown, even though nothing was loaded.
    EXPECT_TRUE(window->TabControl1->isVisible());
}

// A name that names nothing is said so, and the program starts as without one.
TEST_F(MainWindowTest, AMissingCommandLineFileIsToldAndStartGoesOn) {
    // A path that does not exist yields a single "cannot be found." message naming it, and
    // OpenedFromCommandLine stays false.
    const QString missing = home.path() + QStringLiteral("/missing.vul");
    createWindow({missing});
    EXPECT_EQ(prompts.messages(), QStringList{missing + QStringLiteral(" cannot be found.")});
    EXPECT_FALSE(window->OpenedFromCommandLine);
}

// Closing a shown window writes the default size 1024×768 with maximized set to 0. It also creates
// the communication log in the documents folder even when nothing was received: has_value proves
// the file exists, and isEmpty proves that nothing was put in it.
TEST_F(MainWindowTest, ShutdownWritesSizeAndAnEmptyCommunicationLog) {
    createWindow();
    window->show();
    window->close();
    const IniFile ini = IniFile::load(home.settingsFile());
    EXPECT_EQ(ini.readString("main", "width", ""), QStringLiteral("1024"));
    EXPECT_EQ(ini.readString("main", "height", ""), QStringLiteral("768"));
    EXPECT_EQ(ini.readString("main", "maximized", ""), QStringLiteral("0"));
    const auto log = LoadStringFromFile(home.documentsFolder() + QStringLiteral("vuma_communication.log"));
    ASSERT_TRUE(log.has_value());
    EXPECT_TRUE(log->isEmpty());
}

// A start and a stop that change nothing leave the settings file as it was: not written at all
// (another program's editor, a backup or a read-only copy sees no change).
TEST_F(MainWindowTest, AStartAndStopThatChangeNothingWriteNoSettings) {
    // The stored values equal what the window would write back, so a close that only rewrites
    // unchanged values must not touch the file.
    home.writeSettings(
        "[main]\r\nwidth=1024\r\nheight=768\r\nmaximized=0\r\nport=ttyUSB7\r\nScanPorts=0\r\n"
        "PortAutoOpen=0\r\n");
    const QFileInfo before(home.settingsFile());
    const QDateTime written = before.lastModified();
    QTest::qWait(20);  // a write now would show in the time
    createWindow();
    window->show();
    window->close();
    // Destroying the window ensures any write made on destruction has happened before the
    // modification time is compared.
    window.reset();
    const QFileInfo after(home.settingsFile());
    EXPECT_EQ(after.lastModified(), written);
    EXPECT_EQ(IniFile::load(home.settingsFile()).readString("main", "port", ""), QStringLiteral("ttyUSB7"));
}

TEST_F(MainWindowTest, CommunicationLogHoldsEveryReceivedByte) {
    createWindow();
    // The explicit length 13 is needed because the data holds a zero byte that would end a C
    // string early. It counts 9 bytes of text and line end, the three bytes 0x00, 0x80 and 0xff,
    // and the closing '>'. The log must hold them byte for byte.
    const QByteArray received("UN:VUMA\r\n\x00\x80\xff>", 13);
    // The bytes are appended straight to the link's receive history, so no port is needed; close
    // writes that history to the log.
    window->Link().RxHistory.append(received);
    window->close();
    EXPECT_EQ(*LoadStringFromFile(home.documentsFolder() + QStringLiteral("vuma_communication.log")),
              received);
}

// The file has CRLF line ends, a section the program does not know, a value padded with spaces and
// a backslash path. Because the window closes unshown with the stored size, every key it writes
// back carries the same value, so the file must come back identical byte for byte.
TEST_F(MainWindowTest, SettingsFileSurvivesAStartAndStopExceptTheWrittenKeys) {
    const QByteArray original =
        "[files]\r\n"
        "file1=C:\\logs\\a b.vul\r\n"
        "[unknown]\r\n"
        "keep=  this  \r\n"
        "[main]\r\n"
        "width=900\r\n"
        "height=700\r\n"
        "maximized=0\r\n"
        "port=COM3\r\n";
    home.writeSettings(original);
    createWindow();
    EXPECT_EQ(window->width(), 900);
    EXPECT_EQ(window->height(), 700);
    EXPECT_EQ(window->PortName, QStringLiteral("COM3"));
    EXPECT_EQ(window->cbPort->currentIndex(), -1);                     // not among the machine's ports
    EXPECT_EQ(window->cbPort->currentText(), QStringLiteral("COM3"));  // but still shown
    // The recent-file slot keeps the stored backslash path exactly as written.
    EXPECT_EQ(window->RecentFileSlots.slot(0), QStringLiteral("C:\\logs\\a b.vul"));
    window->close();
    EXPECT_EQ(*LoadStringFromFile(home.settingsFile()), original);
}

// Settings beyond 1 MiB are no settings (50 MB of empty lines took 5.9 GB and 49 s): the window
// starts on its defaults, says so once, and its exit leaves the file as it was.
TEST_F(MainWindowTest, SettingsTooLargeToBeSettingsAreToldOnceAndLeftAlone) {
    const QByteArray start = "[main]\nwidth=900\n";
    home.writeSettings(start);
    // 50 << 20 is 52,428,800 bytes (50 MiB), far above the 1 MiB limit. The resize pads the short
    // start with zero bytes.
    ASSERT_TRUE(QFile::resize(home.settingsFile(), 50 << 20));
    createWindow();
    // The window starts on the default width instead of the stored 900.
    EXPECT_EQ(window->width(), 1024);
    window->show();
    window->close();
    const QStringList told = prompts.messages().filter(QStringLiteral("was not read"));
    // On failure all recorded messages are printed, joined, to show what was said instead.
    ASSERT_EQ(told.size(), 1) << prompts.messages().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("larger than any settings file can be (limit 1 MiB)")));
    // The unchanged size and the intact first bytes show that the exit did not rewrite or truncate
    // the oversized file.
    EXPECT_EQ(QFileInfo(home.settingsFile()).size(), 50 << 20);
    QFile file(home.settingsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(start.size()), start);
}

// A settings file that is a pipe held the exit in open() for ever. Should it wait, the test
// becomes the pipe's reader after a while, so a failure ends as a failure.
TEST_F(MainWindowTest, SettingsThatAreAPipeHoldNeitherTheStartNorTheExit) {
    // The folder is created first because mkfifo does not create parents. A fifo opened for
    // writing blocks until some reader opens it.
    ForceFolder(QFileInfo(home.settingsFile()).absolutePath());
    const QByteArray fifo = QFile::encodeName(home.settingsFile());
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    std::atomic<bool> closed{false};
    std::atomic<bool> rescued{false};
    std::thread watchdog([&] {
        // The watchdog allows about 5 s (500 × 10 ms) before acting.
        for (int i = 0; i < 500 && !closed; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (closed) return;
        rescued = true;
        // Opening the read end without blocking releases a writer stuck in open(). rescued records
        // that this was needed, and the descriptor is held until the main thread reports the
        // close.
        const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
        while (!closed) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (reader >= 0) ::close(reader);
    });
    createWindow();
    window->show();
    window->close();
    // closed is set only after close returns, which ends the watchdog in whichever branch it is
    // in.
    closed = true;
    watchdog.join();
    EXPECT_FALSE(rescued) << "the window waited for a reader of its settings";
    // The pipe is reported exactly once as a settings file that was not read.
    EXPECT_EQ(prompts.messages().filter(QStringLiteral("was not read")).size(), 1);
}

// While maximized, the window stores its restored size of 1000×700 rather than the maximized size,
// and it sets maximized to true.
TEST_F(MainWindowTest, MaximisedWindowStoresItsRestoredSizeAndMaximisesNextTime) {
    home.writeSettings("[main]\nwidth=1000\nheight=700\n");
    createWindow();
    window->show();
    window->showMaximized();
    QTest::qWait(0);
    ASSERT_TRUE(window->isMaximized());
    window->close();
    const IniFile ini = IniFile::load(home.settingsFile());
    EXPECT_EQ(ini.readInt("main", "width", 0), 1000);
    EXPECT_EQ(ini.readInt("main", "height", 0), 700);
    EXPECT_TRUE(ini.readBool("main", "maximized", false));
    window.reset();

    createWindow();
    // The next window only records StartMaximized at construction; it maximizes itself at its
    // first activation.
    EXPECT_TRUE(window->StartMaximized);
    EXPECT_FALSE(window->isMaximized());
    window->show();
    QTest::qWait(0);  // first activation
    EXPECT_TRUE(window->FirstActivationDone);
    EXPECT_TRUE(window->isMaximized());
}

// Each unusable value falls back to its default: a non-number width, an empty height, "maybe" for
// a flag, "x" for ScanPorts, and a section header with no closing bracket. ScanPorts and
// PortAutoOpen both default to true.
TEST_F(MainWindowTest, MalformedSettingsReadAsDefaults) {
    home.writeSettings("[main]\nwidth=wide\nheight=\nmaximized=maybe\nScanPorts=x\nbaudrate=12\n[files\n");
    createWindow();
    EXPECT_EQ(window->width(), 1024);
    EXPECT_EQ(window->height(), 768);
    EXPECT_FALSE(window->StartMaximized);
    EXPECT_TRUE(window->ScanPorts);
    EXPECT_TRUE(window->PortAutoOpen);
    EXPECT_EQ(window->cbBaud->currentIndex(), -1);  // a value that is not an item
}

// Reads sizes with no window. Each of width and height is accepted on its own within 200 to 16384
// inclusive, otherwise it falls back to 1024 or 768. For example, width 3840 is kept while height
// 99999 becomes 768. No screen size is consulted.
TEST(MainSettingsRead, UnusableWindowSizesFallBackToTheDefaults) {
    struct Case {
        const char* stored;
        int width, height;
    };
    const Case cases[] = {
        {"width=2000000000\nheight=2000000000\n", 1024, 768},  // would take gigabytes of window memory
        {"width=-5\nheight=0\n", 1024, 768},
        {"width=199\nheight=16385\n", 1024, 768},
        {"width=200\nheight=16384\n", 200, 16384},  // the ends of the range are kept
        {"width=3840\nheight=99999\n", 3840, 768},  // each value on its own
        {"width=1400\nheight=900\n", 1400, 900},    // larger than a small screen: kept as the user had it
    };
    for (const Case& c : cases) {
        // Each stored case is prefixed with the [main] header so that its keys land in that
        // section.
        const MainSettings s = MainSettings::read(IniFile(QByteArray("[main]\n") + c.stored));
        EXPECT_EQ(s.width, c.width) << c.stored;
        EXPECT_EQ(s.height, c.height) << c.stored;
    }
}

// listwidth is accepted from 80 to 2000 inclusive. A missing, non-numeric or out-of-range value
// gives 170, so 79 and 2001 both read as 170.
TEST(MainSettingsRead, TheListWidthIsTakenWithinItsRange) {
    const std::pair<const char*, int> cases[] = {
        {"", 170},
        {"listwidth=240\n", 240},
        {"listwidth=80\n", 80},
        {"listwidth=79\n", 170},
        {"listwidth=2000\n", 2000},
        {"listwidth=2001\n", 170},
        {"listwidth=wide\n", 170},
        {"listwidth=-9\n", 170},
    };
    for (const auto& [stored, width] : cases)
        EXPECT_EQ(MainSettings::read(IniFile(QByteArray("[main]\n") + stored)).listWidth, width) << stored;
}

// The same huge stored size, this time through a real window after show: the window takes the
// default 1024×768.
TEST_F(MainWindowTest, AHugeStoredWindowSizeStartsAtTheDefaultSize) {
    home.writeSettings("[main]\nwidth=2000000000\nheight=2000000000\n");
    createWindow();
    window->show();
    EXPECT_EQ(window->width(), 1024);
    EXPECT_EQ(window->height(), 768);
}
