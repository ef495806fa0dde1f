#include <QCheckBox>
#include <QMenu>
#include <QSignalBlocker>

#include "chart/chartcontroller.h"
#include "chart/tchartaxis.h"
#include "chart/tchartseries.h"
#include "chart/tlogchart.h"
#include "mainwindowfixture.h"
#include "widgets/tcolorlistbox.h"
#include "widgets/ttabcontrol.h"

namespace {
TMeas makeLog(int samples, qint32 period, int autoStopAt = -1) {
    TMeas log;
    log.SamplePeriod = period;
    for (int i = 0; i < samples; ++i) {
        TLogSample s;
        s.Altitude = 500 + (i % 50);
        if (i == autoStopAt) {
            s.AutoStop = 1;
            s.AutoStopTime = 120;
        }
        log.Samples.push_back(s);
    }
    log.ViewLast = samples - 1;
    log.LockZoom = 1;
    return log;
}
}  // namespace

TEST_F(MainWindowTest, TimeAxisLabelsFollowTheSelectedLogsPeriod) {
    createWindow();
    window->AddLog(makeLog(300, 1000), QStringLiteral("Log 1"));
    window->AddLog(makeLog(300, 2000, 100), QStringLiteral("Log 2"));
    clickLog(0);
    const TChartAxis& bottom = window->chartGlobal->bottomAxis();
    EXPECT_EQ(bottom.labelText(60), QStringLiteral("1m 0s"));
    EXPECT_EQ(bottom.labelText(3600), QStringLiteral("1h 0s"));
    clickLog(1);
    EXPECT_EQ(bottom.labelText(60), QStringLiteral("2m 0s"));
    EXPECT_EQ(bottom.labelText(60.5), QStringLiteral("2m 0s"));  // the leading integer counts
    // With auto stops shown, a log that has one keeps its time axis free for their labels.
    window->cbShowAutoStops->click();
    EXPECT_EQ(bottom.labelText(60), QStringLiteral(" "));
    clickLog(0);
    EXPECT_EQ(bottom.labelText(60), QStringLiteral("1m 0s"));
}

TEST_F(MainWindowTest, ChartTypeAndLockZoomMenusFollowTheLog) {
    createWindow();
    window->AddLog(makeLog(100, 1000), QStringLiteral("Log 1"));
    window->AddLog(makeLog(100, 1000), QStringLiteral("Log 2"));
    clickLog(0);
    window->miPoint2->trigger();
    EXPECT_EQ(window->Logs[0].ChartType, 1);
    EXPECT_TRUE(window->miPoint->isChecked());
    EXPECT_TRUE(window->miPoint2->isChecked());
    EXPECT_FALSE(window->miLine2->isChecked());
    window->miLockZoom->trigger();
    EXPECT_EQ(window->Logs[0].LockZoom, 0);
    EXPECT_FALSE(window->miLockZoom2->isChecked());

    clickLog(1);  // the other log brings its own state
    EXPECT_TRUE(window->miLine->isChecked());
    EXPECT_TRUE(window->miLine2->isChecked());
    EXPECT_TRUE(window->miLockZoom2->isChecked());
    EXPECT_EQ(window->Chart().ShownLog, 1);
}

// The list's mouse: a left click draws the selected log also when it is already selected (after
// a download or an open nothing has been drawn by a click yet); a right click selects and draws
// the log under the mouse but keeps the split lines and the tabs; the pop-up needs a selection.
TEST_F(MainWindowTest, ListClicksFollowTheirButtons) {
    createWindow();
    window->AddLog(makeLog(100, 1000), QStringLiteral("Long"));
    window->AddLog(makeLog(10, 1000), QStringLiteral("Short"));  // too short for the rate tabs
    window->AddLog(makeLog(100, 1000), QStringLiteral("Other"));
    {
        const QSignalBlocker block(window->lbMessurement);
        window->lbMessurement->setCurrentRow(0);  // as an open or a download leaves it
    }
    window->Chart().ShownLog = -1;
    clickLog(0);
    EXPECT_EQ(window->Chart().ShownLog, 0);
    EXPECT_EQ(window->chartGlobal->series(TLogChart::Series1).count(), 100);

    TChartSeries& split = window->chartGlobal->series(TLogChart::Series6);
    split.addSegment(40, -1000, 40, 1000);
    const int splitPoints = split.count();
    ASSERT_GT(splitPoints, 0);
    window->TabControl1->setCurrentIndex(1);
    clickLog(1, Qt::RightButton);
    EXPECT_EQ(window->lbMessurement->currentRow(), 1);
    EXPECT_EQ(window->Chart().ShownLog, 1);
    EXPECT_EQ(window->chartGlobal->series(TLogChart::Series1).count(), 10);  // drawn
    EXPECT_EQ(split.count(), splitPoints);                                   // kept
    EXPECT_EQ(window->TabControl1->currentIndex(), 1);                       // tabs untouched
    EXPECT_TRUE(window->TabControl1->isTabEnabled(2));

    clickLog(2);  // a left click on another log clears the split lines
    EXPECT_EQ(window->Chart().ShownLog, 2);
    EXPECT_EQ(split.count(), 0);

    clickLog(5, Qt::RightButton);  // below the last item: nothing selected, no pop-up
    EXPECT_EQ(window->lbMessurement->currentRow(), -1);
    window->lbMessurementContextPopup(QPoint(5, 5));
    EXPECT_FALSE(window->pmList->isVisible());
    clickLog(0, Qt::RightButton);
    window->lbMessurementContextPopup(QPoint(5, 5));
    EXPECT_TRUE(window->pmList->isVisible());
    window->pmList->hide();

    // The keyboard moves the selection like a left click.
    QTest::keyClick(window->lbMessurement, Qt::Key_Down);
    EXPECT_EQ(window->Chart().ShownLog, 1);
    EXPECT_FALSE(window->TabControl1->isTabEnabled(1));
}
