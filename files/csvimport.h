#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include "files/logexport.h"
#include "model/logmodel.h"
#include "support/fileopen.h"

/// A log's most samples (kLogMaxSamples) as exported lines of at most about 60 bytes.
constexpr FileSizeLimit kCsvFileLimit{qint64(1) << 30, QT_TRANSLATE_NOOP("FileSizeLimit", "CSV log")};

/// One log read from CSV text, with its list name; or the reason nothing was read.
struct CsvImportResult {
    TMeas log;
    QString name;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

/// Reads CSV text (time ms, altitude, auto-stop mark, auto-stop time per line) as one new log
/// that will join a list holding existingNames. filePath gives the name. Malformed lines read as
/// zeros; text without any line is "The file holds no samples.". Refused: more lines than a log
/// has samples (kLogMaxSamples), a line longer than 64 KiB.
CsvImportResult ImportCsv(QByteArrayView text, const QString& filePath, const QStringList& existingNames,
                          const ProgressCallback& progress = {});

/// The same from a file on disk, read a line at a time; the error is the system's text when it
/// cannot be read. Refused before it is read: a file larger than kCsvFileLimit.
CsvImportResult LoadCsvImport(const QString& path, const QStringList& existingNames,
                              const ProgressCallback& progress = {});
