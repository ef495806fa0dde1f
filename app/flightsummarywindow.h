#pragma once

#include <QPointer>
#include <QWidget>

#include "model/logmodel.h"
#include "model/logsummary.h"
#include "support/units.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class RateHistogramView;

/// "Flight summary": the figures of the log selected in the log list and its climb-rate
/// histogram, in a window of its own beside the main window. While it is shown it follows every
/// change of the selection and of the logs; it only reads them.
class TfrmFlightSummary : public QWidget {
    Q_OBJECT
public:
    /// logs and list are the main window's, parallel to each other; both outlive this window.
    TfrmFlightSummary(const TData& logs, QListWidget& list, QWidget* parent = nullptr);

    /// Shows the log selected now. Changes of the list call it a moment later, once the main
    /// window has brought the logs and the list into step again.
    void Refresh();
    /// Index of the log shown, -1 for none.
    int ShownLog() const { return m_shown; }
    /// The table as lines of "figure<TAB>value", the log's name first.
    QString FiguresText() const;
    /// Puts FiguresText on the clipboard.
    void btnCopyClick();
    /// Metres and m/s, or feet and ft/min (with bins of 100 ft/min); shows the figures again.
    void SetUnits(const DisplayUnits& units);

    QLabel* lbLog = nullptr;
    QTableWidget* sgFigures = nullptr;
    RateHistogramView* paHistogram = nullptr;
    QLabel* lbNote = nullptr;
    QPushButton* btnCopy = nullptr;
    QPushButton* btnClose = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// The log's figures with histogram bins a reader can tell apart.
    LogSummary summarize(const TMeas& log) const;
    void showFigures(const QString& name, const TMeas* log);
    void showNote();
    void fitFigures();
    QString altitudeText(double metres) const;
    QString rateText(double metresPerSecond) const;

    const TData& m_logs;
    QPointer<QListWidget> m_list;
    bool m_refreshPending = false;
    int m_shown = -1;
    SummaryOptions m_options;
    DisplayUnits m_units;
};
