#include "logbook/logbook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QUrl>
#include <QVariant>
#include <atomic>

#include "logbook/logbookcounting.h"
#include "logbook/logbookwriter.h"
#include "support/textfiles.h"

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Logbook)
};

// "VUMA": tells our file from any other SQLite database.
constexpr qint32 kApplicationId = 0x56554D41;
// SQLite's primary result codes for a file that is not (or no longer) a database.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

constexpr int kSiteMaxChars = 200;
constexpr int kNotesMaxChars = 10000;
// A damaged file moved aside takes the first free name of these.
constexpr int kMovedAsideNames = 1000;

// Each schema version is the step from the one before; a file is brought up step by step.
const char* const kVersion1[] = {
    "CREATE TABLE sources ("
    " id INTEGER PRIMARY KEY,"
    " kind INTEGER NOT NULL,"
    " path TEXT NOT NULL,"
    " date TEXT NOT NULL,"
    " serial TEXT NOT NULL DEFAULT '',"
    " UNIQUE (kind, path))",
    "CREATE TABLE logs ("
    " id INTEGER PRIMARY KEY,"
    " source_id INTEGER NOT NULL REFERENCES sources(id) ON DELETE CASCADE,"
    " source_index INTEGER NOT NULL,"
    " fingerprint BLOB NOT NULL UNIQUE,"
    " device_name TEXT NOT NULL DEFAULT '',"
    " name TEXT NOT NULL DEFAULT '',"
    " date TEXT NOT NULL,"
    " date_edited INTEGER NOT NULL DEFAULT 0,"
    " site TEXT NOT NULL DEFAULT '',"
    " notes TEXT NOT NULL DEFAULT '',"
    " samples INTEGER NOT NULL, period_ms INTEGER NOT NULL, duration_s REAL NOT NULL,"
    " lowest_m REAL NOT NULL, highest_m REAL NOT NULL, climb_m REAL NOT NULL, descent_m REAL NOT NULL,"
    " best_climb_ms REAL NOT NULL, worst_sink_ms REAL NOT NULL, auto_stops INTEGER NOT NULL)",
    "CREATE INDEX logs_source ON logs (source_id)",
};
// Version 2: cut transfers are marked, removals are remembered, the list is read by date.
const char* const kVersion2[] = {
    "ALTER TABLE logs ADD COLUMN incomplete INTEGER NOT NULL DEFAULT 0",
    "CREATE TABLE removed (fingerprint BLOB PRIMARY KEY) WITHOUT ROWID",
    "CREATE INDEX logs_date ON logs (date)",
};
// Version 3: fingerprints over centimetres (a CSV round trip is the same log), marks and a profile
// that recognise pieces, cut transfers and corrected copies, the rows found to be one recording,
// dates in UTC. The old rows keep their old fingerprints ("stale") until a rebuild reads their
// sources again; what was removed before is kept apart under the old fingerprints.
const char* const kVersion3[] = {
    "ALTER TABLE logs ADD COLUMN stale INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE logs ADD COLUMN shape INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE logs ADD COLUMN profile BLOB NOT NULL DEFAULT x''",
    "ALTER TABLE logs ADD COLUMN mark_count INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE logs ADD COLUMN start_cm INTEGER NOT NULL DEFAULT 0",
    "CREATE INDEX logs_shape ON logs (shape, start_cm)",
    "CREATE TABLE marks ("
    " log_id INTEGER NOT NULL REFERENCES logs(id) ON DELETE CASCADE,"
    " position INTEGER NOT NULL,"
    " hash INTEGER NOT NULL,"
    " PRIMARY KEY (log_id, position)) WITHOUT ROWID",
    "CREATE INDEX marks_hash ON marks (hash)",
    "CREATE TABLE related ("
    " log_id INTEGER NOT NULL REFERENCES logs(id) ON DELETE CASCADE,"
    " other_id INTEGER NOT NULL REFERENCES logs(id) ON DELETE CASCADE,"
    " PRIMARY KEY (log_id, other_id)) WITHOUT ROWID",
    "CREATE INDEX related_other ON related (other_id)",
    "CREATE TABLE removed_v2 (fingerprint BLOB PRIMARY KEY) WITHOUT ROWID",
    "INSERT INTO removed_v2 SELECT fingerprint FROM removed",
    "DELETE FROM removed",
    "CREATE TABLE state (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID",
    "UPDATE logs SET stale = 1",
    "INSERT INTO state SELECT 'rebuild', 'schema 3' WHERE EXISTS (SELECT 1 FROM logs)",
};

QString connectionName() {
    // One connection per object, so also one per thread.
    static std::atomic<int> counter{0};
    return QStringLiteral("vuma-logbook-%1").arg(counter++);
}

int primaryCode(const QSqlError& error) { return error.nativeErrorCode().toInt() & 0xff; }

bool isDamage(const QSqlError& error) {
    const int code = primaryCode(error);
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

// The digits of "2024-05-25T14:03:00Z" (or of "2024-05-25 14:03:00", an older logbook's local
// time), read without QDateTime::fromString, which is slow for long lists.
bool parseDateFields(const QString& text, QDate* date, QTime* time) {
    const auto number = [&text](int from, int length) {
        int v = 0;
        for (int i = from; i < from + length; ++i) {
            const int digit = text.at(i).digitValue();
            if (digit < 0) return -1;
            v = v * 10 + digit;
        }
        return v;
    };
    *date = QDate(number(0, 4), number(5, 2), number(8, 2));
    *time = QTime(number(11, 2), number(14, 2), number(17, 2));
    return date->isValid() && time->isValid();
}

// A stored date as local time.
QDateTime readStoredDate(const QString& text) {
    QDate date;
    QTime time;
    if (text.size() != 20 || text.at(19) != QLatin1Char('Z') || !parseDateFields(text, &date, &time))
        return {};
    return QDateTime(date, time, Qt::UTC).toLocalTime();
}

// The driver stores a null QString as NULL; the text columns hold '' instead.
QString text(const QString& s) { return s.isNull() ? QString(QLatin1String("")) : s; }

}  // namespace

bool LogbookCanBeWritten(const QString& path) {
    // SQLite makes its -wal and -shm files beside the logbook.
    const QFileInfo info(path);
    return info.isWritable() && QFileInfo(info.absolutePath()).isWritable();
}

QString DefaultLogbookPath() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    return base + QStringLiteral("vuma/logbook.sqlite");
}

QString LogbookDateText(const QDateTime& date) {
    return date.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QDateTime LocalWallClock(const QDate& date, const QTime& time) {
    const QDateTime local(date, time);
    if (local.isValid() || !date.isValid() || !time.isValid()) return local;
    // In the gap: the offset of the day before holds until the change.
    const QDateTime before(date.addDays(-1), time);
    return QDateTime(date, time, Qt::OffsetFromUTC, before.offsetFromUtc()).toLocalTime();
}

Logbook::Logbook(const QString& path) : m_path(path), m_connection(connectionName()) {}

Logbook::~Logbook() { closeConnection(); }

bool Logbook::fail(const QString& what, const QString& reason) {
    m_error = Texts::tr("Logbook %1: %2: %3").arg(m_path, what, reason);
    return false;
}

bool Logbook::openConnection(Access access) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!db.isValid()) {
        return fail(Texts::tr("cannot be opened"),
                    Texts::tr("the SQLite driver of Qt is missing (package libqt6sql6-sqlite)"));
    }
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kLogbookBusyTimeoutMs);
    if (access == Access::ReadOnly) {
        options += QStringLiteral(";QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI");
        // Without a journal beside it (nobody writes), the file is read as it is: SQLite would
        // otherwise make -wal and -shm files it cannot remove again, read-only like the file.
        const bool journal = QFileInfo::exists(m_path + QStringLiteral("-wal")) &&
                             QFileInfo::exists(m_path + QStringLiteral("-shm"));
        db.setDatabaseName(
            QStringLiteral("file:") +
            QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(m_path).absoluteFilePath(), "/")) +
            (journal ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=ro&immutable=1")));
    } else {
        db.setDatabaseName(m_path);
    }
    db.setConnectOptions(options);
    if (!db.open()) return fail(Texts::tr("cannot be opened"), db.lastError().text());
    return true;
}

void Logbook::closeConnection() {
    m_open = false;
    if (!QSqlDatabase::contains(m_connection)) return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

bool Logbook::exec(const QString& sql) {
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (q.exec(sql)) return true;
    return fail(Texts::tr("cannot be written"), q.lastError().text());
}

// A write transaction that takes the write lock at once: a deferred one could find, at its
// first write, that another program wrote meanwhile, and fail without waiting.
bool Logbook::begin() {
    if (m_readOnly) return fail(Texts::tr("cannot be written"), Texts::tr("it is open for reading only"));
    return exec(QStringLiteral("BEGIN IMMEDIATE"));
}

bool Logbook::commit() {
    if (exec(QStringLiteral("COMMIT"))) return true;
    rollback();
    return false;
}

void Logbook::rollback() {
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.exec(QStringLiteral("ROLLBACK"));
}

// Whether the file can stay: ours, or an empty database. m_error tells why not; damage or a
// foreign file sets m_movedAside to a non-empty marker for open().
bool Logbook::isLogbookFile() {
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!q.exec(QStringLiteral("PRAGMA application_id")) || !q.next()) {
        if (isDamage(q.lastError())) return false;
        fail(Texts::tr("cannot be read"), q.lastError().text());
        m_movedAside = QStringLiteral("-");  // not damage: leave the file alone
        return false;
    }
    const qint32 id = q.value(0).toInt();
    if (id != kApplicationId) {
        if (id != 0) return false;
        // A database nobody wrote to yet is as good as none; one with tables is someone else's.
        QSqlQuery tables(QSqlDatabase::database(m_connection, false));
        if (!tables.exec(QStringLiteral("SELECT count(*) FROM sqlite_schema")) || !tables.next())
            return false;
        return tables.value(0).toInt() == 0;
    }
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next()) return !isDamage(q.lastError());
    return q.value(0).toString() == QLatin1String("ok");
}

Logbook::OpenState Logbook::open(Access access) {
    closeConnection();
    m_error.clear();
    m_movedAside.clear();
    m_readOnly = access == Access::ReadOnly;
    const QFileInfo info(m_path);

    if (m_readOnly) {
        if (!info.exists()) {
            fail(Texts::tr("cannot be read"), Texts::tr("there is no logbook yet"));
            return OpenState::Failed;
        }
        if (!openConnection(access)) return OpenState::Failed;
        const int version = schemaVersion();
        if (!isLogbookFile()) {
            if (m_movedAside.isEmpty())
                fail(Texts::tr("cannot be read"), Texts::tr("it is damaged or not a logbook"));
            m_movedAside.clear();
        } else if (version != kLogbookSchemaVersion) {
            fail(Texts::tr("cannot be read"),
                 version > kLogbookSchemaVersion
                     ? Texts::tr("it was written by a newer version of the program (schema %1)").arg(version)
                     : Texts::tr("it was written by an older version of the program and cannot be "
                                 "brought up to date while it cannot be written"));
        } else {
            m_open = true;
            return OpenState::Opened;
        }
        closeConnection();
        return OpenState::Failed;
    }

    if (!ForceFolder(info.absolutePath())) {
        fail(Texts::tr("cannot be created"),
             Texts::tr("cannot create the folder %1").arg(info.absolutePath()));
        return OpenState::Failed;
    }
    const bool existed = info.exists() && info.size() > 0;
    // Opened for writing, SQLite would fall back to reading and leave -wal and -shm files as
    // read-only as the logbook, which keep it from being written after its mode is restored.
    if (info.exists() && !LogbookCanBeWritten(m_path)) {
        fail(Texts::tr("cannot be written"), Texts::tr("the file or its folder is read-only"));
        return OpenState::Failed;
    }
    // What this attempt made beside the logbook goes again when it fails (a full disk fails at
    // the first reading, after SQLite made its -shm and -wal files).
    const QString wal = m_path + QStringLiteral("-wal");
    const QString shm = m_path + QStringLiteral("-shm");
    const bool hadJournal = QFileInfo::exists(wal) || QFileInfo::exists(shm);
    const auto giveUp = [&] {
        closeConnection();
        // SQLite calls a full disk an I/O error where it fails to make its -shm file.
        if (QStorageInfo(info.absolutePath()).bytesAvailable() == 0)
            m_error += QStringLiteral(" (") + Texts::tr("the disk is full") + QLatin1Char(')');
        if (!hadJournal && QFileInfo(wal).size() == 0) {
            QFile::remove(wal);
            QFile::remove(shm);
        }
        return OpenState::Failed;
    };
    if (!openConnection(access)) return giveUp();

    OpenState state = existed ? OpenState::Opened : OpenState::Created;
    if (existed && !isLogbookFile()) {
        if (m_movedAside == QLatin1String("-")) {
            m_movedAside.clear();
            return giveUp();
        }
        closeConnection();
        // Moved, never deleted: whatever it held stays for the user to look at. Another damaged
        // file moved aside within the same second keeps its name: this one takes the next free one.
        const QString base = m_path + QStringLiteral(".damaged-") +
                             QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        QString aside;
        for (int k = 1; k <= kMovedAsideNames && aside.isEmpty(); ++k) {
            const QString candidate = k == 1 ? base : base + QLatin1Char('-') + QString::number(k);
            if (QFileInfo::exists(candidate) || QFileInfo::exists(candidate + QStringLiteral("-wal")))
                continue;
            if (QFile::rename(m_path, candidate)) aside = candidate;
        }
        if (aside.isEmpty()) {
            fail(Texts::tr("is damaged and cannot be moved aside"), Texts::tr("rename failed"));
            return OpenState::Failed;
        }
        QFile::rename(wal, aside + QStringLiteral("-wal"));
        QFile::remove(shm);
        m_movedAside = aside;
        if (!openConnection(access)) return giveUp();
        state = OpenState::Recreated;
    }

    {
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        // WAL lets a reader go on while the other program writes; NORMAL syncs at checkpoints
        // only, which a crash cannot tear (the archive holds the logs anyway).
        const bool walMode = q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) && q.next() &&
                             q.value(0).toString().toLower() == QLatin1String("wal");
        q.finish();
        if (!walMode) {
            fail(Texts::tr("cannot be written"),
                 q.lastError().isValid() ? q.lastError().text() : Texts::tr("no write-ahead journal"));
            return giveUp();
        }
    }
    if (!exec(QStringLiteral("PRAGMA foreign_keys=ON")) ||
        !exec(QStringLiteral("PRAGMA synchronous=NORMAL")) || !migrate()) {
        return giveUp();
    }
    m_open = true;
    return state;
}

int Logbook::schemaVersion() {
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) return -1;
    return q.value(0).toInt();
}

bool Logbook::migrate() {
    if (!begin()) return false;
    const int version = schemaVersion();
    if (version > kLogbookSchemaVersion) {
        rollback();
        return fail(Texts::tr("cannot be used"),
                    Texts::tr("it was written by a newer version of the program (schema %1)").arg(version));
    }
    const auto apply = [this](const auto& statements) {
        for (const char* sql : statements) {
            if (!exec(QString::fromLatin1(sql))) return false;
        }
        return true;
    };
    const bool ok = (version >= 1 || apply(kVersion1)) && (version >= 2 || apply(kVersion2)) &&
                    (version >= 3 || (apply(kVersion3) && datesToUtc())) &&
                    exec(QStringLiteral("PRAGMA application_id=%1").arg(kApplicationId)) &&
                    exec(QStringLiteral("PRAGMA user_version=%1").arg(kLogbookSchemaVersion));
    if (!ok) {
        rollback();
        return false;
    }
    return commit();
}

// Before schema 3 dates were local wall-clock times without a zone; they are read in the zone
// the program runs in now, the best guess there is.
bool Logbook::datesToUtc() {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    for (const QString& table : {QStringLiteral("logs"), QStringLiteral("sources")}) {
        QSqlQuery read(db);
        read.setForwardOnly(true);
        if (!read.exec(QStringLiteral("SELECT id, date FROM %1").arg(table)))
            return fail(Texts::tr("cannot be written"), read.lastError().text());
        QList<std::pair<qint64, QString>> dates;
        while (read.next()) {
            QDate date;
            QTime time;
            const QString old = read.value(1).toString();
            if (old.size() != 19 || !parseDateFields(old, &date, &time)) continue;
            dates.append({read.value(0).toLongLong(), LogbookStoredDate(LocalWallClock(date, time))});
        }
        QSqlQuery write(db);
        write.prepare(QStringLiteral("UPDATE %1 SET date = ? WHERE id = ?").arg(table));
        for (const auto& [id, date] : dates) {
            write.addBindValue(date);
            write.addBindValue(id);
            if (!write.exec()) return fail(Texts::tr("cannot be written"), write.lastError().text());
        }
    }
    return true;
}

std::optional<LogbookAddResult> Logbook::add(const LogbookSource& source, bool includeRemoved,
                                             const LogbookProgress& progress) {
    if (!m_open) return std::nullopt;
    if (!begin()) return std::nullopt;
    LogbookAddResult result;
    LogbookWriter writer(QSqlDatabase::database(m_connection, false));
    const auto failed = [&] {
        fail(Texts::tr("cannot be written"), writer.error);
        rollback();
        return std::nullopt;
    };
    const std::optional<qint64> sourceId = writer.sourceId(source);
    if (!sourceId) return failed();
    const int total = int(source.logs.size());
    for (int i = 0; i < total; ++i) {
        qint64 row = 0;
        bool related = false;
        switch (writer.put(*sourceId, source, source.logs[i], includeRemoved, &row, &related)) {
            case LogbookWriter::Outcome::Added:
                ++result.added;
                if (related) ++result.related;
                break;
            case LogbookWriter::Outcome::Known:
                ++result.known;
                break;
            case LogbookWriter::Outcome::Removed:
                ++result.removed;
                break;
            case LogbookWriter::Outcome::TooLong:
                ++result.tooLong;
                break;
            case LogbookWriter::Outcome::Failed:
                return failed();
        }
        if (progress) progress(i + 1, total);
    }
    // A file whose logs were all known already is kept by none. Every archive file stays a
    // source, so that opening can tell the downloads the logbook has not seen yet.
    if (!writer.pruneFileSource(*sourceId)) return failed();
    if (!commit()) return std::nullopt;
    return result;
}

std::optional<LogbookAddResult> Logbook::refresh(const QList<LogbookSource>& sources) {
    if (!m_open) return std::nullopt;
    if (!begin()) return std::nullopt;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    LogbookWriter writer(db);
    const auto failed = [&](const QString& reason) {
        fail(Texts::tr("cannot be rebuilt"), reason);
        rollback();
        return std::nullopt;
    };

    LogbookAddResult result;
    QSet<qint64> readSources;
    QSet<qint64> seen;                                // the rows the sources hold
    QSet<std::pair<qint64, qint64>> held;             // (row, source) for each source holding a row
    QHash<qint64, std::pair<qint64, int>> firstHeld;  // row -> the first source holding it, and where
    for (const LogbookSource& source : sources) {
        const std::optional<qint64> sourceId = writer.sourceId(source);
        if (!sourceId) return failed(writer.error);
        readSources.insert(*sourceId);
        for (const LogbookEntry& log : source.logs) {
            qint64 row = 0;
            bool related = false;
            switch (writer.put(*sourceId, source, log, false, &row, &related)) {
                case LogbookWriter::Outcome::Added:
                    ++result.added;
                    if (related) ++result.related;
                    break;
                case LogbookWriter::Outcome::Known:
                    break;
                case LogbookWriter::Outcome::Removed:
                    ++result.removed;
                    continue;
                case LogbookWriter::Outcome::TooLong:
                    ++result.tooLong;
                    continue;
                case LogbookWriter::Outcome::Failed:
                    return failed(writer.error);
            }
            seen.insert(row);
            held.insert({row, *sourceId});
            if (!firstHeld.contains(row)) firstHeld.insert(row, {*sourceId, log.sourceIndex});
        }
    }
    result.known = int(seen.size()) - result.added;

    // The rows of the sources read again: a log no source holds any more leaves, one that moved
    // to another source follows it. Rows of any other source (one that could not be read, or a
    // download added while the sources were read) are not touched.
    QSqlQuery rows(db);
    rows.setForwardOnly(true);
    if (!rows.exec(QStringLiteral("SELECT id, source_id FROM logs"))) return failed(rows.lastError().text());
    QList<qint64> gone;
    QList<qint64> moved;
    while (rows.next()) {
        const qint64 id = rows.value(0).toLongLong();
        const qint64 sourceId = rows.value(1).toLongLong();
        if (!readSources.contains(sourceId)) continue;
        if (!seen.contains(id)) {
            gone.append(id);
        } else if (!held.contains({id, sourceId})) {
            moved.append(id);
        }
    }
    rows.finish();
    QSqlQuery drop(db);
    drop.prepare(QStringLiteral("DELETE FROM logs WHERE id = ?"));
    for (const qint64 id : gone) {
        drop.addBindValue(id);
        if (!drop.exec()) return failed(drop.lastError().text());
    }
    QSqlQuery move(db);
    move.prepare(QStringLiteral("UPDATE logs SET source_id = ?, source_index = ? WHERE id = ?"));
    for (const qint64 id : moved) {
        move.addBindValue(firstHeld.value(id).first);
        move.addBindValue(firstHeld.value(id).second);
        move.addBindValue(id);
        if (!move.exec()) return failed(move.lastError().text());
    }
    for (const qint64 sourceId : readSources) {
        if (!writer.pruneFileSource(sourceId)) return failed(writer.error);
    }
    if (!exec(QStringLiteral("DELETE FROM state WHERE key = 'rebuild'"))) {
        rollback();
        return std::nullopt;
    }
    if (!commit()) return std::nullopt;
    return result;
}

bool Logbook::needsRebuild() {
    if (!m_open) return false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    return q.exec(QStringLiteral("SELECT 1 FROM state WHERE key = 'rebuild'")) && q.next();
}

bool Logbook::hasLegacyFingerprints() {
    if (!m_open) return false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    return q.exec(
               QStringLiteral("SELECT EXISTS (SELECT 1 FROM removed_v2) OR EXISTS (SELECT 1 FROM logs WHERE "
                              "stale = 1)")) &&
           q.next() && q.value(0).toInt() != 0;
}

namespace {
const QString kEntryColumns = QStringLiteral(
    "l.id, l.fingerprint, s.kind, s.path, l.source_index, s.serial, l.device_name, l.name, l.date, "
    "l.date_edited,"
    " l.site, l.notes, l.samples, l.period_ms, l.duration_s, l.lowest_m, l.highest_m, l.climb_m, l.descent_m,"
    " l.best_climb_ms, l.worst_sink_ms, l.auto_stops, l.incomplete FROM logs l JOIN sources s ON s.id = "
    "l.source_id");

// Local dates cost a time-zone lookup each; the logs of one download share theirs.
struct DateCache {
    QString text;
    QDateTime date;
    const QDateTime& operator()(const QString& t) {
        if (t != text) {
            text = t;
            date = readStoredDate(t);
        }
        return date;
    }
};

LogbookEntry readEntry(const QSqlQuery& q, DateCache& dates) {
    LogbookEntry e;
    e.id = q.value(0).toLongLong();
    e.fingerprint = q.value(1).toByteArray();
    e.kind = q.value(2).toInt() == int(LogbookSourceKind::File) ? LogbookSourceKind::File
                                                                : LogbookSourceKind::Download;
    e.sourcePath = q.value(3).toString();
    e.sourceIndex = q.value(4).toInt();
    e.serial = q.value(5).toString();
    e.deviceName = q.value(6).toString();
    e.name = q.value(7).toString();
    e.user.date = dates(q.value(8).toString());
    e.dateEdited = q.value(9).toInt() != 0;
    e.user.site = q.value(10).toString();
    e.user.notes = q.value(11).toString();
    LogbookFigures& f = e.figures;
    f.samples = q.value(12).toLongLong();
    f.period_ms = q.value(13).toInt();
    f.duration_s = q.value(14).toDouble();
    f.lowest_m = q.value(15).toDouble();
    f.highest_m = q.value(16).toDouble();
    f.climb_m = q.value(17).toDouble();
    f.descent_m = q.value(18).toDouble();
    f.best_climb_ms = q.value(19).toDouble();
    f.worst_sink_ms = q.value(20).toDouble();
    f.auto_stops = q.value(21).toLongLong();
    e.incomplete = q.value(22).toInt() != 0;
    return e;
}
}  // namespace

// How the rows found to be one recording count; the others count on their own (if they can).
bool Logbook::countings(QHash<qint64, std::pair<LogbookCounting, qint64>>* out) {
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT log_id, other_id FROM related")))
        return fail(Texts::tr("cannot be read"), q.lastError().text());
    QList<std::pair<qint64, qint64>> links;
    while (q.next()) links.append({q.value(0).toLongLong(), q.value(1).toLongLong()});
    if (links.isEmpty()) return true;
    if (!q.exec(QStringLiteral(
            "SELECT id, samples, duration_s, date, fingerprint, period_ms, lowest_m, highest_m, climb_m,"
            " descent_m, best_climb_ms, worst_sink_ms FROM logs WHERE id IN (SELECT log_id FROM related UNION"
            " SELECT other_id FROM related)"))) {
        return fail(Texts::tr("cannot be read"), q.lastError().text());
    }
    QList<LogbookMember> members;
    while (q.next()) {
        LogbookMember m;
        m.id = q.value(0).toLongLong();
        m.samples = q.value(1).toLongLong();
        m.duration_s = q.value(2).toDouble();
        m.storedDate = q.value(3).toString();
        m.fingerprint = q.value(4).toByteArray();
        LogbookFigures f;
        f.samples = m.samples;
        f.duration_s = m.duration_s;
        f.period_ms = q.value(5).toInt();
        f.lowest_m = q.value(6).toDouble();
        f.highest_m = q.value(7).toDouble();
        f.climb_m = q.value(8).toDouble();
        f.descent_m = q.value(9).toDouble();
        f.best_climb_ms = q.value(10).toDouble();
        f.worst_sink_ms = q.value(11).toDouble();
        m.possible = LogbookFiguresPossible(f);
        members.append(m);
    }
    *out = CountRecordings(members, links);
    return true;
}

QList<LogbookEntry> Logbook::entries(int year) {
    QList<LogbookEntry> out;
    if (!m_open) return out;
    m_error.clear();  // error() then tells about this reading only
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.setForwardOnly(true);
    QString sql = QStringLiteral("SELECT ") + kEntryColumns;
    if (year > 0) sql += QStringLiteral(" WHERE l.date >= ? AND l.date < ?");
    sql += QStringLiteral(" ORDER BY l.date DESC, l.id DESC");
    q.prepare(sql);
    if (year > 0) {
        // The year of the local calendar, as the list shows the dates.
        q.addBindValue(LogbookStoredDate(LocalWallClock(QDate(year, 1, 1), QTime(0, 0))));
        q.addBindValue(year >= 9999 ? QStringLiteral("A")  // after every digit
                                    : LogbookStoredDate(LocalWallClock(QDate(year + 1, 1, 1), QTime(0, 0))));
    }
    if (!q.exec()) {
        fail(Texts::tr("cannot be read"), q.lastError().text());
        return out;
    }
    DateCache dates;
    while (q.next()) out.append(readEntry(q, dates));
    q.finish();
    QHash<qint64, std::pair<LogbookCounting, qint64>> counting;
    if (!countings(&counting)) return {};
    for (LogbookEntry& e : out) {
        const auto it = counting.constFind(e.id);
        if (it != counting.constEnd()) {
            e.counting = it->first;
            e.countedIn = it->second;
        } else if (!LogbookFiguresPossible(e.figures)) {
            e.counting = LogbookCounting::Impossible;
        }
    }
    return out;
}

std::optional<LogbookEntry> Logbook::entry(qint64 id) {
    if (!m_open) return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT ") + kEntryColumns + QStringLiteral(" WHERE l.id = ?"));
    q.addBindValue(id);
    if (!q.exec()) {
        fail(Texts::tr("cannot be read"), q.lastError().text());
        return std::nullopt;
    }
    if (!q.next()) return std::nullopt;
    DateCache dates;
    LogbookEntry e = readEntry(q, dates);
    q.finish();
    QHash<qint64, std::pair<LogbookCounting, qint64>> counting;
    if (countings(&counting) && counting.contains(id)) {
        e.counting = counting.value(id).first;
        e.countedIn = counting.value(id).second;
    } else if (!LogbookFiguresPossible(e.figures)) {
        e.counting = LogbookCounting::Impossible;
    }
    return e;
}

QStringList Logbook::sourcePaths(LogbookSourceKind kind) {
    QStringList out;
    if (!m_open) return out;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT path FROM sources WHERE kind = ? ORDER BY id"));
    q.addBindValue(int(kind));
    if (q.exec()) {
        while (q.next()) out << q.value(0).toString();
    }
    return out;
}

bool Logbook::contains(const QByteArray& fingerprint) {
    if (!m_open) return false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT 1 FROM logs WHERE fingerprint = ?"));
    q.addBindValue(fingerprint);
    return q.exec() && q.next();
}

bool Logbook::setUserFields(qint64 id, const LogbookUserFields& fields) {
    if (!m_open) return false;
    if (!fields.date.isValid())
        return fail(Texts::tr("entry not changed"), Texts::tr("the date is not valid"));
    if (fields.site.size() > kSiteMaxChars || fields.notes.size() > kNotesMaxChars) {
        return fail(Texts::tr("entry not changed"),
                    Texts::tr("a site holds at most %1 characters, notes at most %2")
                        .arg(kSiteMaxChars)
                        .arg(kNotesMaxChars));
    }
    if (!begin()) return false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // The right-hand sides see the old values: a changed date marks the date as the user's.
    q.prepare(QStringLiteral(
        "UPDATE logs SET date_edited = CASE WHEN date = :date THEN date_edited ELSE 1 END, date = :date,"
        " site = :site, notes = :notes WHERE id = :id"));
    q.bindValue(QStringLiteral(":date"), LogbookStoredDate(fields.date));
    q.bindValue(QStringLiteral(":site"), text(fields.site));
    q.bindValue(QStringLiteral(":notes"), text(fields.notes));
    q.bindValue(QStringLiteral(":id"), id);
    if (!q.exec()) {
        fail(Texts::tr("entry not changed"), q.lastError().text());
        rollback();
        return false;
    }
    if (q.numRowsAffected() != 1) {
        rollback();
        return fail(Texts::tr("entry not changed"), Texts::tr("there is no entry %1").arg(id));
    }
    return commit();
}

bool Logbook::remove(const QList<qint64>& ids) {
    if (!m_open) return false;
    if (!begin()) return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery remember(db);
    remember.prepare(
        QStringLiteral("INSERT OR IGNORE INTO removed SELECT fingerprint FROM logs WHERE id = ?"));
    QSqlQuery drop(db);
    drop.prepare(QStringLiteral("DELETE FROM logs WHERE id = ?"));
    for (const qint64 id : ids) {
        remember.addBindValue(id);
        drop.addBindValue(id);
        if (!remember.exec() || !drop.exec()) {
            fail(Texts::tr("entry not removed"),
                 (remember.lastError().isValid() ? remember.lastError() : drop.lastError()).text());
            rollback();
            return false;
        }
    }
    // Archive files stay sources, so that opening does not take them for new downloads.
    if (!exec(QStringLiteral("DELETE FROM sources WHERE kind = %1 AND NOT EXISTS (SELECT 1 FROM logs WHERE "
                             "source_id = sources.id)")
                  .arg(int(LogbookSourceKind::File)))) {
        rollback();
        return false;
    }
    return commit();
}

QString Logbook::integrityCheck() {
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!q.exec(QStringLiteral("PRAGMA integrity_check"))) return q.lastError().text();
    QStringList lines;
    while (q.next()) lines << q.value(0).toString();
    return lines.join(QLatin1Char('\n'));
}
