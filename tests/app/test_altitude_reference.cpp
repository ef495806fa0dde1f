// Heights above sea level and units as a user gets them: the Log menu's reference commands at
// the read-out cursor, the QNH and the drift correction dialogs, and metric or imperial units in
// the read-out, the chart, the live value, the flight summary and the settings.
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <optional>

#include "app/decimaledit.h"
#include "app/driftdialog.h"
#include "app/flightsummarywindow.h"
#include "app/ratehistogramview.h"
#include "app/referencedialog.h"
#include "app/settingsdialog.h"
#include "chart/chartcontroller.h"
#include "chart/chartreadout.h"
#include "chart/charttext.h"
#include "chart/measurement.h"
#include "chart/tlogchart.h"
#include "common/czechlanguage.h"
#include "common/modal.h"
#include "link/devicelink.h"
#include "model/altitude.h"
#include "mainwindowfixture.h"
#include "support/inifile.h"

namespace {

/// 100 samples at 1000 ms climbing half a metre a sample from 100 m: relative altitude i / 2.
TMeas climbLog() {
    TMeas log;
    log.SamplePeriod = 1000;
    log.BaseAlt = 100;
    for (int i = 0; i < 100; ++i) {
        TLogSample s;
        s.Altitude = 100 + i * 0.5;
        log.Samples.push_back(s);
    }
    return log;
}

/// A round trip from a hut: the barometer read 20 m more at the end than at the start.
TMeas tripLog() {
    TMeas log;
    for (const double a : {100, 150, 250, 300, 280, 260, 240, 200, 160, 130, 120}) {
        TLogSample s;
        s.Altitude = a;
        log.Samples.push_back(s);
    }
    log.BaseAlt = 100;
    return log;
}

class AltitudeReferenceTest : public MainWindowTest {
protected:
    void SetUp() override {
        createWindow();
        window->resize(1000, 700);
        window->AddLog(climbLog(), QStringLiteral("Climb"));
        window->AddLog(tripLog(), QStringLiteral("Trip"));
        window->ShowCharts();
        clickLog(0);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        chart = window->chartGlobal;
    }
    QPoint at(double sample, double height) const {
        return QPoint(int(std::lround(chart->xPixelOf(sample + 0.5))),
                      int(std::lround(chart->yPixelOf(VerticalAxis::Left, height))));
    }
    void mouseTo(QPoint pos) {
        QMouseEvent e(QEvent::MouseMove, QPointF(pos), chart->mapToGlobal(QPointF(pos)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(chart, &e);
    }
    QString panel(int i) const { return window->statusPanelText(i); }
    /// "Set altitude here ..." answered with an elevation; the dialog's prompt and worked-out text.
    void setAltitude(double elevation, QString* prompt = nullptr, QString* info = nullptr) {
        WhenModal<TfrmAltitudeReference>([=](TfrmAltitudeReference* d) {
            d->edValue->setValue(elevation);
            if (prompt) *prompt = d->lbPrompt->text();
            if (info) *info = d->lbInfo->text();
            d->btnOk->click();
        });
        window->miSetAltitude->trigger();
    }

    TLogChart* chart = nullptr;
};

}  // namespace

// The widget test of the feature: set the altitude at the keyboard cursor, reset it, switch the
// units; the read-out's texts follow every step.
TEST_F(AltitudeReferenceTest, SetAtTheKeyboardCursorResetAndSwitchUnits) {
    // On sample 20 itself: the cursor starts at the sample nearest to the mouse.
    mouseTo(QPoint(int(std::lround(chart->xPixelOf(20))), at(20, 10).y()));
    QTest::keyClick(chart, Qt::Key_Right);  // the cursor starts under the mouse: sample 20
    ASSERT_EQ(window->Readout().ReadoutSample, 20);
    EXPECT_EQ(panel(1), "Altitude: 10m");

    QString prompt, info;
    WhenModal<TfrmAltitudeReference>([&](TfrmAltitudeReference* d) {
        EXPECT_EQ(d->windowTitle(), "Set altitude here");
        EXPECT_EQ(d->edValue->value(), 10.0);  // what the chart shows there now
        EXPECT_EQ(d->edValue->suffix(), " m");
        d->edValue->setValue(1010);
        prompt = d->lbPrompt->text();
        info = d->lbInfo->text();
        d->btnOk->click();
    });
    window->miSetAltitude->trigger();
    EXPECT_EQ(prompt, "Elevation of the point at 20s (sample 21):");
    EXPECT_EQ(info,
              "The log will show heights above sea level, from 1000.0 m at its lowest point to "
              "1049.5 m at its highest.");
    EXPECT_EQ(window->Logs[0].BaseAlt, 110.0 - 1010.0);
    EXPECT_EQ(panel(1), "Altitude: 1010m");
    EXPECT_EQ(chart->title(), "Altitude [m]");
    EXPECT_EQ(chart->series(TLogChart::Series1).y(0), 1000.0);
    QTest::keyClick(chart, Qt::Key_Right);
    EXPECT_EQ(panel(1), "Altitude: 1010.5m");

    window->miResetReference->trigger();
    EXPECT_EQ(window->Logs[0].BaseAlt, 100.0);
    EXPECT_EQ(panel(1), "Altitude: 10.5m");
    EXPECT_EQ(chart->title(), "Relative altitude [m]");

    setAltitude(1010.5);
    window->ApplyUnits(UnitSystem::Imperial);
    EXPECT_EQ(panel(1), "Altitude: 3315.3ft");  // 1010.5 m
    EXPECT_EQ(chart->title(), "Altitude [ft]");
    EXPECT_EQ(chart->leftAxis().title(), "Altitude [ft]");
    QTest::keyClick(chart, Qt::Key_Left);
    EXPECT_EQ(panel(1), "Altitude: 3313.6ft");  // 1010 m
    mouseTo(at(40, 3313.6 + 32.8));
    EXPECT_TRUE(panel(1).endsWith("ft")) << panel(1).toStdString();
    EXPECT_TRUE(panel(1).startsWith("Altitude: 33")) << panel(1).toStdString();

    // The elevation is asked for in feet too.
    QTest::keyClick(chart, Qt::Key_Right);  // a new cursor, under the mouse
    const int sample = window->Readout().ReadoutSample;
    ASSERT_GE(sample, 39);
    WhenModal<TfrmAltitudeReference>([&](TfrmAltitudeReference* d) {
        EXPECT_EQ(d->edValue->suffix(), " ft");
        // Whole feet, inside -1000 .. 10000 m.
        EXPECT_EQ(d->edValue->minimum(), -3280.0);
        EXPECT_EQ(d->edValue->maximum(), 32808.0);
        d->edValue->setValue(1000);
        d->btnOk->click();
    });
    window->miSetAltitude->trigger();
    EXPECT_EQ(panel(1), "Altitude: 1000ft");
    EXPECT_NEAR(window->Logs[0].BaseAlt, window->Logs[0].Samples[size_t(sample)].Altitude - 304.8, 1e-9);

    window->ApplyUnits(UnitSystem::Metric);
    EXPECT_EQ(panel(1), "Altitude: 304.8m");
    EXPECT_EQ(chart->title(), "Altitude [m]");
}

// The mouse's read-out follows the drawing under it: a reference set or reset, or another log,
// changes the heights at the mouse, and the status bar says the new one at once.
TEST_F(AltitudeReferenceTest, TheMouseReadoutFollowsTheDrawingUnderIt) {
    const QPoint pos = at(40, 20);
    mouseTo(pos);
    const auto shownAtMouse = [&] {
        return ChartReadout::AltitudePanelText(
            NumberText(RoundTo1(chart->yValueAt(VerticalAxis::Left, pos.y()))), QStringLiteral("m"));
    };
    EXPECT_EQ(panel(1), shownAtMouse());
    setAltitude(1000);  // the first sample (nothing read out by a cursor) at 1000 m
    EXPECT_TRUE(panel(1).startsWith("Altitude: 10")) << panel(1).toStdString();
    EXPECT_EQ(panel(1), shownAtMouse());
    window->miResetReference->trigger();
    EXPECT_EQ(panel(1), shownAtMouse());

    window->lbMessurement->setCurrentRow(1);  // Down in the list: another log under the mouse
    window->lbMessurementClick();
    EXPECT_EQ(panel(1), shownAtMouse());

    // Once the mouse has left the chart, a new drawing leaves nothing of the old one.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(chart, &leave);
    clickLog(0);
    EXPECT_EQ(panel(0), QString());
    EXPECT_EQ(panel(1), QString());
}

// Live values the device no longer sends are shown as unknown, also after a change of units.
TEST_F(AltitudeReferenceTest, LiveValuesOfADeviceThatStoppedAnsweringAreUnknown) {
    window->Link().MeasAlt = QStringLiteral("263.4");
    window->showMeasurement(QStringLiteral("21.5\u00B0C"), QStringLiteral("985.20hPa"),
                            QStringLiteral("263.4m"));
    window->SetDeviceConnected(false);
    for (const QLabel* value : {window->lbTemp, window->lbPress, window->lbAlt})
        EXPECT_EQ(value->text(), "--") << qPrintable(value->objectName());
    window->ApplyUnits(UnitSystem::Imperial);
    EXPECT_EQ(window->lbAlt->text(), "--");
    window->showMeasurement(QStringLiteral("21.0\u00B0C"), QStringLiteral("985.10hPa"),
                            QStringLiteral("263.4m"));
    EXPECT_EQ(window->lbAlt->text(), "864.2ft");
}

// Without a keyboard cursor the last sample the mouse read out is taken; without either, the
// first sample.
TEST_F(AltitudeReferenceTest, TheMouseOrTheFirstSampleWithoutACursor) {
    QString prompt;
    setAltitude(500, &prompt);
    EXPECT_EQ(prompt, "Elevation of the point at 0s (sample 1):");
    EXPECT_EQ(window->Logs[0].BaseAlt, 100.0 - 500.0);

    const double middle = (chart->leftAxis().minimum() + chart->leftAxis().maximum()) / 2;
    mouseTo(at(40, middle));
    mouseTo(QPoint(2, 2));  // off the plot: the last sample read out stays
    setAltitude(600, &prompt);
    EXPECT_EQ(prompt, "Elevation of the point at 40s (sample 41):");
    EXPECT_EQ(window->Logs[0].BaseAlt, 120.0 - 600.0);

    clickLog(1);  // another log: the mouse read the first one
    setAltitude(500, &prompt);
    EXPECT_EQ(prompt, "Elevation of the point at 0s (sample 1):");
    EXPECT_EQ(window->Logs[1].BaseAlt, 100.0 - 500.0);
}

// A reference the stored rule cannot keep is refused with the reason; the dialog says it first.
TEST_F(AltitudeReferenceTest, AnElevationTheLogCannotKeepIsRefused) {
    QString info;
    setAltitude(-60, nullptr, &info);  // the first sample at -60 m puts the top at -10.5 m
    EXPECT_TRUE(info.contains("too low")) << info.toStdString();
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].contains("too low")) << prompts.messages()[0].toStdString();
    EXPECT_EQ(window->Logs[0].BaseAlt, 100.0);
    EXPECT_EQ(chart->title(), "Relative altitude [m]");

    // Cancel changes nothing either.
    WhenModal<TfrmAltitudeReference>([](TfrmAltitudeReference* d) {
        d->edValue->setValue(2000);
        d->btnCancel->click();
    });
    window->miSetAltitude->trigger();
    EXPECT_EQ(window->Logs[0].BaseAlt, 100.0);
}

TEST_F(AltitudeReferenceTest, AQnhSaysHowCloseTheOffsetIs) {
    TMeas pressures;
    for (const double p : {1000.0, 950.0, 900.0, 850.0, 980.0}) {
        TLogSample s;
        s.Altitude = PressureToAltitude(p);
        pressures.Samples.push_back(s);
    }
    pressures.BaseAlt = LowestAltitude(pressures);
    window->AddLog(pressures, QStringLiteral("Pressures"));
    clickLog(2);
    QString info;
    WhenModal<TfrmAltitudeReference>([&](TfrmAltitudeReference* d) {
        EXPECT_EQ(d->edValue->value(), 1013.25);
        EXPECT_EQ(d->edValue->suffix(), " hPa");
        d->edValue->setValue(1030);
        info = d->lbInfo->text();
        d->btnOk->click();
    });
    window->miSetQnh->trigger();
    EXPECT_EQ(info,
              "The first sample lies at 248.3 m under this QNH. The offset is exact there and "
              "within 4.2 m of this QNH's altitudes elsewhere in the log.");
    EXPECT_NEAR(window->Logs[2].BaseAlt, -137.53828288374655, 1e-6);
    EXPECT_EQ(chart->title(), "Altitude [m]");
}

TEST_F(AltitudeReferenceTest, CorrectDriftAddsTheCopyAfterTheLog) {
    clickLog(1);
    QString info, fromTime, toTime;
    WhenModal<TfrmDriftCorrection>([&](TfrmDriftCorrection* d) {
        // A round trip by default: the first and the last sample at the same elevation.
        EXPECT_EQ(d->edFromSample->value(), 1);
        EXPECT_EQ(d->edToSample->value(), 11);
        EXPECT_EQ(d->edFromElevation->value(), d->edToElevation->value());
        d->edFromElevation->setValue(500);
        d->edToElevation->setValue(500);
        info = d->lbInfo->text();
        fromTime = d->lbFromTime->text();
        toTime = d->lbToTime->text();
        d->btnOk->click();
    });
    // 20 m in 10 s is no weather: the copy is made only when the user says so.
    prompts.answerConfirm(true);
    window->miCorrectDrift->trigger();
    EXPECT_EQ(info,
              "The barometer drifted +20.0 m in the 10s between the points. The corrected copy "
              "\"c - Trip\" joins the list; this log stays as it is. That is +7200.0 m an hour: "
              "weather moves a barometer by a few metres an hour, so one of the elevations may be "
              "wrong (a take-off and a landing are no round trip).");
    ASSERT_EQ(prompts.shown().last().kind, ScriptedPrompts::Kind::Confirm);
    EXPECT_TRUE(prompts.shown().last().refuseIsDefault);
    EXPECT_EQ(fromTime, "0s");
    EXPECT_EQ(toTime, "10s");
    EXPECT_EQ(window->LogNames(), (QStringList{"Climb", "Trip", "c - Trip"}));
    EXPECT_EQ(window->Logs[1].Samples[10].Altitude, 120.0);  // the original is not changed
    const TMeas& copy = window->Logs[2];
    EXPECT_EQ(copy.BaseAlt, -400.0);
    EXPECT_EQ(copy.Samples[10].Altitude, 100.0);
    EXPECT_EQ(window->lbMessurement->currentRow(), 2);  // shown at once
    EXPECT_EQ(window->Chart().ShownLog, 2);
    EXPECT_EQ(chart->title(), "Altitude [m]");
    EXPECT_EQ(chart->series(TLogChart::Series1).y(10), 500.0);

    // The same sample twice is refused with the reason.
    WhenModal<TfrmDriftCorrection>([&](TfrmDriftCorrection* d) {
        d->edToSample->setValue(1);
        info = d->lbInfo->text();
        d->btnOk->click();
    });
    window->miCorrectDrift->trigger();
    EXPECT_EQ(info, "The two points must be different samples.");
    EXPECT_EQ(prompts.messages(), QStringList{"The two points must be different samples."});
    EXPECT_EQ(window->Logs.size(), 3);
}

// A flight from a hill to a valley taken for a round trip (the dialog's default): the "drift" is
// the height of the hill, which no weather explains, so the copy waits for a yes; a drift a
// barometer can have over hours is taken without a question.
TEST_F(AltitudeReferenceTest, AnImplausibleDriftAsksBeforeTheCopy) {
    TMeas flight;
    flight.SamplePeriod = 1000;
    for (int i = 0; i <= 3600; ++i) {  // an hour from 1700 m down to 600 m
        TLogSample s;
        s.Altitude = 1700 - 1100.0 * i / 3600;
        flight.Samples.push_back(s);
    }
    flight.BaseAlt = 600;
    window->AddLog(flight, QStringLiteral("Flight"));
    clickLog(2);
    const auto correct = [&](double from, double to) {
        WhenModal<TfrmDriftCorrection>([=](TfrmDriftCorrection* d) {
            d->edFromElevation->setValue(from);
            d->edToElevation->setValue(to);
            d->btnOk->click();
        });
        window->miCorrectDrift->trigger();
    };
    prompts.answerConfirm(false);  // Enter: the default refuses
    correct(1700, 1700);
    EXPECT_EQ(window->Logs.size(), 3);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_TRUE(prompts.shown()[0].text.contains("-1100.0 m an hour"))
        << prompts.shown()[0].text.toStdString();

    correct(1700, 608);  // the barometer read 8 m more at the landing: weather
    EXPECT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(window->LogNames().value(3), "c - Flight");
}

// The settings dialog stores the units in vu.ini; the window applies them at once and at the
// next start, to the chart, the live altitude and the flight summary.
TEST_F(AltitudeReferenceTest, UnitsFromTheSettingsReachEveryAltitude) {
    window->Link().MeasAlt = QStringLiteral("263.4");
    window->showMeasurement(QStringLiteral("21.5\u00B0C"), QStringLiteral("985.20hPa"),
                            QStringLiteral("263.4m"));
    EXPECT_EQ(window->lbAlt->text(), "263.4m");

    WhenModal<TfrmSettings>([](TfrmSettings* d) {
        EXPECT_EQ(d->cbUnits->currentText(), "Metric (m, m/s)");
        d->cbUnits->setCurrentIndex(d->cbUnits->findText("Imperial (ft, ft/min)"));
        d->Button3->click();
    });
    window->btnSettingsClick();
    EXPECT_EQ(IniFile::load(home.settingsFile()).readString("main", "Units", "?"), "imperial");
    EXPECT_EQ(window->Units, UnitSystem::Imperial);
    EXPECT_EQ(window->lbAlt->text(), "864.2ft");
    EXPECT_EQ(chart->title(), "Relative altitude [ft]");
    EXPECT_EQ(chart->rightAxis().title(), "Climb / dive rate [ft/min]");
    EXPECT_NEAR(chart->series(TLogChart::Series1).y(99), 49.5 / 0.3048, 1e-9);

    window->FlightsummaryClick();
    auto* summary = window->findChild<TfrmFlightSummary*>();
    ASSERT_NE(summary, nullptr);
    const QString figures = summary->FiguresText();
    EXPECT_TRUE(figures.contains("Highest point\t162 ft\n")) << figures.toStdString();  // 49.5 m
    EXPECT_TRUE(figures.contains("Best climb\t98 ft/min\n")) << figures.toStdString();  // 0.5 m/s
    EXPECT_TRUE(summary->lbNote->text().contains("10 ft or more")) << summary->lbNote->text().toStdString();
    // Every rate is 98.4 ft/min: the bin of 100 ft/min.
    ASSERT_EQ(summary->paHistogram->bins().size(), 1u);
    EXPECT_EQ(summary->paHistogram->rateLabel(summary->paHistogram->bins()[0].centre_ms), "+100");

    window->ApplyUnits(UnitSystem::Metric);
    EXPECT_TRUE(summary->FiguresText().contains("Highest point\t49.5 m\n"));
    ASSERT_EQ(summary->paHistogram->bins().size(), 1u);
    EXPECT_EQ(summary->paHistogram->rateLabel(summary->paHistogram->bins()[0].centre_ms), "+0.5");
    EXPECT_EQ(window->lbAlt->text(), "263.4m");

    // The next start reads the stored preference.
    window.reset();
    createWindow();
    EXPECT_EQ(window->Units, UnitSystem::Imperial);
    EXPECT_EQ(window->lbAlt->text(), "0 ft");
}

// Keyboards and numeric keypads type "." or "," whatever the language: both are the decimal sign
// in every language, the field shows its language's sign, and the value is the one shown. A
// comma in English is no group separator (1013,2 is not 10132).
TEST(DecimalEdit, TakesEitherDecimalSignInEveryLanguage) {
    struct Case {
        bool czech;
        const char* typed;
        double value;
        const char* shown;
    };
    const Case cases[] = {
        {true, "250.5", 250.5, "250,50 m"},    {true, "250,5", 250.5, "250,50 m"},
        {false, "250.5", 250.5, "250.50 m"},   {false, "250,5", 250.5, "250.50 m"},
        {true, "1013.2", 1013.2, "1013,20 m"}, {false, "1013,2", 1013.2, "1013.20 m"},
        {true, "-12.25", -12.25, "-12,25 m"},
    };
    for (const Case& c : cases) {
        std::optional<CzechLanguage> czech;
        if (c.czech) czech.emplace();
        TDecimalEdit edit;
        edit.setRange(-1000, 10000);
        edit.setDecimals(2);
        edit.setSuffix(QStringLiteral(" m"));
        edit.setValue(0);
        edit.show();
        edit.selectAll();
        QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
        QTest::keyClick(&edit, Qt::Key_Tab);
        edit.interpretText();
        EXPECT_DOUBLE_EQ(edit.value(), c.value) << c.typed << (c.czech ? " in Czech" : " in English");
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.shown)) << c.typed;
    }
}

// The QNH dialog in Czech, typed with a decimal point as a numeric keypad types it.
TEST_F(AltitudeReferenceTest, ATypedDecimalPointGivesTheQnhInCzech) {
    CzechLanguage czech;
    double typed = 0;
    WhenModal<TfrmAltitudeReference>([&](TfrmAltitudeReference* d) {
        d->edValue->selectAll();
        QTest::keyClicks(d->edValue, QStringLiteral("1013.2"));
        typed = d->edValue->value();
        d->btnCancel->click();
    });
    window->miSetQnh->trigger();
    EXPECT_DOUBLE_EQ(typed, 1013.2);
}
