/*
 * Drives the main window's Read Logs and Clear Logs commands against a simulated device running on
 * a virtual clock, and checks the progress dialog's two modes on their own. The fixture connects
 * the device with chosen options and logs, and counts the command lines the device received. Each
 * test calls a button handler directly and checks the results once it returns, so the whole
 * command, its waits included, runs inside that call. Peer events scheduled on the clock step in
 * partway through a command, such as a termination request or a key press in the progress window.
 */
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/progressdialog.h"
#include "chart/chartcontroller.h"
#include "chart/chartreadout.h"
#include "link/devicelink.h"
#include "device/logdeletion.h"
#include "device/logdownload.h"
#include "mainwindowfixture.h"
#include "sim/demologs.h"
#include "sim/simdevice.h"
#include "support/delay.h"
#include "support/textfiles.h"
#include "widgets/tblockprogressbar.h"
#include "widgets/tcolorlistbox.h"

// "Read Logs" and "Clear Logs" in the window, against the device model in virtual time.
class LogCommandsTest : public DeviceWindowTest {
protected:
    // The ASSERT only ends this helper, so a test whose connection failed still goes on and fails
    // in its own checks.
    void start(SimDeviceOptions options, std::vector<DeviceLog> logs) {
        startWithDevice(options, std::move(logs));
        ASSERT_TRUE(window->Link().DeviceConnected);
    }
    // Counts received lines that equal the text exactly, such as "meas" polls or the "lgc" erase
    // command.
    int count(const QString& line) const { return int(device->receivedLines().count(line)); }
};

TEST_F(LogCommandsTest, ReadLogsReplacesTheListAndDrawsTheFirstLog) {
    const std::vector<DeviceLog> demo = MakeDemoLogs(2);
    start({}, demo);
    // An old log, a file name and a split line are set up beforehand, so the test can see that the
    // download replaces all three.
    TMeas old;
    old.Samples.resize(10);
    window->AddLog(old, QStringLiteral("old"));
    window->FileName = QStringLiteral("/tmp/old.vul");
    window->Readout().AddSplitLine(5);  // placed on the old log's chart

    window->btnReadLogClick();

    ASSERT_EQ(window->Logs.size(), qsizetype(demo.size()));
    EXPECT_TRUE(window->Readout().SplitPositions().empty());
    EXPECT_EQ(window->LogNames().first(), QStringLiteral("Log 1"));
    EXPECT_EQ(window->Logs.first().Samples.size(), demo.front().samples.size());
    EXPECT_TRUE(window->FileName.isEmpty());
    EXPECT_EQ(window->lbMessurement->currentRow(), 0);
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(';').toStdString();
    // The raw stream is also written to vuma.log in the documents folder. value_or turns a missing
    // file into an empty array, so the comparison fails instead of throwing.
    EXPECT_EQ(LoadStringFromFile(home.documentsFolder() + QStringLiteral("/vuma.log")).value_or(QByteArray()),
              device->logStream());
    // The live measurement runs again afterwards.
    EXPECT_FALSE(window->Link().MeasPaused);
    EXPECT_TRUE(window->Link().tmCurrMeas.isActive());
    // After 3000 virtual ms more "meas" lines must arrive, which shows that polling resumed once
    // the download ended.
    const int measBefore = count(QStringLiteral("meas"));
    Delay(clock, 3000);
    EXPECT_GT(count(QStringLiteral("meas")), measBefore);
}

TEST_F(LogCommandsTest, EmptyDeviceKeepsThePreviousLogs) {
    start({}, {});
    TMeas old;
    old.Samples.resize(10);
    window->AddLog(old, QStringLiteral("old"));
    window->FileName = QStringLiteral("/tmp/old.vul");

    window->btnReadLogClick();

    // With nothing on the device, the single message is the no-log text and the old log stays, but
    // the file name is still cleared.
    EXPECT_EQ(prompts.messages(), QStringList{NoLogText()});
    EXPECT_EQ(window->LogNames(), QStringList{QStringLiteral("old")});
    EXPECT_TRUE(window->FileName.isEmpty());
    EXPECT_FALSE(window->Link().MeasPaused);
}

// A stall gives the records received so far, without a message.
TEST_F(LogCommandsTest, StalledTransferListsWhatCame) {
    SimDeviceOptions options;
    options.fault = SimFault::Stall;
    start(options, MakeDemoLogs(2));
    window->btnReadLogClick();
    EXPECT_FALSE(window->Logs.isEmpty());
    // Listed, but not passed off as the whole device.
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().startsWith(
        QStringLiteral("The transfer ended before its end marker: the logs shown may be incomplete.")));
}

// A device that never ends the stream, and a termination signal while it is being read: the
// reading stops, what came is listed as a cut transfer, and the window closes.
TEST_F(LogCommandsTest, ATerminationRequestEndsTheDownloadAndClosesTheWindow) {
    SimDeviceOptions options;
    options.fault = SimFault::Endless;
    start(options, MakeDemoLogs(2));
    // Halfway through the endless stream, at 1500 ms, a termination is requested; the read must
    // return within 2000 virtual ms of starting.
    clock.schedulePeerEvent(1500, [this] { window->RequestTermination(); });
    const quint32 t0 = clock.tickCount();
    window->btnReadLogClick();
    EXPECT_LT(clock.tickCount() - t0, 2000u) << "the reading went on after the request";
    EXPECT_EQ(window->Logs.size(), qsizetype(MakeDemoLogs(2).size()));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().contains(DownloadCutReason(DownloadEnd::Stopped)))
        << prompts.messages().first().toStdString();
    // The window closes after the handler returns, so this waits up to 2 s of real time for it to
    // hide.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->isVisible(); }, 2000));
}

// Without a termination the same device is stopped once it has sent more than any device holds.
TEST_F(LogCommandsTest, AStreamWithoutEndIsStoppedAndToldAsIncomplete) {
    SimDeviceOptions options;
    options.fault = SimFault::Endless;
    start(options, MakeDemoLogs(2));
    window->btnReadLogClick();
    EXPECT_EQ(window->Logs.size(), qsizetype(MakeDemoLogs(2).size()));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().startsWith(
        QStringLiteral("The transfer ended before its end marker: the logs shown may be incomplete.\nWhy: ") +
        DownloadCutReason(DownloadEnd::TooLarge)))
        << prompts.messages().first().toStdString();
    EXPECT_TRUE(window->isVisible());
}

TEST_F(LogCommandsTest, ClearAnsweredNoSendsNothing) {
    start({}, MakeDemoLogs(2));
    // Answering no to the confirmation must leave the device untouched, with no "lgc" sent and
    // polling still running.
    prompts.answerConfirm(false);
    window->btnClearLogClick();
    EXPECT_EQ(count(QStringLiteral("lgc")), 0);
    EXPECT_FALSE(device->logs().empty());
    EXPECT_FALSE(window->Link().MeasPaused);
    EXPECT_TRUE(window->Link().tmCurrMeas.isActive());
    ASSERT_FALSE(prompts.shown().isEmpty());
    EXPECT_EQ(prompts.shown().first().text, DeleteConfirmText());
}

TEST_F(LogCommandsTest, ClearErasesAndShowsAnEmptyDevice) {
    SimDeviceOptions options;
    // With eraseSilenceMs at 10000, the clear must still complete with no message and the memory
    // shown as 0.
    options.eraseSilenceMs = 10000;
    start(options, MakeDemoLogs(2));
    ASSERT_GT(window->Link().MemUsedBytes, 0);
    TMeas kept;
    kept.Samples.resize(10);
    window->AddLog(kept, QStringLiteral("kept"));
    prompts.answerConfirm(true);
    window->btnClearLogClick();

    EXPECT_EQ(count(QStringLiteral("lgc")), 1);
    EXPECT_TRUE(device->logs().empty());
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(';').toStdString();
    EXPECT_EQ(window->Link().MemUsedBytes, 0);
    EXPECT_EQ(window->pbMemory->position(), 0);
    EXPECT_EQ(window->LogNames(), QStringList{QStringLiteral("kept")});
    EXPECT_FALSE(window->Link().MeasPaused);
    EXPECT_TRUE(window->Link().tmCurrMeas.isActive());
}

TEST_F(LogCommandsTest, ClearWithADeviceThatNeverReturnsSaysSo) {
    start({}, MakeDemoLogs(2));
    // The fault is switched on after start, so the connection is made first and the device only
    // stops answering for the erase.
    device->options().fault = SimFault::Silent;
    prompts.answerConfirm(true);
    const quint32 t0 = clock.tickCount();
    window->btnClearLogClick();
    const quint32 took = clock.tickCount() - t0;
    EXPECT_EQ(prompts.messages(), QStringList{LostConnectionText()});
    // 13.1 s of countdown and about 10 to 11 s of checks.
    EXPECT_GE(took, 23100u);
    // Bounds from the countdown plus the checks: 13100 + 10000 = 23100 ms at least, and 13100 +
    // 11000 = 24100 ms with 200 ms of slack gives 24300.
    EXPECT_LE(took, 24300u);
    EXPECT_EQ(window->Link().MemUsedBytes, 0);
}

TEST_F(LogCommandsTest, TheEraseWaitCannotBeEscapedNorClosed) {
    start({}, MakeDemoLogs(2));
    prompts.answerConfirm(true);
    bool stillUp = false;
    bool blocksTheWindow = false;
    // Three seconds into the countdown both Escape and close() are tried, and the progress window
    // must stay visible and remain the active modal.
    clock.schedulePeerEvent(3000, [&] {
        auto* dialog = window->findChild<TfrmProgressDlg*>();
        ASSERT_NE(dialog, nullptr);
        QTest::keyClick(dialog, Qt::Key_Escape);
        dialog->close();
        stillUp = dialog->isVisible();
        blocksTheWindow = QApplication::activeModalWidget() == dialog;
    });
    const quint32 t0 = clock.tickCount();
    window->btnClearLogClick();
    EXPECT_TRUE(stillUp);
    EXPECT_TRUE(blocksTheWindow);
    EXPECT_GE(clock.tickCount() - t0, 13100u);  // the whole countdown ran with the window up
    EXPECT_EQ(count(QStringLiteral("lgc")), 1);
    EXPECT_TRUE(prompts.messages().isEmpty());
    // Once the erase is over the progress window no longer exists as a child of the main window.
    EXPECT_EQ(window->findChild<TfrmProgressDlg*>(), nullptr);
}

// The progress window in its two modes: what each line shows.
TEST(ProgressWindow, ReadingAndDeletingModes) {
    TfrmProgressDlg dialog;
    // The progress window has a fixed size, is modal and has no frame, so it cannot be closed from
    // a title bar.
    EXPECT_EQ(dialog.size(), QSize(467, 156));
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(dialog.isModal());

    dialog.downloadShown();
    EXPECT_TRUE(dialog.isVisible());
    // While reading, the cancel button stays hidden.
    EXPECT_FALSE(dialog.btnCancel->isVisible());
    dialog.downloadStarted(QStringLiteral(" 2.1 [VUMA 42]"), 5000);
    EXPECT_EQ(dialog.lbUsedMemory->text(), QStringLiteral(" 2.1 [VUMA 42]"));
    EXPECT_EQ(dialog.lbUsedMemoryPer->text(), QStringLiteral("0%"));
    EXPECT_EQ(dialog.pbInfo->maximum(), 5000);
    dialog.downloadProgress(QStringLiteral("Reading log (2512 / 1s)"), 2512, QStringLiteral("50%"));
    EXPECT_EQ(dialog.lbInfo->text(), QStringLiteral("Reading log (2512 / 1s)"));
    EXPECT_EQ(dialog.pbInfo->position(), 2512);
    EXPECT_EQ(dialog.lbUsedMemoryPer->text(), QStringLiteral("50%"));
    dialog.downloadFinished();
    EXPECT_FALSE(dialog.isVisible());

    dialog.deletionShown();
    // The deletion countdown spans kDeleteTicks, checked here as 130, so tick 65 is half way and
    // reads "50%".
    dialog.deletionStarted(kDeleteTicks);
    EXPECT_EQ(dialog.lbInfo->text(), QStringLiteral("Delete in progress."));
    EXPECT_FALSE(dialog.lbUsedMemory->isVisible());
    EXPECT_TRUE(dialog.lbUsedMemoryPer->isVisible());
    EXPECT_EQ(dialog.pbInfo->maximum(), 130);
    dialog.deletionTick(65, DeletionPercentText(65));
    EXPECT_EQ(dialog.pbInfo->position(), 65);
    EXPECT_EQ(dialog.lbUsedMemoryPer->text(), QStringLiteral("50%"));
    dialog.deletionFinished();
    EXPECT_FALSE(dialog.isVisible());
}
