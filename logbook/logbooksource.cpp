/*
 * Turns logs read from disk into logbook entries, and finds a stored entry's log again later.
 * Archive files and log files are read into SourceLogs, whose logs and names lists run in parallel
 * by index. Each log long enough to chart becomes an entry with its fingerprint, figures, matching
 * data and its index in the source. LoadLogbookLog reads the entry's source again according to its
 * kind and picks the log by fingerprint: first at the stored index, then anywhere in the source,
 * then by the legacy fingerprint.
 */
#include "logbook/logbooksource.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include "files/csvimport.h"
#include "files/fileerrors.h"
#include "files/fileformat.h"
#include "files/gpsimport.h"
#include "files/logfile.h"
#include "model/lognaming.h"
#include "model/logsummary.h"
#include "support/textfiles.h"

namespace {

// Gives tr() the "Logbook" translation context for the messages built in this file.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Logbook)
};

// An entry keeps the log's index in read.logs, not its position among the entries, so a skipped
// short log leaves a gap; names.value(i) gives an empty name when names is shorter than logs.
SourceLogs withEntries(SourceLogs read) {
    for (qsizetype i = 0; i < read.logs.size(); ++i) {
        if (!BelongsInLogbook(read.logs[i])) continue;
        read.source.logs.append(LogbookEntryFor(read.logs[i], read.names.value(i), int(i)));
    }
    return read;
}

}  // namespace

// A log with exactly kMinChartedSamples samples already belongs.
bool BelongsInLogbook(const TMeas& log) { return log.Samples.size() >= size_t(kMinChartedSamples); }

// Fingerprint and matching data come from the samples alone; the figures are copied from
// SummarizeLog field by field, with min/max altitude becoming lowest/highest.
LogbookEntry LogbookEntryFor(const TMeas& log, const QString& name, int sourceIndex) {
    LogbookEntry e;
    e.fingerprint = LogFingerprint(log);
    e.sourceIndex = sourceIndex;
    e.name = name;
    const LogSummary s = SummarizeLog(log);
    LogbookFigures& f = e.figures;
    f.samples = s.samples;
    f.period_ms = s.period_ms;
    f.duration_s = s.duration_s;
    f.lowest_m = s.min_alt_m;
    f.highest_m = s.max_alt_m;
    f.climb_m = s.climb_m;
    f.descent_m = s.descent_m;
    f.best_climb_ms = s.max_climb_ms;
    f.worst_sink_ms = s.max_sink_ms;
    f.auto_stops = s.autostops;
    e.matching = MatchingFor(log);
    return e;
}

LogbookSource DownloadSource(const DownloadedLogs& decoded, const QString& archivePath, const QDateTime& when,
                             const QString& serial, const QString& deviceName) {
    LogbookSource source;
    source.kind = LogbookSourceKind::Download;
    source.path = archivePath;
    source.date = when;
    source.serial = serial;
    source.deviceName = deviceName;
    // With no logs, last is -1 and the loop does not run, which is how ReadArchiveSource gets a
    // source with no logs from an empty DownloadedLogs.
    const qsizetype last = decoded.logs.size() - 1;
    for (qsizetype i = 0; i <= last; ++i) {
        if (!BelongsInLogbook(decoded.logs[i])) continue;
        LogbookEntry e = LogbookEntryFor(decoded.logs[i], decoded.names.value(i), int(i));
        // Only the log being sent when the transfer stopped can be cut short.
        e.incomplete = i == last && !decoded.endMarkerSeen;
        source.logs.append(e);
    }
    return source;
}

bool ParseArchiveName(const QString& fileName, QDateTime* when, QString* serial) {
    // Static, so it is compiled once. The serial may hold only letters and digits, so an optional
    // "-digits" counter before ".bin" is never taken into it.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{8}-\\d{6})-SN([A-Za-z0-9]+?)(?:-\\d+)?\\.bin$"));
    const QRegularExpressionMatch m = pattern.match(fileName);
    if (!m.hasMatch()) return false;
    const QString stamp = m.captured(1);
    // The first eight characters are the date digits; mid(9, 6) skips the dash between date and
    // time.
    const QDate date = QDate::fromString(stamp.left(8), QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(stamp.mid(9, 6), QStringLiteral("HHmmss"));
    // Local time, as the download named it; one the zone skips is no reason to lose the file's date.
    const QDateTime t = LocalWallClock(date, time);
    if (!t.isValid()) return false;
    *when = t;
    *serial = m.captured(2) == QLatin1String("unknown") ? QString() : m.captured(2);
    return true;
}

SourceLogs ReadArchiveSource(const QString& path) {
    SourceLogs out;
    const QFileInfo info(path);
    QDateTime when;
    QString serial;
    // A name that does not match gives the file's modification time and leaves the serial empty.
    if (!ParseArchiveName(info.fileName(), &when, &serial)) when = info.lastModified();
    // Filled before reading, so the early returns below still carry kind, path, date and serial.
    out.source = DownloadSource(DownloadedLogs(), path, when, serial, QString());
    QString reason;
    const std::optional<QByteArray> bytes = LoadStringFromFile(path, kArchiveFileLimit, &reason);
    if (!bytes) {
        out.error = path + QStringLiteral(": ") + reason;
        return out;
    }
    DownloadedLogs decoded = DecodeDownload(*bytes);
    // holdsNoLogs tells a readable file without a log stream apart from a failed read.
    if (!decoded.hasLogs) {
        out.error = Texts::tr("%1: holds no log stream").arg(path);
        out.holdsNoLogs = true;
        return out;
    }
    // Built again from the decoded logs, so entries and the incomplete flag are set; archive logs
    // are filtered here, not by withEntries.
    out.source = DownloadSource(decoded, path, when, serial, QString());
    out.logs = std::move(decoded.logs);
    out.names = std::move(decoded.names);
    return out;
}

SourceLogs ReadFileSource(const QString& path) {
    SourceLogs out;
    const QFileInfo info(path);
    out.source.kind = LogbookSourceKind::File;
    // The absolute path, because the logbook finds a source again by its kind and path.
    out.source.path = info.absoluteFilePath();
    out.source.date = info.lastModified();
    // Every failing branch returns with an error and no logs; entries are built only after a
    // successful read.
    switch (OpenFormatForPath(path)) {
        case OpenFormat::Unsupported:
            out.error = path + QStringLiteral(": ") + UnsupportedFormatText();
            return out;
        case OpenFormat::CsvImport: {
            // A CSV import gives exactly one log and one name.
            CsvImportResult imported = LoadCsvImport(path, {});
            if (!imported.ok()) {
                out.error = path + QStringLiteral(": ") + imported.error;
                return out;
            }
            out.logs.append(std::move(imported.log));
            out.names.append(imported.name);
            break;
        }
        case OpenFormat::GpsTrack: {
            GpsImportResult imported = LoadGpsImport(path, {});
            if (!imported.ok()) {
                out.error = path + QStringLiteral(": ") + imported.error;
                return out;
            }
            out.logs = std::move(imported.logs);
            out.names = std::move(imported.names);
            break;
        }
        case OpenFormat::LogFile: {
            LogFileResult read = LoadLogFile(path, LogFileReadContext());
            if (!read.ok()) {
                out.error = path + QStringLiteral(": ") + read.error;
                return out;
            }
            out.logs = std::move(read.content.logs);
            out.names = std::move(read.content.names);
            break;
        }
    }
    return withEntries(std::move(out));
}

// Any kind other than Download is read back as a log file.
LogbookLog LoadLogbookLog(const LogbookEntry& entry) {
    LogbookLog out;
    const SourceLogs read = entry.kind == LogbookSourceKind::Download ? ReadArchiveSource(entry.sourcePath)
                                                                      : ReadFileSource(entry.sourcePath);
    if (!read.ok()) {
        out.error = read.error;
        return out;
    }
    // The index is where the log was; a file saved again since may hold it elsewhere.
    qsizetype found = -1;
    // The stored index is tried first, but used only if the log there still has the entry's
    // fingerprint.
    if (entry.sourceIndex >= 0 && entry.sourceIndex < read.logs.size() &&
        LogFingerprint(read.logs[entry.sourceIndex]) == entry.fingerprint) {
        found = entry.sourceIndex;
    }
    for (qsizetype i = 0; found < 0 && i < read.logs.size(); ++i) {
        if (LogFingerprint(read.logs[i]) == entry.fingerprint) found = i;
    }
    // Only after no current fingerprint matched: a row from an older schema still holds the legacy
    // fingerprint.
    for (qsizetype i = 0; found < 0 && i < read.logs.size(); ++i) {
        if (LegacyLogFingerprint(read.logs[i]) == entry.fingerprint) found = i;
    }
    if (found < 0) {
        out.error = Texts::tr("%1 no longer holds the log \"%2\".").arg(entry.sourcePath, entry.name);
        return out;
    }
    out.log = read.logs[found];
    // An empty name when the source gave none for that index.
    out.name = read.names.value(found);
    return out;
}
