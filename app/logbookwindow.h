#pragma once

#include <QList>
#include <QWidget>

#include "logbook/logbook.h"
#include "support/units.h"

class LogbookFilterProxy;
class LogbookModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTreeWidget;
class UserPrompts;

/// "Logbook": every log ever downloaded or added, in a sortable table with a filter and the
/// totals of the rows shown, all of them and per year and month. Date, site and notes are edited
/// in place; "Open" (or a double click) hands the chosen logs to the main window.
class TfrmLogbook : public QWidget {
    Q_OBJECT
public:
    /// book outlives the window; archiveFolder is what "Rebuild" reads.
    TfrmLogbook(Logbook& book, UserPrompts& prompts, const QString& archiveFolder, QWidget* parent = nullptr);

    /// Reads the entries again (after a download, an add, a rebuild).
    void Reload();
    /// The ids of the chosen rows in the table's order.
    QList<qint64> SelectedIds() const;
    /// "12 logs, total time 10:32:00, total climb 5432 m" (or ft) for the rows shown.
    QString TotalsText() const;
    /// Rows shown (after the filter).
    int ShownRows() const;
    /// Heights, rates and totals in metres or feet.
    void SetUnits(const DisplayUnits& units);

    void btnOpenClick();
    void btnRemoveClick();
    void btnExportClick();
    void btnRebuildClick();

    QLineEdit* edFilter = nullptr;
    QTableView* tbLogs = nullptr;
    QLabel* lbTotals = nullptr;
    QTreeWidget* tvTotals = nullptr;
    QPushButton* btnOpen = nullptr;
    QPushButton* btnRemove = nullptr;
    QPushButton* btnExport = nullptr;
    QPushButton* btnRebuild = nullptr;
    QPushButton* btnClose = nullptr;
    LogbookModel* model = nullptr;
    LogbookFilterProxy* proxy = nullptr;

Q_SIGNALS:
    /// The user chose these logs to be loaded into the main window's list.
    void openRequested(const QList<qint64>& ids);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updateTotals();
    QList<LogbookEntry> shownEntries() const;

    Logbook& m_book;
    UserPrompts& m_prompts;
    QString m_archiveFolder;
};
