#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <functional>

#include "logbook/logbook.h"
#include "support/units.h"

/// The logbook's entries as a table: date, device, name, duration, highest, climb, best climb,
/// site, notes. Date, site and notes are edited in place; storing them is the owner's job. A row
/// the totals do not count (a piece or copy of another row's recording) is marked and greyed.
class LogbookModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Date, Device, Name, Duration, Highest, Climb, BestClimb, Site, Notes, ColumnCount };
    /// Raw values for sorting (numbers, dates), not the shown texts.
    static constexpr int SortRole = Qt::UserRole;
    /// How the Date column shows a date, and how it is edited.
    static inline const QString kDateFormat = QStringLiteral("yyyy-MM-dd HH:mm");

    /// Stores the user's fields of an entry; false leaves the table as it was.
    using Store = std::function<bool(qint64 id, const LogbookUserFields& fields)>;
    explicit LogbookModel(Store store, QObject* parent = nullptr);

    void setEntries(QList<LogbookEntry> entries);
    /// Heights and rates in metres or feet; the figures stay metres underneath (and sort so).
    void setUnits(const DisplayUnits& units);
    const DisplayUnits& units() const { return m_units; }
    const LogbookEntry& entry(int row) const { return m_entries[row]; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    /// " (piece)", " (copy)": why the row is not in the totals; its tooltip tells which row is.
    QString countingMark(const LogbookEntry& e) const;
    QString countingText(const LogbookEntry& e) const;

    QList<LogbookEntry> m_entries;
    QHash<qint64, int> m_rows;  // row of each id
    Store m_store;
    DisplayUnits m_units;
};

/// Keeps the rows that match every word of the filter text: a four-digit word is a year of the
/// date, any other word is looked for (case ignored) in the date, device, name, site and notes.
class LogbookFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setFilterText(const QString& text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QStringList m_words;
    QList<int> m_years;
};
