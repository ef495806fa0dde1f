/*
 * Connects the chart widget, its scroll bar and the tab control to the list of logs. It draws the
 * selected log and keeps its time view in one of two modes. Window mode has a length in whole
 * minutes and is moved by the bar. Free mode (FreeZoom) keeps a rectangle zoom. Every view change
 * is written back into the log (ViewFirst, ViewLast, ZoomLevel, ZoomRect), so a later DrawLog with
 * keepView or LockZoom brings it back. LastScrollPos holds the bar position the axis was last
 * moved to, and bar moves scroll the axis by the difference. Most view changes end in
 * PlaceAnchorPoints, which keeps the two Series10 points at the axes' minimum corner.
 */
#include "chart/chartcontroller.h"

#include <QScopeGuard>
#include <QScrollBar>
#include <climits>
#include <cmath>

#include "chart/chartappearance.h"
#include "chart/charttext.h"
#include "chart/logseries.h"
#include "chart/tlogchart.h"
#include "chart/zoommath.h"
#include "model/altitudereference.h"
#include "widgets/ttabcontrol.h"

namespace {

// NaN gives 0. Values are clamped to the int range before truncating, so the cast stays defined.
// For example, -3.7 gives -3.
qint32 trunc32(double v) {
    if (std::isnan(v)) return 0;
    return qint32(std::trunc(std::clamp(v, double(INT_MIN), double(INT_MAX))));
}

// Same clamping as trunc32, but rounds up: 3.2 gives 4 and -3.7 gives -3.
qint32 ceil32(double v) {
    if (std::isnan(v)) return 0;
    return qint32(std::ceil(std::clamp(v, double(INT_MIN), double(INT_MAX))));
}

// Rounds to four decimals, for example 12.345678 to 12.3457.
double round4(double v) { return std::nearbyint(v * 10000.0) / 10000.0; }

}  // namespace

ChartController::ChartController(TLogChart& chart, QScrollBar& scrollBar, TTabControl& tabs, TData& logs,
                                 Hooks hooks, QObject* parent)
    : QObject(parent),
      m_chart(chart),
      m_scrollBar(scrollBar),
      m_tabs(tabs),
      m_logs(logs),
      m_hooks(std::move(hooks)) {
    connect(&m_chart, &TLogChart::zoomed, this, &ChartController::chartGlobalZoom);
    connect(&m_chart, &TLogChart::undoZoomed, this, &ChartController::chartGlobalUndoZoom);
    connect(&m_chart, &TLogChart::scrolled, this, &ChartController::chartGlobalScroll);
    connect(&m_chart, &TLogChart::mouseWheel, this, &ChartController::chartGlobalMouseWheel);
    // A tab change hides the measurement and sets the axes and series of the selected log for the
    // new tab.
    connect(&m_tabs, &TTabControl::currentChanged, this, &ChartController::TabControl1Change);
    // Only user movements of the scroll bar move the axis; the program's own setValue calls do not.
    connect(&m_scrollBar, &QScrollBar::actionTriggered, this,
            [this](int) { ScrollBar1Scroll(m_scrollBar.sliderPosition()); });
}

// Gives -1 when the hook is missing or its index lies outside m_logs, so callers check only for a
// negative value.
int ChartController::validIndex() const {
    const int i = m_hooks.selectedIndex ? m_hooks.selectedIndex() : -1;
    return i >= 0 && i < m_logs.size() ? i : -1;
}

TMeas* ChartController::selectedLog() {
    const int i = validIndex();
    return i < 0 ? nullptr : &m_logs[i];
}

double ChartController::samplesPerMinute(const TMeas& log) const {
    return 60.0 * SamplesPerSecond(log.SamplePeriod);
}

// ZoomMinutes -1 means no window length is set, and the whole log's minutes apply.
double ChartController::windowMinutes() const { return round4(ZoomMinutes != -1 ? ZoomMinutes : LogMinutes); }

// Negative steps become 0.
void ChartController::setScrollSteps(int maximum, int large, int small) {
    m_scrollBar.setMaximum(maximum);
    m_scrollBar.setPageStep(std::max(0, large));
    m_scrollBar.setSingleStep(std::max(0, small));
}

// Sets the empty chart's defaults and placeholder series. Series10 gets two anchor points and
// Series5 two very long hidden cross segments at 100. The Series8 segments and the Series7 and
// Series9 points sit at negative x, left of the initial 0..10 time range.
void ChartController::InitChart() {
    TChartAxis& bottom = m_chart.bottomAxis();
    bottom.setTitle(tr("Time [h:m:s]"));
    bottom.setGridStyle(Qt::DotLine);
    TChartAxis& left = m_chart.leftAxis();
    left.setTitle(m_units.altitudeAxisTitle());
    left.setGridStyle(Qt::DashDotDotLine);
    left.setMinorTickCount(0);
    TChartAxis& right = m_chart.rightAxis();
    right.setTitle(m_units.rateAxisTitle());
    right.setTitleAngle(90);
    right.setGridVisible(false);
    right.setTickLength(7);
    right.setVisible(false);
    m_chart.topAxis().setVisible(false);
    m_chart.setChartColor(Qt::black);
    m_chart.setTitleColor(QColor(0xC0, 0xC0, 0xC0));
    left.setMinMax(0, 100);
    right.setMinMax(-1, 1);
    bottom.setMinMax(0, 10);
    bottom.setIncrement(1);
    bottom.setGridVisible(false);

    TChartSeries& anchors = m_chart.series(TLogChart::Series10);
    anchors.clear();
    anchors.add(0, 0);
    anchors.add(0, 0);
    TChartSeries& cross = m_chart.series(TLogChart::Series5);
    cross.clear();
    cross.addSegment(-2000000, 100, 2000000, 100);
    cross.addSegment(100, -2000000, 100, 2000000);
    cross.setVisible(false);
    TChartSeries& sides = m_chart.series(TLogChart::Series8);
    sides.clear();
    for (int i = 0; i < 3; ++i) sides.addSegment(-1, 0, -1, 0);
    TChartSeries& points = m_chart.series(TLogChart::Series7);
    points.clear();
    for (int i = 0; i < 2; ++i) points.add(-10, 0);
    TChartSeries& labels = m_chart.series(TLogChart::Series9);
    labels.clear();
    for (int i = 0; i < 3; ++i) labels.add(-10, 0);
}

void ChartController::SetUnits(const DisplayUnits& units) {
    m_units = units;
    m_chart.leftAxis().setTitle(m_units.altitudeAxisTitle());
    m_chart.rightAxis().setTitle(m_units.rateAxisTitle());
}

// Tab 0 shows the left altitude axis with its grid. Tab 1 shows only the right rate axis. Any
// other tab shows both, with the grid on the right.
void ChartController::applyTabAxes(int tab) {
    m_chart.leftAxis().setVisible(tab != 1);
    m_chart.leftAxis().setGridVisible(tab == 0);
    m_chart.rightAxis().setVisible(tab != 0);
    m_chart.rightAxis().setGridVisible(tab != 0);
}

// Series1 or Series4 shows the altitude, as the log's ChartType picks. Series3 shows outside tab
// 0, and Series2 shows the auto stops on altitude tabs when they are switched on. The tab is
// stored in the log.
void ChartController::ApplyChartTab(int index, int tab) {
    if (index < 0 || index >= m_logs.size()) return;
    TMeas& log = m_logs[index];
    applyTabAxes(tab);
    const bool altitude = tab != 1;
    m_chart.series(TLogChart::Series1).setVisible(altitude && log.ChartType == 0);
    m_chart.series(TLogChart::Series4).setVisible(altitude && log.ChartType == 1);
    m_chart.series(TLogChart::Series3).setVisible(tab != 0);
    m_chart.series(TLogChart::Series2).setVisible(altitude && ShowAutoStops);
    m_chart.setTitle(ChartTabTitle(tab, m_units, HasAltitudeReference(log)));
    log.ChartTab = quint8(tab);
}

void ChartController::UpdatePlotWidth() { PlotWidth = PlotWidthFor(m_chart.width(), m_tabs.currentIndex()); }

void ChartController::SetTimeIncrement(int index, double span) {
    if (index < 0 || index >= m_logs.size()) return;
    m_chart.bottomAxis().setIncrement(TimeLabelStep(span, SamplesPerSecond(m_logs[index].SamplePeriod)));
}

void ChartController::HideMeasurement() {
    for (int s : {TLogChart::Series7, TLogChart::Series8, TLogChart::Series9})
        m_chart.series(s).setVisible(false);
}

// The scope guard emits logDrawn on every exit, including the early returns. The order matters.
// The background is loaded before the colours and axis style are set. The series are filled before
// the tab visibility is set. The view is restored or reset last.
void ChartController::DrawLog(bool keepView) {
    const auto announce = qScopeGuard([this] { Q_EMIT logDrawn(); });
    ShowAutoStops = m_hooks.showAutoStops && m_hooks.showAutoStops();
    UpdatePlotWidth();
    const int tab = std::max(0, m_tabs.currentIndex());
    applyTabAxes(tab);
    const int index = validIndex();
    if (index < 0) return;
    TMeas& log = m_logs[index];
    if (m_hooks.menuStateChanged) m_hooks.menuStateChanged(log);

    const int n = int(log.Samples.size());
    // For example, 1200 samples at 120 a minute give 10 minutes.
    LogMinutes = n / samplesPerMinute(log);
    ZoomMinutes = -1;
    // A false result from the background hook stops the drawing here, with only the axes and plot
    // width updated.
    if (m_hooks.loadBackground && !m_hooks.loadBackground(log)) return;
    m_chart.setTitle(ChartTabTitle(tab, m_units, HasAltitudeReference(log)));

    const QColor color = ColorFromBgr(log.ChartColor);
    m_chart.series(log.ChartType != 0 ? TLogChart::Series4 : TLogChart::Series1).setColor(color);
    m_chart.series(TLogChart::Series2).setColor(color);
    if (m_hooks.setChartBackground) {
        // The picture's level is passed only when the log names an image and the chart actually
        // holds one. Otherwise -1 lets the background colour choose the axis style.
        const bool picture = !log.ImageFile.isEmpty() && !m_chart.backImage().isNull();
        m_hooks.setChartBackground(log.BackColor, picture ? log.ImageLevel : -1);
    }
    TChartSeries& stops = m_chart.series(TLogChart::Series2);
    stops.setMarkerSize(stops.markerWidth(), 4);

    // The ranges kept here are used later: m_leftHome is the floor for the left axis, and
    // m_rateMin and m_rateMax are where undo returns the rate axis to.
    const LogSeries data = BuildLogSeries(log, ShowAutoStops, m_units);
    FillLogSeries(data, m_chart);
    m_reference = data.range.reference;
    m_leftHome = data.leftMin();
    m_rateMin = data.rightMin();
    m_rateMax = data.rightMax();
    StoreChartState(data, tab, log);
    ApplyChartTab(index, tab);

    if (log.LockZoom || keepView) {
        ZoomMinutes = log.ZoomLevel;
        UpdateZoomMetrics();
        // Any nonzero corner means a saved rectangle, which puts the chart in free mode.
        if (log.ZoomRect[0] || log.ZoomRect[1] || log.ZoomRect[2] || log.ZoomRect[3]) {
            FreeZoom = true;
            m_chart.bottomAxis().setMinMax(log.ZoomRect[0], std::max(log.ZoomRect[2], 0));
            // The rectangle is kept in the log's metres, whatever the unit shown.
            m_chart.leftAxis().setMinMax(
                round4(std::max(m_units.altitude(log.ZoomRect[1] - m_reference), m_leftHome)),
                round4(m_units.altitude(log.ZoomRect[3] - m_reference)));
            m_chart.setPanMode(TLogChart::PanMode::Both);
            followScrollBar();
        } else {
            RestoreWindowView(index);
            m_chart.setPanMode(TLogChart::PanMode::Horizontal);
        }
        SetTimeIncrement(index, trunc32(m_chart.bottomAxis().maximum() - m_chart.bottomAxis().minimum()));
    } else {
        m_chart.undoZoom();  // its event resets the window state through chartGlobalUndoZoom
        // A fresh draw shows all samples, 0 to n - 1.
        m_chart.bottomAxis().setMinMax(0, n - 1);
        SetTimeIncrement(index, n - 1);
        m_scrollBar.setValue(0);
        LastScrollPos = 0;
        UpdateZoomMetrics();
    }
    m_chart.bottomAxis().setGridVisible(true);
}

// Redraws only when the selection differs from the log shown. The rate tabs are enabled only when
// RateTabsEnabled allows it for the log's sample count, and the chart is moved to tab 0 when they
// are not.
void ChartController::lbMessurementClick() {
    HideMeasurement();
    m_scrollBar.setPageStep(1);
    const int index = validIndex();
    if (index != ShownLog && index >= 0) {
        DrawLog(false);
        // The split lines belong to the chart of the log shown before.
        m_chart.series(TLogChart::Series6).clear();
        const bool rateTabs = RateTabsEnabled(int(m_logs[index].Samples.size()));
        m_tabs.setTabEnabled(1, rateTabs);
        m_tabs.setTabEnabled(2, rateTabs);
        if (!rateTabs && m_tabs.currentIndex() != 0) {
            m_tabs.setCurrentIndex(0);
            ApplyChartTab(index, 0);
        }
    }
    // Stores the hook's own value, which is not checked against m_logs.
    ShownLog = m_hooks.selectedIndex ? m_hooks.selectedIndex() : -1;
}

void ChartController::TabControl1Change(int tab) {
    HideMeasurement();
    ApplyChartTab(validIndex(), tab);
}

void ChartController::miLineClick(int chartType) {
    TMeas* log = selectedLog();
    if (!log) return;
    log->ChartType = quint8(chartType);
    DrawLog(false);
}

// keepView keeps the current window or rectangle while the stops are switched on or off.
void ChartController::cbShowAutoStopsClick() { DrawLog(true); }

void ChartController::ClearChart() {
    ShownLog = -1;
    for (int s : {TLogChart::Series1, TLogChart::Series4, TLogChart::Series3, TLogChart::Series2})
        m_chart.series(s).clear();
    m_chart.undoZoom();
    m_chart.bottomAxis().setMinMax(0, 10);
    m_chart.bottomAxis().setIncrement(1);
    m_chart.leftAxis().setMinMax(0, 100);
    m_chart.rightAxis().setMinMax(-1, 1);
    Q_EMIT logDrawn();
}

// Does nothing for a missing or empty log, so the previous metrics stay.
void ChartController::UpdateZoomMetrics() {
    const TMeas* log = selectedLog();
    if (!log || log->Samples.empty()) return;
    const ZoomMetrics m =
        ComputeZoomMetrics(windowMinutes(), PlotWidth, int(log->Samples.size()), samplesPerMinute(*log));
    WindowPixels = m.windowPixels;
    VisibleFraction = m.visibleFraction;
    ScrollExtent = m.scrollExtent;
}

// Only window mode writes the view, and in free mode the rectangle is kept instead.
void ChartController::StoreView() {
    TMeas* log = selectedLog();
    if (FreeZoom || !log) return;
    log->ViewFirst = trunc32(m_chart.bottomAxis().minimum());
    log->ViewLast = trunc32(m_chart.bottomAxis().maximum());
    log->ZoomLevel = ZoomMinutes;
}

// Only free mode writes the rectangle. Heights are turned back into metres, with MinAlt added
// except on tab 1.
void ChartController::StoreZoomRect() {
    TMeas* log = selectedLog();
    if (!FreeZoom || !log) return;
    const double o = m_tabs.currentIndex() == 1 ? 0.0 : log->MinAlt;
    log->ZoomRect[0] = trunc32(m_chart.bottomAxis().minimum());
    log->ZoomRect[1] = trunc32(m_units.altitudeToMetres(m_chart.leftAxis().minimum()) + o);
    log->ZoomRect[2] = trunc32(m_chart.bottomAxis().maximum());
    log->ZoomRect[3] = trunc32(m_units.altitudeToMetres(m_chart.leftAxis().maximum()) + o);
}

// The bar's range is the samples not shown. For example, last 999 and VisibleFraction 0.25 give
// 999 - 250 = 749, with a page of 14 and a step of 7. A range of 0 or less becomes 1.
void ChartController::RestoreWindowView(int index) {
    if (index < 0 || index >= m_logs.size()) return;
    const TMeas& log = m_logs[index];
    FreeZoom = false;
    m_scrollBar.setEnabled(true);
    const int last = int(log.Samples.size()) - 1;
    int c = last - ceil32(last * VisibleFraction);
    if (c <= 0) c = 1;
    setScrollSteps(c, c / 50, c / 100);
    // A zero ViewFirst and ViewLast means no saved view, and the whole log is shown.
    if (log.ViewFirst != 0 || log.ViewLast != 0) {
        m_chart.bottomAxis().setMinMax(log.ViewFirst, std::max(log.ViewLast, 0));
        // A view zoomed by the wheel or the keys is not whole minutes long: the bar's range is
        // the room beside the view itself.
        const int room = last - (std::max(log.ViewLast, 0) - log.ViewFirst);
        if (room > 0 && room != c) setScrollSteps(room, room / 50, room / 100);
    } else {
        m_chart.bottomAxis().setMinMax(0, last + 1);
    }
    m_scrollBar.setValue(log.ViewFirst);
    LastScrollPos = log.ViewFirst;
}

// Bottom and left limits are kept truncated to whole numbers, while the rate axis keeps its
// fractions.
void ChartController::TakeMouseDownAxes() {
    DownAxes.bottomMin = trunc32(m_chart.bottomAxis().minimum());
    DownAxes.bottomMax = trunc32(m_chart.bottomAxis().maximum());
    DownAxes.leftMin = trunc32(m_chart.leftAxis().minimum());
    DownAxes.leftMax = trunc32(m_chart.leftAxis().maximum());
    DownAxes.rightMin = m_chart.rightAxis().minimum();
    DownAxes.rightMax = m_chart.rightAxis().maximum();
}

// The left minimum never drops below m_leftHome, and the bottom maximum never below 0.
void ChartController::RestoreMouseDownAxes() {
    m_chart.leftAxis().setMinMax(std::max(double(DownAxes.leftMin), m_leftHome), DownAxes.leftMax);
    m_chart.bottomAxis().setMinMax(DownAxes.bottomMin, std::max(DownAxes.bottomMax, 0));
    m_chart.rightAxis().setMinMax(DownAxes.rightMin, DownAxes.rightMax);
}

void ChartController::PlaceAnchorPoints() {
    TChartSeries& anchors = m_chart.series(TLogChart::Series10);
    for (int i = 0; i < 2; ++i) {
        anchors.setX(i, m_chart.bottomAxis().minimum());
        anchors.setY(i, m_chart.leftAxis().minimum());
    }
}

// With Ctrl held, the widget's zoom is undone back to the axes taken at mouse down. Otherwise the
// dragged rectangle becomes the free zoom and is saved in the log.
void ChartController::chartGlobalZoom() {
    if (validIndex() < 0) return;
    if (ctrlDown()) {
        RestoreMouseDownAxes();
    } else {
        FreeZoom = true;
        StoreZoomRect();
        followScrollBar();  // the bar moves the rectangle along the time
        m_chart.setPanMode(TLogChart::PanMode::Both);
        SetTimeIncrement(validIndex(),
                         trunc32(m_chart.bottomAxis().maximum() - m_chart.bottomAxis().minimum()));
    }
    PlaceAnchorPoints();
}

// With Ctrl held, the axes return to those at mouse down. Otherwise the bar is reset. A saved
// rectangle is dropped and the saved window view returns. Without one, the whole log is shown and
// the saved view is cleared.
void ChartController::chartGlobalUndoZoom() {
    TMeas* log = selectedLog();
    if (!log) return;
    if (ctrlDown()) {
        RestoreMouseDownAxes();
    } else {
        FreeZoom = false;
        m_scrollBar.setEnabled(true);
        ZoomMinutes = -1;
        LastScrollPos = 0;
        m_scrollBar.setPageStep(0);
        m_scrollBar.setValue(0);
        m_scrollBar.setMaximum(0);
        if (log->ZoomRect[0] > 0 || log->ZoomRect[1] > 0 || log->ZoomRect[2] > 0 || log->ZoomRect[3] > 0) {
            std::fill(std::begin(log->ZoomRect), std::end(log->ZoomRect), 0);
            RestoreWindowView(validIndex());
            ZoomMinutes = log->ZoomLevel;
        } else {
            log->ViewFirst = 0;
            log->ViewLast = 0;
            log->ZoomLevel = -1;
            m_chart.bottomAxis().setMinMax(0, double(log->Samples.size()));
        }
        UpdateZoomMetrics();
        m_chart.setPanMode(TLogChart::PanMode::Horizontal);
        m_chart.leftAxis().setMinMax(log->AxisMin, log->AxisMax);
        // The widget's own undo brings back the ranges it saved at its first zoom, which may
        // belong to a log shown earlier; the rate axis returns to this log's range instead.
        m_chart.rightAxis().setMinMax(m_rateMin, m_rateMax);
        SetTimeIncrement(validIndex(),
                         trunc32(m_chart.bottomAxis().maximum() - m_chart.bottomAxis().minimum()));
    }
    PlaceAnchorPoints();
}

// A drag that leaves the minimum inside the bar's range, or any drag in free mode, moves the bar
// along with it and saves the view.
void ChartController::chartGlobalScroll() {
    const double m = m_chart.bottomAxis().minimum();
    if ((m >= 0 && m <= m_scrollBar.maximum()) || FreeZoom) {
        m_scrollBar.setValue(ceil32(m));
        LastScrollPos = m_scrollBar.value();
        StoreView();
        StoreZoomRect();
        PlaceAnchorPoints();
        return;
    }
    const TMeas* log = selectedLog();
    if (!log) return;
    // A window dragged beyond the scroll range springs back to the scroll bar, as long as it was.
    const int p = m_scrollBar.value();
    // For example, with the bar at 0, a drag to minimum -30 with span 200 becomes 0..200.
    m_chart.bottomAxis().setMinMax(p, p + (m_chart.bottomAxis().maximum() - m));
}

// Moves the axis by the distance from the last position. From 100 to 130, the view moves 30
// samples later.
void ChartController::ScrollBar1Scroll(int position) {
    TMeas* log = selectedLog();
    if (!log) return;
    m_chart.bottomAxis().scroll(double(position) - LastScrollPos);
    LastScrollPos = position;
    if (FreeZoom) {
        StoreZoomRect();
    } else {
        log->ViewFirst = trunc32(m_chart.bottomAxis().minimum());
        log->ViewLast = trunc32(m_chart.bottomAxis().maximum());
        StoreView();
    }
    PlaceAnchorPoints();
}

// The event is marked handled even when nothing happens. A delta of 120 is one notch. Scrolling
// moves kWheelScrollShare of the span per notch, and the sign is flipped so a positive delta moves
// the view earlier.
void ChartController::chartGlobalMouseWheel(int delta, QPoint globalPos, bool* handled) {
    HideMeasurement();
    if (handled) *handled = true;
    const TMeas* log = selectedLog();
    if (!log || log->Samples.size() < 2 || delta == 0) return;
    const double notches = delta / 120.0;
    // With Ctrl or Shift the wheel moves along the time; alone it zooms around the mouse, so the
    // moment under it stays where it is.
    if (ctrlDown() || (m_hooks.shiftDown && m_hooks.shiftDown())) {
        const TChartAxis& bottom = m_chart.bottomAxis();
        ScrollTime(-notches * kWheelScrollShare * (bottom.maximum() - bottom.minimum()));
        return;
    }
    // The zoom factor is kWheelZoomPerNotch raised to the notch count, so two notches zoom as much
    // as two single ones.
    ZoomAround(m_chart.xValueAt(m_chart.mapFromGlobal(globalPos).x()), std::pow(kWheelZoomPerNotch, notches));
}

void ChartController::ZoomIn() { ZoomAround(viewCentre(), kWheelZoomPerNotch); }

void ChartController::ZoomOut() { ZoomAround(viewCentre(), 1 / kWheelZoomPerNotch); }

double ChartController::viewCentre() const {
    const TChartAxis& bottom = m_chart.bottomAxis();
    return (bottom.minimum() + bottom.maximum()) / 2;
}

// After the widget's undo, window mode shows all samples as a window.
void ChartController::ShowWholeLog() {
    HideMeasurement();
    TMeas* log = selectedLog();
    if (!log) return;
    // The widget's undo brings back the window view a rectangle zoom came from; without the
    // rectangle it shows the whole log.
    std::fill(std::begin(log->ZoomRect), std::end(log->ZoomRect), 0);
    m_chart.undoZoom();
    if (!FreeZoom) ShowTimeWindow(0, double(log->Samples.size()));
}

// Keeps the anchor at the same share of the view. From view 100..300 with anchor 150 and factor
// 0.5, the span becomes 100 and the view 125..225, with the anchor still a quarter in. The span is
// held between min(kFewestShownSamples, whole) and whole. A zero, negative or NaN factor does
// nothing.
void ChartController::ZoomAround(double anchor, double factor) {
    HideMeasurement();
    const TMeas* log = selectedLog();
    if (!log || log->Samples.size() < 2 || !(factor > 0)) return;
    const double whole = double(log->Samples.size() - 1);
    const TChartAxis& bottom = m_chart.bottomAxis();
    const double first = bottom.minimum();
    // The tiny floor keeps the division below from dividing by zero.
    const double span = std::max(bottom.maximum() - first, 1e-9);
    const double next = std::clamp(span * factor, std::min(kFewestShownSamples, whole), whole);
    anchor = std::clamp(anchor, first, first + span);
    ShowTimeWindow(anchor - (anchor - first) * (next / span), next);
}

// Moves the view while keeping its length. ShowTimeWindow stops it at either end of the log.
void ChartController::ScrollTime(double samples) {
    const TChartAxis& bottom = m_chart.bottomAxis();
    ShowTimeWindow(bottom.minimum() + samples, bottom.maximum() - bottom.minimum());
}

// Clamps the view into 0..whole. With whole 999 and span 200, a first of 900 becomes 799.
void ChartController::ShowTimeWindow(double first, double span) {
    TMeas* log = selectedLog();
    if (!log || log->Samples.size() < 2) return;
    const double whole = double(log->Samples.size() - 1);
    span = std::clamp(span, 1e-9, whole);
    first = std::clamp(first, 0.0, whole - span);
    m_chart.bottomAxis().setMinMax(first, first + span);
    if (FreeZoom) {
        StoreZoomRect();  // the heights of the rectangle stay
    } else {
        // Window mode: its length in whole minutes for what the log keeps of it, the view itself
        // to the sample.
        ZoomMinutes = span >= whole ? -1 : std::max(1, int(std::lround(span / samplesPerMinute(*log))));
        UpdateZoomMetrics();
        StoreView();
    }
    followScrollBar();
    SetTimeIncrement(validIndex(), trunc32(span));
    PlaceAnchorPoints();
}

// With whole 999 and a span of 200, the room is 799, the page 15 and the step 7, and the bar sits
// at the rounded minimum. With no room, the range and both steps are 1.
void ChartController::followScrollBar() {
    const TMeas* log = selectedLog();
    if (!log || log->Samples.empty()) return;
    const TChartAxis& bottom = m_chart.bottomAxis();
    const double whole = double(log->Samples.size() - 1);
    // The bar moves the view whenever it shows less than the whole log, in either mode.
    const int room = trunc32(std::max(0.0, whole - (bottom.maximum() - bottom.minimum())));
    const int d = std::max(room, 1);
    setScrollSteps(d, room == 0 ? 1 : std::max(1, d / 50), room == 0 ? 1 : std::max(1, d / 100));
    m_scrollBar.setEnabled(true);
    m_scrollBar.setValue(std::clamp(int(std::lround(bottom.minimum())), 0, d));
    LastScrollPos = m_scrollBar.value();
}

// Saves the current window, so a later draw that honours the lock finds it.
void ChartController::miLockZoomClick() {
    TMeas* log = selectedLog();
    if (!log) return;
    log->LockZoom = log->LockZoom ? 0 : 1;
    if (m_hooks.menuStateChanged) m_hooks.menuStateChanged(*log);
    StoreView();
}

// Moves the view by whole samples until x lies inside it. With maximum 500 and x 503.2, it moves
// 4. Window mode goes through the bar's own path, so the bar, LastScrollPos and the log's view all
// follow.
void ChartController::ScrollIntoView(double x) {
    const TChartAxis& bottom = m_chart.bottomAxis();
    double delta = 0;
    if (x < bottom.minimum()) {
        delta = std::floor(x - bottom.minimum());
    } else if (x > bottom.maximum()) {
        delta = std::ceil(x - bottom.maximum());
    } else {
        return;
    }
    if (FreeZoom) {
        m_chart.bottomAxis().scroll(delta);
        StoreZoomRect();
    } else {
        const int p = trunc32(LastScrollPos + delta);
        m_scrollBar.setValue(p);
        ScrollBar1Scroll(p);
    }
    PlaceAnchorPoints();
}
