/*
 * Runs the window's firmware update against the simulated device and its bootloader on the
 * fixture's virtual clock. It checks the terminal transcript and the bootloader's flash and
 * command log. It also checks that the window's page, progress bar, commands and timers are put
 * back. Each run needs its answers queued first: the HEX file through prompts.answerFile, and the
 * warning dialog's button through WhenModal. The last test checks the warning dialog on its own.
 */
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "app/firmwareupdatedialog.h"
#include "common/modal.h"
#include "firmware/firmwaretestsupport.h"
#include "firmware/hexfile.h"
#include "link/devicelink.h"
#include "mainwindowfixture.h"
#include "sim/simdevice.h"
#include "support/delay.h"
#include "support/textfiles.h"
#include "widgets/tblockprogressbar.h"

// "Update firmware" in the window, against the device model and its bootloader in virtual time.
namespace {

class FirmwareUpdateTest : public DeviceWindowTest {
protected:
    // Passes bootloader options to the simulated device and requires an open port, since the
    // update refuses to run without one.
    void start(SimBootOptions boot = {}) {
        SimDeviceOptions options;
        options.boot = boot;
        startWithDevice(options);
        ASSERT_TRUE(window->Link().isPortOpen());
    }
    // Always writes fw.hex in the test home, overwriting the previous image.
    QString writeHex(const QByteArray& image) {
        const QString path = home.path() + QStringLiteral("/fw.hex");
        EXPECT_TRUE(SaveStringToFile(path, HexText(image)));
        return path;
    }
    // Queues a click on Start for the next warning dialog, so it must be called before the command
    // that opens that dialog.
    static void startUpdate() {
        WhenModal<TfrmFirmwareUpdate>([](TfrmFirmwareUpdate* d) { d->btStart->click(); });
    }
    QStringList terminalLines() const { return window->edTerminal->toPlainText().split(QLatin1Char('\n')); }
};

TEST_F(FirmwareUpdateTest, WritesAndVerifiesOnTheTerminalPageAndPutsEverythingBack) {
    start();
    QByteArray image(700, 0);
    // Bytes i × 7 wrap around in char, so neighbouring bytes differ and a shifted or dropped byte
    // would show.
    for (int i = 0; i < image.size(); ++i) image[i] = char(i * 7);
    const QString path = writeHex(image);
    window->PageControl1->setCurrentIndex(0);
    // Recorded rather than assumed: afterwards the command must be as enabled as it was before.
    const bool readLogBefore = window->IsCommandEnabled(QStringLiteral("btnReadLog"));
    prompts.answerFile(path);
    startUpdate();

    window->btnFlash->click();

    EXPECT_EQ(
        prompts.shown().first().request.filter,
        QStringLiteral("VUMA Firmware files (*.vuf)|*.vuf|HEX files (*.hex)|*.hex|All files (*.*)|*.*"));
    EXPECT_EQ(prompts.shown().first().request.defaultExtension, QStringLiteral("vuf"));
    const QStringList lines = terminalLines();
    // The nine lines that follow this header are checked in order.
    const qsizetype at = lines.indexOf(QStringLiteral("Flashing file ") + path);
    ASSERT_GE(at, 0) << window->edTerminal->toPlainText().toStdString();
    EXPECT_EQ(lines.mid(at + 1, 9),
              (QStringList{"Bootloader was connected", "Bootloader V1.2", "Signature: 0x1E950F - ATmega328p",
                           "Buffer size: 128", "Size available: 32256", "", "Flashed", "Verified",
                           "1 of 1 images flashed and verified"}));
    // Only the first 700 bytes are compared, because the flash is larger than the image.
    EXPECT_EQ(device->bootloader().flash().left(700), image);
    EXPECT_EQ(window->PageControl1->currentIndex(), 0);
    EXPECT_FALSE(window->ProgressBar1->isVisible());
    EXPECT_EQ(window->ProgressBar1->position(), 0);
    EXPECT_EQ(window->IsCommandEnabled(QStringLiteral("btnReadLog")), readLogBefore);
    EXPECT_TRUE(window->IsCommandEnabled(QStringLiteral("PageControl1")));
    EXPECT_TRUE(window->Link().Timer1.isActive());
    EXPECT_TRUE(window->Link().tmCurrMeas.isActive());
    // The outcome is told where the user looks, not only on the terminal page it left.
    EXPECT_EQ(prompts.messages(), QStringList{"1 of 1 images flashed and verified"});
    // The device runs its application again and answers the live measurement.
    Delay(clock, 3000);
    EXPECT_TRUE(window->Link().DeviceConnected);
}

TEST_F(FirmwareUpdateTest, VerifyButtonOnlyVerifies) {
    start();
    const QByteArray image(300, char(0x5A));
    device->bootloader().setFlash(image);
    prompts.answerFile(writeHex(image));
    startUpdate();
    window->btnVerify->click();  // tag 1
    EXPECT_FALSE(device->bootloader().commands().contains(0x04));
    EXPECT_TRUE(terminalLines().contains(QStringLiteral("1 of 1 images verified")));

    // A flash that differs fails the verify, and the box says so.
    device->bootloader().setFlash(QByteArray(300, char(0x11)));
    prompts.answerFile(writeHex(image));
    startUpdate();
    window->btnVerify->click();
    // Two boxes: the first verify's success and this failure, whose text ends with the count.
    ASSERT_EQ(prompts.messages().size(), 2);
    EXPECT_TRUE(prompts.messages().last().endsWith(QStringLiteral("\n0 of 1 images verified")))
        << prompts.messages().last().toStdString();
}

TEST_F(FirmwareUpdateTest, NoPortCancelAndAnErrorEachEndCleanly) {
    start();
    // Cancelled at the file dialog and at the warning: nothing happens, the timers run again.
    prompts.cancelFile();
    // A cancelled file dialog makes FlashFirmware return before the warning.
    window->FlashFirmware(false);
    prompts.answerFile(writeHex(QByteArray(10, 1)));
    WhenModal<TfrmFirmwareUpdate>([](TfrmFirmwareUpdate* d) { d->btCancel->click(); });
    window->FlashFirmware(false);
    EXPECT_FALSE(device->bootloader().active());
    EXPECT_TRUE(device->bootloader().commands().isEmpty());
    EXPECT_TRUE(window->Link().Timer1.isActive());

    // A file that is no HEX image: the error after the clean-up.
    const QString bad = home.path() + QStringLiteral("/bad.hex");
    SaveStringToFile(bad, "hello\r\n");
    prompts.answerFile(bad);
    startUpdate();
    // The error box comes only after the timers and menu are restored.
    window->FlashFirmware(false);
    EXPECT_EQ(prompts.messages(), QStringList{WrongHexFileText()});
    EXPECT_TRUE(window->Link().Timer1.isActive());
    EXPECT_TRUE(window->IsCommandEnabled(QStringLiteral("miFile")));

    // Toggles the port closed, after which the update stops at the port check.
    window->btnOpenClick();  // close the port
    ASSERT_FALSE(window->Link().isPortOpen());
    window->FlashFirmware(false);
    EXPECT_EQ(prompts.messages().last(),
              QStringLiteral("Serial port has to be open. Please select\r\nthe serial port which has VUMA "
                             "device connected\r\nand open it (Terminal tab)."));
}

TEST_F(FirmwareUpdateTest, TheWindowStaysOpenWhileTheFirmwareIsWrittenAndATerminationWaits) {
    start();
    prompts.answerFile(writeHex(QByteArray(2000, 3)));
    startUpdate();
    bool closedDuringWrite = true;
    bool tried = false;
    // Runs on each pump of the virtual clock and fires once, mid-write, while the window is busy
    // and the bootloader active. It tries a close and a termination request.
    clock.setPumpHook([&] {
        if (tried || !window->FirmwareBusy() || !device->bootloader().active()) return;
        tried = true;
        closedDuringWrite = window->close();
        window->RequestTermination();
    });
    window->FlashFirmware(false);
    clock.setPumpHook({});
    EXPECT_TRUE(tried);
    EXPECT_FALSE(closedDuringWrite);
    EXPECT_TRUE(terminalLines().contains(QStringLiteral("1 of 1 images flashed and verified")));
    EXPECT_TRUE(window->edTerminal->toPlainText().contains(QStringLiteral("cannot be closed now")));
    // Real time for the event loop to run the close that the termination request deferred until
    // the update ended.
    QTest::qWait(20);  // the deferred close
    EXPECT_FALSE(window->isVisible());
}

TEST(FirmwareUpdateDialog, ShowsItsTextsWithCancelFocused) {
    TfrmFirmwareUpdate dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Update firmware"));
    EXPECT_EQ(dialog.Label2->text(), QStringLiteral("Postupujte opatrně"));
    EXPECT_TRUE(dialog.Label4->text().startsWith(
        QStringLiteral("Výměna firmware v čidle VUMA může trvat až 10 minut.")));
    EXPECT_TRUE(dialog.Label4->text().endsWith(
        QStringLiteral("(například kvůli vybití baterie, či instalaci aktualizace systému Windows).")));
    EXPECT_TRUE(dialog.Label1->font().bold());
    EXPECT_FALSE(dialog.Image1->pixmap().isNull());
    dialog.show();
    // Activated so focus lands in the dialog; Cancel holds it by default, and Escape rejects.
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(QApplication::focusWidget(), dialog.btCancel);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}  // namespace
