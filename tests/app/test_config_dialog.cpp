/*
 * Drives the configuration dialog TfrmConfig on its own: each test builds a DeviceConfig with
 * record, opens the dialog on it, acts as a user would by typing, clicking and picking presets,
 * and checks the widgets. The dialog is given the fixture's config and name, and the tests read
 * those members afterwards to see what it changed on opening, saving or cancelling. Any prompt
 * ScriptedPrompts did not expect fails the test at tear-down.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "app/configdialog.h"
#include "app/spinedit.h"
#include "common/scriptedprompts.h"
#include "config/configrules.h"

namespace {

// Only the four given values and CE are set; every other field keeps DeviceConfig's default, so a
// test needing TCR, the reserved bytes, LE, DP or Valid sets them itself.
DeviceConfig record(qint32 sd, qint32 lr, qint32 mafl, qint32 lass) {
    DeviceConfig c;
    c.SD = sd, c.LR = lr, c.MAFL = mafl, c.LASS = lass;
    c.CE = 1;
    return c;
}

// The dialog shown (not modal) with an English locale, so typing and focus work as for a user.
class ConfigDialogTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override {
        // The dialog is destroyed before the default locale is put back, still under the locale it
        // was built with.
        dialog.reset();
        QLocale::setDefault(QLocale::system());
        EXPECT_TRUE(prompts.unexpected().isEmpty());
    }
    void open(const DeviceConfig& c, const QString& deviceName = QStringLiteral("VUMA")) {
        // config and name are stored before the dialog is built on them; being declared before
        // dialog, they outlive it. Opening again replaces the previous dialog, and the ASSERT ends
        // only this helper, not the calling test.
        config = c;
        name = deviceName;
        dialog = std::make_unique<TfrmConfig>(config, name, prompts);
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    /// Types into a spin field as a user does, then leaves it.
    void type(TSpinEdit* field, const QString& text) {
        field->setFocus();
        // Selecting everything first makes the typed text replace the field rather than add to it;
        // focus then moves to edName, the leave after which the tests expect value and text to be
        // settled.
        field->selectAll();
        QTest::keyClicks(field, text);
        dialog->edName->setFocus();
    }
    void choose(const char* preset) {
        // The text must match an entry exactly, trailing blank of "Even " included; an unknown
        // name gives findText -1, which clears the selection instead of failing here.
        dialog->cbFreq->setCurrentIndex(dialog->cbFreq->findText(QLatin1String(preset)));
    }

    ScriptedPrompts prompts;
    DeviceConfig config;
    QString name;
    std::unique_ptr<TfrmConfig> dialog;
};

TEST_F(ConfigDialogTest, OpensOnThePresetTheRecordMatches) {
    struct Case {
        const char* what;
        DeviceConfig config;
        const char* preset;
        bool customEnabled, boxEnabled, boxChecked, delayEnabled;
        int delay;
        const char* hint;
    };
    // The fixed presets disable the custom fields, Raw also disables the delay box, and only
    // Custom ... leaves edLass enabled.
    const Case cases[] = {
        {"Fast with its delay", record(100, 2, 9, 30), "Fast", false, true, true, false, 30,
         "fast sampling with standard postprocessing"},
        {"Fast without delay", record(100, 2, 9, 0), "Fast", false, true, false, false, 0,
         "fast sampling with standard postprocessing"},
        {"Raw", record(100, 1, 0, 0), "Raw", false, false, false, false, 0,
         "fast sampling with no postprocessing"},
        {"custom values", record(300, 5, 7, 90), "Custom ...", true, true, true, true, 90, "custom values"},
    };
    // Each pass opens a fresh dialog, so the checks after the loop see only the last, custom one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.config);
        EXPECT_EQ(dialog->cbFreq->currentText(), QLatin1String(c.preset));
        EXPECT_EQ(dialog->edSd->isEnabled(), c.customEnabled);
        EXPECT_EQ(dialog->lbMafl->isEnabled(), c.customEnabled);
        EXPECT_EQ(dialog->cbLassOn->isEnabled(), c.boxEnabled);
        EXPECT_EQ(dialog->lbLassOn->isEnabled(), c.boxEnabled);
        EXPECT_EQ(dialog->cbLassOn->isChecked(), c.boxChecked);
        EXPECT_EQ(dialog->edLass->isEnabled(), c.delayEnabled);
        EXPECT_EQ(dialog->edLass->value(), c.delay);
        EXPECT_EQ(dialog->lbHint->text(), QLatin1String(c.hint));
        EXPECT_EQ(dialog->edSd->value(), c.config.SD);
        EXPECT_EQ(dialog->edLr->value(), c.config.LR);
        EXPECT_EQ(dialog->edMafl->value(), c.config.MAFL);
    }
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Device config"));
    EXPECT_EQ(dialog->cbFreq->count(), 9);
    EXPECT_EQ(dialog->cbFreq->itemText(4), QStringLiteral("Even "));
}

TEST_F(ConfigDialogTest, RateAndLogTimeFollowThePreset) {
    open(record(100, 1, 0, 0));
    // Halving the rate from Raw's 10.00/s to Fast's 5.00/s exactly doubles the expected log time,
    // from 3h 34min 5s to 7h 8min 10s.
    const char* const table[][3] = {
        {"Raw", "10.00/s", "3h 34min 5s"},        {"Responsive", "10.00/s", "3h 34min 5s"},
        {"Fast", "5.00/s", "7h 8min 10s"},        {"Medium", "3.33/s", "10h 42min 15s"},
        {"Even ", "3.33/s", "10h 42min 15s"},     {"One second", "1.00/s", "35h 40min 50s"},
        {"Biking", "30.00/min", "71h 21min 41s"}, {"Trekking", "6.00/min", "356h 48min 25s"},
    };
    for (const auto& [preset, rate, time] : table) {
        choose(preset);
        EXPECT_EQ(dialog->lbFreq->text(), QLatin1String(rate)) << preset;
        EXPECT_EQ(dialog->lbSpace->text(), QLatin1String(time)) << preset;
    }
    choose("Custom ...");
    type(dialog->edSd, QStringLiteral("1000"));
    type(dialog->edLr, QStringLiteral("60"));
    EXPECT_EQ(dialog->lbFreq->text(), QStringLiteral("1.00/min"));
    EXPECT_EQ(dialog->lbSpace->text(), QStringLiteral("2140h 50min 33s"));
}

TEST_F(ConfigDialogTest, TheDelayBoxIsRememberedAcrossPresets) {
    open(record(100, 2, 9, 0));
    // On Fast the box starts unchecked with delay 0; checking it fills in the preset's 30.
    dialog->cbLassOn->click();
    EXPECT_EQ(dialog->edLass->value(), 30);
    EXPECT_FALSE(dialog->edLass->isEnabled());  // a preset fixes the delay
    // Raw unchecks and disables the box, yet Fast checks it again with 30 and Biking brings 300:
    // the checked state outlives a preset that cannot hold it.
    choose("Raw");
    EXPECT_FALSE(dialog->cbLassOn->isChecked());
    EXPECT_FALSE(dialog->cbLassOn->isEnabled());
    EXPECT_EQ(dialog->edLass->value(), 0);
    choose("Fast");
    EXPECT_TRUE(dialog->cbLassOn->isChecked());
    EXPECT_EQ(dialog->edLass->value(), 30);
    choose("Biking");
    EXPECT_EQ(dialog->edLass->value(), 300);
    // The label toggles the box too.
    QTest::mouseClick(dialog->lbLassOn, Qt::LeftButton);
    EXPECT_FALSE(dialog->cbLassOn->isChecked());
    EXPECT_EQ(dialog->edLass->value(), 0);
    EXPECT_FALSE(dialog->LassOnMemory);
}

TEST_F(ConfigDialogTest, TypedValuesAreRoundedToTheFieldsSteps) {
    open(record(300, 5, 7, 0));
    ASSERT_EQ(dialog->cbFreq->currentText(), QStringLiteral("Custom ..."));
    dialog->cbLassOn->click();
    EXPECT_TRUE(dialog->edLass->isEnabled());
    EXPECT_EQ(dialog->edLass->value(), 0);
    // Ties go to the even step: 150 and 250 both end on 200, and with edLass's step of 30, 45 and
    // 75 both end on 60; 5000, 999 and 0 lie outside their fields' ranges and are pulled to the
    // nearest end.
    const std::pair<TSpinEdit*, std::pair<const char*, int>> cases[] = {
        {dialog->edSd, {"250", 200}},   {dialog->edSd, {"40", 100}},    {dialog->edSd, {"150", 200}},
        {dialog->edSd, {"5000", 1000}}, {dialog->edLass, {"45", 60}},   {dialog->edLass, {"75", 60}},
        {dialog->edLass, {"100", 90}},  {dialog->edLass, {"999", 900}}, {dialog->edLr, {"0", 1}},
        {dialog->edMafl, {"-", 0}},  // not a number: the minimum
    };
    for (const auto& [field, typed] : cases) {
        type(field, QLatin1String(typed.first));
        EXPECT_EQ(field->value(), typed.second) << field->objectName().toStdString() << " " << typed.first;
        EXPECT_EQ(field->text(), QString::number(typed.second));
    }
    // Keys other than digits, signs and the decimal separator are refused.
    type(dialog->edMafl, QStringLiteral("1x2"));
    EXPECT_EQ(dialog->edMafl->value(), 12);
}

TEST_F(ConfigDialogTest, SaveTakesThePresetsNumbersAndCarriesTheHiddenFields) {
    DeviceConfig c = record(300, 5, 7, 90);
    c.TCR = 0;  // pulled into 1..255; the reserved bytes, LE and DP are carried as they are
    c.Reserved1[0] = 0xAB;
    c.Reserved2 = 0xCD;
    c.LE = 1;
    c.DP = ',';
    c.Valid = 1;
    open(c, QStringLiteral("  Old name "));
    EXPECT_EQ(dialog->edName->text(), QStringLiteral("Old name"));
    // On this record with a delay, Fast checks the box, so the saved LASS is Fast's 30.
    choose("Fast");
    EXPECT_TRUE(dialog->cbLassOn->isChecked());
    dialog->edName->setText(QStringLiteral("Nový 2"));
    dialog->Button2->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // Starting from the original, every carried field must come back unchanged; only the preset's
    // four numbers and TCR differ.
    DeviceConfig expected = c;
    expected.SD = 100, expected.LR = 2, expected.MAFL = 9, expected.LASS = 30;
    expected.TCR = 1;
    EXPECT_EQ(config, expected);
    EXPECT_EQ(name, QStringLiteral("Nový 2"));
}

TEST_F(ConfigDialogTest, OpeningRaisesSdAndLrInTheRecordEvenWhenCancelled) {
    // Opening alone raises SD 50 to 100 and LR 0 to 1 in the fixture's config, and cancelling
    // keeps them while the name stays untouched.
    open(record(50, 0, 3, 0));
    EXPECT_EQ(config.SD, 100);
    EXPECT_EQ(config.LR, 1);
    EXPECT_EQ(dialog->cbFreq->currentText(), QStringLiteral("Custom ..."));
    dialog->Button1->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(config.SD, 100);
    EXPECT_EQ(name, QStringLiteral("VUMA"));
}

// The device takes its name in Windows-1250, up to 20 bytes, and ends a line at a control
// character and an answer at ">": such names are told, not sent.
TEST_F(ConfigDialogTest, ANameTheDeviceCannotHoldIsRefusedWithAMessage) {
    open(record(100, 2, 9, 30));
    // Each refused name keeps the dialog open with a message; the second message quotes the
    // character the code page lacks.
    for (const QString& bad : {QStringLiteral("A>B"), QStringLiteral("Añejo"), QStringLiteral("日本")}) {
        dialog->edName->setText(bad);
        dialog->Button2->click();
        EXPECT_TRUE(dialog->isVisible()) << bad.toStdString();
    }
    EXPECT_EQ(prompts.messages().size(), 3);
    EXPECT_TRUE(prompts.messages().at(1).contains(QStringLiteral("\"ñ\"")));
    EXPECT_EQ(name, QStringLiteral("VUMA"));
    EXPECT_EQ(dialog->edName->maxLength(), 20);
    dialog->edName->setText(QStringLiteral("Příliš žluťoučký kůň"));  // 20 characters
    dialog->Button2->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(name, QStringLiteral("Příliš žluťoučký kůň"));
}

// The name the device reported is not the dialog's to change: only a name the user typed is
// checked and written. Left alone, a name longer than a typed one may be, or one the check would
// refuse, goes back exactly as it came, blanks and all.
TEST_F(ConfigDialogTest, TheDevicesOwnNameIsKeptUnlessTheUserChangesIt) {
    // Typed, each would be refused; left alone, each comes back exactly as reported, blanks
    // included, while the edit shows it trimmed.
    const QString names[] = {
        QStringLiteral("A name longer than twenty characters"), QStringLiteral("A>B"),
        QString::fromUtf8("  \u65e5\u672c  "),  // "日本", outside the code page
    };
    for (const QString& reported : names) {
        open(record(100, 2, 9, 30), reported);
        EXPECT_EQ(dialog->edName->text(), reported.trimmed());
        dialog->Button2->click();
        EXPECT_EQ(dialog->result(), QDialog::Accepted) << reported.toStdString();
        EXPECT_EQ(name, reported);
    }
    EXPECT_TRUE(prompts.messages().isEmpty());

    // Changed, the long name is checked like any typed name.
    open(record(100, 2, 9, 30), names[0]);
    // Replacing the last character changes the name without shortening it, so the check applies
    // and refuses it.
    dialog->edName->setText(names[0].chopped(1) + QLatin1Char('!'));
    dialog->Button2->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(name, names[0]);
}

}  // namespace
