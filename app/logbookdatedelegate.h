#pragma once

#include <QStyledItemDelegate>

/// The logbook table's date editor: the date and time in the table's own format ("2026-12-15
/// 14:05"), typed section by section, and never narrower than it needs to show them whole.
class LogbookDateDelegate : public QStyledItemDelegate {
public:
    explicit LogbookDateDelegate(QString format, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private:
    QString m_format;
};
