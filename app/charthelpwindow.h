#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QTableWidget;

/// One row of the chart's help: what to do and what it does.
struct ChartGesture {
    QString gesture;
    QString effect;
};
/// Every mouse gesture and key of the chart, in the order the help shows them.
QList<ChartGesture> ChartGestures();

/// "Chart help" (Help menu): a small window with the table of the chart's gestures and keys. It
/// stays open beside the chart while the user tries them.
class ChartHelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit ChartHelpWindow(QWidget* parent = nullptr);

    QTableWidget* table() const { return m_table; }

private:
    QTableWidget* m_table = nullptr;
};
