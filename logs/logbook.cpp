/*
 * Keeps the logbook in an SQLite file through Qt SQL. open() makes the folder, checks that an
 * existing file is ours or an empty database, moves a damaged or foreign one aside and starts
 * afresh, then switches to WAL, turns on foreign keys and brings the schema up step by step. Every
 * other method checks m_open, which only a full open() sets, and runs on this object's own named
 * connection. add() and replaceAll() write sources and their logs through LogInserter inside one
 * BEGIN IMMEDIATE transaction each; entries() and entry() read rows back through kEntryColumns and
 * readEntry(). remove() remembers the fingerprints it drops in the removed table, so later adds
 * skip them unless told to include them; fail() leaves the message in m_error.
 */
#include "logs/logbook.h"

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
#include <QVariant>
#include <atomic>

#include "support/textfiles.h"

namespace {

// Gives this file tr() in the Logbook translation context without needing a QObject.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Logbook)
};

// "VUMA": tells our file from any other SQLite database.
constexpr qint32 kApplicationId = 0x56554D41;
// SQLite's primary result codes for a file that is not (or no longer) a database.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

// setUserFields() checks these limits before any write; QString::size() counts UTF-16 units, not
// characters.
constexpr int kSiteMaxChars = 200;
constexpr int kNotesMaxChars = 10000;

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

// The atomic counter keeps names distinct even when objects are made on several threads at once;
// the third object made gets "vuma-logbook-2".
QString connectionName() {
    // One connection per object, so also one per thread.
    static std::atomic<int> counter{0};
    return QStringLiteral("vuma-logbook-%1").arg(counter++);
}

// SQLite's extended result codes keep the primary code in the low byte: 267 (a corrupt virtual
// table) gives 11. An empty native code reads as 0, which is not damage.
int primaryCode(const QSqlError& error) { return error.nativeErrorCode().toInt() & 0xff; }

// isLogbookFile() uses this to tell a file that must be moved aside from one that merely failed to
// read.
bool isDamage(const QSqlError& error) {
    const int code = primaryCode(error);
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

// "2024-05-25 14:03:00" read without QDateTime::fromString, which is slow for long lists.
QDateTime parseDate(const QString& text) {
    // Only the digit positions are read; the separator characters are not checked. "2024-05-25
    // 14:03:00" gives the date 2024-05-25 at 14:03:00.
    if (text.size() != 19) return {};
    // Reads length digits starting at from; a non-digit yields -1, which QDate and QTime then
    // reject.
    const auto number = [&text](int from, int length) {
        int v = 0;
        for (int i = from; i < from + length; ++i) {
            const int digit = text.at(i).digitValue();
            if (digit < 0) return -1;
            v = v * 10 + digit;
        }
        return v;
    };
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    const QTime time(number(11, 2), number(14, 2), number(17, 2));
    // An impossible value such as month 13 or a non-digit gives a null QDateTime instead of a
    // wrong date.
    if (!date.isValid() || !time.isValid()) return {};
    // The date is read as local time, which is why DateCache exists.
    return QDateTime(date, time);
}

// The driver stores a null QString as NULL; the text columns hold '' instead.
QString text(const QString& s) { return s.isNull() ? QString(QLatin1String("")) : s; }

// The fields of a row that belong to the user; replaceAll() saves them by fingerprint before the
// rows are dropped, and LogInserter puts them back into the rebuilt rows.
struct KeptFields {
    QString deviceName;
    QString date;
    bool dateEdited = false;
    QString site;
    QString notes;
};

}  // namespace

// Adds the slash only when it is missing; open() creates the vuma folder if it is not there.
QString DefaultLogbookPath() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    return base + QStringLiteral("vuma/logbook.sqlite");
}

// Same 19-character layout that parseDate() reads, and it sorts as text, so entries() filters
// years by comparing strings.
QString LogbookDateText(const QDateTime& date) {
    return date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// No connection is made here; open() must succeed before the other methods do anything, since they
// check m_open.
Logbook::Logbook(const QString& path) : m_path(path), m_connection(connectionName()) {}

// Closes and unregisters this object's named connection, so its name never stays registered.
Logbook::~Logbook() { closeConnection(); }

// Always returns false, so callers can write "return fail(...)"; the message reads "Logbook
// <path>: <what>: <reason>".
bool Logbook::fail(const QString& what, const QString& reason) {
    m_error = Texts::tr("Logbook %1: %2: %3").arg(m_path, what, reason);
    return false;
}

// The driver is only checked here: an invalid handle means Qt has no SQLite plugin. The busy
// timeout makes SQLite wait that long for another program's lock before it reports the file as
// busy.
bool Logbook::openConnection() {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!db.isValid()) {
        return fail(Texts::tr("cannot be opened"),
                    Texts::tr("the SQLite driver of Qt is missing (package libqt6sql6-sqlite)"));
    }
    db.setDatabaseName(m_path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kLogbookBusyTimeoutMs));
    if (!db.open()) return fail(Texts::tr("cannot be opened"), db.lastError().text());
    return true;
}

// m_open is cleared first, so every other method refuses work until open() succeeds again.
void Logbook::closeConnection() {
    m_open = false;
    if (!QSqlDatabase::contains(m_connection)) return;
    {
        // The handle lives in its own block so it is gone before removeDatabase(), which Qt
        // expects to find the connection unused.
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

// For statements without bound values; every failure is reported as "cannot be written" and lands
// in m_error.
bool Logbook::exec(const QString& sql) {
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (q.exec(sql)) return true;
    return fail(Texts::tr("cannot be written"), q.lastError().text());
}

// A write transaction that takes the write lock at once: a deferred one could find, at its
// first write, that another program wrote meanwhile, and fail without waiting.
bool Logbook::begin() { return exec(QStringLiteral("BEGIN IMMEDIATE")); }

// A failed COMMIT is rolled back so no transaction stays open; m_error keeps the COMMIT error,
// because rollback() never calls fail().
bool Logbook::commit() {
    if (exec(QStringLiteral("COMMIT"))) return true;
    rollback();
    return false;
}

// The result is ignored on purpose, so m_error still tells the first failure that led here.
void Logbook::rollback() {
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.exec(QStringLiteral("ROLLBACK"));
}

// Whether the file can stay: ours, or an empty database. m_error tells why not; damage or a
// foreign file sets m_movedAside to a non-empty marker for open().
bool Logbook::isLogbookFile() {
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!q.exec(QStringLiteral("PRAGMA application_id")) || !q.next()) {
        // Damage returns false with m_movedAside empty, so open() moves the file aside.
        if (isDamage(q.lastError())) return false;
        fail(Texts::tr("cannot be read"), q.lastError().text());
        m_movedAside = QStringLiteral("-");  // not damage: leave the file alone
        return false;
    }
    const qint32 id = q.value(0).toInt();
    if (id != kApplicationId) {
        // Another program's non-zero id returns false with m_movedAside empty, so open() moves the
        // file aside as well.
        if (id != 0) return false;
        // A database nobody wrote to yet is as good as none; one with tables is someone else's.
        QSqlQuery tables(QSqlDatabase::database(m_connection, false));
        if (!tables.exec(QStringLiteral("SELECT count(*) FROM sqlite_schema")) || !tables.next())
            return false;
        // Zero schema entries means an unused database, which is kept and gets our tables; a
        // zero-id file with even one table is moved aside.
        return tables.value(0).toInt() == 0;
    }
    // If the check itself cannot run, only damage makes the file go; any other error keeps it.
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next()) return !isDamage(q.lastError());
    // quick_check gives one "ok" row for a sound file, and otherwise rows naming the problems;
    // anything but "ok" in the first row moves the file aside.
    return q.value(0).toString() == QLatin1String("ok");
}

Logbook::OpenState Logbook::open() {
    // Starts from no connection and a clear state, so open() can be called again on the same
    // object.
    closeConnection();
    m_error.clear();
    m_movedAside.clear();
    const QFileInfo info(m_path);
    if (!ForceFolder(info.absolutePath())) {
        fail(Texts::tr("cannot be created"),
             Texts::tr("cannot create the folder %1").arg(info.absolutePath()));
        return OpenState::Failed;
    }
    // A missing or zero-byte file counts as new, so the result is Created and the schema is
    // written into it.
    const bool existed = info.exists() && info.size() > 0;
    if (!openConnection()) return OpenState::Failed;

    OpenState state = existed ? OpenState::Opened : OpenState::Created;
    if (existed && !isLogbookFile()) {
        // The "-" marker from isLogbookFile() means a read error that is not damage: open() fails
        // without touching the file and clears the marker, so no moved path is reported.
        if (m_movedAside == QLatin1String("-")) {
            m_movedAside.clear();
            closeConnection();
            return OpenState::Failed;
        }
        // The connection is closed before the rename so the file is no longer held open.
        closeConnection();
        // Moved, never deleted: whatever it held stays for the user to look at.
        const QString aside = m_path + QStringLiteral(".damaged-") +
                              QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        if (!QFile::rename(m_path, aside)) {
            fail(Texts::tr("is damaged and cannot be moved aside"), Texts::tr("rename failed"));
            return OpenState::Failed;
        }
        // The -wal file holds pages of the moved database, so it goes along with it; -shm is only
        // a shared index that SQLite rebuilds, so it is deleted. Neither result is checked, as
        // these files need not exist.
        QFile::rename(m_path + QStringLiteral("-wal"), aside + QStringLiteral("-wal"));
        QFile::remove(m_path + QStringLiteral("-shm"));
        m_movedAside = aside;
        // Opening the old path again creates an empty database there, which the steps below fill.
        if (!openConnection()) return OpenState::Failed;
        state = OpenState::Recreated;
    }

    {
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        // WAL lets a reader go on while the other program writes; NORMAL syncs at checkpoints
        // only, which a crash cannot tear (the archive holds the logs anyway).
        const bool wal = q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) && q.next() &&
                         q.value(0).toString().toLower() == QLatin1String("wal");
        q.finish();
        // A journal mode that stays anything other than "wal" fails the open, with the driver's
        // error when there is one.
        if (!wal) {
            fail(Texts::tr("cannot be written"),
                 q.lastError().isValid() ? q.lastError().text() : Texts::tr("no write-ahead journal"));
            closeConnection();
            return OpenState::Failed;
        }
    }
    // Foreign keys are off by default in each SQLite connection; without them, deleting a source
    // would leave its logs behind, because ON DELETE CASCADE would not fire.
    if (!exec(QStringLiteral("PRAGMA foreign_keys=ON")) ||
        !exec(QStringLiteral("PRAGMA synchronous=NORMAL")) || !migrate()) {
        closeConnection();
        return OpenState::Failed;
    }
    // m_open is set only after every step has worked, so a failed open() leaves the object
    // unusable rather than half-ready.
    m_open = true;
    return state;
}

int Logbook::schemaVersion() {
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) return -1;
    return q.value(0).toInt();
}

bool Logbook::migrate() {
    // The whole upgrade runs in one transaction, so a file is either fully upgraded or left as it
    // was.
    if (!begin()) return false;
    const int version = schemaVersion();
    // A file from a newer schema is refused, not changed.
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
    // The || short-circuits skip the steps a file already has: version 0 runs kVersion1 and
    // kVersion2, version 1 only kVersion2, and the current version runs neither but is still
    // stamped. The application id is what isLogbookFile() looks for on the next open.
    const bool ok = (version >= 1 || apply(kVersion1)) && (version >= 2 || apply(kVersion2)) &&
                    exec(QStringLiteral("PRAGMA application_id=%1").arg(kApplicationId)) &&
                    exec(QStringLiteral("PRAGMA user_version=%1").arg(kLogbookSchemaVersion));
    if (!ok) {
        rollback();
        return false;
    }
    return commit();
}

// Sources are unique by (kind, path); an existing row is reused as it is, keeping its first date
// and serial. A null serial is stored as ''.
std::optional<qint64> Logbook::insertSource(const LogbookSource& source) {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery find(db);
    find.prepare(QStringLiteral("SELECT id FROM sources WHERE kind = ? AND path = ?"));
    find.addBindValue(int(source.kind));
    find.addBindValue(source.path);
    if (!find.exec()) {
        fail(Texts::tr("cannot be read"), find.lastError().text());
        return std::nullopt;
    }
    if (find.next()) return find.value(0).toLongLong();
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO sources (kind, path, date, serial) VALUES (?, ?, ?, ?)"));
    insert.addBindValue(int(source.kind));
    insert.addBindValue(source.path);
    insert.addBindValue(LogbookDateText(source.date));
    insert.addBindValue(text(source.serial));
    if (!insert.exec()) {
        fail(Texts::tr("cannot be written"), insert.lastError().text());
        return std::nullopt;
    }
    // The id of the new row, which becomes source_id for its logs.
    return insert.lastInsertId().toLongLong();
}

namespace {

// Inserts the logs of one source inside the caller's transaction.
class LogInserter {
public:
    // The statements are prepared once and reused for every log; each use binds its values again
    // in order.
    explicit LogInserter(const QSqlDatabase& db)
        : m_isRemoved(db), m_unremove(db), m_insert(db), m_name(db), m_prune(db) {
        // Fills a device name only where the row has none, so a known name is never overwritten.
        m_name.prepare(
            QStringLiteral("UPDATE logs SET device_name = ? WHERE fingerprint = ? AND device_name = ''"));
        m_isRemoved.prepare(QStringLiteral("SELECT 1 FROM removed WHERE fingerprint = ?"));
        m_unremove.prepare(QStringLiteral("DELETE FROM removed WHERE fingerprint = ?"));
        m_insert.prepare(QStringLiteral(
            "INSERT INTO logs (source_id, source_index, fingerprint, device_name, name, date, date_edited, "
            "site,"
            " notes, samples, period_ms, duration_s, lowest_m, highest_m, climb_m, descent_m, best_climb_ms,"
            " worst_sink_ms, auto_stops, incomplete)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
            " ON CONFLICT (fingerprint) DO NOTHING"));
        // The id is bound twice, once for each placeholder.
        m_prune.prepare(QStringLiteral(
            "DELETE FROM sources WHERE id = ? AND NOT EXISTS (SELECT 1 FROM logs WHERE source_id = ?)"));
    }

    bool insert(qint64 sourceId, const LogbookSource& source, bool includeRemoved,
                const QHash<QByteArray, KeptFields>* kept, const LogbookProgress& progress,
                LogbookAddResult* result) {
        const int total = int(source.logs.size());
        for (int i = 0; i < total; ++i) {
            const LogbookEntry& log = source.logs[i];
            // Including removed logs forgets their remembered removal, so they go in now and on
            // later adds too; otherwise a remembered fingerprint is skipped and counted as
            // removed.
            if (includeRemoved) {
                m_unremove.addBindValue(log.fingerprint);
                if (!run(m_unremove)) return false;
            } else {
                m_isRemoved.addBindValue(log.fingerprint);
                if (!run(m_isRemoved)) return false;
                const bool removed = m_isRemoved.next();
                // Releases the SELECT so the statement can run again for the next log.
                m_isRemoved.finish();
                if (removed) {
                    ++result->removed;
                    continue;
                }
            }
            // The defaults come from the source, so all logs of one source share its device name
            // and its date.
            KeptFields fields;
            fields.deviceName = source.deviceName;
            fields.date = LogbookDateText(source.date);
            // kept is given only by replaceAll(). An old device name wins unless it is empty, an
            // old date only if the user edited it, and site and notes are always taken from the
            // old row.
            if (kept) {
                const auto it = kept->constFind(log.fingerprint);
                if (it != kept->constEnd()) {
                    if (!it->deviceName.isEmpty()) fields.deviceName = it->deviceName;
                    if (it->dateEdited) fields.date = it->date;
                    fields.dateEdited = it->dateEdited;
                    fields.site = it->site;
                    fields.notes = it->notes;
                }
            }
            const LogbookFigures& f = log.figures;
            // The order must match the column list of m_insert: 20 values, one for each
            // placeholder.
            for (const QVariant& v : {QVariant(sourceId),
                                      QVariant(log.sourceIndex),
                                      QVariant(log.fingerprint),
                                      QVariant(text(fields.deviceName)),
                                      QVariant(text(log.name)),
                                      QVariant(fields.date),
                                      QVariant(int(fields.dateEdited)),
                                      QVariant(text(fields.site)),
                                      QVariant(text(fields.notes)),
                                      QVariant(f.samples),
                                      QVariant(f.period_ms),
                                      QVariant(f.duration_s),
                                      QVariant(f.lowest_m),
                                      QVariant(f.highest_m),
                                      QVariant(f.climb_m),
                                      QVariant(f.descent_m),
                                      QVariant(f.best_climb_ms),
                                      QVariant(f.worst_sink_ms),
                                      QVariant(f.auto_stops),
                                      QVariant(int(log.incomplete))}) {
                m_insert.addBindValue(v);
            }
            if (!run(m_insert)) return false;
            // ON CONFLICT DO NOTHING affects no row when the fingerprint is already there; that
            // row stays as it is, apart from a device name it may still lack.
            if (m_insert.numRowsAffected() > 0) {
                ++result->added;
            } else {
                ++result->known;
                // A log first found in the archive (which does not know the name) learns it.
                if (!fields.deviceName.isEmpty()) {
                    m_name.addBindValue(fields.deviceName);
                    m_name.addBindValue(log.fingerprint);
                    if (!run(m_name)) return false;
                }
            }
            // Called after each added or known log; a skipped removed log makes no call.
            if (progress) progress(i + 1, total);
        }
        // A source whose logs were all known already is kept by none.
        m_prune.addBindValue(sourceId);
        m_prune.addBindValue(sourceId);
        return run(m_prune);
    }

    QString error;

private:
    // Keeps the driver's text, which the callers turn into m_error through fail().
    bool run(QSqlQuery& q) {
        if (q.exec()) return true;
        error = q.lastError().text();
        return false;
    }
    QSqlQuery m_isRemoved;
    QSqlQuery m_unremove;
    QSqlQuery m_insert;
    QSqlQuery m_name;
    QSqlQuery m_prune;
};

}  // namespace

// One transaction covers the source and all its logs, so a failure part way leaves none of them
// behind.
std::optional<LogbookAddResult> Logbook::add(const LogbookSource& source, bool includeRemoved,
                                             const LogbookProgress& progress) {
    if (!m_open) return std::nullopt;
    if (!begin()) return std::nullopt;
    LogbookAddResult result;
    const std::optional<qint64> sourceId = insertSource(source);
    LogInserter inserter(QSqlDatabase::database(m_connection, false));
    // A failed insertSource() has already set m_error, and inserter.error is then empty, so the
    // message is not overwritten.
    if (!sourceId || !inserter.insert(*sourceId, source, includeRemoved, nullptr, progress, &result)) {
        if (!inserter.error.isEmpty()) fail(Texts::tr("cannot be written"), inserter.error);
        rollback();
        return std::nullopt;
    }
    if (!commit()) return std::nullopt;
    return result;
}

// Rebuilds the logbook from freshly read sources and keeps the user's fields, all in one
// transaction.
std::optional<LogbookAddResult> Logbook::replaceAll(const QList<LogbookSource>& sources,
                                                    const QStringList& keptPaths) {
    if (!m_open) return std::nullopt;
    if (!begin()) return std::nullopt;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // Returns nullopt, which the caller's return converts to the function's empty optional.
    const auto failed = [this](const QSqlQuery& q) {
        fail(Texts::tr("cannot be rebuilt"), q.lastError().text());
        rollback();
        return std::nullopt;
    };

    // The user's fields are saved by fingerprint before the drop below removes their rows through
    // the cascade.
    QHash<QByteArray, KeptFields> kept;
    QSqlQuery old(db);
    old.setForwardOnly(true);
    if (!old.exec(
            QStringLiteral("SELECT fingerprint, device_name, date, date_edited, site, notes FROM logs"))) {
        return failed(old);
    }
    while (old.next()) {
        kept.insert(old.value(0).toByteArray(),
                    KeptFields{old.value(1).toString(), old.value(2).toString(), old.value(3).toInt() != 0,
                               old.value(4).toString(), old.value(5).toString()});
    }
    QSqlQuery drop(db);
    // The sources that could not be read again keep their entries; the rest goes (with its logs).
    QStringList placeholders;
    for (qsizetype i = 0; i < keptPaths.size(); ++i) placeholders << QStringLiteral("?");
    // Matches on path only, whatever the kind. With no kept paths the list is empty, and SQLite's
    // NOT IN () holds for every row, so every source and all its logs are deleted.
    drop.prepare(QStringLiteral("DELETE FROM sources WHERE path NOT IN (%1)")
                     .arg(placeholders.isEmpty() ? QString() : placeholders.join(QLatin1Char(','))));
    for (const QString& p : keptPaths) drop.addBindValue(p);
    if (!drop.exec()) return failed(drop);

    LogbookAddResult result;
    LogInserter inserter(db);
    for (const LogbookSource& source : sources) {
        const std::optional<qint64> sourceId = insertSource(source);
        // Removed logs stay out, and no progress is reported. Logs of the kept paths still have
        // rows, so they count as known.
        if (!sourceId || !inserter.insert(*sourceId, source, false, &kept, {}, &result)) {
            if (!inserter.error.isEmpty()) fail(Texts::tr("cannot be rebuilt"), inserter.error);
            rollback();
            return std::nullopt;
        }
    }
    if (!commit()) return std::nullopt;
    return result;
}

namespace {
// Column order is fixed: readEntry() reads by index. The join gives each entry its source's kind,
// path and serial.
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
    // Remembers only the last text, which pays off because entries() reads rows ordered by date,
    // so equal dates come one after another.
    const QDateTime& operator()(const QString& t) {
        if (t != text) {
            text = t;
            date = parseDate(t);
        }
        return date;
    }
};

LogbookEntry readEntry(const QSqlQuery& q, DateCache& dates) {
    LogbookEntry e;
    e.id = q.value(0).toLongLong();
    e.fingerprint = q.value(1).toByteArray();
    // Any stored kind other than File is read as Download.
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

// A year of 0 or less reads every entry. Otherwise the bounds compare as text: year 812 binds
// "0812" and "0813", and "0812-05-25 14:03:00" lies between them. Newest first, with the higher id
// first among equal dates.
QList<LogbookEntry> Logbook::entries(int year) {
    QList<LogbookEntry> out;
    if (!m_open) return out;
    // The inner comment holds only for the query below; an early return on a closed logbook keeps
    // the old error.
    m_error.clear();  // error() then tells about this reading only
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.setForwardOnly(true);
    QString sql = QStringLiteral("SELECT ") + kEntryColumns;
    if (year > 0) sql += QStringLiteral(" WHERE l.date >= ? AND l.date < ?");
    sql += QStringLiteral(" ORDER BY l.date DESC, l.id DESC");
    q.prepare(sql);
    if (year > 0) {
        q.addBindValue(QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0')));
        q.addBindValue(QStringLiteral("%1").arg(year + 1, 4, 10, QLatin1Char('0')));
    }
    if (!q.exec()) {
        fail(Texts::tr("cannot be read"), q.lastError().text());
        return out;
    }
    DateCache dates;
    while (q.next()) out.append(readEntry(q, dates));
    return out;
}

// Returns nullopt when the logbook is not open, when the query fails (setting m_error), or when
// there is no row with that id.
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
    return readEntry(q, dates);
}

// Returns paths in the order their sources were first added; a failed query gives an empty list
// and leaves m_error alone.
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

// False covers a closed logbook, a failed query and an unknown fingerprint alike.
bool Logbook::contains(const QByteArray& fingerprint) {
    if (!m_open) return false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT 1 FROM logs WHERE fingerprint = ?"));
    q.addBindValue(fingerprint);
    return q.exec() && q.next();
}

bool Logbook::setUserFields(qint64 id, const LogbookUserFields& fields) {
    if (!m_open) return false;
    // Checked before any transaction begins, so invalid input never touches the file.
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
    q.bindValue(QStringLiteral(":date"), LogbookDateText(fields.date));
    q.bindValue(QStringLiteral(":site"), text(fields.site));
    q.bindValue(QStringLiteral(":notes"), text(fields.notes));
    q.bindValue(QStringLiteral(":id"), id);
    if (!q.exec()) {
        fail(Texts::tr("entry not changed"), q.lastError().text());
        rollback();
        return false;
    }
    // SQLite counts a matched row even when its values stay the same, so 0 means only that no row
    // has this id.
    if (q.numRowsAffected() != 1) {
        rollback();
        return fail(Texts::tr("entry not changed"), Texts::tr("there is no entry %1").arg(id));
    }
    return commit();
}

// The fingerprint is remembered before the row is deleted, so add() later skips the log. INSERT OR
// IGNORE allows a fingerprint that is already remembered, and an unknown id adds and deletes
// nothing without being an error.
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
    // Drops every source left without logs, not only those of the given ids.
    if (!exec(QStringLiteral(
            "DELETE FROM sources WHERE NOT EXISTS (SELECT 1 FROM logs WHERE source_id = sources.id)"))) {
        rollback();
        return false;
    }
    return commit();
}

// The full check, slower than the quick_check used by open(). Returns "ok" for a sound file,
// otherwise one line per problem, or the driver's error text.
QString Logbook::integrityCheck() {
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!q.exec(QStringLiteral("PRAGMA integrity_check"))) return q.lastError().text();
    QStringList lines;
    while (q.next()) lines << q.value(0).toString();
    return lines.join(QLatin1Char('\n'));
}
