/*
 * Shows the logbook's entries in a sortable, filterable table, with the totals of the rows on show
 * beside it and below it. Entries go from the Logbook into LogbookModel in Reload, then through
 * LogbookFilterProxy to the table. Every pass over the shown rows maps each proxy row back to its
 * source row to fetch the entry. Totals are counted again whenever the filter text, the model's
 * data, the units or the entry list change. Open, Remove and Export work on the rows shown or
 * chosen; Remove and Rebuild change the book and then call Reload.
 */
#include "app/logbookwindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/logbookdatedelegate.h"
#include "app/logbookmodel.h"
#include "logbook/logbookcsv.h"
#include "logbook/logbookfill.h"
#include "logbook/logbooktotals.h"
#include "support/textfiles.h"
#include "support/userprompts.h"

namespace {

// Totals are whole metres or feet.
QString climbText(double m, const DisplayUnits& units) {
    // Totals use whole units whatever precision the table's own heights use.
    FigureStyle whole;
    whole.precision = Precision::Whole;
    return HeightText(m, units, whole);
}

QTreeWidgetItem* totalItem(const LogbookTotal& t, const DisplayUnits& units) {
    auto* item = new QTreeWidgetItem(
        {t.period, QLocale().toString(t.logs), LogbookDurationText(t.seconds), climbText(t.climb_m, units)});
    // Columns 1 to 3 hold figures; right alignment lines up their digits.
    for (int c = 1; c < 4; ++c) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

}  // namespace

TfrmLogbook::TfrmLogbook(Logbook& book, UserPrompts& prompts, const QString& archiveFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), m_book(book), m_prompts(prompts), m_archiveFolder(archiveFolder) {
    setObjectName(QStringLiteral("frmLogbook"));
    setWindowTitle(tr("Logbook"));

    edFilter = new QLineEdit;
    edFilter->setObjectName(QStringLiteral("edFilter"));
    edFilter->setPlaceholderText(tr("Filter: any text, or a year such as 2024"));
    edFilter->setClearButtonEnabled(true);

    // Called for an edit made in place: the book stores the fields, and a refusal shows the book's
    // error. The result tells the model whether the book took the edit.
    model = new LogbookModel(
        [this](qint64 id, const LogbookUserFields& fields) {
            if (m_book.setUserFields(id, fields)) return true;
            m_prompts.showError(m_book.error());
            return false;
        },
        this);
    proxy = new LogbookFilterProxy(this);
    proxy->setSourceModel(model);
    // Sorting reads the model's SortRole values, not the displayed texts.
    proxy->setSortRole(LogbookModel::SortRole);
    proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    // With dynamic sorting the proxy sorts and filters again when source data change, so an edited
    // row takes its new place at once.
    proxy->setDynamicSortFilter(true);

    tbLogs = new QTableView;
    tbLogs->setObjectName(QStringLiteral("tbLogs"));
    tbLogs->setModel(proxy);
    tbLogs->setSortingEnabled(true);
    // Dates descending: the newest log comes first until the user picks another column.
    tbLogs->sortByColumn(LogbookModel::Date, Qt::DescendingOrder);
    tbLogs->setSelectionBehavior(QAbstractItemView::SelectRows);
    tbLogs->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A double click opens; editing starts with a click on a chosen cell or F2.
    tbLogs->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    tbLogs->setAlternatingRowColors(true);
    tbLogs->setItemDelegateForColumn(LogbookModel::Date,
                                     new LogbookDateDelegate(LogbookModel::kDateFormat, tbLogs));
    tbLogs->verticalHeader()->hide();
    // Fixed widths: measuring 10,000 rows' texts would cost more than the whole list.
    tbLogs->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The row height is the font's line height plus 6 pixels of padding.
    tbLogs->verticalHeader()->setDefaultSectionSize(tbLogs->fontMetrics().height() + 6);
    // One width per column, in column order. These nine values must follow any change to the
    // columns.
    const int widths[LogbookModel::ColumnCount] = {130, 110, 150, 80, 80, 80, 80, 140, 200};
    // Never narrower than the column's title, which runs longer in some languages.
    for (int c = 0; c < LogbookModel::ColumnCount; ++c)
        tbLogs->setColumnWidth(c, std::max(widths[c], tbLogs->horizontalHeader()->sectionSizeHint(c)));
    tbLogs->horizontalHeader()->setStretchLastSection(true);

    lbTotals = new QLabel;
    lbTotals->setObjectName(QStringLiteral("lbTotals"));
    tvTotals = new QTreeWidget;
    tvTotals->setObjectName(QStringLiteral("tvTotals"));
    tvTotals->setHeaderLabels({tr("Year / month"), tr("Logs"), tr("Time"), tr("Climb")});
    tvTotals->setRootIsDecorated(true);
    tvTotals->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    // Every button gets an object name, so each one can be found by name.
    const auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    btnOpen = button("btnOpen", tr("Open"));
    btnRemove = button("btnRemove", tr("Remove from logbook"));
    btnExport = button("btnExport", tr("Export..."));
    btnRebuild = button("btnRebuild", tr("Rebuild"));
    btnRebuild->setToolTip(tr("Read the download archive and the added files again"));
    btnClose = button("btnClose", tr("Close"));

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(tbLogs);
    splitter->addWidget(tvTotals);
    splitter->setStretchFactor(0, 4);
    // The stretch factors give the table four parts of any later change in width and the totals
    // one part. The first split is set further down.
    splitter->setStretchFactor(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnOpen);
    buttons->addWidget(btnRemove);
    buttons->addWidget(btnExport);
    buttons->addWidget(btnRebuild);
    buttons->addStretch(1);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edFilter);
    layout->addWidget(splitter, 1);
    layout->addWidget(lbTotals);
    layout->addLayout(buttons);
    // 1180 is also the width that the split below shares out.
    resize(1180, 560);
    // The totals' pane as wide as its columns' titles or their longest usual figures, whichever
    // is wider (titles run longer in some languages); the table takes the rest.
    const char* const samples[] = {"2026-12", "9999", "999:59:59", "99999.9 m"};
    // Fixed room first: the frame on both sides, the vertical scroll bar, and the indentation of
    // the month rows under their year.
    int totalsWidth = 2 * tvTotals->frameWidth() + tvTotals->verticalScrollBar()->sizeHint().width() +
                      tvTotals->indentation();
    // The four samples match the four header labels set above. Each column adds the wider of its
    // title and its sample, plus 12 pixels of padding.
    for (int c = 0; c < tvTotals->columnCount(); ++c)
        totalsWidth += std::max(tvTotals->header()->sectionSizeHint(c),
                                tvTotals->fontMetrics().horizontalAdvance(QLatin1String(samples[c])) + 12);
    // Never below 280 pixels. For example, a measured 250 becomes 280, and the table gets 1180 −
    // 280 = 900.
    totalsWidth = std::max(280, totalsWidth);
    splitter->setSizes({1180 - totalsWidth, totalsWidth});

    // The totals describe only the rows the filter lets through, so they follow each change of the
    // filter text.
    connect(edFilter, &QLineEdit::textChanged, this, [this](const QString& text) {
        proxy->setFilterText(text);
        updateTotals();
    });
    // A double click takes the same path as the Open button, including the message when nothing is
    // chosen.
    connect(tbLogs, &QTableView::doubleClicked, this, [this] { btnOpenClick(); });
    connect(btnOpen, &QPushButton::clicked, this, &TfrmLogbook::btnOpenClick);
    connect(btnRemove, &QPushButton::clicked, this, &TfrmLogbook::btnRemoveClick);
    connect(btnExport, &QPushButton::clicked, this, &TfrmLogbook::btnExportClick);
    connect(btnRebuild, &QPushButton::clicked, this, &TfrmLogbook::btnRebuildClick);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    // An edited date can move its row; the totals per month follow it.
    connect(model, &QAbstractItemModel::dataChanged, this, [this] { updateTotals(); });

    // Fills the table and the totals before the window is first shown.
    Reload();
}

void TfrmLogbook::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window as it closes a dialog; an editor in the table takes its own
    // Escape first (it cancels the edit).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfrmLogbook::Reload() {
    QList<LogbookEntry> entries = m_book.entries();
    // An empty list with an error means the book could not be read. An empty book without an error
    // shows no message.
    if (entries.isEmpty() && !m_book.error().isEmpty()) m_prompts.showError(m_book.error());
    model->setEntries(std::move(entries));
    // Sorts the new entries by the column and order the header shows, so the user's choice of sort
    // survives a reload.
    proxy->sort(tbLogs->horizontalHeader()->sortIndicatorSection(),
                tbLogs->horizontalHeader()->sortIndicatorOrder());
    updateTotals();
}

// Counts proxy rows, so only the rows the filter lets through.
int TfrmLogbook::ShownRows() const { return proxy->rowCount(); }

// Entries in the table's current order and filter. Export uses it, so the file holds what the user
// sees.
QList<LogbookEntry> TfrmLogbook::shownEntries() const {
    QList<LogbookEntry> out;
    out.reserve(proxy->rowCount());
    for (int r = 0; r < proxy->rowCount(); ++r)
        out.append(model->entry(proxy->mapToSource(proxy->index(r, 0)).row()));
    return out;
}

QString TfrmLogbook::TotalsText() const { return lbTotals->text(); }

void TfrmLogbook::SetUnits(const DisplayUnits& units) {
    model->setUnits(units);
    updateTotals();
}

// Adds up each shown row once, then rebuilds the tree from scratch: one item per year, with that
// year's months as its children.
void TfrmLogbook::updateTotals() {
    LogbookTotals totals;
    for (int r = 0; r < proxy->rowCount(); ++r)
        totals.add(model->entry(proxy->mapToSource(proxy->index(r, 0)).row()));
    const LogbookTotal& all = totals.all();
    // "1 log", "2 logs": two texts, as the English has no translation file.
    const QString text = all.logs == 1 ? tr("%n log, total time %1, total climb %2", nullptr, all.logs)
                                       : tr("%n logs, total time %1, total climb %2", nullptr, all.logs);
    // %1 takes the total duration and %2 the total climb, in the model's current units.
    lbTotals->setText(text.arg(LogbookDurationText(all.seconds), climbText(all.climb_m, model->units())));
    tvTotals->clear();
    for (const LogbookTotal& year : totals.byYear()) {
        QTreeWidgetItem* item = totalItem(year, model->units());
        for (const LogbookTotal& month : totals.monthsOf(year.period))
            item->addChild(totalItem(month, model->units()));
        tvTotals->addTopLevelItem(item);
    }
    // Only the first top-level item is opened. An empty filter result leaves the tree empty.
    if (tvTotals->topLevelItemCount() > 0) tvTotals->topLevelItem(0)->setExpanded(true);
}

QList<qint64> TfrmLogbook::SelectedIds() const {
    // selectedRows returns the rows in the order they were chosen. Sorting by proxy row puts the
    // ids in table order: choosing row 5 and then row 2 gives the id of row 2 first.
    QModelIndexList rows = tbLogs->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QList<qint64> ids;
    // Proxy rows follow the sort and the filter, so each row is mapped to the model's row before
    // its entry is read.
    for (const QModelIndex& index : rows) ids.append(model->entry(proxy->mapToSource(index).row()).id);
    return ids;
}

void TfrmLogbook::btnOpenClick() {
    const QList<qint64> ids = SelectedIds();
    // Nothing chosen: a hint, and no signal is sent.
    if (ids.isEmpty()) {
        m_prompts.showMessage(tr("Choose the logs to open in the table."));
        return;
    }
    Q_EMIT openRequested(ids);
}

void TfrmLogbook::btnRemoveClick() {
    const QList<qint64> ids = SelectedIds();
    // Unlike Open, an empty selection does nothing, without a message.
    if (ids.isEmpty()) return;
    const QString question =
        ids.size() == 1
            ? tr("Remove this log from the logbook?\r\nThe download archive and your files keep "
                 "them; a download or a rebuild does not add them again.")
            : tr("Remove these %n logs from the logbook?\r\nThe download archive and your files keep "
                 "them; a download or a rebuild does not add them again.",
                 nullptr, int(ids.size()));
    // Refusing leaves the book untouched.
    if (!ConfirmBox(m_prompts, question, tr("Remove"), tr("Cancel"), tr("Logbook"))) {
        return;
    }
    // Reload runs even after a failed remove, so the table shows what the book actually holds.
    if (!m_book.remove(ids)) m_prompts.showError(m_book.error());
    Reload();
}

void TfrmLogbook::btnExportClick() {
    FileDialogRequest request;
    request.title = tr("Export logbook");
    request.filter = tr("CSV files (*.csv)|*.csv|All files|*.*");
    request.defaultExtension = QStringLiteral("csv");
    request.fileName = QStringLiteral("logbook.csv");
    const auto chosen = m_prompts.saveFile(request);
    // A cancelled dialog gives no path, and nothing is written.
    if (!chosen) return;
    QString error;
    // The CSV holds the shown entries only. A write failure is reported with the path it was meant
    // for.
    if (!SaveStringToFile(chosen->path, LogbookCsv(shownEntries()), &error)) {
        m_prompts.showError(chosen->path + QStringLiteral(": ") + error);
    }
}

void TfrmLogbook::btnRebuildClick() {
    const LogbookRebuild rebuilt = RebuildLogbook(m_book, m_archiveFolder);
    // Reload comes before the result is checked, so the table reflects whatever the rebuild left,
    // even when it failed.
    Reload();
    if (!rebuilt.ok) {
        m_prompts.showError(rebuilt.error);
        return;
    }
    QString text = tr("The logbook holds %1 logs from %2 downloads and %3 files.")
                       .arg(rebuilt.logs)
                       .arg(rebuilt.archiveFiles)
                       .arg(rebuilt.files);
    // Each file that could not be read again is added on its own line after the counts.
    if (!rebuilt.problems.isEmpty()) {
        text += tr("\r\nNot read again (their entries stay as they were):\r\n%1")
                    .arg(rebuilt.problems.join(QStringLiteral("\r\n")));
    }
    m_prompts.showMessage(text);
}
