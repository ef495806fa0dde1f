#pragma once

// The logbook: one SQLite file listing every distinct log ever downloaded or added from a file,
// with its figures and the user's own date, site and notes. It only indexes: the logs stay in the
// download archive and the user's files, so the logbook can always be built again from them.

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <utility>

/// Where a logbook entry's log is kept.
enum class LogbookSourceKind {
    Download = 0,  // a raw download in the archive folder
    File = 1,      // a .vul, .vuc or .csv file the user added
};

/// The figures of a log as its flight summary gives them.
struct LogbookFigures {
    qint64 samples = 0;
    qint32 period_ms = 1000;
    double duration_s = 0;
    double lowest_m = 0;
    double highest_m = 0;
    double climb_m = 0;
    double descent_m = 0;
    double best_climb_ms = 0;
    double worst_sink_ms = 0;
    qint64 auto_stops = 0;
};

/// The device's log memory. Every log it sends came out of it, so no log from a device is longer.
constexpr qint64 kDeviceLogMemoryBytes = 131072;
/// The most samples a device log can have: its densest records pack four samples into four
/// bytes, one byte a sample, so never more samples than bytes of memory. A longer log is a
/// transfer that ran away (a device that kept sending) or a damaged file.
constexpr qint64 kDeviceMaxLogSamples = kDeviceLogMemoryBytes;
/// The longest period a log's start record can carry: 16 bits of milliseconds.
constexpr qint32 kDeviceMaxPeriodMs = 65535;
/// The longest time a device can record: its most samples at its longest period (about 99 days).
constexpr double kDeviceMaxLogSeconds = double(kDeviceMaxLogSamples - 1) * kDeviceMaxPeriodMs / 1000.0;

/// A content-defined mark of a log: the hash of a run of consecutive altitudes (in centimetres)
/// and the sample the run starts at. See logs/logbookidentity.
struct LogbookMark {
    qint64 hash = 0;
    qint32 position = 0;
};

/// What recognises copies and parts of a log, computed from its samples (logbookidentity).
struct LogbookMatching {
    qint64 shape = 0;          // period, sample count and auto-stop marks; 0 when not known
    QByteArray profile;        // evenly spaced altitudes in centimetres, qint32 little-endian
    QList<LogbookMark> marks;  // by position
};

/// How an entry takes part in the totals. Rows that are one recording (a log, its split pieces,
/// a transfer of it cut short, its drift-corrected copies) count once, by the longest of them.
enum class LogbookCounting {
    Counted,     // its figures count
    PartOf,      // a piece of countedIn's recording (a split, a cut transfer): counted there
    CopyOf,      // a corrected copy of countedIn's recording, or its original: counted there
    Impossible,  // figures no device can record (a runaway transfer, a damaged row): never counted
};

/// The fields the user edits. The device has no clock, so the date is only a proposal.
struct LogbookUserFields {
    QDateTime date;
    QString site;
    QString notes;
};

struct LogbookEntry {
    qint64 id = 0;
    QByteArray fingerprint;  // SHA-256 of the period and the samples in centimetres (32 bytes)
    LogbookSourceKind kind = LogbookSourceKind::Download;
    QString sourcePath;
    int sourceIndex = 0;  // the log's 0-based position in its source
    QString serial;
    QString deviceName;
    QString name;
    LogbookFigures figures;
    /// The last log of a transfer that ended before its end marker: it may be cut short.
    bool incomplete = false;
    LogbookUserFields user;
    bool dateEdited = false;  // the user set the date

    /// For adding: recognises copies and parts (not read back).
    LogbookMatching matching;
    /// For a rebuild of a logbook from before schema 3: the fingerprint it kept, by which its
    /// row and what the user removed then are found again (not read back).
    QByteArray legacyFingerprint;

    /// From reading: how the entry counts in the totals, and the row it counts with.
    LogbookCounting counting = LogbookCounting::Counted;
    qint64 countedIn = 0;
    bool counted() const { return counting == LogbookCounting::Counted; }
};

/// One source with its logs, added in one transaction.
struct LogbookSource {
    LogbookSourceKind kind = LogbookSourceKind::Download;
    QString path;
    QDateTime date;  // the download's time, or the file's modification time (any zone)
    QString serial;
    QString deviceName;
    /// Per log: fingerprint, sourceIndex, name, figures, incomplete. The rest comes from above.
    QList<LogbookEntry> logs;
};

struct LogbookAddResult {
    int added = 0;
    int known = 0;    // already in the logbook (same fingerprint)
    int removed = 0;  // removed by the user earlier and left out
    int tooLong = 0;  // longer than any device records: left out
    int related = 0;  // of those added: pieces or copies of a recording in the logbook
};

/// Progress of a long change: done of total (logs of an add, sources a rebuild reads).
using LogbookProgress = std::function<void(int done, int total)>;

/// The logbook file. One object is one connection; make one per thread. Every change is one
/// transaction that waits (up to kLogbookBusyTimeoutMs) for another writer, so the window and
/// vuma-cli can write at the same time.
class Logbook {
public:
    /// What opening found.
    enum class OpenState {
        Opened,     // an existing logbook
        Created,    // a new, empty logbook (none was there)
        Recreated,  // a damaged or foreign file was moved aside; this one is new and empty
        Failed,     // see error(); the logbook is off
    };
    enum class Access {
        ReadWrite,
        /// Reads only; nothing is created or changed (not even SQLite's -wal and -shm files
        /// when the file is alone), so a logbook that cannot be written can still be read.
        ReadOnly,
    };

    explicit Logbook(const QString& path);
    ~Logbook();
    Logbook(const Logbook&) = delete;
    Logbook& operator=(const Logbook&) = delete;

    /// Opens the file. ReadWrite creates it (and its folder) when missing and brings an older
    /// schema up to date; a file that is not a logbook, or fails SQLite's quick check, is
    /// renamed to "<path>.damaged-<date>" (a free name) and a new one is made in its place.
    /// A file that cannot be written is refused for ReadWrite, and left as it was.
    OpenState open(Access access = Access::ReadWrite);
    bool isOpen() const { return m_open; }
    bool isReadOnly() const { return m_readOnly; }
    QString path() const { return m_path; }
    /// Where a damaged file was moved by open(), or empty.
    QString movedAsidePath() const { return m_movedAside; }
    /// The reason of the last failure, for the user.
    QString error() const { return m_error; }

    /// Adds the source and those of its logs that are not in the logbook yet. Logs the user
    /// removed are left out unless includeRemoved (an explicit "add this file"), which takes
    /// them back. Nothing is added on failure.
    std::optional<LogbookAddResult> add(const LogbookSource& source, bool includeRemoved,
                                        const LogbookProgress& progress = {});

    /// A rebuild: the sources as read again. Each keeps or gains its logs; a log keeps its row
    /// (id, date, site, notes, device name) by fingerprint; the logs a source no longer holds
    /// leave. Sources not given (unreadable, gone, or added since they were read) stay as they
    /// are. Logs the user removed stay out. `known` counts the logs that kept their rows.
    std::optional<LogbookAddResult> refresh(const QList<LogbookSource>& sources);

    /// Whether rows wait for their sources to be read again (after a schema change).
    bool needsRebuild();
    /// Whether rows or removals are known by the fingerprint of an older schema only, so that a
    /// rebuild needs LogbookEntry::legacyFingerprint to find them.
    bool hasLegacyFingerprints();

    /// All entries, newest first; year > 0 keeps those of that (local) year. error() is empty
    /// after a reading that worked.
    QList<LogbookEntry> entries(int year = 0);
    std::optional<LogbookEntry> entry(qint64 id);
    /// The paths of the sources of one kind (for a rebuild).
    QStringList sourcePaths(LogbookSourceKind kind);
    /// The fingerprints of logs in the logbook.
    bool contains(const QByteArray& fingerprint);

    bool setUserFields(qint64 id, const LogbookUserFields& fields);
    /// Removes the entries; their logs are not added again by a download or a rebuild.
    bool remove(const QList<qint64>& ids);

    /// SQLite's full integrity check ("ok" when sound).
    QString integrityCheck();
    /// The schema version of the open file.
    int schemaVersion();

private:
    bool openConnection(Access access);
    void closeConnection();
    bool isLogbookFile();
    bool migrate();
    bool datesToUtc();
    bool exec(const QString& sql);
    bool begin();
    bool commit();
    void rollback();
    bool fail(const QString& what, const QString& reason);
    bool countings(QHash<qint64, std::pair<LogbookCounting, qint64>>* out);

    QString m_path;
    QString m_connection;
    QString m_movedAside;
    QString m_error;
    bool m_open = false;
    bool m_readOnly = false;
};

/// Wait this long for another program that writes to the logbook.
constexpr int kLogbookBusyTimeoutMs = 10000;
/// The schema this program writes.
constexpr int kLogbookSchemaVersion = 3;

/// $XDG_DATA_HOME/vuma/logbook.sqlite.
QString DefaultLogbookPath();

/// Whether the logbook file (and its folder, for SQLite's journal) can be written.
bool LogbookCanBeWritten(const QString& path);

/// A date as the CSV export and vuma-cli write it: local time, to the second,
/// "yyyy-MM-dd HH:mm:ss". The logbook keeps dates in UTC ("yyyy-MM-ddTHH:mm:ssZ").
QString LogbookDateText(const QDateTime& date);

/// A wall-clock time of the local zone (an archive name, a date of an older logbook) as a
/// moment. A time the zone skips (the hour a DST change leaves out) was read off a clock that had
/// not moved on yet: it takes the offset before the change.
QDateTime LocalWallClock(const QDate& date, const QTime& time);
