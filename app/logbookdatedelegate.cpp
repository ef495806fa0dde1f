/*
 * Gives the logbook table's date cells a frameless date-time editor that uses the given format and
 * a calendar popup. When the formatted text would not fit, the editor is made wider than its cell.
 */
#include "app/logbookdatedelegate.h"

#include <QDateTimeEdit>
#include <algorithm>

LogbookDateDelegate::LogbookDateDelegate(QString format, QObject* parent)
    : QStyledItemDelegate(parent), m_format(std::move(format)) {}

QWidget* LogbookDateDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                           const QModelIndex&) const {
    auto* editor = new QDateTimeEdit(parent);
    editor->setObjectName(QStringLiteral("edDate"));
    editor->setDisplayFormat(m_format);
    editor->setCalendarPopup(true);
    editor->setFrame(false);
    return editor;
}

void LogbookDateDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                               const QModelIndex&) const {
    // The text of the format, the calendar's arrow button (about a line high) and the margins.
    const QFontMetrics fm = editor->fontMetrics();
    const int needed = fm.horizontalAdvance(QDateTime(QDate(2026, 12, 28), QTime(22, 58)).toString(m_format)) +
                       2 * fm.height() + 12;
    QRect rect = option.rect;
    // The editor keeps the cell's position and height. Its width is the largest of the cell's
    // width, its own size hint and the measured need, so it can overhang a narrow column.
    rect.setWidth(std::max({rect.width(), editor->sizeHint().width(), needed}));
    editor->setGeometry(rect);
}
