/*
 * Checks how the main window turns each command state into enabled and disabled controls, and how
 * device presence drives the LED, the memory gauge, the memory bar and the open button's caption.
 * The fixture presets every tracked control to one value with setAll, applies a state with
 * ApplyCommandState, then reads each control back through IsCommandEnabled. Because a state may
 * leave some controls alone, each case is run from both starting values. The last tests show that
 * the device menu commands stay enabled without a port and answer with a message instead.
 */
#include <QAction>
#include <QPushButton>
#include <QSet>

#include "link/devicelink.h"
#include "mainwindowfixture.h"
#include "widgets/tblockprogressbar.h"
#include "widgets/tcirclebar.h"
#include "widgets/tled.h"

namespace {

using State = TfrmMain::CommandState;

// The device commands: DevicePresent enables all of them and DeviceAbsent disables all of them.
const QStringList kDeviceItems = {
    "btnReadLog",       "btnReadLogStart", "lbReadLog", "lbReadLogSh",     "btnClearLog",
    "btnClearLogStart", "lbReset",         "lbResetSh", "btnDeviceConfig", "btnDeviceConfigStart",
    "lbConfig",         "lbConfigSh",      "miRead",    "miClear",         "miConf",
    "miResetTimer"};

// Everything any event touches, plus controls no event may touch.
QStringList trackedItems() {
    QStringList all = kDeviceItems;
    // Several of these names appear in no case, so every state must leave them at their starting
    // value.
    all << "btnFlash"
        << "btnVerify"
        << "miFlash"
        << "miVerify"
        << "btnDeviceRestart"
        << "miRestart"
        << "cbPort"
        << "lbPort"
        << "btnOpenFile"
        << "miOpen"
        << "btnSettings"
        << "btnSaveFile"
        << "btnOpen"
        << "cbBaud";
    return all;
}

// A state with the names it must enable and the names it must disable; any other tracked name must
// keep its starting value.
struct StateCase {
    State state;
    QStringList enabled;
    QStringList disabled;
};

}  // namespace

class CommandStateTest : public MainWindowTest {
protected:
    bool isEnabled(const QString& name) const {
        // The lookup makes a misspelled or renamed control fail on its own line.
        EXPECT_NE(window->findChild<QObject*>(name), nullptr) << name.toStdString();
        return window->IsCommandEnabled(name);
    }
    void setAll(bool enabled) {
        for (const QString& name : trackedItems()) {
            QObject* o = window->findChild<QObject*>(name);
            if (auto* w = qobject_cast<QWidget*>(o)) w->setEnabled(enabled);
            // Actions get both setEnabled and the commandEnabled property, so the two start in
            // agreement.
            if (auto* a = qobject_cast<QAction*>(o)) {
                a->setEnabled(enabled);
                a->setProperty("commandEnabled", enabled);
            }
        }
    }
};

TEST_F(CommandStateTest, EachEventTouchesExactlyItsItems) {
    createWindow();
    QStringList portClosedDisables = kDeviceItems;
    portClosedDisables << "btnFlash"
                       << "btnVerify"
                       << "miFlash"
                       << "miVerify";
    const StateCase cases[] = {
        {State::DevicePresent, kDeviceItems, {}},
        {State::DeviceAbsent, {}, kDeviceItems},
        {State::PortOpened,
         {"btnReadLog", "btnClearLog", "btnDeviceConfig", "btnFlash", "btnVerify", "miFlash", "miVerify",
          "btnDeviceRestart"},
         {"cbPort", "lbPort"}},
        {State::PortClosed, {"cbPort", "lbPort"}, portClosedDisables},
        {State::StartupWithoutPort,
         {"cbPort", "lbPort"},
         {"btnReadLog", "btnReadLogStart", "lbReadLog", "lbReadLogSh", "btnClearLog", "btnClearLogStart",
          "lbReset", "lbResetSh", "btnDeviceConfig", "btnDeviceConfigStart", "lbConfig", "lbConfigSh",
          "btnFlash", "btnVerify", "btnDeviceRestart"}},
    };
    for (const StateCase& c : cases) {
        // Running from both starting values catches a state that touches a control it should leave
        // alone: cbPort under DevicePresent must read true after the enabled start and false after
        // the disabled one.
        for (bool start : {true, false}) {
            setAll(start);
            window->ApplyCommandState(c.state);
            for (const QString& name : trackedItems()) {
                // Enabled wins over disabled, and a name in neither list expects its starting
                // value.
                const bool expected = c.enabled.contains(name)    ? true
                                      : c.disabled.contains(name) ? false
                                                                  : start;
                EXPECT_EQ(isEnabled(name), expected)
                    << "state " << int(c.state) << ", starting " << (start ? "enabled" : "disabled") << ": "
                    << name.toStdString();
            }
        }
    }
}

TEST_F(CommandStateTest, PresenceDrivesLedGaugeAndMemoryBar) {
    createWindow();
    EXPECT_EQ(window->CircleBar1->progress(), -1);
    EXPECT_EQ(window->CircleBar1->toolTip(), QStringLiteral("Device is not connected."));
    EXPECT_EQ(window->pbMemory->toolTip(), QStringLiteral("Device is not connected."));

    window->SetDeviceConnected(true);
    EXPECT_TRUE(window->Led1->isOn());
    // Connected without a memory report reads 0, not the -1 of the disconnected gauge.
    EXPECT_EQ(window->CircleBar1->progress(), 0);  // no memory report yet
    EXPECT_EQ(window->pbMemory->position(), 0);

    // The gauge only refreshes on SetDeviceConnected, so it is called again after setting the
    // bytes; 65536 used bytes must show as 50 on both the gauge and the bar.
    window->Link().MemUsedBytes = 65536;
    window->SetDeviceConnected(true);
    EXPECT_EQ(window->CircleBar1->progress(), 50);
    EXPECT_EQ(window->pbMemory->position(), 50);

    // Disconnecting puts the gauge back to -1, empties the bar and restores the tooltip.
    window->SetDeviceConnected(false);
    EXPECT_FALSE(window->Led1->isOn());
    EXPECT_EQ(window->CircleBar1->progress(), -1);
    EXPECT_EQ(window->pbMemory->position(), 0);
    EXPECT_EQ(window->pbMemory->toolTip(), QStringLiteral("Device is not connected."));
}

TEST_F(CommandStateTest, OpenButtonCaptionFollowsThePort) {
    createWindow();
    EXPECT_EQ(window->btnOpen->text(), QStringLiteral("Open"));
    window->ApplyCommandState(State::PortOpened);
    EXPECT_EQ(window->btnOpen->text(), QStringLiteral("Close"));
    // Connecting first makes the LED check after PortClosed meaningful.
    window->SetDeviceConnected(true);
    window->ApplyCommandState(State::PortClosed);
    EXPECT_EQ(window->btnOpen->text(), QStringLiteral("Open"));
    EXPECT_FALSE(window->Led1->isOn());
}

TEST_F(CommandStateTest, StartWithoutPortLeavesTheMenuItemsEnabled) {
    createWindow();
    // At start without a port these menu items stay enabled while the matching buttons below are
    // disabled.
    for (const char* name : {"miRead", "miClear", "miConf", "miResetTimer", "miFlash", "miRestart"}) {
        EXPECT_TRUE(isEnabled(QString::fromLatin1(name))) << name;
    }
    for (const char* name :
         {"btnReadLog", "btnReadLogStart", "lbReadLogSh", "btnDeviceRestart", "btnFlash"}) {
        EXPECT_FALSE(isEnabled(QString::fromLatin1(name))) << name;
    }
    EXPECT_TRUE(isEnabled(QStringLiteral("cbPort")));
}

// The menu keeps the device commands on without a port; each then says that no port is open and
// where to open one, never what it would say about the device ("There is no log.").
TEST_F(CommandStateTest, DeviceCommandsWithoutAPortSayHowToOpenOne) {
    createWindow();
    // Every command below must meet a closed port.
    ASSERT_FALSE(window->Link().isPortOpen());
    const QStringList commands = {"miRead", "miClear", "miConf", "miResetTimer", "miRestart", "miFlash"};
    for (const QString& name : commands) window->findChild<QAction*>(name)->trigger();
    // One prompt per command: none may show two or stay silent, and the index then pairs each
    // prompt with its command.
    ASSERT_EQ(prompts.shown().size(), commands.size());
    for (qsizetype i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(prompts.shown()[i].kind, ScriptedPrompts::Kind::Message) << commands[i].toStdString();
        EXPECT_TRUE(prompts.shown()[i].text.startsWith(QStringLiteral("Serial port has to be open.")))
            << commands[i].toStdString() << ": " << prompts.shown()[i].text.toStdString();
        EXPECT_TRUE(prompts.shown()[i].text.contains(QStringLiteral("(Terminal tab)")));
    }
}
