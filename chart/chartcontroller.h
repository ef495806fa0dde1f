#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

#include "model/logmodel.h"
#include "support/units.h"

class QScrollBar;
class TLogChart;
class TTabControl;

/// Runs the chart view of the main window: draws the selected log into the chart, switches the
/// tabs, and keeps the time window, the rectangle zoom, the scroll bar and each log's saved view
/// in step. The main window owns the widgets and the log list and forwards its events here;
/// what lies outside the chart (menu checks, background pictures) goes back through Hooks.
///
/// The controller connects the chart's zoom, undo-zoom, scroll and wheel events, the scroll
/// bar's user actions and the tab control's changes itself; the main window forwards the rest
/// (list clicks, menu items, "Show auto stops", resizing via UpdatePlotWidth, and at each chart
/// mouse-down that is not on a split line, TakeMouseDownAxes).
class ChartController : public QObject {
    Q_OBJECT
public:
    /// Axis ranges taken at a chart mouse-down, to be put back when a Ctrl drag ends in a zoom.
    struct MouseDownAxes {
        qint32 bottomMin = 0, bottomMax = 0, leftMin = 0, leftMax = 0;
        double rightMin = 0, rightMax = 0;
    };

    struct Hooks {
        /// The selected list item, -1 for none.
        std::function<int()> selectedIndex;
        /// State of "Show auto stops", read at the start of every drawing.
        std::function<bool()> showAutoStops;
        /// Chart type or "Lock zoom" of the log changed or the log was drawn: update the menu checks.
        std::function<void(const TMeas&)> menuStateChanged;
        /// Show or remove the log's background picture; false when it could not be loaded, which
        /// ends the drawing there.
        std::function<bool(const TMeas&)> loadBackground;
        /// Chart colour and matching text colours; level is the picture's intensity or -1 without one.
        std::function<void(TColor backColor, int level)> setChartBackground;
        /// Whether Ctrl is held (a Ctrl drag is a measurement, not a zoom; Ctrl + wheel scrolls).
        std::function<bool()> ctrlDown;
        /// Whether Shift is held (Shift + wheel scrolls in time).
        std::function<bool()> shiftDown;
    };

    ChartController(TLogChart& chart, QScrollBar& scrollBar, TTabControl& tabs, TData& logs, Hooks hooks,
                    QObject* parent = nullptr);

    /// Program start: the axes as designed and the fixed points of the helper series.
    void InitChart();

    /// The unit the chart shows altitudes and rates in (metres by default). Takes effect for the
    /// axis titles at once and for the series at the next drawing; the caller redraws.
    void SetUnits(const DisplayUnits& units);
    const DisplayUnits& Units() const { return m_units; }

    // Drawing and tabs.
    void DrawLog(bool keepView);
    void ApplyChartTab(int index, int tab);
    void UpdatePlotWidth();
    void SetTimeIncrement(int index, double span);
    void HideMeasurement();
    void lbMessurementClick();
    void TabControl1Change(int tab);
    void miLineClick(int chartType);
    void cbShowAutoStopsClick();
    /// No log shown: the four data series emptied, the zoom taken back and the axes at their
    /// start ranges (time 0..10 with a label a sample, altitude 0..100, rate -1..1).
    void ClearChart();

    // Window and rectangle views.
    void UpdateZoomMetrics();
    void StoreView();
    void StoreZoomRect();
    void RestoreWindowView(int index);
    void TakeMouseDownAxes();
    void RestoreMouseDownAxes();
    void PlaceAnchorPoints();
    void chartGlobalZoom();
    void chartGlobalUndoZoom();
    void chartGlobalScroll();
    void ScrollBar1Scroll(int position);
    /// The wheel zooms the time around the moment under the mouse, a fifth per notch, in either
    /// mode; with Ctrl or Shift it moves along the time.
    void chartGlobalMouseWheel(int delta, QPoint globalPos, bool* handled);
    /// The keys' zoom ("+", "-") around the middle of the view, and the whole log ("0").
    void ZoomIn();
    void ZoomOut();
    void ShowWholeLog();
    /// Zooms the time by factor (below 1: in), the moment anchor staying in place.
    void ZoomAround(double anchor, double factor);
    /// Moves the view along the time by this many samples, within the log.
    void ScrollTime(double samples);
    /// Shows samples first .. first + span (kept within the log): the view, the scroll bar and
    /// what the log keeps of its view follow.
    void ShowTimeWindow(double first, double span);
    /// A notch of the wheel zooms by this factor; it scrolls by this share of the view.
    static constexpr double kWheelZoomPerNotch = 0.8;
    static constexpr double kWheelScrollShare = 0.1;
    /// No zoom shows fewer samples than this.
    static constexpr double kFewestShownSamples = 10;
    void miLockZoomClick();
    /// Moves the view the least that brings bottom-axis value x into it (window mode: through
    /// the scroll position, as the scroll bar does; rectangle mode: the rectangle moves).
    void ScrollIntoView(double x);

    // State the main window and tests read.
    int ZoomMinutes = 1;  // -1 = the whole log
    int PlotWidth = 0;
    int WindowPixels = 0;
    double VisibleFraction = 0;
    int ScrollExtent = 0;
    bool FreeZoom = false;
    int LastScrollPos = 0;
    double LogMinutes = 0;
    int ShownLog = -1;
    bool ShowAutoStops = false;
    MouseDownAxes DownAxes;

Q_SIGNALS:
    /// The chart now shows another log, other heights of the same log, or no log: what was read
    /// out of it before is stale.
    void logDrawn();

private:
    TMeas* selectedLog();
    int validIndex() const;
    bool ctrlDown() const { return m_hooks.ctrlDown && m_hooks.ctrlDown(); }
    /// The scroll bar as the view stands: its range the room beside the view, its place the view's.
    void followScrollBar();
    double viewCentre() const;
    void applyTabAxes(int tab);
    double windowMinutes() const;
    double samplesPerMinute(const TMeas& log) const;
    void setScrollSteps(int maximum, int large, int small);

    TLogChart& m_chart;
    QScrollBar& m_scrollBar;
    TTabControl& m_tabs;
    TData& m_logs;
    Hooks m_hooks;
    DisplayUnits m_units;
    double m_reference = 0;  // altitude drawn as 0 for the shown log, in metres
    double m_leftHome = -2;  // lower end of the left axis' home range for the shown log (no
                             // rectangle or Ctrl-drag view starts below it)
    double m_rateMin = -1;   // home range of the rate axis for the shown log
    double m_rateMax = 1;
};
