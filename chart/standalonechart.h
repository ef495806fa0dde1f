#pragma once

#include <QSize>
#include <QString>
#include <memory>

#include "model/logmodel.h"
#include "support/units.h"

class ChartAppearance;
class ChartController;
class QScrollBar;
class TLogChart;
class TTabControl;

/// One log drawn as the main window draws it (same series, axes, time labels, colours and
/// background picture), without the window: for the command line's picture rendering, tests
/// and benchmarks. Needs a QApplication; the widgets are never shown.
class StandaloneChart {
public:
    StandaloneChart();
    ~StandaloneChart();

    /// Draws the log on a tab (0 altitude, 1 rate, 2 both) at a size. Returns why its background
    /// picture is not shown when it names a file that cannot be shown, else an empty text. The
    /// chart keeps the log: move a large one in rather than copy it.
    QString show(TMeas log, int tab, QSize size, bool showAutoStops = false);

    TLogChart& chart() { return *m_chart; }
    ChartController& controller() { return *m_controller; }

    /// Metres (the default) or feet for the drawings that follow.
    void setUnits(const DisplayUnits& units);

private:
    std::unique_ptr<TLogChart> m_chart;
    std::unique_ptr<QScrollBar> m_scrollBar;
    std::unique_ptr<TTabControl> m_tabs;
    std::unique_ptr<ChartAppearance> m_appearance;
    std::unique_ptr<ChartController> m_controller;
    TData m_logs;
    bool m_showAutoStops = false;
    bool m_hasAutoStops = false;
    QString m_pictureProblem;
};
