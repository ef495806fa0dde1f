// Editing the log list: delete a log, split it at the chart's split lines, clear those lines.
// None of it touches the device or a file; Logs and the list box change together.
#include <QSignalBlocker>
#include <QSlider>

#include "app/main_window.h"
#include "chart/chartappearance.h"
#include "chart/chartcontroller.h"
#include "chart/chartreadout.h"
#include "chart/tlogchart.h"
#include "logs/logsplit.h"
#include "widgets/tcolorlistbox.h"

int TfrmMain::validSelection() const {
    const int row = lbMessurement->currentRow();
    return row >= 0 && row < lbMessurement->count() && row < Logs.size() ? row : -1;
}

void TfrmMain::Deletelog1Click() {
    const int i = validSelection();
    if (i < 0) return;
    {
        const QSignalBlocker block(lbMessurement);
        Logs.removeAt(i);
        lbMessurement->removeItem(i);
        MarkLogsChanged();
        // The chart is emptied while nothing is selected, so taking back the zoom cannot touch
        // the saved view of the log that is selected next.
        lbMessurement->setCurrentRow(-1);
    }
    m_chart->ClearChart();
    if (Logs.isEmpty()) {
        // Nothing is drawn after the last log: its picture and slider go with it.
        m_appearance->ClearBackgroundImage();
        TrackBar1->setVisible(false);
    }
    {
        const QSignalBlocker block(lbMessurement);
        if (i < lbMessurement->count()) {
            lbMessurement->setCurrentRow(i);
        } else if (lbMessurement->count() > 0) {
            lbMessurement->setCurrentRow(0);
        }
    }
    chartGlobal->refreshLabels();
    lbMessurementClick();
}

void TfrmMain::Splitlog1Click() {
    const int i = validSelection();
    if (i < 0) return;
    const std::vector<LogPiece> pieces =
        SplitLog(Logs[i], lbMessurement->itemText(i), m_readout->SplitPositions());
    const TColor color = Logs[i].ChartColor;
    {
        const QSignalBlocker block(lbMessurement);
        for (size_t k = 0; k < pieces.size(); ++k) {
            const int at = i + 1 + int(k);
            Logs.insert(at, pieces[k].log);
            lbMessurement->insertItem(at, pieces[k].name, color);
        }
    }
    MarkLogsChanged();
    m_readout->ClearSplitLines();
}

void TfrmMain::Clearsplitlines1Click() { m_readout->ClearSplitLines(); }
