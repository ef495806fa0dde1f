// The chart's gestures as a user makes them: read-out, cross-hair, measurements, split lines and
// the keyboard, driven through the window's chart with real mouse and key events.
#include <QApplication>
#include <QMouseEvent>

#include "app/statusbar.h"
#include "chart/chartcontroller.h"
#include "chart/chartreadout.h"
#include "chart/tlogchart.h"
#include "mainwindowfixture.h"
#include "widgets/ttabcontrol.h"

namespace {

/// 100 samples at 1000 ms climbing half a metre a sample from the reference: relative
/// altitude i / 2 at sample i (5 m at sample 10, 35 m at sample 70).
TMeas climbLog(int samples = 100) {
    TMeas log;
    log.SamplePeriod = 1000;
    log.BaseAlt = 100;
    log.ChartColor = 0x0000FF;
    for (int i = 0; i < samples; ++i) {
        TLogSample s;
        s.Altitude = 100 + i * 0.5;
        log.Samples.push_back(s);
    }
    return log;
}

class ChartToolsTest : public MainWindowTest {
protected:
    void SetUp() override {
        createWindow();
        window->resize(1000, 700);
        window->AddLog(climbLog(), QStringLiteral("Log 1"));
        window->AddLog(climbLog(50), QStringLiteral("Log 2"));
        window->ShowCharts();
        clickLog(0);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        chart = window->chartGlobal;
        ASSERT_EQ(chart->series(TLogChart::Series1).count(), 100);
    }

    /// The pixel of a sample's middle on the time axis, and of an altitude.
    int px(double sample) const { return int(std::lround(chart->xPixelOf(sample + 0.5))); }
    int py(double metres) const { return int(std::lround(chart->yPixelOf(VerticalAxis::Left, metres))); }
    QPoint at(double sample, double metres) const { return QPoint(px(sample), py(metres)); }

    void send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, Qt::KeyboardModifiers keys,
              QPoint pos) {
        QMouseEvent e(type, QPointF(pos), chart->mapToGlobal(QPointF(pos)), button, held, keys);
        QApplication::sendEvent(chart, &e);
    }
    void press(Qt::MouseButton button, Qt::KeyboardModifiers keys, QPoint pos) {
        send(QEvent::MouseButtonPress, button, button, keys, pos);
    }
    void move(Qt::MouseButtons held, Qt::KeyboardModifiers keys, QPoint pos) {
        send(QEvent::MouseMove, Qt::NoButton, held, keys, pos);
    }
    void release(Qt::MouseButton button, Qt::KeyboardModifiers keys, QPoint pos) {
        send(QEvent::MouseButtonRelease, button, Qt::NoButton, keys, pos);
    }
    QString panel(int i) const { return window->statusPanelText(i); }
    TChartSeries& series(int i) { return chart->series(i); }
    ChartReadout& readout() { return window->Readout(); }

    TLogChart* chart = nullptr;
};

}  // namespace

TEST_F(ChartToolsTest, MovingShowsTimeAndAltitudeAndShiftShowsTheCrossHair) {
    move(Qt::NoButton, Qt::NoModifier, at(90, 20));
    EXPECT_EQ(panel(0), "Time: 1m 30s");
    EXPECT_TRUE(panel(1).startsWith("Altitude: 2")) << panel(1).toStdString();
    EXPECT_TRUE(panel(1).endsWith("m"));
    EXPECT_FALSE(series(TLogChart::Series5).isVisible());

    move(Qt::NoButton, Qt::ShiftModifier, at(30, 10));
    TChartSeries& cross = series(TLogChart::Series5);
    EXPECT_TRUE(cross.isVisible());
    EXPECT_NEAR(cross.x(1), 30.5, 0.2);  // the vertical line through the mouse
    EXPECT_NEAR(cross.y(0), 10, 0.5);    // the horizontal one
    move(Qt::NoButton, Qt::NoModifier, at(30, 10));
    EXPECT_FALSE(cross.isVisible());
    // Shift alone shows it at once, in the colour opposite to the chart's; letting go hides it.
    QTest::keyPress(chart, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_TRUE(cross.isVisible());
    EXPECT_EQ(cross.color(), QColor(Qt::white));
    EXPECT_EQ(series(TLogChart::Series10).color(), chart->chartColor());
    QTest::keyRelease(chart, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_FALSE(cross.isVisible());

    // The rate tab reads the rate axis.
    window->TabControl1->setCurrentIndex(1);
    window->Chart().TabControl1Change(1);
    move(Qt::NoButton, Qt::NoModifier, at(30, 10));
    EXPECT_TRUE(panel(1).startsWith("Climb/dive rate: ")) << panel(1).toStdString();
    EXPECT_TRUE(panel(1).endsWith("m/s"));
}

// An Alt measurement over a steady climb: sample 10 (5 m) to sample 70 (35 m) at 1000 ms.
TEST_F(ChartToolsTest, AltMeasuresBetweenSamplesOfTheCurve) {
    press(Qt::LeftButton, Qt::AltModifier, at(10, 50));
    EXPECT_FALSE(chart->zoomEnabled());
    EXPECT_TRUE(series(TLogChart::Series7).isVisible());
    move(Qt::LeftButton, Qt::AltModifier, at(70, 0));
    const TChartSeries& points = series(TLogChart::Series7);
    EXPECT_EQ(QPointF(points.x(0), points.y(0)), QPointF(10, 5));
    EXPECT_EQ(QPointF(points.x(1), points.y(1)), QPointF(70, 35));
    const TChartSeries& labels = series(TLogChart::Series9);
    EXPECT_TRUE(labels.isVisible());
    EXPECT_TRUE(series(TLogChart::Series8).isVisible());
    EXPECT_EQ(labels.label(0), "1m 0s");
    EXPECT_EQ(labels.label(1), "30 m");
    EXPECT_EQ(labels.label(2), "0.5 m/s");
    EXPECT_EQ(panel(2), "Time: 1m 0s - Altitude: 30 m  - Climb/dive rate: 0.5 m/s");
    // The drawing is in the colour opposite to the chart's (black): white.
    EXPECT_EQ(series(TLogChart::Series8).color(), QColor(Qt::white));

    // Letting go of Alt ends the measurement; the next move with a key starts point 0 again.
    QTest::keyRelease(chart, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(readout().MeasurePoint, -1);
    release(Qt::LeftButton, Qt::AltModifier, at(70, 0));
    EXPECT_TRUE(chart->zoomEnabled());
    EXPECT_EQ(panel(2), "");
    EXPECT_TRUE(labels.isVisible());  // stays until the next press
    EXPECT_FALSE(chart->isZoomed());
    press(Qt::LeftButton, Qt::NoModifier, at(40, 10));
    EXPECT_FALSE(labels.isVisible());
    release(Qt::LeftButton, Qt::NoModifier, at(40, 10));
}

// Where the window manager takes Alt + drag, Ctrl + Shift + drag measures from curve to curve.
TEST_F(ChartToolsTest, CtrlShiftMeasuresAsAltDoes) {
    const Qt::KeyboardModifiers keys = Qt::ControlModifier | Qt::ShiftModifier;
    press(Qt::LeftButton, keys, at(10, 50));
    move(Qt::LeftButton, keys, at(70, 0));
    const TChartSeries& points = series(TLogChart::Series7);
    EXPECT_EQ(QPointF(points.x(0), points.y(0)), QPointF(10, 5));
    EXPECT_EQ(QPointF(points.x(1), points.y(1)), QPointF(70, 35));
    EXPECT_EQ(panel(2), "Time: 1m 0s - Altitude: 30 m  - Climb/dive rate: 0.5 m/s");
    // Letting go of either key ends it, as letting go of Alt does.
    QTest::keyRelease(chart, Qt::Key_Shift, Qt::ControlModifier);
    EXPECT_EQ(readout().MeasurePoint, -1);
    release(Qt::LeftButton, Qt::ControlModifier, at(70, 0));
    EXPECT_FALSE(chart->isZoomed());
}

TEST_F(ChartToolsTest, CtrlMeasuresWhereTheCurveReachesTheMousesAltitude) {
    press(Qt::LeftButton, Qt::ControlModifier, at(10, 20));
    const TChartSeries& points = series(TLogChart::Series7);
    EXPECT_NEAR(points.x(0), 40, 1);  // the curve is at 20 m near sample 40
    move(Qt::LeftButton, Qt::ControlModifier, at(80, 35));
    EXPECT_NEAR(points.x(1), 70, 1);
    EXPECT_NEAR(points.y(1), 35, 0.5);
    const QPointF before(points.x(1), points.y(1));
    // A level the curve never reaches leaves the point where it was.
    move(Qt::LeftButton, Qt::ControlModifier, QPoint(px(80), chart->plotRect().top() + 1));
    EXPECT_EQ(QPointF(points.x(1), points.y(1)), before);
    release(Qt::LeftButton, Qt::ControlModifier, at(80, 35));
}

TEST_F(ChartToolsTest, ShiftMeasuresBetweenFreePointsOnEveryTab) {
    window->TabControl1->setCurrentIndex(1);
    window->Chart().TabControl1Change(1);
    press(Qt::LeftButton, Qt::ShiftModifier, at(20, 10));
    move(Qt::LeftButton, Qt::ShiftModifier, at(50, 30));
    const TChartSeries& points = series(TLogChart::Series7);
    EXPECT_EQ(points.x(1), 50);
    EXPECT_NEAR(points.y(1), 30, 0.5);
    EXPECT_EQ(series(TLogChart::Series9).label(0), "29s");  // from the press (20.5) to sample 50
    EXPECT_EQ(series(TLogChart::Series9).label(2), " ");    // the rate tab: no third label
    release(Qt::LeftButton, Qt::ShiftModifier, at(50, 30));
    // Alt alone measures nothing on the rate tab: the left drag zooms.
    press(Qt::LeftButton, Qt::AltModifier, at(20, 10));
    EXPECT_TRUE(chart->zoomEnabled());
    release(Qt::LeftButton, Qt::AltModifier, at(20, 10));
}

TEST_F(ChartToolsTest, APlainLeftDragReadsTheDifferenceToThePress) {
    press(Qt::LeftButton, Qt::NoModifier, at(10, 35));
    move(Qt::LeftButton, Qt::NoModifier, at(70, 5));
    // From the press (10.5) to sample 70: 59.5 samples; 30 m lower, so the rate is a sink.
    EXPECT_TRUE(panel(2).startsWith("Time: 59s - Altitude: 30 m  - Climb/dive rate: -0.5 m/s"))
        << panel(2).toStdString();
    release(Qt::LeftButton, Qt::NoModifier, at(70, 5));
    EXPECT_TRUE(chart->isZoomed());  // the rubber band zoomed
}

TEST_F(ChartToolsTest, TheMiddleButtonPlacesAndDragsSplitLines) {
    press(Qt::MiddleButton, Qt::NoModifier, at(60, 10));
    move(Qt::MiddleButton, Qt::NoModifier, at(64, 10));
    release(Qt::MiddleButton, Qt::NoModifier, at(64, 10));
    press(Qt::MiddleButton, Qt::NoModifier, at(20, 10));
    release(Qt::MiddleButton, Qt::NoModifier, at(20, 10));
    std::vector<double> xs = readout().SplitPositions();
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_NEAR(xs[0], 20.5, 0.2);  // a new line goes in at its place in time order
    EXPECT_NEAR(xs[1], 64.5, 0.2);
    EXPECT_EQ(series(TLogChart::Series6).y(0), -10000);
    EXPECT_EQ(series(TLogChart::Series6).y1(0), 10000);
    EXPECT_EQ(readout().DragSplit, -1);

    // Over a line the cursor says so; the left button then drags it instead of zooming.
    move(Qt::NoButton, Qt::NoModifier, at(64, 10) + QPoint(3, 0));
    EXPECT_EQ(readout().HoverSplit, 1);
    EXPECT_EQ(chart->cursor().shape(), Qt::SplitHCursor);
    press(Qt::LeftButton, Qt::NoModifier, at(64, 10) + QPoint(3, 0));
    EXPECT_FALSE(chart->zoomEnabled());
    move(Qt::LeftButton, Qt::NoModifier, at(80, 30));
    release(Qt::LeftButton, Qt::NoModifier, at(80, 30));
    EXPECT_FALSE(chart->isZoomed());
    EXPECT_NEAR(readout().SplitPositions()[1], 80.5, 0.2);
    move(Qt::NoButton, Qt::NoModifier, at(40, 10));
    EXPECT_EQ(chart->cursor().shape(), Qt::ArrowCursor);

    // The middle button on a line drags that line.
    move(Qt::NoButton, Qt::NoModifier, QPoint(px(20), py(10)));
    press(Qt::MiddleButton, Qt::NoModifier, QPoint(px(20), py(10)));
    move(Qt::MiddleButton, Qt::NoModifier, at(30, 10));
    release(Qt::MiddleButton, Qt::NoModifier, at(30, 10));
    xs = readout().SplitPositions();
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_NEAR(xs[0], 30.5, 0.2);
}

TEST_F(ChartToolsTest, AltClickRemovesASplitLineOnlyWhileAltIsHeld) {
    readout().AddSplitLine(40);
    readout().AddSplitLine(40.3);  // within 10 pixels: the first in order is the one under the mouse
    const QPoint on(int(std::lround(chart->xPixelOf(40.15))), py(10));
    move(Qt::NoButton, Qt::AltModifier, on);
    EXPECT_EQ(readout().HoverSplit, 0);
    EXPECT_EQ(chart->cursor().shape(), Qt::BitmapCursor);  // the cursor that removes

    // Alt let go before the button: the line stays, and no later click removes it.
    press(Qt::LeftButton, Qt::AltModifier, on);
    release(Qt::LeftButton, Qt::NoModifier, on);
    EXPECT_EQ(readout().SplitPositions().size(), 2u);
    press(Qt::LeftButton, Qt::AltModifier, at(80, 10));
    release(Qt::LeftButton, Qt::AltModifier, at(80, 10));
    EXPECT_EQ(readout().SplitPositions().size(), 2u);

    move(Qt::NoButton, Qt::AltModifier, on);
    press(Qt::LeftButton, Qt::AltModifier, on);
    release(Qt::LeftButton, Qt::AltModifier, on);
    ASSERT_EQ(readout().SplitPositions().size(), 1u);
    EXPECT_DOUBLE_EQ(readout().SplitPositions()[0], 40.3);
}

TEST_F(ChartToolsTest, ADoubleClickRemovesASplitLine) {
    readout().AddSplitLine(40);
    readout().AddSplitLine(70);
    auto doubleClick = [this](QPoint pos) {
        move(Qt::NoButton, Qt::NoModifier, pos);
        press(Qt::LeftButton, Qt::NoModifier, pos);
        release(Qt::LeftButton, Qt::NoModifier, pos);
        send(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, pos);
        release(Qt::LeftButton, Qt::NoModifier, pos);
    };
    doubleClick(at(20, 10));  // beside every line: nothing goes
    EXPECT_EQ(readout().SplitPositions().size(), 2u);
    doubleClick(QPoint(int(std::lround(chart->xPixelOf(40))) + 2, py(10)));
    ASSERT_EQ(readout().SplitPositions().size(), 1u);
    EXPECT_DOUBLE_EQ(readout().SplitPositions()[0], 70);
    EXPECT_EQ(readout().DragSplit, -1);
    EXPECT_TRUE(chart->zoomEnabled());
    EXPECT_FALSE(chart->isZoomed());
}

TEST_F(ChartToolsTest, UpAndDownStepThroughTheLogsAndClearSplitLines) {
    readout().AddSplitLine(40);
    press(Qt::MiddleButton, Qt::NoModifier, at(40, 10));  // dragging the line when the log changes
    QTest::keyClick(chart, Qt::Key_Down);
    EXPECT_EQ(window->lbMessurement->currentRow(), 1);
    EXPECT_EQ(window->Chart().ShownLog, 1);
    EXPECT_EQ(series(TLogChart::Series1).count(), 50);
    EXPECT_TRUE(readout().SplitPositions().empty());
    move(Qt::MiddleButton, Qt::NoModifier, at(30, 10));  // the line is gone: nothing to move
    release(Qt::MiddleButton, Qt::NoModifier, at(30, 10));
    EXPECT_TRUE(readout().SplitPositions().empty());
    QTest::keyClick(chart, Qt::Key_Down);  // already the last
    EXPECT_EQ(window->lbMessurement->currentRow(), 1);
    QTest::keyClick(chart, Qt::Key_Up);
    EXPECT_EQ(window->Chart().ShownLog, 0);
}

// Left and Right read the chart sample by sample without a mouse; Shift takes ten at a time.
TEST_F(ChartToolsTest, ArrowKeysStepAReadoutCursor) {
    // On sample 20 itself: the cursor starts at the sample nearest to the mouse.
    move(Qt::NoButton, Qt::NoModifier, QPoint(int(std::lround(chart->xPixelOf(20))), py(5)));
    QTest::keyClick(chart, Qt::Key_Right);  // starts under the mouse
    EXPECT_EQ(readout().ReadoutSample, 20);
    EXPECT_TRUE(chart->readoutCursorShown());
    QTest::keyClick(chart, Qt::Key_Right);
    EXPECT_EQ(panel(0), "Time: 21s");
    EXPECT_EQ(panel(1), "Altitude: 10.5m");
    QTest::keyClick(chart, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(readout().ReadoutSample, 31);
    for (int i = 0; i < 5; ++i) QTest::keyClick(chart, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(readout().ReadoutSample, 0);  // stops at the first sample
    EXPECT_EQ(panel(0), "Time: 0s");
    move(Qt::NoButton, Qt::NoModifier, at(50, 5));  // the mouse takes over again
    EXPECT_FALSE(chart->readoutCursorShown());
}

TEST_F(ChartToolsTest, TheReadoutCursorBringsItsSampleIntoView) {
    chart->bottomAxis().setMinMax(0, 30);
    window->Chart().FreeZoom = false;
    move(Qt::NoButton, Qt::NoModifier, QPoint(int(std::lround(chart->xPixelOf(29))), py(5)));
    QTest::keyClick(chart, Qt::Key_Right);
    EXPECT_EQ(readout().ReadoutSample, 29);
    for (int i = 0; i < 2; ++i) QTest::keyClick(chart, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(readout().ReadoutSample, 49);
    EXPECT_GE(chart->bottomAxis().maximum(), 49);
    EXPECT_NEAR(chart->bottomAxis().maximum() - chart->bottomAxis().minimum(), 30, 1e-9);  // same width
}
