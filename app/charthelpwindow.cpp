#include "app/charthelpwindow.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

QList<ChartGesture> ChartGestures() {
    return {
        {QStringLiteral("Move the mouse over the chart"),
         QStringLiteral("Time and altitude (or climb rate) under the mouse in the status bar")},
        {QStringLiteral("Left drag down and to the right"), QStringLiteral("Zoom into the rectangle")},
        {QStringLiteral("Left drag up and to the left"), QStringLiteral("Undo the zoom")},
        {QStringLiteral("Right drag"), QStringLiteral("Move the view")},
        {QStringLiteral("Mouse wheel"), QStringLiteral("Show fewer or more minutes of the log")},
        {QStringLiteral("Hold Shift"), QStringLiteral("Cross-hair")},
        {QStringLiteral("Shift + left drag"),
         QStringLiteral("Measure time, height and climb rate between two points")},
        {QStringLiteral("Alt + left drag, or Ctrl + Shift + left drag"),
         QStringLiteral("Measure between two points of the curve")},
        {QStringLiteral("Ctrl + left drag"),
         QStringLiteral("Measure to where the curve comes back to the same altitude")},
        {QStringLiteral("Middle click"),
         QStringLiteral("Place a split line (Log menu, Split log cuts there)")},
        {QStringLiteral("Left or middle drag on a split line"), QStringLiteral("Move the split line")},
        {QStringLiteral("Double click, or Alt + click, on a split line"),
         QStringLiteral("Remove the split line")},
        {QStringLiteral("Left / Right"), QStringLiteral("Read-out cursor one sample back or on")},
        {QStringLiteral("Shift + Left / Right"), QStringLiteral("Read-out cursor ten samples back or on")},
        {QStringLiteral("Up / Down"), QStringLiteral("Previous or next log of the list")},
    };
}

ChartHelpWindow::ChartHelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmChartHelp"));
    setWindowTitle(QStringLiteral("Chart help"));
    // A tool window: it stays above the main window and does not block it.
    setWindowFlag(Qt::Tool);
    setModal(false);

    const QList<ChartGesture> gestures = ChartGestures();
    m_table = new QTableWidget(int(gestures.size()), 2, this);
    m_table->setObjectName(QStringLiteral("tblGestures"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("Gesture or key"), QStringLiteral("What it does")});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setWordWrap(true);
    m_table->setTabKeyNavigation(false);  // Tab goes on to the Close button, not from cell to cell
    for (int row = 0; row < gestures.size(); ++row) {
        m_table->setItem(row, 0, new QTableWidgetItem(gestures[row].gesture));
        m_table->setItem(row, 1, new QTableWidgetItem(gestures[row].effect));
    }
    m_table->resizeColumnsToContents();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->resizeRowsToContents();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(buttons);

    // Wide enough for both columns without a scroll bar, tall enough for every row.
    int width = m_table->verticalHeader()->width() + 4;
    for (int c = 0; c < 2; ++c) width += m_table->columnWidth(c);
    int height = m_table->horizontalHeader()->height() + 4;
    for (int r = 0; r < m_table->rowCount(); ++r) height += m_table->rowHeight(r);
    m_table->setMinimumSize(qMin(width, 900), qMin(height, 700));
}
