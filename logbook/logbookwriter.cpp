/*
 * Writes logbook entries into the sources, logs, marks, removed, removed_v2 and related tables.
 * Every statement is prepared once in the constructor on one connection and reused: values are
 * bound by position, run() executes and records the driver's error text, and finish() is called
 * after reading so the statement can be bound again. put is the entry point. It rejects logs
 * beyond device limits and honours removals, then either updates a row with the same fingerprint,
 * claims a stale row by the legacy fingerprint, or inserts a new row. The last two also write
 * marks and relate the row to copies and parts.
 */
#include "logbook/logbookwriter.h"

#include <QSet>
#include <QSqlError>
#include <QVariant>
#include <QtEndian>
#include <algorithm>

#include "logbook/logbookidentity.h"

namespace {

// The driver stores a null QString as NULL; the text columns hold '' instead.
QString text(const QString& s) { return s.isNull() ? QString(QLatin1String("")) : s; }

// The first altitude of a profile, in centimetres.
qint64 profileStart(const QByteArray& profile) {
    // A profile shorter than four bytes has no first point and gives 0.
    return profile.size() >= 4 ? qFromLittleEndian<qint32>(profile.constData()) : 0;
}

}  // namespace

// UTC in a fixed-width format ending in Z, so two stored dates compare correctly as plain strings,
// which update relies on.
QString LogbookStoredDate(const QDateTime& date) {
    return date.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

LogbookWriter::LogbookWriter(const QSqlDatabase& db)
    : m_db(db),
      m_findSource(db),
      m_insertSource(db),
      m_isRemoved(db),
      m_isRemovedBefore(db),
      m_remember(db),
      m_forgetBefore(db),
      m_unremove(db),
      m_find(db),
      m_update(db),
      m_move(db),
      m_findStale(db),
      m_claim(db),
      m_insert(db),
      m_marks(db),
      m_shared(db),
      m_sameShape(db),
      m_other(db),
      m_marksWithin(db),
      m_link(db),
      m_prune(db) {
    // A source is identified by its kind and path.
    m_findSource.prepare(QStringLiteral("SELECT id FROM sources WHERE kind = ? AND path = ?"));
    m_insertSource.prepare(
        QStringLiteral("INSERT INTO sources (kind, path, date, serial) VALUES (?, ?, ?, ?)"));
    // removed holds current fingerprints; removed_v2 holds fingerprints from before schema 3, and
    // they move into removed once seen again.
    m_isRemoved.prepare(QStringLiteral("SELECT 1 FROM removed WHERE fingerprint = ?"));
    m_isRemovedBefore.prepare(QStringLiteral("SELECT 1 FROM removed_v2 WHERE fingerprint = ?"));
    m_remember.prepare(QStringLiteral("INSERT OR IGNORE INTO removed (fingerprint) VALUES (?)"));
    m_forgetBefore.prepare(QStringLiteral("DELETE FROM removed_v2 WHERE fingerprint = ?"));
    m_unremove.prepare(QStringLiteral("DELETE FROM removed WHERE fingerprint = ?"));
    m_find.prepare(QStringLiteral(
        "SELECT l.id, l.date, l.date_edited, l.incomplete, l.source_id, s.kind FROM logs l JOIN sources s"
        " ON s.id = l.source_id WHERE l.fingerprint = ?"));
    // A device name is only filled in when the row has none yet.
    m_update.prepare(QStringLiteral(
        "UPDATE logs SET device_name = CASE WHEN device_name = '' THEN ? ELSE device_name END, date = ?,"
        " incomplete = ? WHERE id = ?"));
    m_move.prepare(QStringLiteral(
        "UPDATE logs SET source_id = ?, source_index = ?, samples = ?, period_ms = ?, duration_s = ?,"
        " lowest_m = ?, highest_m = ?, climb_m = ?, descent_m = ?, best_climb_ms = ?, worst_sink_ms = ?,"
        " auto_stops = ? WHERE id = ?"));
    // A stale row still carries the legacy fingerprint; m_claim rewrites it with the new one and
    // clears stale, keeping its source, date and device name.
    m_findStale.prepare(QStringLiteral("SELECT id FROM logs WHERE fingerprint = ? AND stale = 1"));
    m_claim.prepare(QStringLiteral(
        "UPDATE logs SET fingerprint = ?, name = ?, samples = ?, period_ms = ?, duration_s = ?, lowest_m = ?,"
        " highest_m = ?, climb_m = ?, descent_m = ?, best_climb_ms = ?, worst_sink_ms = ?, auto_stops = ?,"
        " incomplete = ?, shape = ?, profile = ?, mark_count = ?, start_cm = ?, stale = 0 WHERE id = ?"));
    m_insert.prepare(QStringLiteral(
        "INSERT INTO logs (source_id, source_index, fingerprint, device_name, name, date, samples, period_ms,"
        " duration_s, lowest_m, highest_m, climb_m, descent_m, best_climb_ms, worst_sink_ms, auto_stops,"
        " incomplete, shape, profile, mark_count, start_cm)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // All of a log's marks in one statement, as one JSON array: binding thousands of values one by
    // one costs far more than SQLite's own work.
    m_marks.prepare(QStringLiteral(
        "INSERT OR IGNORE INTO marks (log_id, position, hash)"
        " SELECT ?, json_extract(value, '$[0]'), json_extract(value, '$[1]') FROM json_each(?)"));
    // The marks of other rows with one of the log's hashes, looked up hash by hash.
    m_shared.prepare(QStringLiteral(
        "SELECT m.log_id, m.position, m.hash FROM json_each(?) AS j CROSS JOIN marks AS m ON m.hash = j.value"
        " WHERE m.log_id <> ?"));
    // Candidate copies must match shape, sample count and period exactly and start within the
    // tolerance; the row itself and stale rows are left out.
    m_sameShape.prepare(QStringLiteral(
        "SELECT id, profile FROM logs WHERE shape = ? AND start_cm BETWEEN ? AND ? AND samples = ?"
        " AND period_ms = ? AND id <> ? AND stale = 0"));
    m_other.prepare(
        QStringLiteral("SELECT samples, period_ms, mark_count FROM logs WHERE id = ? AND stale = 0"));
    m_marksWithin.prepare(
        QStringLiteral("SELECT count(*) FROM marks WHERE log_id = ? AND position >= ? AND position <= ?"));
    m_link.prepare(QStringLiteral("INSERT OR IGNORE INTO related (log_id, other_id) VALUES (?, ?)"));
    // sourceId is bound twice. Only a File source with no logs left is deleted; download sources
    // are never pruned here.
    m_prune.prepare(
        QStringLiteral("DELETE FROM sources WHERE id = ? AND kind = ? AND NOT EXISTS (SELECT 1 FROM logs "
                       "WHERE source_id = ?)"));
}

// Each failure overwrites error, and callers turn false into Failed.
bool LogbookWriter::run(QSqlQuery& q) {
    if (q.exec()) return true;
    error = q.lastError().text();
    return false;
}

// An existing source is returned as it is; its stored date and serial are not updated. A database
// failure gives nullopt with error set.
std::optional<qint64> LogbookWriter::sourceId(const LogbookSource& source) {
    m_findSource.addBindValue(int(source.kind));
    m_findSource.addBindValue(source.path);
    if (!run(m_findSource)) return std::nullopt;
    if (m_findSource.next()) {
        const qint64 id = m_findSource.value(0).toLongLong();
        m_findSource.finish();
        return id;
    }
    m_insertSource.addBindValue(int(source.kind));
    m_insertSource.addBindValue(source.path);
    m_insertSource.addBindValue(LogbookStoredDate(source.date));
    m_insertSource.addBindValue(text(source.serial));
    if (!run(m_insertSource)) return std::nullopt;
    return m_insertSource.lastInsertId().toLongLong();
}

bool LogbookWriter::pruneFileSource(qint64 sourceId) {
    m_prune.addBindValue(sourceId);
    m_prune.addBindValue(int(LogbookSourceKind::File));
    m_prune.addBindValue(sourceId);
    return run(m_prune);
}

// Returns false only on a database failure; the answer goes to *removed. A log found only in
// removed_v2 is moved to removed under its new fingerprint, so the next check succeeds in the
// first lookup.
bool LogbookWriter::isRemoved(const LogbookEntry& log, bool* removed) {
    m_isRemoved.addBindValue(log.fingerprint);
    if (!run(m_isRemoved)) return false;
    *removed = m_isRemoved.next();
    m_isRemoved.finish();
    if (*removed || log.legacyFingerprint.isEmpty()) return true;
    // Removed before schema 3: remembered under the old fingerprint, from now on under the new.
    m_isRemovedBefore.addBindValue(log.legacyFingerprint);
    if (!run(m_isRemovedBefore)) return false;
    *removed = m_isRemovedBefore.next();
    m_isRemovedBefore.finish();
    if (!*removed) return true;
    m_remember.addBindValue(log.fingerprint);
    m_forgetBefore.addBindValue(log.legacyFingerprint);
    return run(m_remember) && run(m_forgetBefore);
}

// Binds fifteen values, samples through start_cm, in the column order that both m_claim and
// m_insert expect between their other bindings; it always returns true. A null profile is bound as
// an empty array so the column stores an empty blob, not NULL.
bool LogbookWriter::writeFigures(QSqlQuery& q, const LogbookEntry& log) {
    const LogbookFigures& f = log.figures;
    for (const QVariant& v :
         {QVariant(f.samples), QVariant(f.period_ms), QVariant(f.duration_s), QVariant(f.lowest_m),
          QVariant(f.highest_m), QVariant(f.climb_m), QVariant(f.descent_m), QVariant(f.best_climb_ms),
          QVariant(f.worst_sink_ms), QVariant(f.auto_stops), QVariant(int(log.incomplete)),
          QVariant(log.matching.shape),
          QVariant(log.matching.profile.isNull() ? QByteArray("") : log.matching.profile),
          QVariant(qint64(log.matching.marks.size())), QVariant(profileStart(log.matching.profile))}) {
        q.addBindValue(v);
    }
    return true;
}

// rowId receives the row that was found, claimed or inserted; related is set when a copy or part
// link was made.
LogbookWriter::Outcome LogbookWriter::put(qint64 sourceId, const LogbookSource& source,
                                          const LogbookEntry& log, bool includeRemoved, qint64* rowId,
                                          bool* related) {
    *related = false;
    // Not a number fails "<=" too.
    if (log.figures.samples > kDeviceMaxLogSamples || !(log.figures.duration_s <= kDeviceMaxLogSeconds))
        return Outcome::TooLong;
    // Re-adding a removed log drops it from removed under its current fingerprint; removed_v2 is
    // left untouched.
    if (includeRemoved) {
        m_unremove.addBindValue(log.fingerprint);
        if (!run(m_unremove)) return Outcome::Failed;
    } else {
        bool removed = false;
        if (!isRemoved(log, &removed)) return Outcome::Failed;
        if (removed) return Outcome::Removed;
    }

    m_find.addBindValue(log.fingerprint);
    if (!run(m_find)) return Outcome::Failed;
    // A row with this fingerprint already exists: only update runs, because its marks and
    // relations were written when it was added.
    if (m_find.next()) {
        *rowId = m_find.value(0).toLongLong();
        const QString date = m_find.value(1).toString();
        const bool dateEdited = m_find.value(2).toInt() != 0;
        const bool incomplete = m_find.value(3).toInt() != 0;
        const qint64 oldSource = m_find.value(4).toLongLong();
        const bool fromFile = m_find.value(5).toInt() == int(LogbookSourceKind::File);
        m_find.finish();
        return update(*rowId, sourceId, source, log, date, dateEdited, incomplete, oldSource, fromFile)
                   ? Outcome::Known
                   : Outcome::Failed;
    }
    m_find.finish();

    // An empty legacy fingerprint skips the search for a stale row.
    if (!log.legacyFingerprint.isEmpty()) {
        m_findStale.addBindValue(log.legacyFingerprint);
        if (!run(m_findStale)) return Outcome::Failed;
        if (m_findStale.next()) {
            *rowId = m_findStale.value(0).toLongLong();
            m_findStale.finish();
            m_claim.addBindValue(log.fingerprint);
            m_claim.addBindValue(text(log.name));
            writeFigures(m_claim, log);
            m_claim.addBindValue(*rowId);
            if (!run(m_claim) || !writeMarks(*rowId, log) || !relate(*rowId, log, related))
                return Outcome::Failed;
            return Outcome::Known;
        }
        m_findStale.finish();
    }

    // The first six insert columns; writeFigures binds the remaining fifteen.
    for (const QVariant& v : {QVariant(sourceId), QVariant(log.sourceIndex), QVariant(log.fingerprint),
                              QVariant(text(source.deviceName)), QVariant(text(log.name)),
                              QVariant(LogbookStoredDate(source.date))}) {
        m_insert.addBindValue(v);
    }
    writeFigures(m_insert, log);
    if (!run(m_insert)) return Outcome::Failed;
    *rowId = m_insert.lastInsertId().toLongLong();
    if (!writeMarks(*rowId, log) || !relate(*rowId, log, related)) return Outcome::Failed;
    return Outcome::Added;
}

// A copy updates the row, the same whichever copy came first: the earliest date (unless the
// user set one), complete when any copy is, the device name once known, and a download in the
// archive (which never changes) rather than a user's file as where the log is found again, with
// the figures it gives (a file's reference moves the heights, a CSV's centimetres the climb).
bool LogbookWriter::update(qint64 id, qint64 sourceId, const LogbookSource& source, const LogbookEntry& log,
                           const QString& date, bool dateEdited, bool incomplete, qint64 oldSource,
                           bool fromFile) {
    // Strings compare as dates because of the stored format: a copy recorded earlier replaces the
    // date unless the user edited it.
    const QString newDate = LogbookStoredDate(source.date);
    m_update.addBindValue(text(source.deviceName));
    m_update.addBindValue(!dateEdited && newDate < date ? newDate : date);
    // The row stays incomplete only while both the stored row and this copy are incomplete.
    m_update.addBindValue(int(incomplete && log.incomplete));
    m_update.addBindValue(id);
    if (!run(m_update)) return false;
    // The row moves only from a file source to a download source, taking the download's figures;
    // the old file source is pruned if no log uses it any more.
    if (!fromFile || source.kind != LogbookSourceKind::Download) return true;
    const LogbookFigures& f = log.figures;
    for (const QVariant& v :
         {QVariant(sourceId), QVariant(log.sourceIndex), QVariant(f.samples), QVariant(f.period_ms),
          QVariant(f.duration_s), QVariant(f.lowest_m), QVariant(f.highest_m), QVariant(f.climb_m),
          QVariant(f.descent_m), QVariant(f.best_climb_ms), QVariant(f.worst_sink_ms), QVariant(f.auto_stops),
          QVariant(id)}) {
        m_move.addBindValue(v);
    }
    return run(m_move) && pruneFileSource(oldSource);
}

// Sends the marks as one JSON array of [position, hash] pairs; marks (12, -5) and (40, 7) give
// "[[12,-5],[40,7]]". The trailing comma becomes the closing bracket, which is why an empty list
// returns first.
bool LogbookWriter::writeMarks(qint64 id, const LogbookEntry& log) {
    const QList<LogbookMark>& marks = log.matching.marks;
    if (marks.isEmpty()) return true;
    QByteArray json = "[";
    for (const LogbookMark& m : marks) {
        json += '[' + QByteArray::number(m.position) + ',' + QByteArray::number(m.hash) + "],";
    }
    json.back() = ']';
    m_marks.addBindValue(id);
    m_marks.addBindValue(QString::fromLatin1(json));
    return run(m_marks);
}

// Storing the smaller id first makes (a, b) and (b, a) the same related row.
bool LogbookWriter::link(qint64 a, qint64 b) {
    m_link.addBindValue(std::min(a, b));
    m_link.addBindValue(std::max(a, b));
    return run(m_link);
}

// found is only ever set to true here, so the caller's reset to false stands when nothing links.
bool LogbookWriter::relate(qint64 id, const LogbookEntry& log, bool* found) {
    return relateCopies(id, log, found) && relateParts(id, log, found);
}

bool LogbookWriter::relateCopies(qint64 id, const LogbookEntry& log, bool* found) {
    // Shape 0 means not known; without shape or profile no copy can be looked for.
    if (log.matching.shape == 0 || log.matching.profile.isEmpty()) return true;
    // A corrected copy starts where its original starts: only those few are compared.
    const qint64 start = profileStart(log.matching.profile);
    m_sameShape.addBindValue(log.matching.shape);
    m_sameShape.addBindValue(start - kCopyToleranceCm);
    m_sameShape.addBindValue(start + kCopyToleranceCm);
    m_sameShape.addBindValue(log.figures.samples);
    m_sameShape.addBindValue(log.figures.period_ms);
    m_sameShape.addBindValue(id);
    if (!run(m_sameShape)) return false;
    QList<qint64> copies;
    while (m_sameShape.next()) {
        if (IsCorrectedCopy(log.matching.profile, m_sameShape.value(1).toByteArray(), log.figures.samples))
            copies.append(m_sameShape.value(0).toLongLong());
    }
    m_sameShape.finish();
    // Links are written only after m_sameShape is finished.
    for (const qint64 other : copies) {
        if (!link(id, other)) return false;
        *found = true;
    }
    return true;
}

// A part (a piece of a split, a transfer cut short) holds a run of its whole's samples exactly,
// so its marks are the whole's marks over that run, at one offset: all of the part's marks are
// found in the whole at that offset, and the whole has no other mark there.
bool LogbookWriter::relateParts(qint64 id, const LogbookEntry& log, bool* found) {
    // Maps each hash to all of this log's positions, since the same hash can occur at several
    // positions.
    const QList<LogbookMark>& mine = log.matching.marks;
    if (mine.isEmpty()) return true;
    QHash<qint64, QList<qint32>> positions;  // my positions by hash
    for (const LogbookMark& m : mine) positions[m.hash].append(m.position);
    // The distinct hashes as a JSON array; mine is not empty, so the array holds at least one
    // value.
    QByteArray hashes = "[";
    for (auto it = positions.cbegin(); it != positions.cend(); ++it)
        hashes += QByteArray::number(it.key()) + ',';
    hashes.back() = ']';

    // Marks shared with each other row, by the offset between the two positions.
    QHash<std::pair<qint64, qint64>, int> shared;
    m_shared.addBindValue(QString::fromLatin1(hashes));
    m_shared.addBindValue(id);
    if (!run(m_shared)) return false;
    // Every own position with the returned hash counts toward the other row at that offset: their
    // mark at 150 and mine at 50 add one to offset 100.
    while (m_shared.next()) {
        const qint64 other = m_shared.value(0).toLongLong();
        const qint64 position = m_shared.value(1).toLongLong();
        for (const qint32 p : positions.value(m_shared.value(2).toLongLong()))
            ++shared[{other, position - p}];
    }
    m_shared.finish();

    const qint64 n = log.figures.samples;
    const auto myMarksWithin = [&mine](qint64 first, qint64 last) {
        return std::count_if(mine.begin(), mine.end(),
                             [&](const LogbookMark& m) { return m.position >= first && m.position <= last; });
    };
    QSet<qint64> linked;
    for (auto it = shared.cbegin(); it != shared.cend(); ++it) {
        const auto [other, offset] = it.key();
        const int count = it.value();
        // Fewer than kMinPartMarks at one offset are treated as chance; a row already linked at
        // another offset is skipped.
        if (count < kMinPartMarks || linked.contains(other)) continue;
        m_other.addBindValue(other);
        if (!run(m_other)) return false;
        // The other row has gone stale; it is not related.
        if (!m_other.next()) {
            m_other.finish();
            continue;
        }
        const qint64 otherSamples = m_other.value(0).toLongLong();
        const qint64 otherPeriod = m_other.value(1).toLongLong();
        const qint64 otherMarks = m_other.value(2).toLongLong();
        m_other.finish();
        // A part recorded at a different period cannot hold the same samples.
        if (otherPeriod != log.figures.period_ms) continue;
        bool part = false;
        // This log inside the other, starting at its sample `offset`.
        if (count == mine.size() && offset >= 0 && offset + n <= otherSamples) {
            m_marksWithin.addBindValue(other);
            m_marksWithin.addBindValue(offset);
            m_marksWithin.addBindValue(offset + n - kLogMarkSamples);
            if (!run(m_marksWithin)) return false;
            part = m_marksWithin.next() && m_marksWithin.value(0).toLongLong() == count;
            m_marksWithin.finish();
        }
        // The other inside this log, starting at this log's sample -offset.
        if (!part && count == otherMarks && -offset >= 0 && -offset + otherSamples <= n)
            part = myMarksWithin(-offset, -offset + otherSamples - kLogMarkSamples) == count;
        if (!part) continue;
        if (!link(id, other)) return false;
        linked.insert(other);
        *found = true;
    }
    return true;
}
