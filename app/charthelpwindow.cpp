/*
 * Shows the chart's mouse gestures and keys in a read-only two-column table inside a non-modal
 * tool window. The texts live in kGestures as untranslated pairs marked for extraction.
 * ChartGestures translates them when it is called, so the list follows the language in force at
 * that moment. The constructor fills one table row per entry in the same order, then works out the
 * window's minimum size from the measured column widths and row heights.
 */
#include "app/charthelpwindow.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The rows in the order the help shows them; translated when the help is built.
struct GestureText {
    // Both fields hold source texts, which are translated only in ChartGestures.
    const char* gesture;
    const char* effect;
};
// QT_TRANSLATE_NOOP only marks these texts under the ChartHelpWindow context. That context must
// match ChartHelpWindow::tr, or the lookup finds no translation.
const GestureText kGestures[] = {
    {QT_TRANSLATE_NOOP("ChartHelpWindow", "Move the mouse over the chart"),
     QT_TRANSLATE_NOOP("ChartHelpWindow",
                       "Time and altitude (or climb rate) under the mouse in the status bar")},
    {QT_TRANSLATE_NOOP("ChartHelpWindow", "Left drag down and to the right"),
     QT_TRANSLATE_NOOP("ChartHelpWindow", "Zoom into the rectangle")},
    {QT_TRANSLATE_NOOP("ChartHelpWindow", "Left drag up and to the left"),
     QT_TRANSLATE_NOOP("ChartHelpWindow", "Undo the zoom")},
    {QT_TRANSLATE_NOOP("ChartHelpWindow", "Right drag"),
     QT_TRANSLATE_NOOP("ChartHelpWindow", "Move the view")},
    {QT_TRANSLATE_NOOP("ChartHelpWindow", "Mouse wheel"),
     QT_TRANSLATE_NOOP("ChartHelpWindow", "Zoom the time in or out around the mouse")},
    {QT_TRANSLATE_NOOP("ChartHelpWindow", "Ctrl or Shift + mouse wheel"),
     QT_TRANSLATE_NOOP("ChartHelpWindow", "Move back or on in time")},
    {QT_TRANSLATE_NOOP("ChartHelpWindow", "+ / -"),
     QT_TRANSLATE_NOOP("ChartHelpWindow", "Zoom the time in or out")},
    {QT_TRANSLATE_NOOP("ChartHelpWindow", "0 or Ctrl + 0"),
     QT_TRANSLATE_NOOP("ChartHelpWindow", "The whole log")},
    {QT_TRANSLATE_NOOP("ChartHelpWindow", "Hold Shift"), QT_TRANSLATE_NOOP("ChartHelpWindow", "Cross-hair")},
    {QT_TRANSLATE_NOOP("ChartHelpWindow", "Shift + left drag"),
     QT_TRANSLATE_NOOP("ChartHelpWindow", "Measure time, height and climb rate between two points")},
    {QT_TRANSLATE_NOOP("ChartHelpWindow", "Ctrl + Shift + left drag, or Alt + left drag"),
     QT_TRANSLATE_NOOP("ChartHelpWindow", "Measure between two points of the curve")},
    {QT_TRANSLATE_NOOP("ChartHelpWindow", "Ctrl + left drag"),
     QT_TRANSLATE_NOOP("ChartHelpWindow", "Measure to where the curve comes back to the same altitude")},
    {QT_TRANSLATE_NOOP("ChartHelpWindow", "Middle click"),
     QT_TRANSLATE_NOOP("ChartHelpWindow", "Place a split line (Log menu, Split log cuts there)")},
    {QT_TRANSLATE_NOOP("ChartHelpWindow", "Left or middle drag on a split line"),
     QT_TRANSLATE_NOOP("ChartHelpWindow", "Move the split line")},
    {QT_TRANSLATE_NOOP("ChartHelpWindow", "Double click, or Alt + click, on a split line"),
     QT_TRANSLATE_NOOP("ChartHelpWindow", "Remove the split line")},
    {QT_TRANSLATE_NOOP("ChartHelpWindow", "Left / Right"),
     QT_TRANSLATE_NOOP("ChartHelpWindow", "Read-out cursor one sample back or on")},
    {QT_TRANSLATE_NOOP("ChartHelpWindow", "Shift + Left / Right"),
     QT_TRANSLATE_NOOP("ChartHelpWindow", "Read-out cursor ten samples back or on")},
    {QT_TRANSLATE_NOOP("ChartHelpWindow", "Up / Down"),
     QT_TRANSLATE_NOOP("ChartHelpWindow", "Previous or next log of the list")},
};

}  // namespace

QList<ChartGesture> ChartGestures() {
    QList<ChartGesture> gestures;
    // The order of the array is the order of the table.
    for (const GestureText& row : kGestures)
        gestures.append({ChartHelpWindow::tr(row.gesture), ChartHelpWindow::tr(row.effect)});
    return gestures;
}

ChartHelpWindow::ChartHelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmChartHelp"));
    setWindowTitle(tr("Chart help"));
    // A tool window: it stays above the main window and does not block it.
    setWindowFlag(Qt::Tool);
    setModal(false);

    const QList<ChartGesture> gestures = ChartGestures();
    // The row count comes from the list, so adding an entry to kGestures needs no other change
    // here.
    m_table = new QTableWidget(int(gestures.size()), 2, this);
    m_table->setObjectName(QStringLiteral("tblGestures"));
    m_table->setHorizontalHeaderLabels({tr("Gesture or key"), tr("What it does")});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With no editing and no selection, the table only displays text.
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setWordWrap(true);
    m_table->setTabKeyNavigation(false);  // Tab goes on to the Close button, not from cell to cell
    for (int row = 0; row < gestures.size(); ++row) {
        m_table->setItem(row, 0, new QTableWidgetItem(gestures[row].gesture));
        m_table->setItem(row, 1, new QTableWidgetItem(gestures[row].effect));
    }
    // Rows are resized after the columns, so their heights are measured with the column widths
    // just set.
    m_table->resizeColumnsToContents();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->resizeRowsToContents();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button emits rejected, which is connected to close().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(buttons);

    // Wide enough for both columns without a scroll bar, tall enough for every row.
    int width = m_table->verticalHeader()->width() + 4;
    for (int c = 0; c < 2; ++c) width += m_table->columnWidth(c);
    int height = m_table->horizontalHeader()->height() + 4;
    for (int r = 0; r < m_table->rowCount(); ++r) height += m_table->rowHeight(r);
    // The minimum size is capped at 900 by 700 px. For example, with a hidden vertical header and
    // columns of 300 and 500, the width is 0+4+300+500 = 804 and is kept. A list taller than 700
    // px scrolls instead.
    m_table->setMinimumSize(qMin(width, 900), qMin(height, 700));
}
