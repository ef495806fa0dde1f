/*
 * Drives ChartController through a View fixture that owns the chart, a horizontal scroll bar,
 * three tabs and the log list, and feeds the controller its selection, auto-stop flag, menu-update
 * counter and Ctrl state through hook lambdas. Each test appends synthetic logs and selects one
 * through the list click. It then acts through tabs, the wheel, rubber-band drags or the scroll
 * bar. Finally it checks axis ranges, series counts and titles, and what the controller wrote back
 * into the TMeas. The hooks read View members at call time, so a test changes selected or ctrl
 * before the action it means to steer.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <limits>

#include "chart/chartcontroller.h"
#include "chart/charttext.h"
#include "chart/tlogchart.h"
#include "widgets/ttabcontrol.h"

namespace {

// Altitudes repeat base .. base+49 every 50 samples, so 600 samples at base 100 span 100..149.
// That is why the first test expects MaxAlt 149 and a left axis up to 51, the 49 m above the base
// plus two. BaseAlt is the base, or 0 for an empty log. ViewLast is the last index, which is -1
// when there are no samples.
TMeas makeLog(int samples, int period = 1000, double base = 100) {
    TMeas log;
    log.SamplePeriod = period;
    for (int i = 0; i < samples; ++i) {
        TLogSample s;
        s.Altitude = base + (i % 50);
        log.Samples.push_back(s);
    }
    log.BaseAlt = samples ? base : 0;
    log.ViewLast = samples - 1;
    return log;
}

/// The chart view as the main window wires it: chart, scroll bar, tabs and the log list.
struct View {
    TLogChart chart;
    QScrollBar scrollBar{Qt::Horizontal};
    TTabControl tabs;
    TData logs;
    // Read by the selection hook whenever the controller asks; -1 stands for no selected log in
    // the empty-log test.
    int selected = 0;
    bool showAutoStops = false;
    bool ctrl = false;
    // Counts calls of the menu-update hook; selecting a new log once leaves it at 1.
    int menuUpdates = 0;
    // Declared last so it is constructed after the chart, scroll bar, tabs and log list whose
    // references it takes.
    ChartController ctl;

    // The fourth and fifth hook slots are left empty. The chart is resized after the controller
    // exists but before InitChart, and the first test's PlotWidth of 1000 - 60 - 28 rests on that
    // 1000 px width.
    View()
        : ctl(chart, scrollBar, tabs, logs,
              ChartController::Hooks{[this] { return selected; },
                                     [this] { return showAutoStops; },
                                     [this](const TMeas&) { ++menuUpdates; },
                                     {},
                                     {},
                                     [this] { return ctrl; }}) {
        chart.resize(1000, 500);
        // One tab per chart tab index 0..2, captioned as the controller's tab switches expect.
        for (int t = 0; t < 3; ++t) tabs.addTab(ChartTabCaption(t));
        ctl.InitChart();
    }
    // Sets what the selection hook reports, then fires the list click the controller reacts to.
    void select(int index) {
        selected = index;
        ctl.lbMessurementClick();
    }
    void wheel(int delta) {
        bool handled = false;
        // The wheel handler takes a global position, so the plot centre is mapped from chart
        // coordinates first.
        ctl.chartGlobalMouseWheel(delta, chart.mapToGlobal(chart.plotRect().center()), &handled);
        EXPECT_TRUE(handled);
    }
    double bottomMin() const { return chart.bottomAxis().minimum(); }
    double bottomMax() const { return chart.bottomAxis().maximum(); }
    // Left press, move, release; the tests drag down-right to zoom to a rectangle and up-left to
    // undo it.
    void rubberBand(QPoint from, QPoint to) {
        QTest::mousePress(&chart, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(&chart, to);
        QTest::mouseRelease(&chart, Qt::LeftButton, Qt::NoModifier, to);
    }
};

}  // namespace

// 600 samples at 1 s: the time axis runs 0..599 samples, LogMinutes is 600 / 60 = 10, and
// ZoomMinutes stays -1 with the whole log in view.
TEST(ChartController, DrawingALogFillsTheSeriesAndShowsTheWholeLog) {
    View v;
    v.logs.append(makeLog(600));
    v.select(0);
    EXPECT_EQ(v.chart.series(TLogChart::Series1).count(), 600);
    EXPECT_EQ(v.chart.series(TLogChart::Series3).count(), 600);
    EXPECT_EQ(v.bottomMin(), 0.0);
    EXPECT_EQ(v.bottomMax(), 599.0);
    EXPECT_EQ(v.chart.bottomAxis().increment(), 60.0);  // 599 visible seconds: a label a minute
    EXPECT_EQ(v.chart.leftAxis().minimum(), -2.0);
    EXPECT_EQ(v.chart.leftAxis().maximum(), 51.0);
    EXPECT_TRUE(v.chart.bottomAxis().gridVisible());
    EXPECT_EQ(v.chart.title(), "Relative altitude [m]");
    EXPECT_EQ(v.ctl.ZoomMinutes, -1);
    EXPECT_DOUBLE_EQ(v.ctl.LogMinutes, 10.0);
    EXPECT_EQ(v.ctl.ShownLog, 0);
    EXPECT_EQ(v.menuUpdates, 1);
    EXPECT_EQ(v.logs[0].MaxAlt, 149.0);
    EXPECT_EQ(v.logs[0].AxisMax, 51.0);
    EXPECT_EQ(v.ctl.PlotWidth, 1000 - 60 - 28);

    // Clicking the shown log again draws nothing new.
    v.chart.series(TLogChart::Series1).addY(1);
    // The point added by hand is still there (601 = 600 + 1), so the repeated click refilled
    // nothing.
    v.select(0);
    EXPECT_EQ(v.chart.series(TLogChart::Series1).count(), 601);
}

// Each tab shows its own mix of axes and series from data that is already filled; the chart type
// is set per case before the switch.
TEST(ChartController, TabsSwitchAxesAndSeriesOnly) {
    View v;
    v.logs.append(makeLog(100));
    v.showAutoStops = true;
    v.select(0);
    struct Case {
        int tab;
        quint8 chartType;
        bool left, right, line, points, rate, stops;
        const char* title;
    } cases[] = {
        {0, 0, true, false, true, false, false, true, "Relative altitude [m]"},
        {1, 0, false, true, false, false, true, false, "Climb / dive rate [m/s]"},
        {2, 1, true, true, false, true, true, true, "Altitude / cd rate [m]/[m/s]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        v.logs[0].ChartType = c.chartType;
        v.chart.series(TLogChart::Series7).setVisible(true);  // a measurement on show
        // The switch hides Series7, records the tab in ChartTab, and leaves Series1's 100 points
        // untouched.
        v.ctl.TabControl1Change(c.tab);
        EXPECT_EQ(v.chart.leftAxis().isVisible(), c.left);
        EXPECT_EQ(v.chart.rightAxis().isVisible(), c.right);
        EXPECT_EQ(v.chart.series(TLogChart::Series1).isVisible(), c.line);
        EXPECT_EQ(v.chart.series(TLogChart::Series4).isVisible(), c.points);
        EXPECT_EQ(v.chart.series(TLogChart::Series3).isVisible(), c.rate);
        EXPECT_EQ(v.chart.series(TLogChart::Series2).isVisible(), c.stops);
        EXPECT_EQ(v.chart.title(), QString::fromLatin1(c.title));
        EXPECT_EQ(v.logs[0].ChartTab, c.tab);
        EXPECT_FALSE(v.chart.series(TLogChart::Series7).isVisible());
        EXPECT_EQ(v.chart.series(TLogChart::Series1).count(), 100);  // nothing recomputed
    }
    v.ctl.ApplyChartTab(5, 0);  // no such log
    // The title is still the one the last case's tab 2 set.
    EXPECT_EQ(v.chart.title(), "Altitude / cd rate [m]/[m/s]");
}

// A log with a reference of its own shows heights above sea level under its own title; feet
// come with their axis titles, and the altitude axis labels are round numbers of feet.
TEST(ChartController, ReferenceAndFeetChangeTitlesSeriesAndSteps) {
    View v;
    TMeas ramp;
    // 1001 samples rising a metre each, 500..1500 m, with BaseAlt at the lowest.
    for (int i = 0; i <= 1000; ++i) {
        TLogSample s;
        s.Altitude = 500 + i;  // 500 .. 1500 m
        ramp.Samples.push_back(s);
    }
    ramp.BaseAlt = 500;
    v.logs.append(ramp);
    v.select(0);
    EXPECT_EQ(v.chart.title(), "Relative altitude [m]");
    EXPECT_EQ(v.chart.leftAxis().title(), "Altitude [m]");

    v.logs[0].BaseAlt = 0;  // sample 0 lies at 500 m
    // Each change to the log or the units is followed by DrawLog(true) so the change reaches the
    // series. With BaseAlt 0, Series1 holds absolute heights, which puts sample 0 at 500.
    v.ctl.DrawLog(true);
    EXPECT_EQ(v.chart.title(), "Altitude [m]");
    EXPECT_EQ(v.chart.series(TLogChart::Series1).y(0), 500.0);
    v.ctl.TabControl1Change(2);
    EXPECT_EQ(v.chart.title(), "Altitude / cd rate [m]/[m/s]");
    v.ctl.TabControl1Change(0);

    std::vector<double> labels;
    // Records the value of every left-axis label painted; rendering the chart to an image calls it
    // once per label.
    v.chart.leftAxis().setLabelCallback([&labels](double value, const QString& text) {
        labels.push_back(value);
        return text;
    });
    const auto labelsShown = [&] {
        labels.clear();
        v.chart.toImage();
        return labels;
    };
    const std::vector<double> metres = labelsShown();
    ASSERT_FALSE(metres.empty());
    // The left axis tops out at 1500 plus its margin of 2, so no metre label lies above 1502.
    EXPECT_LE(*std::max_element(metres.begin(), metres.end()), 1502.0);

    // The axis titles change on SetUnits itself; the series values are checked only after the
    // redraw that follows.
    v.ctl.SetUnits(DisplayUnits(UnitSystem::Imperial));
    EXPECT_EQ(v.chart.leftAxis().title(), "Altitude [ft]");
    EXPECT_EQ(v.chart.rightAxis().title(), "Climb / dive rate [ft/min]");
    v.ctl.DrawLog(true);
    EXPECT_EQ(v.chart.title(), "Altitude [ft]");
    // 1500 m is 1500 / 0.3048 = 4921.26 ft, and the axis maximum adds two feet of margin.
    EXPECT_NEAR(v.chart.series(TLogChart::Series1).y(1000), 1500 / 0.3048, 1e-9);
    EXPECT_NEAR(v.chart.leftAxis().maximum(), 1500 / 0.3048 + 2, 1e-9);
    EXPECT_NEAR(v.chart.series(TLogChart::Series3).y(500), 60 / 0.3048, 1e-9);  // 1 m/s: 196.85 ft/min
    const std::vector<double> feet = labelsShown();
    ASSERT_GE(feet.size(), 3u);
    // Round steps of feet up to 4921 ft, not steps of metres turned into feet.
    EXPECT_GE(*std::max_element(feet.begin(), feet.end()), 4000.0);
    for (double f : feet) EXPECT_EQ(std::fmod(f, 100.0), 0.0) << f;
}

// A locked rectangle zoom is kept in the log's metres, so it shows the same heights in either
// unit.
TEST(ChartController, ZoomRectangleKeepsItsHeightsAcrossUnits) {
    View v;
    v.logs.append(makeLog(600));  // 100 .. 149 m
    v.logs[0].LockZoom = 1;
    v.ctl.SetUnits(DisplayUnits(UnitSystem::Imperial));
    v.select(0);
    const QRect plot = v.chart.plotRect();
    // The rectangle spans 100..400 px right and 50..200 px down of the plot's top-left corner,
    // drawn while the axes show feet.
    v.rubberBand(plot.topLeft() + QPoint(100, 50), plot.topLeft() + QPoint(400, 200));
    ASSERT_TRUE(v.ctl.FreeZoom);
    const double topFeet = v.chart.leftAxis().maximum();
    const double bottomFeet = v.chart.leftAxis().minimum();
    const TMeas& log = v.logs[0];
    // ZoomRect keeps left time, bottom height, right time and top height. Heights are whole metres
    // of absolute altitude: axis feet times 0.3048 plus MinAlt, truncated by int.
    EXPECT_EQ(log.ZoomRect[3], int(topFeet * 0.3048 + log.MinAlt));
    EXPECT_EQ(log.ZoomRect[1], int(bottomFeet * 0.3048 + log.MinAlt));

    v.ctl.SetUnits(DisplayUnits(UnitSystem::Metric));
    // Redrawing the locked log rebuilds the rectangle from ZoomRect in metres, so FreeZoom is
    // still set.
    v.ctl.DrawLog(true);
    EXPECT_TRUE(v.ctl.FreeZoom);
    EXPECT_NEAR(v.chart.leftAxis().maximum(), topFeet * 0.3048, 1.0);  // whole metres are kept
    EXPECT_NEAR(v.chart.leftAxis().minimum(), bottomFeet * 0.3048, 1.0);
}

// 21 samples is the fewest that enables the rate tabs, so log 1's 20 fall one short.
TEST(ChartController, ShortLogsDisableTheRateTabsAndClearSplitLines) {
    View v;
    v.logs.append(makeLog(21));
    v.logs.append(makeLog(20));
    v.select(0);
    // Leave tab 2 showing with a split line on Series6, so the switch to the short log has
    // something to undo.
    v.tabs.setCurrentIndex(2);
    v.ctl.TabControl1Change(2);
    v.chart.series(TLogChart::Series6).addSegment(5, -1e6, 5, 1e6);

    // The short log disables tabs 1 and 2, falls back to tab 0, hides the rate series and empties
    // Series6.
    v.select(1);
    EXPECT_FALSE(v.tabs.isTabEnabled(1));
    EXPECT_FALSE(v.tabs.isTabEnabled(2));
    EXPECT_EQ(v.tabs.currentIndex(), 0);
    EXPECT_FALSE(v.chart.series(TLogChart::Series3).isVisible());
    EXPECT_EQ(v.chart.series(TLogChart::Series6).count(), 0);

    v.select(0);
    EXPECT_TRUE(v.tabs.isTabEnabled(1));
    EXPECT_TRUE(v.tabs.isTabEnabled(2));
}

// The wheel zooms the time by a fifth per notch around the moment under the mouse, at any zoom
// level, down to a few samples and back to the whole log; with Ctrl it scrolls instead.
TEST(ChartController, WheelZoomsAroundTheMouseByAFifthPerNotch) {
    View v;
    v.logs.append(makeLog(5430));  // 90.5 minutes at 1 s
    v.select(0);
    const QRect plot = v.chart.plotRect();
    // A quarter of the way across, so zooming about the mouse can be told apart from zooming about
    // the centre.
    const QPoint at(plot.left() + plot.width() / 4, plot.center().y());
    const auto wheelAt = [&](int delta) {
        bool handled = false;
        v.ctl.chartGlobalMouseWheel(delta, v.chart.mapToGlobal(at), &handled);
        EXPECT_TRUE(handled);
    };
    const double under = v.chart.xValueAt(at.x());
    // Delta 120 is one notch and keeps 0.8 of the 5429-sample span; the 240 below is two more
    // notches, so 0.8 cubed in total.
    wheelAt(120);
    EXPECT_NEAR(v.bottomMax() - v.bottomMin(), 5429 * 0.8, 1e-6);
    EXPECT_NEAR(v.chart.xValueAt(at.x()), under, 1.0) << "the moment under the mouse stays";
    wheelAt(240);
    EXPECT_NEAR(v.bottomMax() - v.bottomMin(), 5429 * 0.8 * 0.8 * 0.8, 1e-6);
    EXPECT_NEAR(v.chart.xValueAt(at.x()), under, 1.0);
    EXPECT_EQ(v.logs[0].ViewFirst, int(v.bottomMin()));
    EXPECT_EQ(v.logs[0].ZoomLevel, 46);  // 2779.6 samples, about 46 minutes
    EXPECT_TRUE(v.scrollBar.isEnabled());
    // The scroll bar's maximum is the part of the log beyond the shown span, in samples, and its
    // value is the rounded left edge.
    EXPECT_EQ(v.scrollBar.maximum(), int(5429 - (v.bottomMax() - v.bottomMin())));
    EXPECT_EQ(v.scrollBar.value(), int(std::lround(v.bottomMin())));

    // Sixty notches in stop at kFewestShownSamples; sixty out clamp back to the whole log,
    // 0..5429, and ZoomMinutes returns to -1.
    for (int i = 0; i < 60; ++i) wheelAt(120);
    EXPECT_NEAR(v.bottomMax() - v.bottomMin(), ChartController::kFewestShownSamples, 1e-6);
    for (int i = 0; i < 60; ++i) wheelAt(-120);
    EXPECT_EQ(v.bottomMin(), 0.0);
    EXPECT_EQ(v.bottomMax(), 5429.0);
    EXPECT_EQ(v.ctl.ZoomMinutes, -1);

    // Zoom in three notches first, so the window has room to move.
    wheelAt(360);
    const double first = v.bottomMin();
    const double span = v.bottomMax() - first;
    v.ctrl = true;  // Ctrl + wheel towards the user: later in the log, the same length
    wheelAt(-120);
    // A Ctrl notch moves the window by a tenth of its span.
    EXPECT_NEAR(v.bottomMin(), first + 0.1 * span, 1e-6);
    EXPECT_NEAR(v.bottomMax() - v.bottomMin(), span, 1e-6);
}

// After a rectangle zoom the wheel narrows the time and keeps the heights; the scroll bar moves
// the rectangle along the time.
TEST(ChartController, TheWheelAndTheScrollBarWorkAfterARectangleZoom) {
    View v;
    v.logs.append(makeLog(600));
    v.select(0);
    const QRect plot = v.chart.plotRect();
    v.rubberBand(plot.topLeft() + QPoint(100, 50), plot.topLeft() + QPoint(400, 200));
    ASSERT_TRUE(v.ctl.FreeZoom);
    const double top = v.chart.leftAxis().maximum();
    const double span = v.bottomMax() - v.bottomMin();
    // After the rectangle zoom, one notch still takes the span to 0.8 of itself, while the left
    // axis keeps the rectangle's top.
    v.wheel(120);
    EXPECT_NEAR(v.bottomMax() - v.bottomMin(), span * 0.8, 1e-6);
    EXPECT_EQ(v.chart.leftAxis().maximum(), top);
    EXPECT_TRUE(v.ctl.FreeZoom);
    EXPECT_TRUE(v.scrollBar.isEnabled());
    const double first = v.bottomMin();
    // The axis moves by as many samples as the scroll bar moves from its rounded starting place,
    // and ZoomRect's left edge follows.
    v.scrollBar.setSingleStep(10);
    v.scrollBar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_NEAR(v.bottomMin(), first + (v.scrollBar.value() - std::lround(first)), 1e-6);
    EXPECT_EQ(v.logs[0].ZoomRect[0], int(v.bottomMin()));
}

TEST(ChartController, ScrollBarMovesTheWindowAndRightDragSpringsBack) {
    View v;
    v.logs.append(makeLog(6000));  // 100 minutes
    v.select(0);
    // Forty notches narrow a 6000-sample log enough for ZoomMinutes to turn positive.
    for (int i = 0; i < 40; ++i) v.wheel(120);
    ASSERT_GT(v.ctl.ZoomMinutes, 0);
    const double span = v.bottomMax() - v.bottomMin();
    const double first = v.bottomMin();

    v.scrollBar.setSingleStep(25);
    // LastScrollPos is the position the controller last acted on. The axis moves by the gap
    // between it and the new value, and it then takes the new value.
    const int lastPos = v.ctl.LastScrollPos;
    v.scrollBar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_NE(v.scrollBar.value(), lastPos);
    EXPECT_DOUBLE_EQ(v.bottomMin(), first + (v.scrollBar.value() - lastPos));
    EXPECT_EQ(v.ctl.LastScrollPos, v.scrollBar.value());
    EXPECT_EQ(v.logs[0].ViewFirst, int(v.bottomMin()));
    EXPECT_NEAR(v.bottomMax() - v.bottomMin(), span, 1e-6);

    // Dragged with the right button past the start of the log: back to the scroll bar's place.
    v.scrollBar.setValue(30);
    // Stand in for a right-drag pan that went past the log's start: chartGlobalScroll puts the
    // window back at the scroll bar's value 30 with its span unchanged.
    v.chart.bottomAxis().setMinMax(-50, -50 + span);
    v.ctl.chartGlobalScroll();
    EXPECT_EQ(v.bottomMin(), 30.0);
    EXPECT_NEAR(v.bottomMax(), 30 + span, 1e-6);
}

// Only log 0 is locked, so its rectangle survives a visit to log 1 while the same zoom on log 1
// does not.
TEST(ChartController, RectangleZoomIsRememberedByLockedLogsOnly) {
    View v;
    v.logs.append(makeLog(600));
    v.logs.append(makeLog(300));
    v.logs[0].LockZoom = 1;
    v.select(0);
    const QRect plot = v.chart.plotRect();
    v.rubberBand(plot.topLeft() + QPoint(100, 50), plot.topLeft() + QPoint(400, 200));
    EXPECT_TRUE(v.ctl.FreeZoom);
    EXPECT_TRUE(v.scrollBar.isEnabled());  // it moves the rectangle along the time
    EXPECT_EQ(v.chart.panMode(), TLogChart::PanMode::Both);
    const TMeas& log = v.logs[0];
    EXPECT_EQ(log.ZoomRect[0], int(v.bottomMin()));
    EXPECT_EQ(log.ZoomRect[2], int(v.bottomMax()));
    EXPECT_EQ(log.ZoomRect[3], int(v.chart.leftAxis().maximum() + log.MinAlt));  // absolute altitude
    const double zoomedMin = v.bottomMin();
    const double zoomedTop = v.chart.leftAxis().maximum();
    EXPECT_EQ(v.chart.series(TLogChart::Series10).x(0), zoomedMin);  // anchors follow

    // Leaving the locked log drops the free zoom, but the scroll bar stays enabled.
    v.select(1);
    EXPECT_FALSE(v.ctl.FreeZoom);
    EXPECT_TRUE(v.scrollBar.isEnabled());
    v.select(0);
    EXPECT_TRUE(v.ctl.FreeZoom);
    EXPECT_TRUE(v.scrollBar.isEnabled());
    // The view comes back from ZoomRect's whole numbers, hence int(zoomedMin) and a tolerance of
    // one on the top.
    EXPECT_EQ(v.scrollBar.value(), int(zoomedMin));
    EXPECT_EQ(v.bottomMin(), double(int(zoomedMin)));
    EXPECT_NEAR(v.chart.leftAxis().maximum(), zoomedTop, 1.0);

    // Undo by dragging toward the upper left: back to the window view, rectangle forgotten.
    v.rubberBand(plot.topLeft() + QPoint(400, 200), plot.topLeft() + QPoint(100, 50));
    EXPECT_FALSE(v.ctl.FreeZoom);
    EXPECT_TRUE(v.scrollBar.isEnabled());
    EXPECT_EQ(log.ZoomRect[0] | log.ZoomRect[1] | log.ZoomRect[2] | log.ZoomRect[3], 0);
    EXPECT_EQ(v.chart.leftAxis().minimum(), log.AxisMin);
    EXPECT_EQ(v.chart.leftAxis().maximum(), log.AxisMax);

    // The same zoom on an unlocked log is gone after selecting it again.
    v.select(1);
    v.rubberBand(plot.topLeft() + QPoint(100, 50), plot.topLeft() + QPoint(400, 200));
    ASSERT_TRUE(v.ctl.FreeZoom);
    v.select(0);
    v.select(1);
    EXPECT_FALSE(v.ctl.FreeZoom);
    EXPECT_EQ(v.bottomMin(), 0.0);
    EXPECT_EQ(v.bottomMax(), 299.0);
    EXPECT_EQ(v.logs[1].ZoomRect[2], 0);
}

// With Ctrl the rubber band puts back the axes taken at mouse-down, truncated toward zero, and the
// left minimum is held at -2. So -7.5 gives -2, 60.9 gives 60, -20.7 gives -20 and 300.2 gives
// 300.
TEST(ChartController, CtrlZoomPutsBackTheAxesOfTheMouseDown) {
    View v;
    v.logs.append(makeLog(600));
    v.select(0);
    v.chart.leftAxis().setMinMax(-7.5, 60.9);
    v.chart.bottomAxis().setMinMax(-20.7, 300.2);
    // Records the ranges just set as the mouse-down axes the Ctrl drag returns to.
    v.ctl.TakeMouseDownAxes();
    v.ctrl = true;
    const QRect plot = v.chart.plotRect();
    v.rubberBand(plot.topLeft() + QPoint(100, 50), plot.topLeft() + QPoint(400, 200));
    EXPECT_FALSE(v.ctl.FreeZoom);
    EXPECT_EQ(v.chart.leftAxis().minimum(), -2.0);  // not below -2
    EXPECT_EQ(v.chart.leftAxis().maximum(), 60.0);
    EXPECT_EQ(v.bottomMin(), -20.0);
    EXPECT_EQ(v.bottomMax(), 300.0);
}

TEST(ChartController, LockedWindowViewComesBackAndToggleStoresIt) {
    View v;
    v.logs.append(makeLog(6000));
    v.logs.append(makeLog(100));
    v.select(0);
    // miLockZoomClick toggles LockZoom. While the log is locked, the wheel window is stored and
    // comes back truncated to whole samples when the log is selected again.
    v.ctl.miLockZoomClick();
    EXPECT_EQ(v.logs[0].LockZoom, 1);
    v.wheel(120);
    v.wheel(120);
    const double first = v.bottomMin();
    const double last = v.bottomMax();
    v.select(1);
    v.select(0);
    EXPECT_EQ(v.ctl.ZoomMinutes, v.logs[0].ZoomLevel);
    EXPECT_EQ(v.bottomMin(), double(int(first)));
    EXPECT_EQ(v.bottomMax(), double(int(last)));
    // The scroll bar clamps to its maximum, hence the smaller of the stored start and that
    // maximum.
    EXPECT_EQ(v.scrollBar.value(), std::min(int(first), v.scrollBar.maximum()));

    // "Show auto stops" keeps the view whatever the lock says.
    v.ctl.miLockZoomClick();
    v.ctl.cbShowAutoStopsClick();
    EXPECT_EQ(v.bottomMin(), double(int(first)));
}

// An empty log draws no altitude points, three zero rate points and the default axes of -2..2 and
// -1 upward. The wheel then leaves ZoomMinutes at -1.
TEST(ChartController, EmptyLogAndNoSelectionChangeNothingOrDrawDefaults) {
    View v;
    v.logs.append(makeLog(0));
    v.select(0);
    EXPECT_EQ(v.chart.series(TLogChart::Series1).count(), 0);
    EXPECT_EQ(v.chart.series(TLogChart::Series3).count(), 3);
    EXPECT_EQ(v.chart.leftAxis().minimum(), -2.0);
    EXPECT_EQ(v.chart.leftAxis().maximum(), 2.0);
    EXPECT_EQ(v.chart.rightAxis().minimum(), -1.0);
    v.wheel(120);
    EXPECT_EQ(v.ctl.ZoomMinutes, -1);

    // With no selection, each entry point below leaves the log's LockZoom and the controller's
    // LastScrollPos at 0.
    v.selected = -1;
    v.ctl.DrawLog(false);
    v.ctl.ScrollBar1Scroll(40);
    v.ctl.miLockZoomClick();
    v.ctl.chartGlobalUndoZoom();
    EXPECT_EQ(v.logs[0].LockZoom, 0);
    EXPECT_EQ(v.ctl.LastScrollPos, 0);
}

TEST(ChartController, UndoZoomGivesTheRateAxisTheShownLogsRange) {
    View v;
    v.logs.append(makeLog(600));
    // The second log climbs ten metres a sample, which takes its rate axis well above 10.
    TMeas steep = makeLog(600);
    for (size_t i = 0; i < steep.Samples.size(); ++i)
        steep.Samples[i].Altitude = 100 + 10.0 * double(i % 100);
    v.logs.append(steep);
    v.logs[0].LockZoom = 1;
    v.select(0);
    const QRect plot = v.chart.plotRect();
    v.rubberBand(plot.topLeft() + QPoint(100, 50),
                 plot.topLeft() + QPoint(400, 200));  // the widget saves log 0's ranges
    v.select(1);
    const double rateMin = v.chart.rightAxis().minimum();
    const double rateMax = v.chart.rightAxis().maximum();
    ASSERT_GT(rateMax, 10.0);
    // Zoom and undo on log 1: the undo restores the rate range of the log now shown, not the one
    // saved while log 0 was zoomed.
    v.rubberBand(plot.topLeft() + QPoint(100, 50), plot.topLeft() + QPoint(400, 200));
    v.rubberBand(plot.topLeft() + QPoint(400, 200), plot.topLeft() + QPoint(100, 50));
    EXPECT_EQ(v.chart.rightAxis().minimum(), rateMin);
    EXPECT_EQ(v.chart.rightAxis().maximum(), rateMax);
}

// A damaged stream can decode to altitudes that are no numbers (deltas before any absolute
// pressure): the log must still draw, on every tab, without hanging or running off its arrays.
TEST(ChartController, ALogWithAltitudesThatAreNoNumbersStillDraws) {
    View v;
    // Every third altitude is NaN, sample 7 is infinite, and BaseAlt is NaN too.
    TMeas log = makeLog(400);
    for (int i = 0; i < 400; i += 3)
        log.Samples[size_t(i)].Altitude = std::numeric_limits<double>::quiet_NaN();
    log.Samples[7].Altitude = std::numeric_limits<double>::infinity();
    log.BaseAlt = std::numeric_limits<double>::quiet_NaN();
    v.logs.append(log);
    v.chart.resize(800, 400);
    for (int tab = 0; tab < 3; ++tab) {
        v.tabs.setCurrentIndex(tab);
        // With ShownLog at -1, log 0 counts as a new log, so each pass draws it on the tab just
        // set. Grabbing the widget paints it, and the size check confirms the paint came back.
        v.ctl.ShownLog = -1;
        v.ctl.DrawLog(false);
        const QImage picture = v.chart.grab().toImage();
        EXPECT_EQ(picture.size(), QSize(800, 400)) << "tab " << tab;
    }
}
