#pragma once

// Writing into the logbook inside a transaction its caller holds: a source's row, a log's row
// with its marks, and the links between rows that are one recording (a log and its pieces, its
// cut transfers, its corrected copies). Used by logs/logbook only.

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <optional>

#include "logbook/logbook.h"

/// Dates as the logbook keeps them: UTC, "yyyy-MM-ddTHH:mm:ssZ", so they sort as text and mean
/// the same moment in any zone.
QString LogbookStoredDate(const QDateTime& date);

class LogbookWriter {
public:
    explicit LogbookWriter(const QSqlDatabase& db);

    /// The row of the source (by kind and path), made when missing.
    std::optional<qint64> sourceId(const LogbookSource& source);

    /// TooLong: more samples or time than any device records (kDeviceMaxLogSamples,
    /// kDeviceMaxLogSeconds), never entered.
    enum class Outcome { Added, Known, Removed, TooLong, Failed };
    /// Puts one log of a source in. Known: a row of its fingerprint is there (the copy updates
    /// it: see update()), or the row an older schema kept under the log's legacyFingerprint,
    /// which takes the new fingerprint and keeps its id, date and the user's fields. *rowId is
    /// the log's row for Added and Known; *related tells whether an added row is one recording
    /// with another.
    Outcome put(qint64 sourceId, const LogbookSource& source, const LogbookEntry& log, bool includeRemoved,
                qint64* rowId, bool* related);

    /// Deletes a File source that holds no log any more.
    bool pruneFileSource(qint64 sourceId);

    QString error;

private:
    bool run(QSqlQuery& q);
    bool isRemoved(const LogbookEntry& log, bool* removed);
    bool writeFigures(QSqlQuery& q, const LogbookEntry& log);
    bool update(qint64 id, qint64 sourceId, const LogbookSource& source, const LogbookEntry& log,
                const QString& date, bool dateEdited, bool incomplete, qint64 oldSource, bool fromFile);
    bool writeMarks(qint64 id, const LogbookEntry& log);
    /// Links the row to the rows that are the same recording; *found tells whether there were any.
    bool relate(qint64 id, const LogbookEntry& log, bool* found);
    bool relateCopies(qint64 id, const LogbookEntry& log, bool* found);
    bool relateParts(qint64 id, const LogbookEntry& log, bool* found);
    bool link(qint64 a, qint64 b);

    QSqlDatabase m_db;
    QSqlQuery m_findSource, m_insertSource, m_isRemoved, m_isRemovedBefore, m_remember, m_forgetBefore,
        m_unremove, m_find, m_update, m_move, m_findStale, m_claim, m_insert, m_marks, m_shared, m_sameShape,
        m_other, m_marksWithin, m_link, m_prune;
};
