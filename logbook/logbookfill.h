#pragma once

// Filling the logbook: opening it (built from the download archive the first time and after
// damage), a completed download, a file the user adds, and a rebuild from everything on disk.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "logbook/logbook.h"
#include "device/logdownload.h"

/// An open logbook, or why it is off.
struct LogbookOpening {
    std::unique_ptr<Logbook> book;  // null when the logbook is off
    QString error;                  // why it is off
    /// To be told once: a damaged file was moved aside and the logbook built again; a logbook
    /// read as it is because it cannot be written.
    QString notice;
    /// Archive files that could not be read into it (they stay in the archive).
    QStringList problems;
};

/// What the logbook is opened for.
enum class LogbookUse {
    Write,  // downloads, files, a rebuild, the window: a logbook that cannot be written is off
    Read,   // the list, the totals, opening a log: a logbook that cannot be written is read as it is
};

/// Opens the logbook at path and brings it up to the archive folder: a new or replaced one is
/// built from it, one of an older schema rebuilt, and archive files it does not know yet (a
/// download that ended before the logbook took it) are added; all but the archive file leaveOut
/// (a download about to be added, so that it counts as added). For Read, a logbook that cannot
/// be written is opened read-only and read as it is.
LogbookOpening OpenLogbook(const QString& path, const QString& archiveFolder, const QString& leaveOut = {},
                           LogbookUse use = LogbookUse::Write);

/// What a change did, or why it did nothing.
struct LogbookChange {
    std::optional<LogbookAddResult> counts;
    QString error;
    bool ok() const { return counts.has_value(); }
};

/// Adds the logs of a completed (or cut) download, found in its archive file; the date and
/// serial number are those of the archive's name, the device name is what the device told.
LogbookChange AddDownloadToLogbook(Logbook& book, const DownloadResult& result, const QString& deviceName);

/// For a program that opens the logbook only for one download: opens the default logbook, adds
/// the download and gives the lines to tell (what was added, or why not; a notice of damage).
QStringList AddDownloadToDefaultLogbook(const DownloadResult& result, const QString& deviceName);

/// Adds the logs of a .vul, .vuc or .csv file, also those the user removed before.
LogbookChange AddFileToLogbook(Logbook& book, const QString& path);

struct LogbookRebuild {
    bool ok = false;  // false: nothing was changed, see error
    QString error;
    LogbookAddResult counts;
    int logs = 0;          // logs the sources read hold (in the logbook now)
    int archiveFiles = 0;  // archive files read
    int files = 0;         // added files read again
    /// Sources that could not be read; a file's entries stay as they were.
    QStringList problems;
};

/// Reads every archive file (decoded again) and every file added before, then brings the logbook
/// to what they hold in one transaction: each log keeps its row (id, date, site, notes, device
/// name) by fingerprint. Sources that cannot be read keep their entries; anything added while the
/// files are read stays. progress(done, total) follows the reading, before the transaction.
LogbookRebuild RebuildLogbook(Logbook& book, const QString& archiveFolder, const QString& leaveOut = {},
                              const LogbookProgress& progress = {});

/// "3 logs added, 2 already in the logbook."
QString LogbookChangeText(const LogbookAddResult& counts);
