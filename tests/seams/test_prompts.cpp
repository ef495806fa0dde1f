#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "app/messagedialog.h"
#include "app/qtuserprompts.h"
#include "app/titlewidth.h"
#include "common/modal.h"
#include "common/scriptedprompts.h"
#include "files/fileformat.h"

namespace {
// The file-type combo is found by its object name; if it is missing, the loop condition stops at
// once and the list comes back empty.
QStringList shownFilterTexts(QFileDialog* dialog) {
    auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    QStringList texts;
    for (int i = 0; combo && i < combo->count(); ++i) texts << combo->itemText(i);
    return texts;
}
}  // namespace

// Both filters have more than three entries, so each case picks the fourth name filter and expects
// filterIndex 4, which shows the index is one-based.
TEST(QtUserPrompts, FileDialogsShowTheFilterTextsAsTheyAreAndReportTheChosenIndex) {
    struct Case {
        QString filter;
        QStringList shown;
    };
    const Case cases[] = {
        {OpenDialogFilter(),
         {"Altitude log (*.vul,*.vuc)", "CSV files", "GPS recording (*.igc,*.gpx)", "Text files",
          "All files"}},
        {SaveDialogFilter(),
         {"Altitude log (*.vul)", "Altitude log compressed (*.vuc)", "CSV files",
          "CSV files (MS Excel style)", "Text files", "XML file", "All files"}},
    };
    // Gives the dialog a starting folder that exists for the length of this test.
    QTemporaryDir dir;
    QtUserPrompts prompts;
    for (const Case& c : cases) {
        QStringList shown;
        // Registered before saveFile, because saveFile does not return until the dialog is
        // answered.
        WhenModal<QFileDialog>([&](QFileDialog* dialog) {
            shown = shownFilterTexts(dialog);
            // The fourth type of the save dialog is told apart from the third one.
            if (shown.size() > 3) dialog->selectNameFilter(dialog->nameFilters().at(3));
            // Typed into the name field, as a user does (selectFile leaves a focused field alone).
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(QStringLiteral("x.csv"));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        FileDialogRequest request;
        request.filter = c.filter;
        request.initialFolder = dir.path();
        // The save dialog is used for both filters; only the shown texts and the index are
        // checked.
        const auto chosen = prompts.saveFile(request);
        EXPECT_EQ(shown, c.shown);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->filterIndex, c.shown.size() > 3 ? 4 : 1);
    }
}

TEST(QtUserPrompts, ConfirmBoxIsAtLeast300PixelsWideWithItsTextBesideTheIcon) {
    QtUserPrompts prompts;
    int boxWidth = 0, textLeft = 0, iconRight = 0, iconWidth = 0;
    // Geometry is read while the box is open, then Escape answers it.
    WhenModal<QMessageBox>([&](QMessageBox* w) {
        boxWidth = w->width();
        auto* text = w->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        auto* icon = w->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
        if (text) textLeft = text->geometry().left();
        if (icon) iconRight = icon->geometry().right(), iconWidth = icon->width();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    // Escape is read as the refusal, so confirm must return false.
    EXPECT_FALSE(prompts.confirm(QStringLiteral("Delete?"), QStringLiteral("Yes"), QStringLiteral("No"),
                                 QStringLiteral("Delete logs")));
    EXPECT_GE(boxWidth, 300);
    EXPECT_GT(iconRight, 0);
    // The text stands right beside the icon, not pushed far to the right by a wide icon cell.
    EXPECT_LT(iconWidth, 100);
    // The gap between the icon's right edge and the text's left edge must be under 40 pixels.
    EXPECT_LT(textLeft - iconRight, 40);
}

// A question belongs to the window the user works in (the logbook beside the main window): its
// box is that window's, so the main window does not rise above it.
TEST(QtUserPrompts, ABoxBelongsToTheActiveWindow) {
    QWidget main;
    // A second top-level window, separate from main, as a logbook beside the main window would be.
    QWidget logbook(nullptr, Qt::Window);
    main.show();
    logbook.show();
    QtUserPrompts prompts;
    // Main is set as the parent widget, yet each box must take the active window as its parent
    // instead.
    prompts.setParentWidget(&main);
    // Logbook comes first, so the check does not simply pass on the parent set above.
    for (QWidget* active : {&logbook, &main}) {
        QApplication::setActiveWindow(active);
        QWidget* parent = nullptr;
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            parent = box->parentWidget();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        prompts.showMessage(QStringLiteral("Rebuilt."));
        EXPECT_EQ(parent, active);
    }
}

// A destructive question: Enter alone refuses, only the accepting button destroys.
TEST(QtUserPrompts, ADestructiveConfirmDefaultsToItsRefusal) {
    QtUserPrompts prompts;
    for (const bool destructive : {true, false}) {
        QString defaultButton;
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            // Return presses the default button, so the answer shows which button was the default.
            if (box->defaultButton()) defaultButton = box->defaultButton()->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        const bool yes = destructive
                             ? prompts.confirmDestructive(QStringLiteral("Erase?"), QStringLiteral("Yes"),
                                                          QStringLiteral("No"), QStringLiteral("Delete logs"))
                             : prompts.confirm(QStringLiteral("Go on?"), QStringLiteral("Yes"),
                                               QStringLiteral("No"), QStringLiteral("Title"));
        EXPECT_EQ(defaultButton, destructive ? QStringLiteral("No") : QStringLiteral("Yes"));
        // A destructive confirm defaults to "No", so Return gives false; a plain confirm defaults
        // to "Yes" and gives true.
        EXPECT_EQ(yes, !destructive);
    }
}

// "Save changes to ...?": Save, Discard and Cancel; Enter saves, Escape cancels.
TEST(QtUserPrompts, TheSaveChangesQuestionOffersSaveDiscardAndCancel) {
    QtUserPrompts prompts;
    const struct {
        const char* what;
        std::function<void(QMessageBox*)> answer;
        SaveChangesAnswer want;
    } cases[] = {
        {"Enter", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }, SaveChangesAnswer::Save},
        {"Escape", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }, SaveChangesAnswer::Cancel},
        {"Discard", [](QMessageBox* box) { box->button(QMessageBox::Discard)->click(); },
         SaveChangesAnswer::Discard},
        {"closed", [](QMessageBox* box) { box->close(); }, SaveChangesAnswer::Cancel},
    };
    for (const auto& c : cases) {
        QStringList buttons;
        QString text;
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            // Mnemonic ampersands are removed from the button texts, and the list is sorted below,
            // so the comparison does not depend on the order the buttons are laid out in.
            for (QAbstractButton* b : box->buttons()) buttons << b->text().remove(QLatin1Char('&'));
            c.answer(box);
        });
        EXPECT_EQ(prompts.askSaveChanges(QStringLiteral("Save changes to day.vul?")), c.want) << c.what;
        EXPECT_EQ(text, QStringLiteral("Save changes to day.vul?"));
        buttons.sort();
        EXPECT_EQ(buttons, (QStringList{"Cancel", "Discard", "Save"})) << c.what;
    }
    // Once closeAll has run, askSaveChanges returns Cancel without a callback to answer it.
    prompts.closeAll();  // a closing program asks nothing and keeps what is unsaved unsaved
    EXPECT_EQ(prompts.askSaveChanges(QStringLiteral("Save changes to day.vul?")), SaveChangesAnswer::Cancel);
}

TEST(QtUserPrompts, ClosingEndsTheOpenBoxAndRefusesEveryLaterQuestion) {
    QtUserPrompts prompts;
    bool reached = false;
    // closeAll is called from inside the open box, which ends that box and lets showError return.
    WhenModal<QMessageBox>([&](QMessageBox*) {
        reached = true;
        prompts.closeAll();
    });
    prompts.showError(QStringLiteral("Wrong file format."));  // returns once closed
    EXPECT_TRUE(reached);
    // No modal widget may remain after the box is closed this way.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Each later prompt gives its refusal: false, or an empty optional for files and colours.
    EXPECT_FALSE(prompts.confirm(QStringLiteral("Delete?"), QStringLiteral("Yes"), QStringLiteral("No"), {}));
    EXPECT_FALSE(prompts.openFile(FileDialogRequest()).has_value());
    EXPECT_FALSE(prompts.chooseColor(0).has_value());
    // No WhenModal callback is registered here, so this call is expected to return without opening
    // a box.
    prompts.showMessage(QStringLiteral("not shown"));
}

TEST(ScriptedPrompts, AnswersInOrderAndRecordsWhatItWasNotToldToAnswer) {
    // Answers are queued in order and used up by matching calls; a call with no queued answer is
    // recorded instead.
    ScriptedPrompts prompts;
    prompts.answerConfirm(true);
    prompts.answerFile(QStringLiteral("/tmp/a.vul"), 2);
    EXPECT_TRUE(ConfirmBox(prompts, QStringLiteral("Delete?"), QStringLiteral("Yes"), QStringLiteral("No"),
                           QStringLiteral("Altitude meter")));
    // The request names "Logs|*.vul" with filter index 1, but the scripted answer's index 2 is
    // what comes back.
    const auto file = prompts.openFile({QStringLiteral("Open"), QStringLiteral("Logs|*.vul"), 1, {}, {}, {}});
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->path, QStringLiteral("/tmp/a.vul"));
    EXPECT_EQ(file->filterIndex, 2);
    EXPECT_TRUE(prompts.allAnswersUsed());
    prompts.showError(QStringLiteral("Wrong file format."));
    // An unscripted confirm returns false and is logged as "confirm: Again?".
    EXPECT_FALSE(prompts.confirm(QStringLiteral("Again?"), {}, {}, {}));  // unscripted: "no"
    EXPECT_EQ(prompts.unexpected(), QStringList{QStringLiteral("confirm: Again?")});
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Wrong file format.")});
}

// The text is much shorter than the title, so only a box at least TitleWidthHint wide shows the
// whole title.
TEST(QtUserPrompts, MessageBoxesCarryTheApplicationTitleInFull) {
    QtUserPrompts prompts;
    for (const bool error : {false, true}) {
        int width = 0;
        QString title;
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            width = box->width();
            box->accept();
        });
        // A text far shorter than the title.
        if (error)
            prompts.showError(QStringLiteral("Ok."));
        else
            prompts.showMessage(QStringLiteral("Ok."));
        EXPECT_EQ(title, QStringLiteral("Altitude meter"));
        EXPECT_GE(width, TitleWidthHint(title)) << "error box: " << error;
    }
}

TEST(QtUserPrompts, TheNoticeReturnsItsCheckBox) {
    QtUserPrompts prompts;
    for (const bool tick : {true, false}) {
        // The notice is a TfrmMessage; its check box is set before Button1 closes it, and
        // showNotice must return that check state.
        WhenModal<TfrmMessage>([tick](TfrmMessage* notice) {
            notice->CheckBox1->setChecked(tick);
            notice->Button1->click();
        });
        EXPECT_EQ(prompts.showNotice(QStringLiteral("Notice")), tick);
    }
}
