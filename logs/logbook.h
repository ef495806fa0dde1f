#pragma once

// The logbook: one SQLite file listing every distinct log ever downloaded or added from a file,
// with its figures and the user's own date, site and notes. It only indexes: the logs stay in the
// download archive and the user's files, so the logbook can always be built again from them.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <optional>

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

/// The fields the user edits. The device has no clock, so the date is only a proposal.
struct LogbookUserFields {
    QDateTime date;
    QString site;
    QString notes;
};

struct LogbookEntry {
    qint64 id = 0;
    QByteArray fingerprint;  // SHA-256 of the period and the samples (32 bytes)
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
    bool dateEdited = false;  // the user set the date: a rebuild keeps it
};

/// One source with its logs, added in one transaction.
struct LogbookSource {
    LogbookSourceKind kind = LogbookSourceKind::Download;
    QString path;
    QDateTime date;  // the download's time, or the file's modification time
    QString serial;
    QString deviceName;
    /// Per log: fingerprint, sourceIndex, name, figures, incomplete. The rest comes from above.
    QList<LogbookEntry> logs;
};

struct LogbookAddResult {
    int added = 0;
    int known = 0;    // already in the logbook (same fingerprint)
    int removed = 0;  // removed by the user earlier and left out
};

/// Progress of a long change: done of total logs.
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

    explicit Logbook(const QString& path);
    ~Logbook();
    Logbook(const Logbook&) = delete;
    Logbook& operator=(const Logbook&) = delete;

    /// Opens the file, creating it (and its folder) when missing and bringing an older schema up
    /// to date. A file that is not a logbook, or fails SQLite's quick check, is renamed to
    /// "<path>.damaged-<date>" and a new one is made in its place.
    OpenState open();
    bool isOpen() const { return m_open; }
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

    /// Replaces everything by the given sources (a rebuild). The user's date, site and notes and
    /// the device names are kept by fingerprint; logs the user removed stay out; entries of
    /// keptPaths (sources that could not be read again) stay as they are.
    std::optional<LogbookAddResult> replaceAll(const QList<LogbookSource>& sources,
                                               const QStringList& keptPaths);

    /// All entries, newest first; year > 0 keeps those of that year. error() is empty after a
    /// reading that worked.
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
    bool openConnection();
    void closeConnection();
    bool isLogbookFile();
    bool migrate();
    bool exec(const QString& sql);
    bool begin();
    bool commit();
    void rollback();
    std::optional<qint64> insertSource(const LogbookSource& source);
    bool fail(const QString& what, const QString& reason);

    QString m_path;
    QString m_connection;
    QString m_movedAside;
    QString m_error;
    bool m_open = false;
};

/// Wait this long for another program that writes to the logbook.
constexpr int kLogbookBusyTimeoutMs = 10000;
/// The schema this program writes.
constexpr int kLogbookSchemaVersion = 2;

/// $XDG_DATA_HOME/vuma/logbook.sqlite.
QString DefaultLogbookPath();

/// Dates are kept to the second, as local time without a zone: "yyyy-MM-dd HH:mm:ss".
QString LogbookDateText(const QDateTime& date);
