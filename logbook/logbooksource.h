#pragma once

// What the logbook knows of a log and where it finds the log again: the fingerprint and figures
// of a log, the logs of an archived download or of a log file, and one entry's log read back.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "logbook/logbook.h"
#include "logbook/logbookidentity.h"
#include "device/logdownload.h"
#include "model/logmodel.h"
#include "support/textfiles.h"

/// Whether a log is a recording worth a logbook line: logs too short to chart are not.
bool BelongsInLogbook(const TMeas& log);

/// The entry of one log: fingerprint, its index in the source, name, figures and what recognises
/// its copies and parts.
LogbookEntry LogbookEntryFor(const TMeas& log, const QString& name, int sourceIndex);

/// The logs of a source, read from disk, and the source as the logbook keeps it.
struct SourceLogs {
    TData logs;
    QStringList names;
    LogbookSource source;  // only the logs that belong in the logbook
    QString error;         // why nothing could be read
    /// Read, but it holds no log stream: reading it again gives nothing either.
    bool holdsNoLogs = false;
    bool ok() const { return error.isEmpty(); }
};

/// The logbook's view of a decoded download: the last log of a transfer without its end marker
/// is marked incomplete.
LogbookSource DownloadSource(const DownloadedLogs& decoded, const QString& archivePath, const QDateTime& when,
                             const QString& serial, const QString& deviceName);

/// An archive file is never larger than this (the device holds kDeviceLogMemoryBytes).
constexpr FileSizeLimit kArchiveFileLimit{qint64(16) << 20,
                                          QT_TRANSLATE_NOOP("FileSizeLimit", "download archive file")};

/// The download's time and serial number from an archive file name
/// ("yyyyMMdd-HHmmss-SN<serial>[-k].bin", local time: LocalWallClock); false for any other name.
bool ParseArchiveName(const QString& fileName, QDateTime* when, QString* serial);

/// An archive file decoded again; the date and serial come from its name (else its time). The
/// source (without logs) is filled in even when the file holds no log stream.
SourceLogs ReadArchiveSource(const QString& path);
/// A .vul, .vuc or .csv file; the date is the file's modification time.
SourceLogs ReadFileSource(const QString& path);

/// One entry's log read back from its source, found by its fingerprint (or the one of an older
/// schema, for a row not yet rebuilt).
struct LogbookLog {
    TMeas log;
    QString name;
    QString error;
    bool ok() const { return error.isEmpty(); }
};
LogbookLog LoadLogbookLog(const LogbookEntry& entry);
