/*
 * Builds a chart, scroll bar, tab strip and appearance helper that are never put in a window, and
 * wires them to a ChartController through hooks that read this object's log list and flags. show
 * replaces the log, sizes the chart, picks the tab and has the controller draw the log. The hooks
 * and the time-label callback read m_logs, m_showAutoStops and m_hasAutoStops, so show sets all
 * three before DrawLog runs.
 */
#include "chart/standalonechart.h"

#include <QScrollBar>

#include "chart/chartappearance.h"
#include "chart/chartcontroller.h"
#include "chart/charttext.h"
#include "chart/tlogchart.h"
#include "widgets/ttabcontrol.h"

StandaloneChart::StandaloneChart()
    : m_chart(std::make_unique<TLogChart>()),
      m_scrollBar(std::make_unique<QScrollBar>(Qt::Horizontal)),
      m_tabs(std::make_unique<TTabControl>()),
      m_appearance(std::make_unique<ChartAppearance>(*m_chart)) {
    for (int tab = 0; tab < 3; ++tab) m_tabs->addTab(ChartTabCaption(tab));
    m_tabs->setCurrentIndex(0);
    ChartController::Hooks hooks;
    // The selected log is the first one, or -1 while no log has been shown yet.
    hooks.selectedIndex = [this] { return m_logs.isEmpty() ? -1 : 0; };
    hooks.showAutoStops = [this] { return m_showAutoStops; };
    hooks.loadBackground = [this](const TMeas& log) {
        m_appearance->LoadBackgroundImage(log.ImageFile, &m_pictureProblem);
        if (m_appearance->pictureShown()) m_appearance->ApplyImageLevel(log.ImageLevel);
        return true;
    };
    hooks.setChartBackground = [this](TColor color, int level) {
        m_appearance->SetChartBackground(color, level);
    };
    m_controller = std::make_unique<ChartController>(*m_chart, *m_scrollBar, *m_tabs, m_logs, hooks);
    m_controller->InitChart();
    m_chart->bottomAxis().setLabelCallback([this](double value, const QString&) {
        // Time labels use the first log's sample rate; with no log, one sample per second is
        // assumed.
        const double sps = m_logs.isEmpty() ? 1.0 : SamplesPerSecond(m_logs.front().SamplePeriod);
        return TimeAxisLabel(value, sps, m_showAutoStops && m_hasAutoStops);
    });
}

StandaloneChart::~StandaloneChart() = default;

QString StandaloneChart::show(TMeas log, int tab, QSize size, bool showAutoStops) {
    m_logs.clear();
    m_logs.append(std::move(log));
    m_showAutoStops = showAutoStops;
    m_hasAutoStops = HasAutoStops(m_logs.front());
    // Cleared before drawing, so the text returned reports only a problem met by this drawing's
    // background hook.
    m_pictureProblem.clear();
    m_chart->resize(size);
    m_tabs->setCurrentIndex(tab);
    m_controller->ShownLog = -1;
    m_controller->DrawLog(false);
    m_chart->refreshLabels();
    return m_pictureProblem;
}

void StandaloneChart::setUnits(const DisplayUnits& units) { m_controller->SetUnits(units); }
