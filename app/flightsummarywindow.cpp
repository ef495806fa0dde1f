/*
 * Shows, in a tool window, the figures and climb-rate histogram of whichever log is current in the
 * main window's list, reading the shared logs without changing them. The constructor connects the
 * list's selection model and item model to a deferred refresh. Each change while the window is
 * visible sets m_refreshPending and queues a single Refresh, so a burst of changes costs one
 * redraw. Refresh checks that the row, the list and the logs still line up. showFigures then
 * summarises the log, fills the two-column table, widens it through fitFigures and hands the bins
 * to the histogram. SetUnits changes the units and bin width and redraws, and Copy puts the
 * table's text on the clipboard.
 */
#include "app/flightsummarywindow.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/ratehistogramview.h"
#include "chart/charttext.h"

namespace {

// Table numbers follow the user's locale but carry no thousands separators, so a sample count
// reads as one unbroken run of digits.
QLocale numberLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

}  // namespace

QString TfrmFlightSummary::altitudeText(double metres) const { return HeightText(metres, m_units); }

QString TfrmFlightSummary::rateText(double metresPerSecond) const {
    return RateText(metresPerSecond, m_units);
}

TfrmFlightSummary::TfrmFlightSummary(const TData& logs, QListWidget& list, QWidget* parent)
    // A tool window: it stays above the main window while the user picks logs in the list.
    : QWidget(parent, Qt::Tool), m_logs(logs), m_list(&list) {
    setObjectName(QStringLiteral("frmFlightSummary"));
    setWindowTitle(tr("Flight summary"));

    lbLog = new QLabel;
    lbLog->setObjectName(QStringLiteral("lbLog"));
    QFont bold = lbLog->font();
    bold.setBold(true);
    lbLog->setFont(bold);

    // Two columns, names then figures. The rows are rebuilt by every showFigures call, and the
    // table is read-only and unselectable because it only displays.
    sgFigures = new QTableWidget(0, 2);
    sgFigures->setObjectName(QStringLiteral("sgFigures"));
    sgFigures->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgFigures->setSelectionMode(QAbstractItemView::NoSelection);
    sgFigures->setFocusPolicy(Qt::NoFocus);
    sgFigures->horizontalHeader()->hide();
    sgFigures->verticalHeader()->hide();
    sgFigures->setShowGrid(false);
    sgFigures->setAlternatingRowColors(true);
    sgFigures->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    sgFigures->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    sgFigures->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    paHistogram = new RateHistogramView;
    paHistogram->setObjectName(QStringLiteral("paHistogram"));

    lbNote = new QLabel;
    lbNote->setObjectName(QStringLiteral("lbNote"));
    lbNote->setWordWrap(true);
    // The note depends on m_units and m_options, which is why SetUnits calls showNote again.
    showNote();

    btnCopy = new QPushButton(tr("Copy"));
    btnCopy->setObjectName(QStringLiteral("btnCopy"));
    btnClose = new QPushButton(tr("Close"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnCopy, &QPushButton::clicked, this, &TfrmFlightSummary::btnCopyClick);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes it as it closes a dialog.
    auto* closeKey = new QAction(this);
    closeKey->setShortcut(QKeySequence(Qt::Key_Escape));
    closeKey->setShortcutContext(Qt::WindowShortcut);
    connect(closeKey, &QAction::triggered, this, &QWidget::close);
    addAction(closeKey);

    auto* body = new QHBoxLayout;
    body->addWidget(sgFigures, 5);
    body->addWidget(paHistogram, 6);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnCopy);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbLog);
    layout->addLayout(body, 1);
    layout->addWidget(lbNote);
    layout->addLayout(buttons);
    resize(720, 440);

    // The main window changes the list with its signals blocked at times (after a download, an
    // open, a right click); the selection model and the item model still report every change.
    const auto later = [this] {
        // A hidden window ignores changes, because showEvent refreshes it when it appears. While a
        // refresh is already queued, further changes add nothing.
        if (!isVisible() || m_refreshPending) return;
        m_refreshPending = true;
        // Because the call is queued, it runs from the event loop after the handler that changed
        // the list has returned, not inside it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Refresh clears the flag itself. A direct Refresh (from SetUnits or showEvent)
                // that runs first therefore turns the queued call into a no-op.
                if (m_refreshPending) Refresh();
            },
            Qt::QueuedConnection);
    };
    QAbstractItemModel* model = list.model();
    connect(list.selectionModel(), &QItemSelectionModel::currentChanged, this, later);
    connect(model, &QAbstractItemModel::rowsInserted, this, later);
    connect(model, &QAbstractItemModel::rowsRemoved, this, later);
    connect(model, &QAbstractItemModel::rowsMoved, this, later);
    connect(model, &QAbstractItemModel::modelReset, this, later);
    connect(model, &QAbstractItemModel::layoutChanged, this, later);
    connect(model, &QAbstractItemModel::dataChanged, this, later);
}

LogSummary TfrmFlightSummary::summarize(const TMeas& log) const {
    // A hike or a ride climbs at a few decimetres a second: in a pilot's bins nearly all its time
    // would be "0". Finer bins (down to a tenth) until the bin around zero holds at most half.
    SummaryOptions options = m_options;
    LogSummary s;
    // Example: at factor 1.0 the bins hold 7, 80 and 13 rates, with the 80 in the bin centred at
    // zero. Since 2*80=160 > 100, the width shrinks to 0.4 times. If the zero bin now holds 40 of
    // 100, 80 <= 100 and the loop stops. After the 0.1 pass, the last summary is returned whatever
    // its spread.
    for (const double factor : {1.0, 0.4, 0.2, 0.1}) {
        options.binWidth_ms = m_options.binWidth_ms * factor;
        s = SummarizeLog(log, options);
        qint64 all = 0, aroundZero = 0;
        for (const RateBin& bin : s.histogram) {
            all += bin.rates;
            if (bin.centre_ms == 0) aroundZero = bin.rates;
        }
        if (2 * aroundZero <= all) break;
    }
    return s;
}

void TfrmFlightSummary::showNote() {
    lbNote->setText(tr("Altitudes as the chart shows them. Climb and descent count turns of "
                       "%1 or more, times ascending and descending their legs; times "
                       "climbing and sinking count rates beyond ±%2.")
                        .arg(altitudeText(m_options.hysteresis_m), rateText(0.5)));
}

void TfrmFlightSummary::SetUnits(const DisplayUnits& units) {
    m_units = units;
    m_options.binWidth_ms = units.histogramBinMs();
    showNote();
    Refresh();
}

void TfrmFlightSummary::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Refresh();
}

void TfrmFlightSummary::Refresh() {
    m_refreshPending = false;
    // currentRow is -1 when no row is current, and the QPointer reads null once the list has been
    // destroyed.
    const int row = m_list ? m_list->currentRow() : -1;
    // Between the main window's commands the list and the logs are in step; never read past either.
    const bool valid = m_list && row >= 0 && row < m_logs.size() && m_list->count() == m_logs.size();
    // m_shown follows what is displayed, so ShownLog is -1 whenever the "No log selected" state is
    // showing.
    m_shown = valid ? row : -1;
    if (valid) {
        showFigures(m_list->item(row)->text(), &m_logs[row]);
    } else {
        showFigures(QString(), nullptr);
    }
}

void TfrmFlightSummary::showFigures(const QString& name, const TMeas* log) {
    setWindowTitle(log ? tr("Flight summary - %1").arg(name) : tr("Flight summary"));
    lbLog->setText(log ? name : tr("No log selected"));
    // setRowCount(0) drops the previous log's items. With no log, the table stays empty and the
    // histogram gets no bins.
    sgFigures->setRowCount(0);
    if (!log) {
        paHistogram->setBins({}, 1, m_units);
        return;
    }
    const LogSummary s = summarize(*log);
    const double sps = SamplesPerSecond(s.period_ms);
    const QLocale locale = numberLocale();
    // The rows appear in this order, which FiguresText repeats. Duration passes samples - 1, the
    // number of intervals between samples, and passes 0 when there are fewer than two samples, so
    // it is never negative. Ascending and descending seconds are multiplied by sps so that every
    // time row reaches TimeText in the same sample-based form.
    const QList<QPair<QString, QString>> rows = {
        {tr("Log"), name},
        {tr("Samples"), locale.toString(s.samples)},
        {tr("Sample period"), locale.toString(s.period_ms) + QStringLiteral(" ms")},
        {tr("Duration"), TimeText(double(s.samples < 2 ? 0 : s.samples - 1), sps)},
        {tr("Lowest point"), altitudeText(s.min_alt_m)},
        {tr("Highest point"), altitudeText(s.max_alt_m)},
        {tr("Gain (highest - lowest)"), altitudeText(s.gain_m)},
        {tr("Start altitude"), altitudeText(s.start_alt_m)},
        {tr("End altitude"), altitudeText(s.end_alt_m)},
        {tr("Total climb"), altitudeText(s.climb_m)},
        {tr("Total descent"), altitudeText(s.descent_m)},
        {tr("Time ascending"), TimeText(s.ascending_s * sps, sps)},
        {tr("Time descending"), TimeText(s.descending_s * sps, sps)},
        {tr("Best climb"), rateText(s.max_climb_ms)},
        {tr("Worst sink"), rateText(s.max_sink_ms)},
        {tr("Time climbing"), TimeText(double(s.climbingRates), sps)},
        {tr("Time sinking"), TimeText(double(s.sinkingRates), sps)},
        {tr("Auto stops"), locale.toString(s.autostops)},
    };
    sgFigures->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        auto* label = new QTableWidgetItem(rows[i].first);
        auto* value = new QTableWidgetItem(rows[i].second);
        // Figures are right-aligned so their digits line up down the column.
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        sgFigures->setItem(i, 0, label);
        sgFigures->setItem(i, 1, value);
    }
    // fitFigures must run after the items exist, because it measures their text.
    fitFigures();
    paHistogram->setBins(s.histogram, sps, m_units);
}

// Names and figures show whole: the table is never narrower than its widest name beside its
// widest figure, which run longer in some languages and units.
void TfrmFlightSummary::fitFigures() {
    const QFontMetrics fm = sgFigures->fontMetrics();
    // The text margin for both sides of a figure: the style's focus-frame horizontal margin plus
    // one pixel, on each side.
    const int padding =
        2 * (sgFigures->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, sgFigures) + 1);
    // The width starts with both frame edges and room for a vertical scroll bar, so the figures
    // stay whole even when the rows overflow and the bar appears.
    int needed = 2 * sgFigures->frameWidth() + sgFigures->verticalScrollBar()->sizeHint().width();
    // The names' column is as wide as the view measures it (with the style's margins); the
    // figures' column takes the rest.
    sgFigures->resizeColumnToContents(0);
    needed += sgFigures->columnWidth(0);
    int widest = 0;
    for (int r = 0; r < sgFigures->rowCount(); ++r)
        if (const QTableWidgetItem* item = sgFigures->item(r, 1))
            widest = std::max(widest, fm.horizontalAdvance(item->text()));
    needed += widest + padding;
    // The minimum only ever grows, so switching to a log with shorter figures does not make the
    // table narrower.
    sgFigures->setMinimumWidth(std::max(sgFigures->minimumWidth(), needed));
}

QString TfrmFlightSummary::FiguresText() const {
    QString text;
    for (int i = 0; i < sgFigures->rowCount(); ++i) {
        QString cells[2];
        for (int c = 0; c < 2; ++c) {
            cells[c] = sgFigures->item(i, c)->text();
            // A name with a tab must not open a third column.
            cells[c].replace(QLatin1Char('\t'), QLatin1Char(' '));
            // Line breaks become spaces as well, so each row stays a single line of the copied
            // text.
            cells[c].replace(QLatin1Char('\n'), QLatin1Char(' '));
        }
        // Each row is written as name, tab, value, newline, which pastes into a spreadsheet as two
        // columns.
        text += cells[0] + QLatin1Char('\t') + cells[1] + QLatin1Char('\n');
    }
    return text;
}

void TfrmFlightSummary::btnCopyClick() { QGuiApplication::clipboard()->setText(FiguresText()); }
