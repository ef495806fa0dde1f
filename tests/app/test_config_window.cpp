/*
 * Runs the configuration cycle from the main window against the simulated device in virtual time:
 * reading the configuration, the dialog, writing and verifying. WhenModal answers the dialog once
 * it is shown, so it is registered before the command that opens it, and the results are checked
 * afterwards on the device, the window's Config, the caption and the prompts.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/configdialog.h"
#include "common/modal.h"
#include "config/configcycle.h"
#include "link/devicelink.h"
#include "mainwindowfixture.h"
#include "sim/simdevice.h"
#include "support/delay.h"

// "VUMA config" in the window, against the device model in virtual time.
class ConfigWindowTest : public DeviceWindowTest {
protected:
    void start(SimDeviceOptions options = {}) {
        // Every test here needs a connected device named VUMA demo, which the caption checks rely
        // on.
        options.name = QStringLiteral("VUMA demo");
        startWithDevice(options);
        ASSERT_TRUE(window->Link().DeviceConnected);
    }
};

TEST_F(ConfigWindowTest, SavingANewNameRenamesTheDeviceAndTheCaption) {
    start();
    ASSERT_EQ(window->windowTitle(), QStringLiteral("Altitude Logger - VUMA demo"));
    bool buttonOffWhileOpen = false;
    WhenModal<TfrmConfig>([&](TfrmConfig* d) {
        buttonOffWhileOpen = !window->btnDeviceConfig->isEnabled();
        window->miConf->trigger();  // the menu entry stays usable, but starts no second cycle
        EXPECT_EQ(d->edName->text(), QStringLiteral("VUMA demo"));
        d->edName->setText(QStringLiteral("Šárka Nový 2"));
        d->cbFreq->setCurrentIndex(d->cbFreq->findText(QStringLiteral("Biking")));
        d->Button2->click();
    });
    window->btnDeviceConfig->click();

    EXPECT_TRUE(buttonOffWhileOpen);
    EXPECT_EQ(device->receivedLines().count(QStringLiteral("cfg")), 2);  // the read and the verify
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(';').toStdString();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Altitude Logger - Šárka Nový 2"));
    // The device decodes Windows-1250: the name arrived as typed.
    EXPECT_EQ(device->name(), QStringLiteral("Šárka Nový 2"));
    // Biking's numbers, SD 200, LR 10 and MAFL 20, reach both the device and the window's Config.
    EXPECT_EQ(device->storedConfig().sd, 200);
    EXPECT_EQ(device->storedConfig().mafl, 20);
    EXPECT_EQ(window->Config.SD, 200);
    EXPECT_EQ(window->Config.LR, 10);
    EXPECT_TRUE(window->btnDeviceConfig->isEnabled());
    EXPECT_TRUE(window->Link().tmCurrMeas.isActive());

    // After a restart the device reports the new name itself, in Windows-1250.
    window->btnDeviceRestartClick();
    Delay(clock, 2000);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Altitude Logger - Šárka Nový 2"));
}

TEST_F(ConfigWindowTest, ADeviceThatDoesNotAnswerIsToldAndTheButtonComesBack) {
    start();
    // With the device silent the read fails, one message is shown, and the button, measurement and
    // its timer all come back.
    device->options().fault = SimFault::Silent;
    window->miConf->trigger();
    EXPECT_EQ(prompts.messages(), QStringList{ConfigReadFailedText()});
    EXPECT_TRUE(window->btnDeviceConfig->isEnabled());
    EXPECT_FALSE(window->Link().MeasPaused);
    EXPECT_TRUE(window->Link().tmCurrMeas.isActive());
}

TEST_F(ConfigWindowTest, ARefusedValueIsToldAfterTheSave) {
    SimDeviceOptions o;
    // The device refuses the line cfg x, so the save is reported as failed once the dialog has
    // closed.
    o.refuse = QStringList{QStringLiteral("cfg x")};
    start(o);
    WhenModal<TfrmConfig>([](TfrmConfig* d) {
        d->cbFreq->setCurrentIndex(d->cbFreq->findText(QStringLiteral("Fast")));
        d->Button2->click();
    });
    window->btnDeviceConfigClick();
    EXPECT_EQ(prompts.messages(), QStringList{ConfigSaveFailedText()});
    EXPECT_EQ(window->Config.LR, 10);  // what the device reports
    // SD and MAFL on the device match Fast, while Config.LR is 10, not Fast's 2.
    EXPECT_EQ(device->storedConfig().mafl, 9);
    EXPECT_EQ(device->storedConfig().sd, 100);
}
