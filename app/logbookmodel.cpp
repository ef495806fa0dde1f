/*
 * Presents logbook entries as a nine-column table and filters them by free text. setEntries
 * replaces the list and rebuilds m_rows, the id-to-row map that countingText uses to name the row
 * a non-counted entry defers to. data answers each role in turn: alignment, greyed text for rows
 * outside the totals, tooltips, raw sort values, edit values and the shown text in the current
 * units. setData passes edits of date, site and notes to the Store callback and changes the row
 * only if that succeeds. LogbookFilterProxy splits its filter text into year words and plain words
 * and keeps the rows that match all of them.
 */
#include "app/logbookmodel.h"

#include <QLocale>
#include <QPalette>
#include <QRegularExpression>

#include "logbook/logbooktotals.h"

namespace {

// The figures as the reader's language writes numbers ("1234,5 m" in Czech); vuma-cli and the
// CSV export keep the file format's decimal point.
QString shownHeight(double metres, const DisplayUnits& units) { return HeightText(metres, units); }

QString shownRate(double metresPerSecond, const DisplayUnits& units) {
    return RateText(metresPerSecond, units);
}

}  // namespace

// Counted rows get no suffix. The switch has no default, so a LogbookCounting value it does not
// list falls through to the empty string.
QString LogbookModel::countingMark(const LogbookEntry& e) const {
    switch (e.counting) {
        case LogbookCounting::Counted:
            break;
        case LogbookCounting::PartOf:
            return tr(" (piece)");
        case LogbookCounting::CopyOf:
            return tr(" (copy)");
        case LogbookCounting::Impossible:
            return tr(" (not counted)");
    }
    return QString();
}

QString LogbookModel::countingText(const LogbookEntry& e) const {
    // countedIn is looked up by id, not by row. When that id has no row in this model, the text
    // falls back to "another log".
    const auto it = m_rows.constFind(e.countedIn);
    const QString other =
        it == m_rows.constEnd()
            ? tr("another log")
            : tr("\"%1\" of %2").arg(m_entries[*it].name, m_entries[*it].user.date.toString(kDateFormat));
    switch (e.counting) {
        case LogbookCounting::Counted:
            break;
        case LogbookCounting::PartOf:
            return tr("A piece of the same recording as %1 (a split or a transfer cut short): the totals "
                      "count that log instead.")
                .arg(other);
        case LogbookCounting::CopyOf:
            return tr("The same recording as %1 (a drift-corrected copy or its original): the totals "
                      "count that log instead.")
                .arg(other);
        case LogbookCounting::Impossible:
            return tr("Longer than any device can record (a transfer that ran away): never counted.");
    }
    return QString();
}

LogbookModel::LogbookModel(Store store, QObject* parent)
    : QAbstractTableModel(parent), m_store(std::move(store)) {}

void LogbookModel::setEntries(QList<LogbookEntry> entries) {
    beginResetModel();
    m_entries = std::move(entries);
    m_rows.clear();
    // QHash::insert replaces an existing key, so if an id appears twice, m_rows points to the last
    // row that holds it.
    for (int r = 0; r < m_entries.size(); ++r) m_rows.insert(m_entries[r].id, r);
    endResetModel();
}

void LogbookModel::setUnits(const DisplayUnits& units) {
    m_units = units;
    // Only the Highest through BestClimb columns depend on the units, so just that block is
    // reported as changed, and only for DisplayRole. With no rows there is no valid range to
    // report.
    if (!m_entries.isEmpty())
        Q_EMIT dataChanged(index(0, Highest), index(int(m_entries.size()) - 1, BestClimb), {Qt::DisplayRole});
}

int LogbookModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_entries.size());
}

int LogbookModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant LogbookModel::data(const QModelIndex& index, int role) const {
    // An index past the last entry returns an empty variant instead of reading out of range.
    if (!index.isValid() || index.row() >= m_entries.size()) return {};
    const LogbookEntry& e = m_entries[index.row()];
    const LogbookFigures& f = e.figures;
    const int column = index.column();
    if (role == Qt::TextAlignmentRole) {
        // Duration, Highest, Climb and BestClimb are right-aligned. The range test relies on these
        // four being adjacent in the Column enum.
        return column >= Duration && column <= BestClimb ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                         : QVariant();
    }
    if (role == Qt::ForegroundRole) {
        // Not in the totals: shown, but quieter.
        return e.counted() ? QVariant() : QVariant(QPalette().brush(QPalette::Disabled, QPalette::Text));
    }
    if (role == Qt::ToolTipRole) {
        if (column == Name && !e.counted()) return countingText(e);
        if (column == Name && e.incomplete)
            return tr("The transfer ended before its end: this log may be cut short.");
        if (column == Device)
            return e.serial.isEmpty() ? QVariant() : QVariant(tr("Serial number %1").arg(e.serial));
        if (column == Notes && !e.user.notes.isEmpty()) return e.user.notes;
        return {};
    }
    // Sorting uses raw values, so durations and heights sort numerically and dates
    // chronologically, whatever the units or the formatted text.
    if (role == SortRole) {
        switch (column) {
            case Date:
                return e.user.date;
            case Device:
                return e.deviceName;
            case Name:
                return e.name;
            case Duration:
                return f.duration_s;
            case Highest:
                return f.highest_m;
            case Climb:
                return f.climb_m;
            case BestClimb:
                return f.best_climb_ms;
            case Site:
                return e.user.site;
            case Notes:
                return e.user.notes;
        }
        return {};
    }
    // For Date, Site and Notes, EditRole hands the raw value to the editor. For other columns it
    // falls through to the display text below.
    if (role == Qt::EditRole) {
        if (column == Date) return e.user.date;
        if (column == Site) return e.user.site;
        if (column == Notes) return e.user.notes;
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    switch (column) {
        case Date:
            return e.user.date.toString(LogbookModel::kDateFormat);
        case Device:
            return e.deviceName.isEmpty() ? e.serial : e.deviceName;
        case Name:
            return (e.incomplete ? tr("%1 (incomplete)").arg(e.name) : e.name) + countingMark(e);
        case Duration:
            return LogbookDurationText(f.duration_s);
        case Highest:
            return shownHeight(f.highest_m, m_units);
        case Climb:
            return shownHeight(f.climb_m, m_units);
        case BestClimb:
            return shownRate(f.best_climb_ms, m_units);
        case Site:
            return e.user.site;
        case Notes:
            // Notes show on one line, with newlines replaced by spaces. The full text stays in the
            // tooltip and the edit value.
            return QString(e.user.notes).replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    return {};
}

QVariant LogbookModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // QT_TR_NOOP only marks the titles for translation. tr translates them at each request, so the
    // headers follow the current language.
    static const char* const kTitles[ColumnCount] = {
        QT_TR_NOOP("Date"),       QT_TR_NOOP("Device"),  QT_TR_NOOP("Name"),
        QT_TR_NOOP("Duration"),   QT_TR_NOOP("Highest"), QT_TR_NOOP("Climb"),
        QT_TR_NOOP("Best climb"), QT_TR_NOOP("Site"),    QT_TR_NOOP("Notes")};
    return section >= 0 && section < ColumnCount ? tr(kTitles[section]) : QVariant();
}

Qt::ItemFlags LogbookModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Only the user's fields are editable; the recorded figures, the device and the name are not.
    if (index.column() == Date || index.column() == Site || index.column() == Notes) f |= Qt::ItemIsEditable;
    return f;
}

bool LogbookModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.row() >= m_entries.size()) return false;
    LogbookEntry& e = m_entries[index.row()];
    LogbookUserFields fields = e.user;
    switch (index.column()) {
        case Date: {
            QDateTime date = value.toDateTime();
            if (!date.isValid()) return false;
            // Drops the milliseconds before the comparison below, keeping the time to the second.
            date.setTime(QTime(date.time().hour(), date.time().minute(), date.time().second()));
            fields.date = date;
            break;
        }
        case Site:
            // Site is trimmed of surrounding whitespace; notes are kept exactly as typed.
            fields.site = value.toString().trimmed();
            break;
        case Notes:
            fields.notes = value.toString();
            break;
        default:
            return false;
    }
    // An unchanged edit is accepted without calling the store, so closing an editor without
    // changes writes nothing.
    if (fields.date == e.user.date && fields.site == e.user.site && fields.notes == e.user.notes) return true;
    // The store runs before the row changes. If it fails, setData returns false and the row keeps
    // its old fields.
    if (!m_store(e.id, fields)) return false;
    // dateEdited is set only when the date itself changed, and it is never cleared here.
    if (fields.date != e.user.date) e.dateEdited = true;
    e.user = fields;
    Q_EMIT dataChanged(index, index);
    return true;
}

void LogbookFilterProxy::setFilterText(const QString& text) {
    // Words are split on single spaces, skipping empty ones, and a word of exactly four digits
    // becomes a year. Every year must equal the row's year, so a filter with two different years
    // shows no rows.
    static const QRegularExpression year(QStringLiteral("^\\d{4}$"));
    m_words.clear();
    m_years.clear();
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (year.match(word).hasMatch()) {
            m_years.append(word.toInt());
        } else {
            m_words.append(word);
        }
    }
    invalidateFilter();
}

bool LogbookFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    if (m_words.isEmpty() && m_years.isEmpty()) return true;
    const auto* model = static_cast<const LogbookModel*>(sourceModel());
    const LogbookEntry& e = model->entry(sourceRow);
    for (const int y : m_years) {
        if (e.user.date.date().year() != y) return false;
    }
    // The date is searched as kDateFormat text, the same text the Date column shows.
    const QString date = e.user.date.toString(LogbookModel::kDateFormat);
    // Each word must be found in at least one field, the serial number included, and every word
    // must match. An empty filter has already returned true above.
    for (const QString& w : m_words) {
        const auto has = [&w](const QString& field) { return field.contains(w, Qt::CaseInsensitive); };
        if (!has(date) && !has(e.deviceName) && !has(e.serial) && !has(e.name) && !has(e.user.site) &&
            !has(e.user.notes)) {
            return false;
        }
    }
    return true;
}
