#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <functional>
#include <vector>

#include "model/logdocument.h"
#include "model/logmodel.h"

class ChartController;
class TLogChart;
class TTabControl;

/// The chart's mouse and keyboard beyond zooming and panning: the status-bar read-out of the
/// time and altitude (or rate) under the mouse, the cross-hair with Shift, the two-point
/// measurement with Shift, Alt or Ctrl and the left button, the split lines (middle button
/// places, left drags, Alt + left or a double click removes), Up and Down to step through the
/// logs, and a keyboard read-out cursor (Left and Right, with Shift ten samples at a time).
///
/// Many desktops move the window on Alt + drag, so Alt never reaches the chart there: Ctrl +
/// Shift + drag measures from curve to curve as Alt + drag does, and a double click removes a
/// split line as Alt + click does.
///
/// It connects the chart's mouse, key and click signals itself; the main window answers
/// through Hooks.
class ChartReadout : public QObject {
    Q_OBJECT
public:
    enum class CursorShape { Default, Split, DeleteSplit };

    struct Hooks {
        /// The selected list item, -1 for none.
        std::function<int()> selectedIndex;
        /// Text of status panel 0 (time), 1 (altitude or rate) or 2 (drag and measurement).
        std::function<void(int panel, const QString& text)> setPanel;
        /// The mouse cursor over the chart: over a split line, over one with Alt held, elsewhere.
        std::function<void(CursorShape shape)> setCursor;
        /// Up (-1) and Down (+1): select the neighbouring log and draw it as a list click does.
        std::function<void(int step)> stepSelection;
    };

    /// A split line is within this many pixels of the mouse when it counts as under it.
    static constexpr int kSplitHoverPixels = 5;
    /// Split lines run from -10000 to 10000 m (the same in feet), beyond any altitude.
    static constexpr double kSplitLineReach = 10000;

    /// The read-out's texts of status panel 0 ("Time: 1h 2m 3s") and 1 ("Altitude: 263.4m",
    /// "Climb/dive rate: -1.5m/s"), from their numbers as shown.
    static QString TimePanelText(const QString& time);
    static QString AltitudePanelText(const QString& number, const QString& unit);
    static QString RatePanelText(const QString& number, const QString& unit);

    ChartReadout(TLogChart& chart, ChartController& controller, TTabControl& tabs, LogDocument& document,
                 Hooks hooks, QObject* parent = nullptr);

    void chartGlobalMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void chartGlobalMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint pos);
    void chartGlobalMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void chartGlobalKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void chartGlobalKeyUp(int key, Qt::KeyboardModifiers modifiers);
    void chartGlobalClick();
    void chartGlobalDoubleClick(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);

    /// Colour of the two anchor points and of their fill.
    void SetAnchorColor(const QColor& color);

    /// Adds a split line at x, in its place in ascending order; returns its index.
    int AddSplitLine(double x);
    /// Removes split line i when there is one.
    void DeleteSplitLine(int index);
    /// Removes every split line and forgets any line being dragged.
    void ClearSplitLines();
    /// The split lines' x positions in their order.
    std::vector<double> SplitPositions() const;

    /// Hides the keyboard read-out cursor.
    void HideReadoutCursor();

    /// The sample an altitude reference applies to: the keyboard cursor's, else the last one the
    /// mouse read out over the selected log, else the first (0).
    int ReferenceSample() const;

    /// The shown log was drawn again (a new reference or unit): the keyboard cursor and its
    /// read-out take the sample's new values.
    void RefreshReadoutCursor();
    /// After the chart drew another log or other heights: the keyboard cursor's read-out is
    /// taken again, or the mouse's where it stands over the chart; else the time and altitude
    /// panels are emptied, so no value of the drawing before stays in them.
    void RefreshReadout();
    /// The chart's unit changed and the log was drawn in it: the split lines span the same
    /// heights in the new unit, and the keyboard cursor's read-out follows.
    void UnitsChanged();

    // Gesture state (-1: none); tests read it.
    int HoverSplit = -1;
    int DragSplit = -1;
    int DeleteSplit = -1;
    int MeasurePoint = -1;  // the measurement point that follows the mouse
    double DownX = 0;
    double DownAltitude = 0;
    double StartRate = 0;
    int ReadoutSample = -1;  // sample under the keyboard read-out cursor

private:
    int validIndex() const;
    double samplesPerSecond() const;  // of the selected log; 0 without one
    int tab() const;
    /// Relative altitude of sample i of the altitude curve.
    double altitudeAt(int i) const;
    int curveCount() const;
    double splitLineReach() const;
    void setPanel(int panel, const QString& text);
    void showReadout(double x, double altitude, double rate, int tabIndex);
    void moveMeasurementPoint(Qt::KeyboardModifiers modifiers, QPoint pos);
    void drawMeasurement(QPoint pos);
    void stepReadoutCursor(int step);
    /// The chart's split-line series as the document holds the lines.
    void drawSplitLines();
    void dropStaleSplitIndexes();
    /// The split line within kSplitHoverPixels of the pixel x, the first in order; -1 for none.
    int splitLineAt(int pixelX) const;

    TLogChart& m_chart;
    ChartController& m_controller;
    TTabControl& m_tabs;
    LogDocument& m_document;
    TData& m_logs;
    Hooks m_hooks;
    int m_readoutLog = -1;  // the log the keyboard cursor belongs to
    QPoint m_lastMouse{-1, -1};
    bool m_mouseOverChart = false;
    // The last sample the mouse read out, and the samples of the log it belongs to (they move
    // with the log when the list changes around it).
    int m_mouseSample = -1;
    const TLogSample* m_mouseLog = nullptr;
};
