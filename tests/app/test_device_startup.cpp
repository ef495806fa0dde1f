/*
 * Starts the main window against a simulated device registered as port SIM and advances virtual
 * time with Delay to follow the connection: finding and opening the port, the device turning
 * present and absent, and the port being lost. SetUp only registers the device, so each test can
 * write settings before createWindow reads them.
 */
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "link/devicelink.h"
#include "mainwindowfixture.h"
#include "sim/simdevice.h"
#include "support/delay.h"
#include "support/inifile.h"
#include "widgets/tled.h"

// Start-up against the simulated device in virtual time: the scan finds it, the receive loop
// runs, the first measurement reply makes it present.
class DeviceStartupTest : public MainWindowTest {
protected:
    void SetUp() override {
        SimDeviceOptions options;
        options.name = QStringLiteral("VUMA 42");
        // The fixture owns the device and registers it under SIM, the name the scan is expected to
        // find.
        device = std::make_unique<SimDevice>(clock, options);
        ports.addPeer(QStringLiteral("SIM"), device.get());
    }
    void TearDown() override {
        // The base tears the window down first; the peer is removed after that.
        MainWindowTest::TearDown();
        ports.removePeer(QStringLiteral("SIM"));
    }
    std::unique_ptr<SimDevice> device;
};

TEST_F(DeviceStartupTest, FoundDeviceBecomesPresentWithNameAndLiveValues) {
    // createWindow alone opens the port, before the window is shown.
    createWindow();
    EXPECT_TRUE(window->Link().isPortOpen());
    EXPECT_EQ(window->PortName, QStringLiteral("SIM"));
    EXPECT_EQ(window->btnOpen->text(), QStringLiteral("Close"));
    EXPECT_FALSE(window->cbPort->isEnabled());
    window->show();
    Delay(clock, 3000);
    EXPECT_TRUE(window->Led1->isOn());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Altitude Logger - VUMA 42"));
    EXPECT_NE(window->lbTemp->text(), QStringLiteral("0°C"));
    EXPECT_NE(window->lbAlt->text(), QStringLiteral("0 m"));
    EXPECT_TRUE(window->IsCommandEnabled(QStringLiteral("btnReadLogStart")));
    // The port found is written to the settings file.
    EXPECT_EQ(IniFile::load(home.settingsFile()).readString("main", "port", ""), QStringLiteral("SIM"));

    // The device falls silent: the watchdog turns it absent and the caption loses the name.
    device->options().fault = SimFault::Silent;
    Delay(clock, 3000);
    EXPECT_FALSE(window->Led1->isOn());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Altitude Logger"));
    EXPECT_FALSE(window->IsCommandEnabled(QStringLiteral("btnReadLogStart")));
    // ... and is back with its next answer.
    device->options().fault = SimFault::None;
    Delay(clock, 3000);
    EXPECT_TRUE(window->Led1->isOn());
}

TEST_F(DeviceStartupTest, WithoutAutoOpenTheFoundPortIsOnlyRemembered) {
    // The remembered ttyS9 is replaced by the found SIM in the combo box and settings, but the
    // port stays closed.
    home.writeSettings("[main]\nPortAutoOpen=0\nport=ttyS9\n");
    createWindow();
    EXPECT_FALSE(window->Link().isPortOpen());
    EXPECT_EQ(window->cbPort->currentText(), QStringLiteral("SIM"));
    EXPECT_EQ(window->btnOpen->text(), QStringLiteral("Open"));
    EXPECT_EQ(IniFile::load(home.settingsFile()).readString("main", "port", ""), QStringLiteral("SIM"));
}

TEST_F(DeviceStartupTest, NeitherScanNorAutoOpenLeavesThePortAlone) {
    // With scanning off too, nothing reaches the device and PortName stays the remembered ttyS9.
    home.writeSettings("[main]\nPortAutoOpen=0\nScanPorts=0\nport=ttyS9\n");
    createWindow();
    EXPECT_FALSE(window->Link().isPortOpen());
    EXPECT_TRUE(device->receivedLines().isEmpty());
    EXPECT_EQ(window->PortName, QStringLiteral("ttyS9"));
}

TEST_F(DeviceStartupTest, UnpluggedDeviceNeverFreezesAndTheWatchdogTurnsItAbsent) {
    createWindow();
    window->show();
    Delay(clock, 2500);
    ASSERT_TRUE(window->Led1->isOn());
    device->options().fault = SimFault::Silent;  // the logger unplugged from a working adapter
    Delay(clock, 3000);
    EXPECT_FALSE(window->Led1->isOn());
    EXPECT_TRUE(window->Link().isPortOpen());  // the port stays open until the user closes it
    // Closing by hand after the device went absent still works and returns the button to Open.
    window->btnOpenClick();
    EXPECT_EQ(window->btnOpen->text(), QStringLiteral("Open"));
}

TEST_F(DeviceStartupTest, AdapterPulledOutClosesThePortAndSaysSo) {
    createWindow();
    window->show();
    Delay(clock, 2500);
    ASSERT_TRUE(window->Led1->isOn());
    // Removing the peer stands for the adapter disappearing: within 300 ms of virtual time the
    // port is closed, device commands are off, and the loss is reported in both the status bar and
    // the terminal.
    ports.removePeer(QStringLiteral("SIM"));
    Delay(clock, 300);
    EXPECT_FALSE(window->Link().isPortOpen());
    EXPECT_FALSE(window->Led1->isOn());
    EXPECT_EQ(window->btnOpen->text(), QStringLiteral("Open"));
    EXPECT_TRUE(window->cbPort->isEnabled());
    EXPECT_FALSE(window->IsCommandEnabled(QStringLiteral("btnReadLog")));
    EXPECT_FALSE(window->IsCommandEnabled(QStringLiteral("btnFlash")));
    EXPECT_EQ(window->statusPanelText(2), QStringLiteral("The connection to SIM was lost."));
    EXPECT_TRUE(
        window->edTerminal->toPlainText().contains(QStringLiteral("The connection to SIM was lost.")));
}
