// Everything from the keyboard: menu mnemonics, the platform's shortcuts and every dialog's tab
// order, default and cancel buttons. Driven with real key events.
#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QToolButton>
#include <functional>
#include <memory>

#include "app/aboutdialog.h"
#include "app/charthelpwindow.h"
#include "app/configdialog.h"
#include "app/connectioncheckdialog.h"
#include "app/firmwareupdatedialog.h"
#include "app/logbookwindow.h"
#include "app/messagedialog.h"
#include "app/settingsdialog.h"
#include "app/updatedialog.h"
#include "common/localhttpserver.h"
#include "common/modal.h"
#include "common/urlrecorder.h"
#include "mainwindowfixture.h"

namespace {

// A doubled "&&" is a literal ampersand, so each pair is first swapped for the control char 1, the
// single "&" markers are removed, and the pairs come back as one "&". For example, "Save && &Load"
// becomes "Save \x01 &Load", then "Save \x01 Load", then "Save & Load".
QString withoutMnemonic(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QChar(1), QLatin1Char('&'));
}

/// The letter after the single "&" of a caption, lower case; a null char when there is none.
QChar mnemonicOf(const QString& text) {
    // The bound i + 1 < size means a "&" at the very end has no letter after it and is never
    // returned. For example, "A&&B &Cut" skips the pair and gives 'c'.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            // Steps over the second "&" of a pair so that it is not read as the start of a
            // mnemonic.
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return QChar();
}

// Shortcuts and Alt mnemonics are sent as real key events, so each test starts with the main
// window shown and active.
class KeyboardTest : public MainWindowTest {
protected:
    void SetUp() override {
        createWindow();
        window->resize(1000, 700);
        window->show();
        activate(window.get());
    }
    // An ASSERT inside this void helper only returns from the helper: the failure is reported, but
    // the calling test goes on.
    void activate(QWidget* w) {
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    // Key sequences go to the main window, so every shortcut tested here must be reachable from
    // it.
    void press(const QKeySequence& keys) { QTest::keySequence(window.get(), keys); }
    /// Opens a menu with its Alt mnemonic and presses an item's letter in it, as the user does.
    void throughMenu(Qt::Key menu, Qt::Key item) {
        // Alt plus the bar letter opens that entry's menu as the active popup, and the item letter
        // must then trigger the item and close the menu, which the null check after it proves.
        QTest::keyClick(window.get(), menu, Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr) << "no menu opened";
        QTest::keyClick(popup, item);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
};

}  // namespace

// One letter per entry of the menu bar and per item of each menu; the captions stay the
// program's own once the "&" is taken out.
TEST_F(KeyboardTest, EveryMenuHasOneUniqueMnemonicPerItem) {
    // Collects the menu of each bar entry plus the two pop-up menus that are not on the bar, so
    // all of them get the per-menu check below.
    QList<QMenu*> menus;
    QSet<QChar> barLetters;
    for (QAction* a : window->menuBar()->actions()) {
        const QChar letter = mnemonicOf(a->text());
        EXPECT_FALSE(letter.isNull()) << a->text().toStdString();
        // Bar letters must differ across the whole bar, while item letters only need to differ
        // inside one menu, which is why a new set is made per menu.
        EXPECT_FALSE(barLetters.contains(letter)) << a->text().toStdString();
        barLetters.insert(letter);
        menus << a->menu();
    }
    menus << window->pmList << window->pmOpenFile;
    for (QMenu* menu : menus) {
        QSet<QChar> letters;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || !a->isVisible() || a->data().isValid()) continue;  // recent files: paths
            const QChar letter = mnemonicOf(a->text());
            EXPECT_FALSE(letter.isNull()) << menu->title().toStdString() << ": " << a->text().toStdString();
            EXPECT_FALSE(letters.contains(letter))
                << menu->title().toStdString() << ": " << a->text().toStdString();
            letters.insert(letter);
        }
    }
    // Each action's caption, with its "&" taken out, must still read as the program's own text.
    const std::pair<QAction*, const char*> captions[] = {
        {window->miOpen, "Open ..."},
        {window->Appendfile2, "Append ..."},
        {window->miSaveAs, "Save as ..."},
        {window->Savecurrentgraphs1, "Save picture ..."},
        {window->Close1, "Close"},
        {window->miRead, "Read logs"},
        {window->miConf, "VUMA configuration"},
        {window->miResetTimer, "Reset total up time"},
        {window->Clearsplitlines2, "Clear split lines"},
        {window->Clearbackgroundimage1, "Clear image"},
        {window->miPoint2, "Chart type point"},
        {window->Checkforupdates1, "Check for updates"},
        {window->Openfile1, "Open file ..."},
    };
    for (const auto& [action, caption] : captions)
        EXPECT_EQ(withoutMnemonic(action->text()), QLatin1String(caption));
    EXPECT_EQ(withoutMnemonic(window->miFile->title()), QStringLiteral("File"));
    EXPECT_EQ(withoutMnemonic(window->miLog->title()), QStringLiteral("Log"));
}

TEST_F(KeyboardTest, MnemonicsOpenTheMenusAndReachTheirItems) {
    // Queues a cancelled answer for the file dialog that File, Open raises, so exactly one prompt
    // of the OpenFile kind is recorded and nothing is loaded.
    prompts.cancelFile();
    throughMenu(Qt::Key_F, Qt::Key_O);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().last().kind, ScriptedPrompts::Kind::OpenFile);

    // Without an open port, Read logs only shows a message, which is recorded as the second
    // prompt.
    throughMenu(Qt::Key_A, Qt::Key_R);  // Action, Read logs: no port open here
    ASSERT_EQ(prompts.shown().size(), 2);
    EXPECT_TRUE(prompts.shown().last().text.startsWith(QStringLiteral("Serial port has to be open.")));

    // A log of 20 default samples is added and selected so that Delete log has a target; the list
    // being empty afterwards shows the item ran.
    TMeas log;
    log.Samples.resize(20);
    window->AddLog(log, QStringLiteral("Log 1"));
    window->lbMessurement->setCurrentRow(0);
    throughMenu(Qt::Key_L, Qt::Key_D);  // Log, Delete log
    EXPECT_TRUE(window->Logs.isEmpty());

    throughMenu(Qt::Key_H, Qt::Key_C);  // Help, Chart help
    auto* help = window->findChild<ChartHelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
}

TEST_F(KeyboardTest, ShortcutsReachTheirCommandsAndShowInTheMenus) {
    // Each case pairs a key sequence with the action whose shortcut list must contain it, says
    // whether a file dialog is expected, and carries a check to run after the press.
    struct Case {
        QKeySequence keys;
        QAction* action;
        bool fileDialog;  // the command opens one (cancelled here)
        std::function<void()> check;
    };
    const Case cases[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_O), window->miOpen, true,
         [&] { EXPECT_EQ(prompts.shown().last().text, QStringLiteral("Open")); }},
        {QKeySequence(Qt::CTRL | Qt::Key_S), window->miSave, true,  // no file yet: Save as
         [&] { EXPECT_EQ(prompts.shown().last().text, QStringLiteral("Save as")); }},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), window->miSaveAs, true,
         [&] { EXPECT_EQ(prompts.shown().last().text, QStringLiteral("Save as")); }},
        {QKeySequence(Qt::CTRL | Qt::Key_P), window->Savecurrentgraphs1, true,
         [&] { EXPECT_EQ(prompts.shown().last().text, QStringLiteral("Save picture")); }},
        {QKeySequence(Qt::Key_F5), window->miRead, false,
         [&] {
             EXPECT_TRUE(
                 prompts.shown().last().text.startsWith(QStringLiteral("Serial port has to be open.")));
         }},
        {QKeySequence(Qt::Key_F1), window->ChartHelp1, false,
         [&] {
             auto* help = window->findChild<ChartHelpWindow*>();
             ASSERT_NE(help, nullptr);
             EXPECT_TRUE(help->isVisible());
             help->close();
         }},
        {QKeySequence(Qt::CTRL | Qt::Key_L), window->miLogbook, false,
         [&] {
             auto* logbook = window->findChild<TfrmLogbook*>();
             ASSERT_NE(logbook, nullptr);
             EXPECT_TRUE(logbook->isVisible());
             logbook->close();
         }},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.action->shortcuts().contains(c.keys)) << c.keys.toString().toStdString();
        // Counting prompts before the press lets each case check only its own: one new prompt for
        // a file dialog or for Read logs' port message, none otherwise.
        const qsizetype before = prompts.shown().size();
        if (c.fileDialog) prompts.cancelFile();
        press(c.keys);
        const bool asks = c.fileDialog || c.action == window->miRead;
        EXPECT_EQ(prompts.shown().size(), before + (asks ? 1 : 0)) << c.keys.toString().toStdString();
        c.check();
        // A help window, logbook or dialog may have taken activation, and the next sequence has to
        // reach the main window again.
        activate(window.get());
    }
    // Settings: Ctrl+, where the platform has no key of its own.
    bool opened = false;
    // The handler runs once the settings dialog is up as a modal; Escape closes it so the press
    // returns, and the flag proves the shortcut opened it.
    WhenModal<TfrmSettings>([&](TfrmSettings* d) {
        opened = true;
        QTest::keyClick(d, Qt::Key_Escape);
    });
    press(window->miSettings->shortcut());
    EXPECT_TRUE(opened);
    // The expected Settings key is the platform's first Preferences binding, or Ctrl+Comma when
    // the platform has none.
    const QList<QKeySequence> preferences = QKeySequence::keyBindings(QKeySequence::Preferences);
    EXPECT_EQ(window->miSettings->shortcut(),
              preferences.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Comma) : preferences.first());
    // Every queued file-dialog cancel must have been consumed by a dialog that really opened.
    EXPECT_TRUE(prompts.allAnswersUsed());
}

// Every dialog: the focus starts inside it, Tab reaches every control that takes the focus,
// Enter presses the default button and Escape cancels.
TEST_F(KeyboardTest, EveryDialogWorksFromTheKeyboard) {
    DeviceConfig config;
    QString name = QStringLiteral("VUMA 1");
    // The update-check dialog is pointed at a local server with a fixed answer, so it gets a reply
    // without the network.
    LocalHttpServer site;
    site.answer(200, "1.0.0.93,1.0.0.93");
    SiteOverride siteOverride(site.address());
    struct Case {
        const char* what;
        std::function<QDialog*()> make;
        // onEnter is the result expected after Return on the first focused control. It is Accepted
        // for most dialogs and Rejected for the update check, firmware warning and chart help.
        QDialog::DialogCode onEnter;
    };
    const Case cases[] = {
        {"settings", [&] { return new TfrmSettings(true, true, prompts, {}, window.get()); },
         QDialog::Accepted},
        {"about", [&] { return new TfrmAbout(QStringLiteral("PC Program"), window.get()); },
         QDialog::Accepted},
        {"update check", [&] { return new TfrmCheckForUpdate(window.get(), 2000); }, QDialog::Rejected},
        {"configuration", [&] { return new TfrmConfig(config, name, prompts, window.get()); },
         QDialog::Accepted},
        {"notice", [&] { return new TfrmMessage(QStringLiteral("A notice."), window.get()); },
         QDialog::Accepted},
        {"firmware warning", [&] { return new TfrmFirmwareUpdate(window.get()); }, QDialog::Rejected},
        {"connection check", [&] { return new TfrmConnectionCheck(window.get()); }, QDialog::Accepted},
        {"chart help", [&] { return new ChartHelpWindow(window.get()); }, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        // Each dialog is built twice, once to end with Enter and once with Escape. The unique_ptr
        // deletes it at the end of each pass.
        for (const bool enter : {true, false}) {
            std::unique_ptr<QDialog> dialog(c.make());
            dialog->show();
            activate(dialog.get());
            QWidget* first = QApplication::focusWidget();
            ASSERT_NE(first, nullptr) << c.what;
            EXPECT_TRUE(dialog->isAncestorOf(first)) << c.what;
            if (enter) {
                // Tab goes round every control that takes the focus.
                QSet<QWidget*> reached{first};
                // Forty Tab presses are taken as enough to go round all of a dialog's controls,
                // and the set records each widget that got the focus.
                for (int i = 0; i < 40; ++i) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    reached.insert(QApplication::focusWidget());
                }
                for (QWidget* w : dialog->findChildren<QWidget*>()) {
                    // Only controls that can take the focus by Tab count. Widgets with a focus
                    // proxy are skipped because their proxy takes the focus instead, and so is a
                    // scroll area's internal viewport.
                    if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
                        !w->focusProxy() && w->objectName() != QLatin1String("qt_scrollarea_viewport"))
                        EXPECT_TRUE(reached.contains(w)) << c.what << ": " << w->metaObject()->className()
                                                         << " " << w->objectName().toStdString();
                }
                // Enter where the dialog opened: its default button.
                first->setFocus();
                // The Tab loop moved the focus away, so Return is sent to the control that was
                // focused when the dialog opened.
                QTest::keyClick(first, Qt::Key_Return);
                EXPECT_FALSE(dialog->isVisible()) << c.what << " (Enter)";
                EXPECT_EQ(dialog->result(), c.onEnter) << c.what;
            } else {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                EXPECT_FALSE(dialog->isVisible()) << c.what << " (Escape)";
                EXPECT_EQ(dialog->result(), QDialog::Rejected) << c.what;
            }
        }
    }
    // No dialog may have raised a prompt that the test did not expect.
    EXPECT_TRUE(prompts.unexpected().isEmpty());
}

TEST_F(KeyboardTest, TheAboutBoxsLinkIsReachedWithTabAndOpenedWithEnter) {
    UrlRecorder browser(QStringLiteral("https"));
    TfrmAbout box(QStringLiteral("PC Program"), window.get());
    box.show();
    activate(&box);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(box.SpeedButton2));  // OK first
    // At most four Tabs from the OK button to reach the link label, stopping as soon as it has the
    // focus.
    for (int i = 0; i < 4 && QApplication::focusWidget() != box.LinkLabel1; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(box.LinkLabel1));
    // Return on the focused link opens its URL, which the recorder set up for the https scheme
    // catches, so exactly one open is counted.
    QTest::keyClick(box.LinkLabel1, Qt::Key_Return);
    EXPECT_EQ(browser.opened.size(), 1);
    EXPECT_TRUE(box.isVisible());  // the link opens the site, the box stays
}

