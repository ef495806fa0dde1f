// The window as a view of the log document: the list, the notes, the chart and the caption
// follow each change the document announces, whether an edit made it, undo or redo.
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSlider>

#include "app/flightsummarywindow.h"
#include "app/main_window.h"
#include "chart/chartappearance.h"
#include "chart/chartcontroller.h"
#include "chart/chartreadout.h"
#include "chart/tlogchart.h"
#include "widgets/tcolorlistbox.h"

void TfrmMain::connectDocument() {
    connect(&Document, &LogDocument::reset, this, &TfrmMain::documentReset);
    connect(&Document, &LogDocument::logsInserted, this, &TfrmMain::documentLogsInserted);
    connect(&Document, &LogDocument::logsRemoved, this, &TfrmMain::documentLogsRemoved);
    connect(&Document, &LogDocument::logChanged, this, &TfrmMain::documentLogChanged);
    connect(&Document, &LogDocument::selectionChanged, this, &TfrmMain::documentSelectionChanged);
    connect(&Document, &LogDocument::notesChanged, this, [this] {
        if (edNotes->toPlainText() == Document.notes()) return;
        const QSignalBlocker block(edNotes);
        edNotes->setPlainText(Document.notes());
    });
    connect(&Document, &LogDocument::changedChanged, this, &TfrmMain::UpdateCaption);
    connect(&Document, &LogDocument::fileNameChanged, this, &TfrmMain::UpdateCaption);

    // What the user does in the views becomes an edit of the document.
    connect(lbMessurement, &TColorListBox::itemRenamed, this,
            [this](int index, const QString& text) { Document.rename(index, text); });
    // Through the selection model: its signals come also while the window blocks the list's.
    connect(lbMessurement->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { Document.setSelection(current.row()); });
    connect(edNotes, &QPlainTextEdit::textChanged, this,
            [this] { Document.setNotes(edNotes->toPlainText()); });
}

void TfrmMain::documentReset() {
    {
        const QSignalBlocker block(lbMessurement);
        lbMessurement->clear();
        for (int i = 0; i < Document.count(); ++i)
            lbMessurement->addItem(Document.name(i), Logs[i].ChartColor);
    }
    {
        const QSignalBlocker block(edNotes);
        edNotes->setPlainText(Document.notes());
    }
    UpdateCaption();
    ShowFirstLog();
}

void TfrmMain::documentLogsInserted(int first, int count) {
    const QSignalBlocker block(lbMessurement);
    for (int i = first; i < first + count; ++i)
        lbMessurement->insertItem(i, Document.name(i), Logs[i].ChartColor);
    // The chart's idea of the shown log moves with it.
    if (m_chart->ShownLog >= first) m_chart->ShownLog += count;
}

void TfrmMain::documentLogsRemoved(int first, int count) {
    const bool shownGone = m_chart->ShownLog >= first && m_chart->ShownLog < first + count;
    {
        const QSignalBlocker block(lbMessurement);
        for (int i = first + count - 1; i >= first; --i) lbMessurement->removeItem(i);
        // The chart is emptied while nothing is selected, so taking back the zoom cannot touch
        // the saved view of the log that is selected next.
        lbMessurement->setCurrentRow(-1);
    }
    if (shownGone) {
        m_chart->ClearChart();
    } else if (m_chart->ShownLog >= first + count) {
        m_chart->ShownLog -= count;
    }
    if (Logs.isEmpty()) {
        // Nothing is drawn after the last log: its picture and slider go with it.
        m_appearance->ClearBackgroundImage();
        TrackBar1->setVisible(false);
    }
}

void TfrmMain::documentSelectionChanged(int index) {
    if (lbMessurement->currentRow() != index) {
        const QSignalBlocker block(lbMessurement);
        lbMessurement->setCurrentRow(index);
    }
    if (index >= 0 && index != m_chart->ShownLog) {
        chartGlobal->refreshLabels();
        lbMessurementClick();
    }
}

void TfrmMain::documentLogChanged(int index, LogAspect aspect) {
    const bool shown = index == validSelection() && index == m_chart->ShownLog;
    const TMeas& log = Logs[index];
    switch (aspect) {
        case LogAspect::Name:
            if (lbMessurement->itemText(index) != Document.name(index))
                lbMessurement->setItemText(index, Document.name(index));
            break;
        case LogAspect::ChartColor:
            lbMessurement->setItemColor(index, log.ChartColor);
            if (shown) {
                for (int s : {TLogChart::Series1, TLogChart::Series4, TLogChart::Series2})
                    chartGlobal->series(s).setColor(ColorFromBgr(log.ChartColor));
            }
            break;
        case LogAspect::BackColor:
            if (shown) {
                m_chart->HideMeasurement();
                m_appearance->SetChartBackground(log.BackColor,
                                                 m_appearance->pictureShown() ? log.ImageLevel : -1);
            }
            break;
        case LogAspect::Picture:
        case LogAspect::Brightness:
            if (shown) {
                m_chart->HideMeasurement();
                if (aspect == LogAspect::Picture) {
                    showBackgroundPicture(log);
                } else if (m_appearance->pictureShown()) {
                    m_appearance->ApplyImageLevel(log.ImageLevel);
                    const QSignalBlocker block(TrackBar1);
                    TrackBar1->setValue(log.ImageLevel);
                } else {
                    m_appearance->SetAxisStyle(AxisStyleFor(log.BackColor, -1));
                }
            }
            break;
        case LogAspect::Reference:
            referenceChanged(index);
            break;
        case LogAspect::ZoomLock:
            if (shown) {
                updateLogMenuChecks(log);
                m_chart->StoreView();
            }
            break;
        case LogAspect::ChartType:
            if (shown) m_chart->DrawLog(false);
            break;
    }
    if (m_flightSummary && aspect != LogAspect::Reference) m_flightSummary->Refresh();
}
