/*
 * Tests the settings dialog, the language choice, file-type registration, notices, the update
 * check and the about box. Most tests open a dialog through the window's own handler, act on it in
 * the callback given to WhenModal, and then read the settings file back through settings(). Others
 * build TfrmSettings directly with the fixture's prompts and a pair of callbacks, a registration
 * runner and a connection-check runner, so that an outcome can be forced. OpenedUrls captures the
 * addresses the program opens for one scheme, and ScriptedPrompts records each message, error and
 * notice with its kind for comparison.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/aboutdialog.h"
#include "app/messagedialog.h"
#include "app/notice.h"
#include "files/settings.h"
#include "app/settingsdialog.h"
#include "app/updatedialog.h"
#include "support/website.h"
#include "common/localhttpserver.h"
#include "common/modal.h"
#include "files/fileerrors.h"
#include "link/devicelink.h"
#include "mainwindowfixture.h"
#include "support/inifile.h"
#include "support/textfiles.h"

namespace {

/// Records the addresses the program asks the desktop to open.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    // QDesktopServices::setUrlHandler routes every openUrl for this scheme to the slot named
    // "open" on this object. That is why open is declared as a slot and the file includes its moc
    // output. The destructor removes the handler, so later tests open addresses normally.
    explicit OpenedUrls(const QString& scheme) : m_scheme(scheme) {
        QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(m_scheme); }
    // Addresses are kept in the order they were opened.
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl& url) { urls << url; }

private:
    QString m_scheme;
};

/// A registration that is over at once with the given outcome.
auto finishedWith(RegistrationReport report) {
    // The returned runner ignores its QObject argument and calls done synchronously, so the dialog
    // sees the outcome before the Register click returns.
    return [report](QObject*, const std::function<void(const RegistrationReport&)>& done) { done(report); };
}

}  // namespace

class PreferencesTest : public MainWindowTest {
protected:
    // Every test starts with a window built on the fixture's home.
    void SetUp() override { createWindow(); }
    // The settings file is reloaded on each call, so every read reflects what is on disk at that
    // moment.
    IniFile settings() const { return IniFile::load(home.settingsFile()); }
};

// Button3 saves both boxes in one write. The "?" default tells a missing key apart from a stored
// "0", and the window's own flags follow the saved values.
TEST_F(PreferencesTest, SaveStoresBothFlagsAtOnceAndTheWindowUsesThem) {
    WhenModal<TfrmSettings>([](TfrmSettings* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Application settings"));
        EXPECT_TRUE(d->cbScanPorts->isChecked());
        EXPECT_TRUE(d->cbPortAutoOpen->isChecked());
        d->cbScanPorts->setChecked(false);
        d->cbPortAutoOpen->setChecked(false);
        d->Button3->click();
    });
    window->btnSettingsClick();
    EXPECT_EQ(settings().readString("main", "ScanPorts", "?"), QStringLiteral("0"));
    EXPECT_EQ(settings().readString("main", "PortAutoOpen", "?"), QStringLiteral("0"));
    EXPECT_FALSE(window->ScanPorts);
    EXPECT_FALSE(window->PortAutoOpen);

    // The dialog opens with what was stored; Cancel (Escape) stores nothing.
    WhenModal<TfrmSettings>([](TfrmSettings* d) {
        EXPECT_FALSE(d->cbScanPorts->isChecked());
        EXPECT_FALSE(d->cbPortAutoOpen->isChecked());
        d->cbScanPorts->setChecked(true);
        QTest::keyClick(d, Qt::Key_Escape);
    });
    window->btnSettingsClick();
    EXPECT_EQ(settings().readString("main", "ScanPorts", "?"), QStringLiteral("0"));
    EXPECT_FALSE(window->ScanPorts);
}

// The language is stored by Save, read back at the next start and shown by the dialog again;
// the texts themselves change only at that next start.
TEST_F(PreferencesTest, TheLanguageChoiceIsStoredAndReadAtTheNextStart) {
    // Each case pairs a choice with the code written to the settings file and the text the combo
    // box shows for it.
    const struct {
        LanguageChoice choice;
        const char* stored;
        const char* shown;
    } cases[] = {
        {LanguageChoice::Czech, "cs", "Čeština"},
        {LanguageChoice::English, "en", "English"},
        {LanguageChoice::Automatic, "auto", "Automatic (the system's language)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        WhenModal<TfrmSettings>([&](TfrmSettings* d) {
            EXPECT_FALSE(d->lbLanguageNote->text().isEmpty());
            // The combo items carry the enum value as item data, so findData with the int selects
            // the matching entry.
            d->cbLanguage->setCurrentIndex(d->cbLanguage->findData(int(c.choice)));
            EXPECT_EQ(d->cbLanguage->currentText(), QString::fromUtf8(c.shown));
            d->Button3->click();
        });
        window->btnSettingsClick();
        EXPECT_EQ(settings().readString("main", "Language", "?"), QLatin1String(c.stored));
        EXPECT_EQ(MainSettings::read(settings()).language, c.choice);

        // The next start reads it, and the dialog opens on it.
        createWindow();
        EXPECT_EQ(window->Language, c.choice);
        // shown starts at Automatic, so if the dialog callback never runs, only the automatic case
        // could pass.
        LanguageChoice shown = LanguageChoice::Automatic;
        WhenModal<TfrmSettings>([&](TfrmSettings* d) {
            shown = LanguageChoice(d->cbLanguage->currentData().toInt());
            QTest::keyClick(d, Qt::Key_Escape);
        });
        window->btnSettingsClick();
        EXPECT_EQ(shown, c.choice);
    }
    // Cancel stores nothing.
    WhenModal<TfrmSettings>([](TfrmSettings* d) {
        d->cbLanguage->setCurrentIndex(d->cbLanguage->findData(int(LanguageChoice::Czech)));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    window->btnSettingsClick();
    // The loop ends with "auto" stored, so finding it still there proves that Escape after picking
    // Czech wrote nothing.
    EXPECT_EQ(settings().readString("main", "Language", "?"), QStringLiteral("auto"));
}

// Button1 registers the file types. It yields exactly one Message-kind prompt starting with
// RegisteredText and a desktop entry under home's data/applications folder. The box unticked
// beforehand is not stored: the window flag stays true and no ScanPorts key appears.
TEST_F(PreferencesTest, RegisterFromTheDialogWritesTheEntryForThisProgram) {
    WhenModal<TfrmSettings>([](TfrmSettings* d) {
        d->cbScanPorts->setChecked(false);  // pressing Register does not store the boxes
        d->Button1->click();
    });
    window->btnSettingsClick();
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().startsWith(RegisteredText()))
        << prompts.messages().first().toStdString();
    EXPECT_EQ(prompts.shown().first().kind, ScriptedPrompts::Kind::Message);
    EXPECT_TRUE(QFileInfo::exists(home.path() + QStringLiteral("/data/applications/vuma.desktop")));
    EXPECT_TRUE(window->ScanPorts);
    EXPECT_FALSE(settings().hasKey("main", "ScanPorts"));
}

TEST_F(PreferencesTest, AFailedRegistrationSaysWhichStepFailedAndNeverClaimsSuccess) {
    RegistrationReport failed;
    failed.ok = false;
    failed.failedStep = QStringLiteral("writing /x/vuma.desktop: Permission denied");
    // The dialog is built directly with a runner that reports failure at once; the
    // connection-check callback is null because it is not used here.
    TfrmSettings dialog(true, true, prompts, {finishedWith(failed), nullptr});
    dialog.show();
    dialog.Button1->click();
    // The failed registration closes the dialog and raises exactly one Error whose second line
    // names the failed step.
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().first().kind, ScriptedPrompts::Kind::Error);
    EXPECT_EQ(prompts.shown().first().text,
              QStringLiteral("File extensions *.vul, *.vuc could not be registered.\n"
                             "Failed step: writing /x/vuma.desktop: Permission denied"));
}

// The desktop tools run as child processes while the dialog waits without holding up the
// event loop: the window keeps drawing, the dialog is busy until they are done.
TEST_F(PreferencesTest, RegisteringKeepsTheEventsFlowingWhileTheToolsRun) {
    const QString realTool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    // The test skips when the real tool is absent, because the wrapper below has nothing to exec.
    if (realTool.isEmpty()) GTEST_SKIP() << "shared-mime-info not installed";
    QTemporaryDir tools;
    const QString slow = tools.filePath(QStringLiteral("update-mime-database"));
    // The wrapper sleeps one second, then execs the real tool with the same arguments. Putting its
    // folder first in PATH makes it the copy that gets found.
    ASSERT_TRUE(SaveStringToFile(
        slow, QStringLiteral("#!/bin/sh\nsleep 1\nexec '%1' \"$@\"\n").arg(realTool).toUtf8()));
    // The script must be executable by its owner, or it could not be run as the tool.
    QFile::setPermissions(slow, QFile::permissions(slow) | QFile::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(tools.path()) + ":" + oldPath);

    int ticks = 0;
    // The heartbeat ticks every 10 ms; it can only tick while the event loop runs, which is what
    // the test measures.
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] { ++ticks; });
    WhenModal<TfrmSettings>([&](TfrmSettings* d) {
        heartbeat.start(10);
        d->Button1->click();
        // Back at once: busy, nothing told yet.
        EXPECT_TRUE(d->isVisible());
        EXPECT_FALSE(d->Button1->isEnabled());
        EXPECT_FALSE(d->Button3->isEnabled());
        EXPECT_TRUE(prompts.shown().isEmpty());
    });
    window->btnSettingsClick();
    // PATH is restored once the dialog has finished, so later tests find the real tool.
    qputenv("PATH", oldPath);
    EXPECT_GT(ticks, 0);  // the event loop ran while the tool slept
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().startsWith(RegisteredText()))
        << prompts.messages().first().toStdString();
}

// vu.ini that cannot be written: the dialog says so and stays, and nothing counts as saved.
TEST_F(PreferencesTest, SaveThatCannotWriteTheSettingsSaysSoAndKeepsTheDialogOpen) {
    QFile::remove(home.settingsFile());
    // A folder sitting at the settings file's path makes the write fail. The dialog must stay
    // open, report Saved() as false, and show one Error that names the path.
    ASSERT_TRUE(QDir().mkpath(home.settingsFile()));  // a folder where the file should be
    TfrmSettings dialog(true, true, prompts, {finishedWith({}), nullptr});
    dialog.show();
    dialog.cbScanPorts->setChecked(false);
    dialog.Button3->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.Saved());
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().first().kind, ScriptedPrompts::Kind::Error);
    EXPECT_TRUE(prompts.shown().first().text.startsWith(
        QStringLiteral("The settings could not be saved to ") + home.settingsFile()))
        << prompts.shown().first().text.toStdString();
}

// The configuration folder is removed first. Button2 must create it again before asking the
// desktop to open it, then pass the folder's URL with a trailing slash and leave the dialog open.
TEST_F(PreferencesTest, OpenIniFileLocationCreatesTheFolderFirstAndKeepsTheDialogOpen) {
    OpenedUrls fileManager(QStringLiteral("file"));
    QDir(home.path() + QStringLiteral("/config/vuma")).removeRecursively();
    TfrmSettings dialog(true, true, prompts, {finishedWith({}), nullptr});
    dialog.show();
    dialog.Button2->click();
    ASSERT_EQ(fileManager.urls.size(), 1);
    EXPECT_EQ(fileManager.urls.first().toLocalFile(), home.path() + QStringLiteral("/config/vuma/"));
    EXPECT_TRUE(QFileInfo(home.path() + QStringLiteral("/config/vuma")).isDir());
    EXPECT_TRUE(dialog.isVisible());
}

// The connection check is handed the dialog itself as its parent, and the dialog stays open
// afterwards.
TEST_F(PreferencesTest, ConnectionCheckRunsFromTheDialog) {
    QWidget* shownOver = nullptr;
    TfrmSettings dialog(true, true, prompts,
                        {finishedWith({}), [&](QWidget* parent) { shownOver = parent; }});
    dialog.show();
    dialog.btnConnectionCheck->click();
    EXPECT_EQ(shownOver, &dialog);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(PreferencesTest, ATickedNoticeStaysAwayInLaterRuns) {
    // Unticked: the notice comes again next time and the flag reads "0".
    prompts.answerNotice(false);
    // Answered without the tick, the notice is shown and the flag is written as "0".
    ShowNotice(prompts, QStringLiteral("first"));
    EXPECT_EQ(settings().readString("messages", "dont_show_again", "?"), QStringLiteral("0"));
    prompts.answerNotice(true);
    ShowNotice(prompts, QStringLiteral("second"));
    EXPECT_EQ(settings().readString("messages", "dont_show_again", "?"), QStringLiteral("1"));
    // A later run reads the flag from the settings file: no notice of any kind any more.
    window.reset();
    createWindow();
    ShowNotice(prompts, QStringLiteral("third"));
    ASSERT_EQ(prompts.shown().size(), 2);
    EXPECT_EQ(prompts.shown()[1].kind, ScriptedPrompts::Kind::Notice);
    EXPECT_EQ(prompts.shown()[1].text, QStringLiteral("second"));
}

// The log has 10 samples with ViewLast at 9 and a background image file. It is saved twice; the
// notice, ticked on its first showing, appears exactly once, with the background-image text.
TEST_F(PreferencesTest, SavingALogWithABackgroundImageGivesTheNoticeUntilItIsTicked) {
    TMeas log;
    log.Samples.resize(10);
    log.ViewLast = 9;
    log.ImageFile = home.path() + QStringLiteral("/clouds.png");
    window->AddLog(log, QStringLiteral("Log 1"));
    prompts.answerNotice(true);
    ASSERT_TRUE(window->SaveLogFileAs(home.path() + QStringLiteral("/a.vul"), 1));
    ASSERT_TRUE(window->SaveLogFileAs(home.path() + QStringLiteral("/b.vuc"), 2));
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].kind, ScriptedPrompts::Kind::Notice);
    EXPECT_EQ(prompts.shown()[0].text, BackgroundImageNoticeText());
}

TEST_F(PreferencesTest, TheHelpMenuRunsTheUpdateCheckAgainstTheSite) {
    LocalHttpServer server;
    // The local server answers every request with two comma-separated values, and SiteOverride
    // sends the program's site requests to it.
    server.answer(200, "1.0.0.95,1.0.0.96");
    SiteOverride site(server.address());
    QString full;
    WhenModal<TfrmCheckForUpdate>([&](TfrmCheckForUpdate* d) {
        // The query runs asynchronously, so the test polls QueryDone for up to 10000 ms. The
        // dialog shows the first value, and exactly one request for /build.php must reach the
        // server.
        EXPECT_TRUE(QTest::qWaitFor([d] { return d->QueryDone(); }, 10000));
        full = d->lbFull->text();
        d->btCancel->click();
    });
    window->Checkforupdates1->trigger();
    EXPECT_EQ(full, QStringLiteral("1.0.0.95"));
    EXPECT_EQ(server.paths(), QList<QByteArray>{"/build.php"});
}

// ShowModal is called with no parent. The label shows the text with CRLF turned into LF and any
// markup shown literally as plain text. Ticking the box and pressing Button1 makes ShowModal
// return true.
TEST(NoticeWindow, ShowsTheTextAsItStandsAndReturnsTheBox) {
    WhenModal<TfrmMessage>([](TfrmMessage* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Warning"));
        EXPECT_EQ(d->Label1->text(), QStringLiteral("<b>line one</b>\nline two"));
        EXPECT_EQ(d->Label1->textFormat(), Qt::PlainText);
        EXPECT_EQ(d->CheckBox1->text(), QStringLiteral("Do not show this message in future"));
        EXPECT_TRUE(d->Button1->isDefault());
        d->CheckBox1->setChecked(true);
        d->Button1->click();
    });
    EXPECT_TRUE(TfrmMessage::ShowModal(QStringLiteral("<b>line one</b>\r\nline two"), nullptr));
}

TEST(AboutBox, InformationTextWithAndWithoutADevice) {
    // With nothing known, the text is the program line followed by four empty device lines, each
    // line ending in a newline.
    EXPECT_EQ(AboutInformationText({}, {}, {}, {}),
              QStringLiteral("PC Program - version 1.0.0.93 (25.5.2012)\n\n\n\n\n"));
    EXPECT_EQ(
        AboutInformationText(QStringLiteral("HW: 2.1\r"), QStringLiteral("FW: 1.14"),
                             QStringLiteral("EE: 24LC1025"), QStringLiteral("SN: 000123")),
        QStringLiteral(
            "PC Program - version 1.0.0.93 (25.5.2012)\nHW: 2.1\nFW: 1.14\nEE: 24LC1025\nSN: 000123\n"));
}

// Only the HW and SN texts are set, so the FW and EE lines stay empty. Plain-text format shows the
// markup literally. The label omits the final newline, but the copy button puts the full
// information text on the clipboard, which is the label text plus that newline.
TEST_F(PreferencesTest, AboutShowsTheDevicesLinesAsPlainTextAndCopiesThem) {
    window->Link().HwText = QStringLiteral("HW: <b>2.1</b>");
    window->Link().SnText = QStringLiteral("SN: 000123");
    QString shown;
    WhenModal<TfrmAbout>([&](TfrmAbout* d) {
        shown = d->Label3->text();
        EXPECT_EQ(d->Label3->textFormat(), Qt::PlainText);
        EXPECT_EQ(d->Label1->text(), QStringLiteral("VUMA - ") + QLatin1String(kDeviceProductName));
        d->SpeedButton1->click();
        QTest::mouseClick(d->Label1, Qt::LeftButton);  // a click on the box closes it
    });
    window->miAboutClick();
    EXPECT_EQ(shown,
              QStringLiteral("PC Program - version 1.0.0.93 (25.5.2012)\nHW: <b>2.1</b>\n\n\nSN: 000123"));
    EXPECT_EQ(QApplication::clipboard()->text(), shown + QLatin1Char('\n'));
}

// Clicking the link opens kMakerWebSite through the https handler and leaves the box open.
// SpeedButton2 closes the box with Accepted.
TEST(AboutBox, TheLinkOpensTheSiteAndOkCloses) {
    OpenedUrls browser(QStringLiteral("https"));
    TfrmAbout box(AboutInformationText({}, {}, {}, {}));
    box.show();
    QTest::mouseClick(box.LinkLabel1, Qt::LeftButton);
    EXPECT_EQ(browser.urls, QList<QUrl>{QUrl(QString::fromLatin1(kMakerWebSite))});
    EXPECT_TRUE(box.isVisible());
    box.SpeedButton2->click();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

#include "test_preferences.moc"
