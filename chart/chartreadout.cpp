/*
 * Turns the chart's mouse, key and click signals into status-panel read-outs, a cross-hair, a
 * two-point measurement, draggable split lines and a keyboard read-out cursor. The constructor
 * wires every signal, so callers only build the object and answer through Hooks. A press sets the
 * gesture indexes (HoverSplit, DragSplit, DeleteSplit, MeasurePoint), a move updates them and a
 * left release clears them. Split lines live in the document and are changed only through
 * setSplitLines; the splitLinesChanged signal redraws the split-line series. The keyboard cursor
 * (ReadoutSample with m_readoutLog) and the mouse share panels 0 and 1: a mouse move hides the
 * cursor, and RefreshReadout picks whichever is active after a redraw.
 */
#include "chart/chartreadout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "chart/chartcontroller.h"
#include "chart/charttext.h"
#include "chart/measurement.h"
#include "chart/tlogchart.h"
#include "widgets/ttabcontrol.h"

namespace {

// Any of these keys, after measureKeys has mapped them, starts or moves a measurement with the
// left button.
constexpr Qt::KeyboardModifiers kMeasureKeys = Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier;

// Ctrl + Shift stands for Alt, which many window managers keep for moving windows.
Qt::KeyboardModifiers measureKeys(Qt::KeyboardModifiers modifiers) {
    // Ctrl and Shift are swapped for Alt and other keys stay: Ctrl+Shift+Meta gives Alt+Meta. With
    // Alt already held nothing changes, so Ctrl+Shift+Alt keeps all three keys.
    const Qt::KeyboardModifiers both = Qt::ControlModifier | Qt::ShiftModifier;
    if ((modifiers & both) == both && !(modifiers & Qt::AltModifier))
        return (modifiers & ~both) | Qt::AltModifier;
    return modifiers;
}
// Samples moved per Left or Right press with Shift held.
constexpr int kReadoutBigStep = 10;

// Turns a chart x into a sample index without an out-of-range conversion: NaN gives 0 and huge
// values are clamped first. Truncation goes toward zero, so 3.9 gives 3 and -0.7 gives 0.
int trunc32(double v) {
    if (std::isnan(v)) return 0;
    return int(std::trunc(std::clamp(v, double(INT_MIN), double(INT_MAX))));
}

// The RGB complement, always opaque: black gives white.
QColor inverted(const QColor& c) { return QColor(255 - c.red(), 255 - c.green(), 255 - c.blue()); }

}  // namespace

ChartReadout::ChartReadout(TLogChart& chart, ChartController& controller, TTabControl& tabs,
                           LogDocument& document, Hooks hooks, QObject* parent)
    : QObject(parent),
      m_chart(chart),
      m_controller(controller),
      m_tabs(tabs),
      m_document(document),
      m_logs(document.logs()),
      m_hooks(std::move(hooks)) {
    // The split lines are the document's; the chart's series draws them.
    connect(&m_document, &LogDocument::splitLinesChanged, this, &ChartReadout::drawSplitLines);
    // The chart's raw input goes straight to the handlers below; click and mouse-leave need no
    // arguments, so lambdas adapt them.
    connect(&m_chart, &TLogChart::mouseDown, this, &ChartReadout::chartGlobalMouseDown);
    connect(&m_chart, &TLogChart::mouseMove, this, &ChartReadout::chartGlobalMouseMove);
    connect(&m_chart, &TLogChart::mouseUp, this, &ChartReadout::chartGlobalMouseUp);
    connect(&m_chart, &TLogChart::keyDown, this, &ChartReadout::chartGlobalKeyDown);
    connect(&m_chart, &TLogChart::keyUp, this, &ChartReadout::chartGlobalKeyUp);
    connect(&m_chart, &TLogChart::clicked, this, [this] { chartGlobalClick(); });
    connect(&m_chart, &TLogChart::doubleClicked, this, &ChartReadout::chartGlobalDoubleClick);
    // Without this flag RefreshReadout would read out the last position after the mouse has left.
    connect(&m_chart, &TLogChart::mouseLeave, this, [this] { m_mouseOverChart = false; });
    connect(&m_controller, &ChartController::logDrawn, this, &ChartReadout::RefreshReadout);
    // The cursor reads the altitude or the rate by the tab: a new tab starts it afresh.
    connect(&m_tabs, &TTabControl::currentChanged, this, [this] { HideReadoutCursor(); });
}

// A missing hook or an index past the log list both count as no selection. Every m_logs[i] below
// relies on this check.
int ChartReadout::validIndex() const {
    const int i = m_hooks.selectedIndex ? m_hooks.selectedIndex() : -1;
    return i >= 0 && i < m_logs.size() ? i : -1;
}

// 0 without a log, which TimeText treats as its fallback rate.
double ChartReadout::samplesPerSecond() const {
    const int i = validIndex();
    return i < 0 ? 0.0 : SamplesPerSecond(m_logs[i].SamplePeriod);
}

// With no current tab (-1) the read-out behaves as on tab 0, the altitude tab.
int ChartReadout::tab() const { return std::max(0, m_tabs.currentIndex()); }

// Points of the altitude curve; every sample index is checked against this count before use.
int ChartReadout::curveCount() const { return m_chart.series(TLogChart::Series1).count(); }

double ChartReadout::altitudeAt(int i) const { return m_chart.series(TLogChart::Series1).y(i); }

void ChartReadout::setPanel(int panel, const QString& text) {
    if (m_hooks.setPanel) m_hooks.setPanel(panel, text);
}

// The fixed reach converted to the display unit, so the lines stay beyond any plotted height after
// a unit change.
double ChartReadout::splitLineReach() const { return m_controller.Units().altitude(kSplitLineReach); }

// Tab 1 shows the rate in panel 1, and every other tab shows the altitude rounded by RoundTo1.
void ChartReadout::showReadout(double x, double altitude, double rate, int tabIndex) {
    const DisplayUnits& units = m_controller.Units();
    // Without a log the times read at one sample a second (TimeText's fallback).
    setPanel(0, TimePanelText(TimeText(x, samplesPerSecond())));
    if (tabIndex == 1) {
        setPanel(1, RatePanelText(RateNumberText(rate, units), units.rateUnit()));
    } else {
        setPanel(1, AltitudePanelText(NumberText(RoundTo1(altitude)), units.altitudeUnit()));
    }
}

QString ChartReadout::TimePanelText(const QString& time) { return tr("Time: %1").arg(time); }

QString ChartReadout::AltitudePanelText(const QString& number, const QString& unit) {
    return tr("Altitude: %1%2").arg(number, unit);
}

QString ChartReadout::RatePanelText(const QString& number, const QString& unit) {
    return tr("Climb/dive rate: %1%2").arg(number, unit);
}

void ChartReadout::SetAnchorColor(const QColor& color) {
    TChartSeries& anchors = m_chart.series(TLogChart::Series10);
    anchors.setColor(color);
    anchors.setOutlineColor(color);
}

// Example: lines {10, 20, 30} with x = 20 stops at index 2 and gives {10, 20, 20, 30}, returning
// 2. The middle-button press uses that index as the line to drag.
int ChartReadout::AddSplitLine(double x) {
    std::vector<double> lines = m_document.splitLines();
    // In order of position, after the lines at the same place.
    int at = 0;
    while (at < int(lines.size()) && lines[size_t(at)] <= x) ++at;
    lines.insert(lines.begin() + at, x);
    m_document.setSplitLines(std::move(lines));
    return at;
}

void ChartReadout::DeleteSplitLine(int index) {
    std::vector<double> lines = m_document.splitLines();
    // An out-of-range index leaves the document untouched.
    if (index < 0 || index >= int(lines.size())) return;
    lines.erase(lines.begin() + index);
    m_document.setSplitLines(std::move(lines));
}

void ChartReadout::ClearSplitLines() { m_document.setSplitLines({}); }

std::vector<double> ChartReadout::SplitPositions() const { return m_document.splitLines(); }

void ChartReadout::drawSplitLines() {
    TChartSeries& split = m_chart.series(TLogChart::Series6);
    // The series is rebuilt from scratch, so series index i is always document line i; splitLineAt
    // and the drag rely on this.
    split.clear();
    const double reach = splitLineReach();
    for (const double x : m_document.splitLines()) split.addSegment(x, -reach, x, reach);
    dropStaleSplitIndexes();
}

void ChartReadout::dropStaleSplitIndexes() {
    // The lines can go away under a gesture (a log chosen with the keyboard mid-drag, a split).
    const int count = m_chart.series(TLogChart::Series6).count();
    // Only indexes past the new count are reset and -1 stays. Example: DragSplit 2 with three
    // lines, one removed, count 2, DragSplit -1.
    for (int* index : {&HoverSplit, &DragSplit, &DeleteSplit}) {
        if (*index >= count) *index = -1;
    }
}

void ChartReadout::HideReadoutCursor() {
    // -1 is the no-cursor marker that RefreshReadout, the mouse move and stepReadoutCursor test.
    ReadoutSample = -1;
    m_chart.setReadoutCursor(false);
}

int ChartReadout::ReferenceSample() const {
    const int index = validIndex();
    const int count = curveCount();
    if (index < 0 || count == 0) return 0;
    // The keyboard cursor counts only for the log it was placed in, and only while that log still
    // has that sample.
    if (ReadoutSample >= 0 && m_readoutLog == index && ReadoutSample < count) return ReadoutSample;
    // The mouse's sample is matched to the selected log by the address of its sample buffer, not
    // by list index. If the buffers differ, the answer falls back to 0.
    if (m_mouseSample >= 0 && m_mouseLog == m_logs[index].Samples.data() && m_mouseSample < count)
        return m_mouseSample;
    return 0;
}

void ChartReadout::RefreshReadoutCursor() {
    if (ReadoutSample < 0) return;
    // Stepping by 0 takes the sample's values again and scrolls to it. A log change or a shorter
    // curve hides the cursor instead.
    if (m_readoutLog == validIndex() && ReadoutSample < curveCount()) {
        stepReadoutCursor(0);
    } else {
        HideReadoutCursor();
    }
}

void ChartReadout::RefreshReadout() {
    RefreshReadoutCursor();
    // The keyboard cursor owns panels 0 and 1 while it is shown.
    if (ReadoutSample >= 0) return;
    // m_lastMouse starts at (-1, -1), outside any plot, so before the first move the panels are
    // emptied.
    if (m_mouseOverChart && validIndex() >= 0 && m_chart.plotRect().contains(m_lastMouse)) {
        showReadout(m_chart.xValueAt(m_lastMouse.x()), m_chart.yValueAt(VerticalAxis::Left, m_lastMouse.y()),
                    m_chart.yValueAt(VerticalAxis::Right, m_lastMouse.y()), tab());
    } else {
        setPanel(0, QString());
        setPanel(1, QString());
    }
}

void ChartReadout::UnitsChanged() {
    drawSplitLines();  // they reach as far in either unit
    RefreshReadoutCursor();
}

void ChartReadout::chartGlobalMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers keys, QPoint pos) {
    const Qt::KeyboardModifiers modifiers = measureKeys(keys);
    m_controller.HideMeasurement();
    // HoverSplit may name a line removed since the last move, so stale indexes go first.
    dropStaleSplitIndexes();
    const double x = m_chart.xValueAt(pos.x());
    const double y = m_chart.yValueAt(VerticalAxis::Left, pos.y());
    // The middle button drags the hovered line, else a new line at the press. A new line leaves
    // HoverSplit at -1, so the code below still records DownX.
    if (button == Qt::MiddleButton) DragSplit = HoverSplit < 0 ? AddSplitLine(x) : HoverSplit;
    // A press on a split line ends here. Alt+left only marks the line, and mouse-up removes it if
    // Alt is still held. A plain left press drags it with zooming off, so the drag does not also
    // zoom.
    if (HoverSplit >= 0) {
        if (button == Qt::LeftButton && (modifiers & Qt::AltModifier)) {
            DeleteSplit = HoverSplit;
            HoverSplit = -1;
        } else if (button == Qt::LeftButton) {
            m_chart.setZoomEnabled(false);
            DragSplit = HoverSplit;
        }
        return;
    }
    const bool measureKey = modifiers & kMeasureKeys;
    const bool shift = modifiers & Qt::ShiftModifier;
    // On tab 1 a measurement needs Shift among the keys; there Alt or Ctrl alone do not start one.
    if (button == Qt::LeftButton && measureKey && (tab() != 1 || shift)) {
        m_chart.setZoomEnabled(false);
        TChartSeries& points = m_chart.series(TLogChart::Series7);
        // A new measurement puts both points at one spot. Shift takes the free mouse point and the
        // rate under it. Alt snaps to the curve at sample s, and Ctrl to the sample
        // FindLevelSample finds for y. When several apply, the last wins.
        if (MeasurePoint == -1) {
            auto setBoth = [&points](double px, double py) {
                for (int i = 0; i < 2; ++i) {
                    points.setX(i, px);
                    points.setY(i, py);
                }
            };
            const int s = trunc32(x);
            if (shift) {
                setBoth(x, y);
                StartRate = m_chart.yValueAt(VerticalAxis::Right, pos.y());
            }
            if ((modifiers & Qt::AltModifier) && s >= 0 && s < curveCount()) setBoth(s, altitudeAt(s));
            if (modifiers & Qt::ControlModifier) {
                const int level = validIndex() < 0
                                      ? -1
                                      : FindLevelSample(m_chart.series(TLogChart::Series1).yValues(), s, y);
                if (level >= 0 && level < curveCount()) setBoth(level, altitudeAt(level));
            }
        }
        // Point 1 now follows the mouse and point 0 stays as the anchor.
        points.setVisible(true);
        MeasurePoint = 1;
    }
    DownX = x;
    // The drag origin for panel 2: with a measure key, the curve's altitude at the press sample (0
    // off the curve); otherwise the mouse's own height.
    if (button == Qt::LeftButton) {
        if (measureKey) {
            const int s = trunc32(DownX);
            DownAltitude = s >= 0 && s < curveCount() ? RoundTo1(altitudeAt(s)) : 0;
        } else {
            DownAltitude = RoundTo1(y);
        }
    }
    // Reached by every press not on a split line.
    m_controller.TakeMouseDownAxes();
}

void ChartReadout::chartGlobalMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers keys, QPoint pos) {
    m_lastMouse = pos;
    m_mouseOverChart = true;
    if (ReadoutSample >= 0) HideReadoutCursor();  // the mouse takes over the read-out
    TChartSeries& cross = m_chart.series(TLogChart::Series5);
    // The cross-hair follows the raw Shift key, before mapping, so Ctrl+Shift still shows it.
    cross.setVisible(keys & Qt::ShiftModifier);
    const Qt::KeyboardModifiers modifiers = measureKeys(keys);
    const bool shift = modifiers & Qt::ShiftModifier;

    const double x = m_chart.xValueAt(pos.x());
    const double y = m_chart.yValueAt(VerticalAxis::Left, pos.y());
    const double rate = m_chart.yValueAt(VerticalAxis::Right, pos.y());
    // Hover is tracked only with a selected item; otherwise HoverSplit keeps its last value.
    if (m_hooks.selectedIndex && m_hooks.selectedIndex() >= 0) {
        HoverSplit = splitLineAt(pos.x());
        if (m_hooks.setCursor) {
            m_hooks.setCursor(HoverSplit < 0                  ? CursorShape::Default
                              : (modifiers & Qt::AltModifier) ? CursorShape::DeleteSplit
                                                              : CursorShape::Split);
        }
    }
    showReadout(x, y, rate, tab());
    const int index = validIndex();
    // The sample is recorded only inside the plot and on the curve, so ReferenceSample never gets
    // a sample past the log.
    if (index >= 0 && m_chart.plotRect().contains(pos)) {
        const int s = trunc32(x);
        if (s >= 0 && s < curveCount()) {
            m_mouseSample = s;
            m_mouseLog = m_logs[index].Samples.data();
        }
    }
    if (buttons & Qt::LeftButton) {
        const DisplayUnits& units = m_controller.Units();
        // Example: DownX 100, x 130.6, DownAltitude 50, y 20: d = 30 samples, h = 30, and the
        // later point is lower, so rise = -30 and the rate is a descent.
        const double d = std::abs(trunc32(x) - DownX);
        const double h = std::abs(y - DownAltitude);
        // From the earlier point to the later: a descent is a negative rate.
        const double rise = trunc32(x) >= DownX ? y - DownAltitude : DownAltitude - y;
        setPanel(2, DragReadoutText(TimeText(d, samplesPerSecond()), h,
                                    SignedRate(ClimbRateIn(units, d, h, samplesPerSecond()), rise), units));
    }

    // Segment 1 is vertical, segment 0 horizontal; their ends are the widget's edges turned into
    // values, so they cross the whole chart, not just the plot.
    cross.setSegment(1, x, m_chart.yValueAt(VerticalAxis::Left, 0), x,
                     m_chart.yValueAt(VerticalAxis::Left, m_chart.height()));
    cross.setSegment(0, m_chart.xValueAt(0), y, m_chart.xValueAt(m_chart.width()), y);

    // The same condition as the press, so only a gesture that could have started a measurement
    // moves it.
    if ((buttons & Qt::LeftButton) && (modifiers & kMeasureKeys) && (tab() != 1 || shift))
        moveMeasurementPoint(modifiers, pos);

    // The drag below indexes the document's lines directly, so stale indexes are dropped first.
    dropStaleSplitIndexes();
    if (DragSplit >= 0 && (buttons & (Qt::LeftButton | Qt::MiddleButton))) {
        std::vector<double> lines = m_document.splitLines();
        lines[size_t(DragSplit)] = x;
        m_document.setSplitLines(std::move(lines));
    }
    // Focus follows the mouse so Shift and the arrow keys reach the chart without a click.
    m_chart.setFocus();
}

void ChartReadout::moveMeasurementPoint(Qt::KeyboardModifiers modifiers, QPoint pos) {
    // When no measurement is running (keys pressed mid-drag, or one released), point 0 follows the
    // mouse and nothing is drawn until a press sets point 1.
    if (MeasurePoint == -1) MeasurePoint = 0;
    TChartSeries& points = m_chart.series(TLogChart::Series7);
    const double x = m_chart.xValueAt(pos.x());
    const double y = m_chart.yValueAt(VerticalAxis::Left, pos.y());
    const int s = trunc32(x);
    const bool onCurve = s >= 0 && s < curveCount();
    auto place = [&](double px, double py) {
        points.setX(MeasurePoint, px);
        points.setY(MeasurePoint, py);
    };
    // When several keys are held the last that applies wins; outside the log the point stays.
    if ((modifiers & Qt::ShiftModifier) && onCurve) place(s, y);
    if ((modifiers & Qt::AltModifier) && onCurve) place(s, altitudeAt(s));
    if ((modifiers & Qt::ControlModifier) && validIndex() >= 0) {
        const int level = FindLevelSample(m_chart.series(TLogChart::Series1).yValues(), s, y);
        if (level >= 0) place(level, altitudeAt(level));
    }
    if (MeasurePoint == 1) drawMeasurement(pos);
}

void ChartReadout::drawMeasurement(QPoint pos) {
    TChartSeries& points = m_chart.series(TLogChart::Series7);
    TChartSeries& sides = m_chart.series(TLogChart::Series8);
    TChartSeries& labels = m_chart.series(TLogChart::Series9);
    sides.setVisible(true);
    labels.setVisible(true);

    // Over a picture the drawing takes black or white by the picture's brightness.
    QColor back = m_chart.chartColor();
    const int index = validIndex();
    if (index >= 0 && !m_chart.backImage().isNull())
        back = m_logs[index].ImageLevel > 320 ? Qt::black : Qt::white;
    SetAnchorColor(back);
    const QColor ink = inverted(back);
    sides.setColor(ink);
    points.setColor(ink);
    labels.setLabelColor(ink);
    labels.setLabelFrameColor(ink);
    labels.setLabelBackColor(back);
    labels.setLabelTransparent(true);

    const QPointF p0(points.x(0), points.y(0));
    const QPointF p1(points.x(1), points.y(1));
    // A right triangle: segment 0 joins the points, 1 runs level at p1's height, 2 upright at p0's
    // x. Example: p0 (10, 100), p1 (40, 160) gives (10,160)-(40,160) and (10,100)-(10,160).
    sides.setSegment(0, p0.x(), p0.y(), p1.x(), p1.y());
    sides.setSegment(1, p0.x(), p1.y(), p1.x(), p1.y());
    sides.setSegment(2, p0.x(), p0.y(), p0.x(), p1.y());

    MeasurementInput in;
    in.p0 = p0;
    in.p1 = p1;
    in.tab = tab();
    in.samplesPerSecond = samplesPerSecond();
    // The size of one pixel in chart values at the mouse, for MeasureBetween.
    in.pixelX = m_chart.xValueAt(pos.x() + 1) - m_chart.xValueAt(pos.x());
    in.pixelY =
        m_chart.yValueAt(VerticalAxis::Left, pos.y() + 1) - m_chart.yValueAt(VerticalAxis::Left, pos.y());
    in.startRate = StartRate;
    in.mouseRate = m_chart.yValueAt(VerticalAxis::Right, pos.y());
    in.units = m_controller.Units();
    const MeasurementText m = MeasureBetween(in);
    // MeasureBetween's three places and labels fill the three label points in order.
    for (int i = 0; i < 3; ++i) {
        labels.setX(i, m.places[size_t(i)].x());
        labels.setY(i, m.places[size_t(i)].y());
        labels.setLabel(i, m.labels[size_t(i)]);
    }
    setPanel(2, m.panel);
}

int ChartReadout::splitLineAt(int pixelX) const {
    // A window of ±kSplitHoverPixels around the pixel in chart values; at pixel 200 it spans
    // xValueAt(195) to xValueAt(205), ends excluded.
    const double from = m_chart.xValueAt(pixelX - kSplitHoverPixels);
    const double to = m_chart.xValueAt(pixelX + kSplitHoverPixels);
    const TChartSeries& split = m_chart.series(TLogChart::Series6);
    for (int i = 0; i < split.count(); ++i) {
        if (from < split.x(i) && split.x(i) < to) return i;
    }
    return -1;
}

void ChartReadout::chartGlobalDoubleClick(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) {
    // Like hovering, this works only with a selected item.
    if (button != Qt::LeftButton || !m_hooks.selectedIndex || m_hooks.selectedIndex() < 0) return;
    const int line = splitLineAt(pos.x());
    if (line < 0) return;
    // The double click's second press began to drag the line: it is gone instead.
    DragSplit = -1;
    HoverSplit = -1;
    DeleteSplitLine(line);
}

void ChartReadout::chartGlobalMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers keys, QPoint) {
    const Qt::KeyboardModifiers modifiers = measureKeys(keys);
    // Any release ends hovering; the next move finds the line again.
    HoverSplit = -1;
    if (button == Qt::MiddleButton) DragSplit = -1;
    if (button == Qt::LeftButton) {
        DragSplit = -1;
        MeasurePoint = -1;
        // Removal needs Alt at both press and release.
        if (DeleteSplit >= 0 && (modifiers & Qt::AltModifier)) DeleteSplitLine(DeleteSplit);
        // A press whose Alt was let go first removes nothing, now or at a later release.
        DeleteSplit = -1;
    }
    // Any button's release restores zooming and empties the drag panel.
    m_chart.setZoomEnabled(true);
    setPanel(2, QString());
}

void ChartReadout::chartGlobalKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    switch (key) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:  // "+" without Shift on many keyboards
            m_controller.ZoomIn();
            break;
        case Qt::Key_Minus:
            m_controller.ZoomOut();
            break;
        // The modifiers are not checked.
        case Qt::Key_0:  // also with Ctrl, as other programs show all with Ctrl+0
            m_controller.ShowWholeLog();
            break;
        case Qt::Key_Down:
        case Qt::Key_Up: {
            // Down is +1 and Up is -1. Selecting another log can change the split lines, hence the
            // stale check.
            const int step = key == Qt::Key_Down ? 1 : -1;
            if (m_hooks.stepSelection) m_hooks.stepSelection(step);
            dropStaleSplitIndexes();
            break;
        }
        case Qt::Key_Shift: {
            TChartSeries& cross = m_chart.series(TLogChart::Series5);
            // The cross-hair shows at once on the key, before any mouse move, in the complement of
            // the chart colour.
            cross.setColor(inverted(m_chart.chartColor()));
            cross.setVisible(true);
            SetAnchorColor(m_chart.chartColor());
            break;
        }
        case Qt::Key_Left:
        case Qt::Key_Right: {
            // Example: at sample 5, Shift+Left asks for -5 and the clamp in stepReadoutCursor
            // stops at 0.
            const int step = (modifiers & Qt::ShiftModifier) ? kReadoutBigStep : 1;
            stepReadoutCursor(key == Qt::Key_Right ? step : -step);
            break;
        }
        default:
            break;
    }
}

void ChartReadout::chartGlobalKeyUp(int key, Qt::KeyboardModifiers modifiers) {
    // The cross-hair stays only when another key is released while Shift is still held.
    m_chart.series(TLogChart::Series5).setVisible(key != Qt::Key_Shift && (modifiers & Qt::ShiftModifier));
    // Letting go of the key that chose the measurement ends it; of Ctrl + Shift, either one.
    if (key == Qt::Key_Control || key == Qt::Key_Alt) MeasurePoint = -1;
    // Releasing Ctrl is handled on the line before.
    if (key == Qt::Key_Shift && (modifiers & Qt::ControlModifier)) MeasurePoint = -1;
}

void ChartReadout::chartGlobalClick() { m_chart.setFocus(); }

void ChartReadout::stepReadoutCursor(int step) {
    const int index = validIndex();
    const int count = curveCount();
    if (index < 0 || count == 0) return;
    // Starting afresh ignores the step. Example: mouse outside the plot and bottom minimum 12.3
    // gives ceil 13, so sample 13, clamped to count - 1 on a shorter curve.
    if (ReadoutSample < 0 || m_readoutLog != index || ReadoutSample >= count) {
        // Start where the mouse was last seen over the plot, else at the left edge of the view.
        const QRect plot = m_chart.plotRect();
        const double from = plot.contains(m_lastMouse) ? m_chart.xValueAt(m_lastMouse.x())
                                                       : std::ceil(m_chart.bottomAxis().minimum());
        ReadoutSample = std::clamp(int(std::lround(std::clamp(from, 0.0, double(count - 1)))), 0, count - 1);
        m_readoutLog = index;
    } else {
        ReadoutSample = std::clamp(ReadoutSample + step, 0, count - 1);
    }
    // Scrolls so the sample is in view before the read-out is shown.
    m_controller.ScrollIntoView(ReadoutSample);
    const int t = tab();
    const double altitude = altitudeAt(ReadoutSample);
    const double rate = m_chart.series(TLogChart::Series3).y(ReadoutSample);
    showReadout(ReadoutSample, altitude, rate, t);
    // On tab 1 the cursor sits on the rate curve against the right axis, elsewhere on the altitude
    // against the left.
    if (t == 1) {
        m_chart.setReadoutCursor(true, ReadoutSample, rate, VerticalAxis::Right);
    } else {
        m_chart.setReadoutCursor(true, ReadoutSample, altitude, VerticalAxis::Left);
    }
}
