// Unsaved changes: every command that changes the log list marks it, the caption shows a "*",
// and every command that would drop the changes (Open, a recent file, Read logs, the logbook's
// Open, Close, Quit) asks first. Driven with real key and mouse events.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTableView>
#include <QWindow>
#include <functional>

#include "app/logbookwindow.h"
#include "files/settings.h"
#include "chart/chartcontroller.h"
#include "chart/tlogchart.h"
#include "files/logfile.h"
#include "link/devicelink.h"
#include "mainwindowfixture.h"
#include "sim/demologs.h"
#include "sim/simdevice.h"
#include "support/delay.h"
#include "support/inifile.h"
#include "support/paths.h"
#include "support/textfiles.h"
#include "widgets/ttabcontrol.h"

namespace {

TMeas makeLog(int samples, double base) {
    TMeas log;
    log.SamplePeriod = 1000;
    log.ChartColor = 0x0000FF;
    for (int i = 0; i < samples; ++i) {
        TLogSample s;
        s.SampleNo = i;
        s.Altitude = base + (i % 40);
        log.Samples.push_back(s);
    }
    log.BaseAlt = base;
    log.ViewLast = samples - 1;
    return log;
}

/// Renames a log as the user does: F2 in the list, the new name typed, Return.
void renameWithKeys(TColorListBox* list, int row, const QString& name) {
    list->setCurrentRow(row);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_F2);
    // The editor that has the focus: the one of an earlier rename may still wait for deletion.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, name);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the view commits the editor's text from its event queue
}

class UnsavedChangesTest : public MainWindowTest {
protected:
    void SetUp() override {
        // The notice about picture links would come with every save of a log with a picture.
        IniFile ini;
        ini.writeBool(QStringLiteral("messages"), QStringLiteral("dont_show_again"), true);
        ForceFolder(SettingsFolder());
        ini.save(SettingsFilePath());
        createWindow();
        window->resize(1000, 700);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->AddLog(makeLog(120, 300), QStringLiteral("Morning"));
        window->AddLog(makeLog(80, 500), QStringLiteral("Evening"));
        window->ShowCharts();
        window->lbMessurement->setCurrentRow(0);
        window->lbMessurementClick();
        prompts.answerFile(path("day.vul"), 1);
        window->miSaveAsClick();
        ASSERT_FALSE(window->LogsChanged());
        other = path("other.vul");
        LogFileContent content;
        content.logs = {makeLog(30, 900)};
        content.names = {QStringLiteral("Other")};
        ASSERT_TRUE(SaveLogFile(other, content, false).isEmpty());
        // Both files in the recent list, day.vul open.
        prompts.answerFile(other);
        window->miOpenClick(false);
        prompts.answerFile(path("day.vul"));
        window->miOpenClick(false);
        ASSERT_EQ(window->LogNames(), (QStringList{"Morning", "Evening"}));
    }
    QString path(const QString& name) const { return home.path() + QLatin1Char('/') + name; }
    void press(const QKeySequence& keys) { QTest::keySequence(window.get(), keys); }
    QString other;
};

}  // namespace

TEST_F(UnsavedChangesTest, EveryChangeOfTheListMarksItUntilSaved) {
    const QString photo = path("photo.png");
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(0x336699);
    ASSERT_TRUE(image.save(photo));
    struct Change {
        const char* what;
        std::function<void()> act;
    };
    const Change changes[] = {
        {"rename", [&] { renameWithKeys(window->lbMessurement, 1, QStringLiteral("Ridge")); }},
        {"notes typed", [&] { QTest::keyClicks(window->edNotes, QStringLiteral("Windy")); }},
        {"split", [&] { window->Splitlog1->trigger(); }},
        {"delete key",
         [&] {
             window->lbMessurement->setFocus();
             QTest::keyClick(window->lbMessurement, Qt::Key_Delete);
         }},
        {"append",
         [&] {
             prompts.answerFile(other);
             window->Appendfile2->trigger();
         }},
        {"chart colour",
         [&] {
             prompts.answerColor(0x00FF00);
             window->Chagnechartcolor2->trigger();
         }},
        {"background colour",
         [&] {
             prompts.answerColor(0x202020);
             window->Changechartbackgroundcolor2->trigger();
         }},
        {"background picture",
         [&] {
             prompts.answerFile(photo);
             window->Backgroundimage2->trigger();
         }},
        {"brightness",
         [&] {
             window->TrackBar1->setFocus();
             QTest::keyClick(window->TrackBar1, Qt::Key_PageUp);
         }},
        {"clear picture", [&] { window->Clearbackgroundimage2->trigger(); }},
        {"lock zoom", [&] { window->miLockZoom2->trigger(); }},
        {"chart type", [&] { window->miPoint2->trigger(); }},
    };
    for (const Change& c : changes) {
        window->lbMessurement->setCurrentRow(0);
        window->lbMessurementClick();
        c.act();
        EXPECT_TRUE(window->LogsChanged()) << c.what;
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Altitude Logger - [day.vul*]")) << c.what;
        press(QKeySequence(Qt::CTRL | Qt::Key_S));  // saved again: no question, no star
        EXPECT_FALSE(window->LogsChanged()) << c.what;
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Altitude Logger - [day.vul]")) << c.what;
        EXPECT_EQ(window->statusPanelText(2), QStringLiteral("Saved to day.vul.")) << c.what;
    }
    EXPECT_TRUE(prompts.saveQuestions().isEmpty());
    EXPECT_TRUE(prompts.allAnswersUsed());
}

// Looking at the logs changes nothing that is saved: no question for those.
TEST_F(UnsavedChangesTest, ViewingSelectingAndExportingLeaveTheListUnchanged) {
    window->lbMessurement->setCurrentRow(1);
    window->lbMessurementClick();
    window->TabControl1->setCurrentIndex(1);
    window->Chart().TabControl1Change(1);
    prompts.answerFile(path("evening.csv"), 3);
    window->miSaveAsClick();
    prompts.answerFile(path("chart.png"));
    window->Savecurrentgraphs1->trigger();
    EXPECT_FALSE(window->LogsChanged());
    press(QKeySequence(Qt::CTRL | Qt::Key_W));
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(prompts.saveQuestions().isEmpty());
}

// Each command that replaces the list or closes the window asks once after a rename, and not
// at all once the change is saved; Cancel keeps the list as it is.
TEST_F(UnsavedChangesTest, ReplacingOrClosingAsksOnceAfterARenameAndNotAfterASave) {
    struct Command {
        const char* what;
        std::function<void()> dialogs;  // answers for the dialogs that come before the question
        std::function<void()> act;
        bool closes;
    };
    const auto none = [] {};
    const Command commands[] = {
        {"Ctrl+O", [&] { prompts.answerFile(other); }, [&] { press(QKeySequence(Qt::CTRL | Qt::Key_O)); },
         false},
        {"recent file", none,
         [&] {
             for (QAction* a : window->pmOpenFile->actions())
                 if (a->data().isValid() && a->iconText() == other) a->trigger();
         },
         false},
        {"Ctrl+W", none, [&] { press(QKeySequence(Qt::CTRL | Qt::Key_W)); }, true},
        {"Ctrl+Q", none, [&] { press(QKeySequence(Qt::CTRL | Qt::Key_Q)); }, true},
        {"window close", none, [&] { window->close(); }, true},
    };
    int n = 0;
    for (const Command& c : commands) {
        const QString name = QStringLiteral("Renamed %1").arg(++n);
        renameWithKeys(window->lbMessurement, 0, name);
        ASSERT_TRUE(window->LogsChanged()) << c.what;
        const int asked = int(prompts.saveQuestions().size());
        c.dialogs();
        prompts.answerSaveChanges(SaveChangesAnswer::Cancel);
        c.act();
        ASSERT_EQ(prompts.saveQuestions().size(), asked + 1) << c.what;
        EXPECT_EQ(prompts.saveQuestions().last(), QStringLiteral("Save changes to day.vul?"));
        EXPECT_EQ(window->LogNames(), (QStringList{name, "Evening"})) << c.what;
        EXPECT_TRUE(window->isVisible()) << c.what;
        EXPECT_TRUE(window->LogsChanged()) << c.what;

        press(QKeySequence(Qt::CTRL | Qt::Key_S));
        c.dialogs();
        if (c.closes) {
            c.act();
            EXPECT_FALSE(window->isVisible()) << c.what;
            window->show();
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        } else {
            c.act();
            EXPECT_EQ(window->LogNames(), QStringList{"Other"}) << c.what;
            prompts.answerFile(path("day.vul"));
            window->miOpenClick(false);  // back to the saved file for the next command
        }
        EXPECT_EQ(prompts.saveQuestions().size(), asked + 1) << c.what;
    }
    EXPECT_TRUE(prompts.allAnswersUsed());
}

TEST_F(UnsavedChangesTest, SaveSavesFirstAndDiscardDropsTheChanges) {
    renameWithKeys(window->lbMessurement, 0, QStringLiteral("Kept"));
    prompts.answerFile(other);
    prompts.answerSaveChanges(SaveChangesAnswer::Save);
    window->miOpen->trigger();
    EXPECT_EQ(window->LogNames(), QStringList{"Other"});
    ASSERT_TRUE(window->OpenLogFile(path("day.vul"), false));
    EXPECT_EQ(window->LogNames(), (QStringList{"Kept", "Evening"}));  // saved before the open

    renameWithKeys(window->lbMessurement, 0, QStringLiteral("Dropped"));
    prompts.answerFile(other);
    prompts.answerSaveChanges(SaveChangesAnswer::Discard);
    window->miOpen->trigger();
    EXPECT_EQ(window->LogNames(), QStringList{"Other"});
    EXPECT_FALSE(window->LogsChanged());
    ASSERT_TRUE(window->OpenLogFile(path("day.vul"), false));
    EXPECT_EQ(window->LogNames(), (QStringList{"Kept", "Evening"}));
}

// Logs without a file: Save goes through Save as, and a cancelled Save as stops the command.
TEST_F(UnsavedChangesTest, WithoutAFileSaveAsksForANameAndItsCancelKeepsTheWindow) {
    window->FileName.clear();
    window->edNotes->setFocus();
    QTest::keyClicks(window->edNotes, QStringLiteral("Thermals"));
    EXPECT_EQ(window->Caption(), QStringLiteral("Altitude Logger *"));
    // A name holding the toolkit's modified mark is shown as written, not taken for the mark.
    window->SetDeviceName(QStringLiteral("[*]"));
    EXPECT_EQ(window->windowHandle()->title(), QStringLiteral("Altitude Logger - [*] *"));
    window->SetDeviceName(QString());
    prompts.answerSaveChanges(SaveChangesAnswer::Save);
    prompts.cancelFile();
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(prompts.saveQuestions(), QStringList{"Save changes to the logs?"});
    EXPECT_EQ(prompts.shown().last().kind, ScriptedPrompts::Kind::SaveFile);

    prompts.answerSaveChanges(SaveChangesAnswer::Save);
    prompts.answerFile(path("notes.vul"), 1);
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->Caption(), QStringLiteral("Altitude Logger - [notes.vul]"));
    window.reset();
    createWindow();
    ASSERT_TRUE(window->OpenLogFile(path("notes.vul"), false));
    EXPECT_EQ(window->edNotes->toPlainText(), QStringLiteral("Thermals"));
}

// A termination signal closes the window at once: nothing asked, nothing saved.
TEST_F(UnsavedChangesTest, ATerminationRequestClosesWithoutAsking) {
    renameWithKeys(window->lbMessurement, 0, QStringLiteral("Unsaved"));
    window->RequestTermination();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(prompts.saveQuestions().isEmpty());
    ASSERT_TRUE(window->OpenLogFile(path("day.vul"), false));
    EXPECT_EQ(window->LogNames(), (QStringList{"Morning", "Evening"}));
}

// Reading the logs replaces the list: asked first; the downloaded logs are the saved state.
class UnsavedDownloadTest : public MainWindowTest {
protected:
    void SetUp() override {
        device = std::make_unique<SimDevice>(clock, SimDeviceOptions{});
        device->setLogs(MakeDemoLogs(1));
        ports.addPeer(QStringLiteral("SIM"), device.get());
        createWindow();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        Delay(clock, 3000);
        ASSERT_TRUE(window->Link().DeviceConnected);
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        ports.removePeer(QStringLiteral("SIM"));
    }
    std::unique_ptr<SimDevice> device;
};

TEST_F(UnsavedDownloadTest, ReadLogsAndTheLogbooksOpenAskAfterARename) {
    // The progress window takes the focus while it reads; a window manager gives it back after.
    auto readLogsKey = [&] {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_F5);
    };
    readLogsKey();
    ASSERT_GT(window->Logs.size(), 1);
    EXPECT_FALSE(window->LogsChanged());
    const QStringList read = window->LogNames();

    renameWithKeys(window->lbMessurement, 0, QStringLiteral("Renamed"));
    EXPECT_EQ(window->Caption(), QStringLiteral("Altitude Logger - VUMA demo *"));
    prompts.answerSaveChanges(SaveChangesAnswer::Cancel);
    readLogsKey();
    EXPECT_EQ(prompts.saveQuestions(), QStringList{"Save changes to the downloaded logs?"});
    EXPECT_EQ(window->LogNames().first(), QStringLiteral("Renamed"));

    window->miLogbook->trigger();
    auto* logbook = window->findChild<TfrmLogbook*>();
    ASSERT_NE(logbook, nullptr);
    logbook->tbLogs->selectRow(0);
    prompts.answerSaveChanges(SaveChangesAnswer::Cancel);
    logbook->btnOpenClick();
    EXPECT_EQ(prompts.saveQuestions().size(), 2);
    EXPECT_EQ(window->LogNames().first(), QStringLiteral("Renamed"));

    prompts.answerSaveChanges(SaveChangesAnswer::Discard);
    readLogsKey();
    EXPECT_EQ(window->LogNames(), read);
    EXPECT_EQ(window->Caption(), QStringLiteral("Altitude Logger - VUMA demo"));
    readLogsKey();  // nothing changed since: no question
    EXPECT_EQ(prompts.saveQuestions().size(), 3);
}
