#include "cli/logfileinput.h"

#include "files/csvimport.h"
#include "files/fileformat.h"

LogFileResult ReadAnyLogFile(const QString& path) {
    if (OpenFormatForPath(path) == OpenFormat::CsvImport) {
        LogFileResult result;
        CsvImportResult imported = LoadCsvImport(path, {});
        result.error = imported.error;
        if (imported.ok()) {
            result.content.logs.append(std::move(imported.log));
            result.content.names.append(imported.name);
        }
        return result;
    }
    return LoadLogFile(path, LogFileReadContext());
}
