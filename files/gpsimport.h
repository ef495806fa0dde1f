#pragma once

// Logs from GPS recordings: IGC files (files/igcimport) and GPX tracks (files/gpximport). Both
// give fixes at the receiver's times; a log has one sample period, so the fixes are resampled to
// the period they were mostly taken at (model/fixresampling). They are read, never written: a
// saved log keeps the altitudes as a log of the device does.

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "model/fixresampling.h"
#include "model/logmodel.h"
#include "support/fileopen.h"

/// A day of fixes every second is 3 to 7 MB of B records; a week of them still fits.
constexpr FileSizeLimit kIgcFileLimit{qint64(32) << 20, QT_TRANSLATE_NOOP("FileSizeLimit", "IGC file")};
/// A track point takes 100 to 300 bytes of XML: days of fixes every second.
constexpr FileSizeLimit kGpxFileLimit{qint64(64) << 20, QT_TRANSLATE_NOOP("FileSizeLimit", "GPX file")};

/// The longest time one recording may span, gaps included: a week's tour. Two fixes a year apart
/// would otherwise become millions of samples of a straight line.
constexpr qint64 kGpsLongestRecordingMs = qint64(7) * 86400 * 1000;
/// The periods a log of a GPS recording gets, the device's: whole seconds from 1 to 65.
constexpr qint64 kGpsShortestPeriodMs = 1000;
constexpr qint64 kGpsLongestPeriodMs = 65000;

/// The logs of one GPS file with their list names, or the reason nothing was read.
struct GpsImportResult {
    TData logs;
    QStringList names;  // parallel to logs
    QStringList notes;  // what was left out or assumed while reading, a sentence each
    QString error;
    bool ok() const { return error.isEmpty(); }
};

/// One recording as a file gives it, before it becomes a log.
struct GpsRecording {
    QString label;                // how errors name it ("Track 2"); empty when the file holds only one
    QString name;                 // the pilot or the track's name; empty: the file's name stands in
    QDate date;                   // the day (UTC) of its first fix; invalid when the file gives none
    std::vector<TimedFix> fixes;  // in increasing time, at least one
};

/// Makes a log of each recording: the period is the fixes' typical step in whole seconds (1 to
/// 65 s), the fixes resampled to it, the base altitude the lowest point. The name is the
/// recording's name (else the file's) and its date, "Jan Novak 2024-07-01", within the 29
/// characters a log file keeps and unique within existingNames, whose count also chooses the
/// colours. Refused: a recording longer than kGpsLongestRecordingMs, more samples together than
/// one log may have (kLogMaxSamples), a value no log can hold (ImpossibleLogValue).
GpsImportResult MakeGpsLogs(const std::vector<GpsRecording>& recordings, const QString& filePath,
                            const QStringList& existingNames);

/// Whether the path names a GPS file: ".igc" or ".gpx", case ignored.
bool IsGpsFile(const QString& path);

/// Reads an IGC or a GPX file by its extension (see LoadIgcImport and LoadGpxImport).
GpsImportResult LoadGpsImport(const QString& path, const QStringList& existingNames);
