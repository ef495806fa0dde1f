/*
 * Picks a reader by the format OpenFormatForPath detects. CSV and GPS files go through their
 * importers and are repacked into a LogFileResult. Every other path, supported or not, goes to
 * LoadLogFile, which reports its own error.
 */
#include "cli/logfileinput.h"

#include "files/csvimport.h"
#include "files/fileformat.h"
#include "files/gpsimport.h"

LogFileResult ReadAnyLogFile(const QString& path, QStringList* notes) {
    // Cleared first, so a reused list holds only this file's notes; only a successful GPS import
    // fills it.
    if (notes) notes->clear();
    LogFileResult result;
    switch (OpenFormatForPath(path)) {
        case OpenFormat::CsvImport: {
            CsvImportResult imported = LoadCsvImport(path, {});
            result.error = imported.error;
            if (imported.ok()) {
                result.content.logs.append(std::move(imported.log));
                result.content.names.append(imported.name);
            }
            return result;
        }
        case OpenFormat::GpsTrack: {
            GpsImportResult imported = LoadGpsImport(path, {});
            result.error = imported.error;
            if (imported.ok()) {
                result.content.logs = std::move(imported.logs);
                result.content.names = std::move(imported.names);
                if (notes) *notes = std::move(imported.notes);
            }
            return result;
        }
        case OpenFormat::LogFile:
        case OpenFormat::Unsupported:
            break;
    }
    return LoadLogFile(path, LogFileReadContext());
}
