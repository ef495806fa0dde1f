// The chart side of the main window: the controller that draws the selected log and keeps the
// view, and the menu items and list events that drive it.
#include <QActionGroup>
#include <QCheckBox>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>

#include "app/cursors.h"
#include "app/main_window.h"
#include "app/statusbar.h"
#include "chart/chartappearance.h"
#include "chart/chartcontroller.h"
#include "chart/chartreadout.h"
#include "chart/charttext.h"
#include "chart/tlogchart.h"
#include "support/keystate.h"
#include "widgets/tcolorlistbox.h"
#include "widgets/ttabcontrol.h"

void TfrmMain::buildChartController() {
    m_appearance = std::make_unique<ChartAppearance>(*chartGlobal);
    ChartController::Hooks hooks;
    hooks.selectedIndex = [this] { return lbMessurement->currentRow(); };
    hooks.showAutoStops = [this] { return cbShowAutoStops->isChecked(); };
    hooks.menuStateChanged = [this](const TMeas& log) {
        m_autoStopsKey = {nullptr, 0};  // drawn anew: ask the log about its auto stops again
        updateLogMenuChecks(log);
    };
    hooks.loadBackground = [this](const TMeas& log) { return loadChartBackground(log); };
    hooks.setChartBackground = [this](TColor color, int level) {
        m_appearance->SetChartBackground(color, level);
    };
    hooks.ctrlDown = [] { return IsKeyDown(kVkControl); };
    hooks.shiftDown = [] { return IsKeyDown(kVkShift); };
    m_chart = new ChartController(*chartGlobal, *ScrollBar1, *TabControl1, Logs, hooks, this);

    ChartReadout::Hooks readout;
    readout.selectedIndex = [this] { return lbMessurement->currentRow(); };
    readout.setPanel = [this](int panel, const QString& text) { StatusBar1->setPanelText(panel, text); };
    readout.setCursor = [this](ChartReadout::CursorShape shape) {
        switch (shape) {
            case ChartReadout::CursorShape::Default:
                chartGlobal->setCursor(Qt::ArrowCursor);
                break;
            case ChartReadout::CursorShape::Split:
                chartGlobal->setCursor(Qt::SplitHCursor);
                break;
            case ChartReadout::CursorShape::DeleteSplit:
                chartGlobal->setCursor(CustomCursor(kSplitLineCursor));
                break;
        }
    };
    readout.stepSelection = [this](int step) {
        const int row = lbMessurement->currentRow() + step;
        if (row < 0 || row >= lbMessurement->count()) return;
        {
            const QSignalBlocker block(lbMessurement);
            lbMessurement->setCurrentRow(row);
        }
        lbMessurementClick();
    };
    m_readout = new ChartReadout(*chartGlobal, *m_chart, *TabControl1, Document, readout, this);

    connect(lbMessurement, &TColorListBox::userSelected, this, &TfrmMain::lbMessurementClick);
    connect(lbMessurement, &TColorListBox::rightMouseDown, this, &TfrmMain::lbMessurementMouseDown);
    connect(lbMessurement, &TColorListBox::deleteRequested, this, [this](int) { Deletelog1Click(); });
    connect(lbMessurement, &QListWidget::currentRowChanged, this, [this] {
        m_autoStopsKey = {nullptr, 0};
        chartGlobal->refreshLabels();  // the time labels depend on the log and its auto stops
    });
    connect(cbShowAutoStops, &QCheckBox::clicked, this, [this] {
        m_chart->cbShowAutoStopsClick();
        chartGlobal->refreshLabels();
    });
    // Chart type and zoom lock are kept in the log file: each is an edit of the list.
    auto setChartType = [this](int type) {
        const int i = validSelection();
        if (i < 0) return;
        if (Logs[i].ChartType == type) {
            m_chart->miLineClick(type);  // drawn again all the same, as the menu always did
        } else {
            Document.setChartType(i, quint8(type));
        }
    };
    for (QAction* a : {miLine, miLine2})
        connect(a, &QAction::triggered, this, [setChartType] { setChartType(0); });
    for (QAction* a : {miPoint, miPoint2})
        connect(a, &QAction::triggered, this, [setChartType] { setChartType(1); });
    for (QAction* a : {miLockZoom, miLockZoom2}) {
        connect(a, &QAction::triggered, this, [this] {
            const int i = validSelection();
            if (i >= 0) Document.setLockZoom(i, Logs[i].LockZoom == 0);
        });
    }
    chartGlobal->bottomAxis().setLabelCallback(
        [this](double value, const QString&) { return chartGlobalGetAxisLabel(value); });
    connectChartTools();
}

void TfrmMain::updateLogMenuChecks(const TMeas& log) {
    const bool points = log.ChartType == 1;
    miLine->setChecked(!points);
    miPoint->setChecked(points);
    miLine2->setChecked(!points);
    miPoint2->setChecked(points);
    miLockZoom->setChecked(log.LockZoom != 0);
    miLockZoom2->setChecked(log.LockZoom != 0);
}

bool TfrmMain::loadChartBackground(const TMeas& log) {
    showBackgroundPicture(log);
    return true;  // a picture that cannot be shown leaves the plain chart; the log still draws
}

QString TfrmMain::chartGlobalGetAxisLabel(double value) const {
    const int row = lbMessurement->currentRow();
    if (row < 0 || row >= Logs.size()) return TimeAxisLabel(value, 1.0, false);
    const TMeas& log = Logs[row];
    // The auto-stop labels stand along the time axis; its own labels would cover them. Whether
    // the log has any is asked once per log, not for every label of every repaint.
    if (m_autoStopsKey != std::make_pair(log.Samples.data(), log.Samples.size())) {
        m_autoStopsKey = {log.Samples.data(), log.Samples.size()};
        m_logHasAutoStops = HasAutoStops(log);
    }
    return TimeAxisLabel(value, SamplesPerSecond(log.SamplePeriod),
                         cbShowAutoStops->isChecked() && m_logHasAutoStops);
}

void TfrmMain::lbMessurementClick() {
    if (lbMessurement->currentRow() < 0) return;
    // The split lines belong to the chart of the log shown before.
    if (lbMessurement->currentRow() != m_chart->ShownLog) Document.setSplitLines({});
    m_readout->HideReadoutCursor();
    m_chart->lbMessurementClick();
}

void TfrmMain::lbMessurementMouseDown(int row) {
    // The item under the mouse is selected and drawn; split lines and the tabs stay as they are.
    {
        const QSignalBlocker block(lbMessurement);
        if (row >= 0) {
            lbMessurement->setCurrentRow(row);
        } else {
            lbMessurement->setCurrentRow(-1);
            lbMessurement->clearSelection();
        }
    }
    chartGlobal->refreshLabels();
    m_readout->HideReadoutCursor();
    if (row != m_chart->ShownLog) m_chart->DrawLog(false);
    m_chart->ShownLog = row;
}

void TfrmMain::lbMessurementContextPopup(const QPoint& pos) {
    const int row = lbMessurement->currentRow();
    if (row < 0 || row >= Logs.size()) return;
    pmList->popup(lbMessurement->mapToGlobal(pos));
}
