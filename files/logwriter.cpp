/*
 * Picks the writer for a path by its extension and writes logs through it: .vul and .vuc through
 * SaveLogFile, XML with every log, CSV with the chosen log. WriteDocument fills in the
 * configuration and notes from a document before calling WriteLogs. LoadDocument goes the other
 * way and puts a read file's content into a document.
 */
#include "files/logwriter.h"

#include <QFileInfo>

#include "files/fileerrors.h"
#include "files/logfile.h"
#include "support/textfiles.h"

std::optional<SaveFormat> LogOutputFormat(const QString& path, CsvStyle csvStyle) {
    // The extensions of the save dialog's file types are the ones written; SaveFormatForPath
    // would take any other for a CSV.
    const QString suffix = QLatin1Char('.') + QFileInfo(path).suffix().toLower();
    bool known = false;
    // Compares against every filter from kFilterVul up to, but not including, kFilterAll.
    for (int filter = kFilterVul; filter < kFilterAll; ++filter)
        known = known || ExtensionForFilter(filter) == suffix;
    if (!known) return std::nullopt;
    // The filter passed in only tells SaveFormatForPath which CSV style to choose.
    return SaveFormatForPath(path, csvStyle == CsvStyle::Excel ? kFilterCsvExcel : kFilterCsv);
}

bool HoldsEveryLog(SaveFormat format) {
    return format == SaveFormat::Plain || format == SaveFormat::Compressed || format == SaveFormat::Xml;
}

bool IsLogFileFormat(SaveFormat format) {
    return format == SaveFormat::Plain || format == SaveFormat::Compressed;
}

QString WriteLogs(const QString& path, const TData& logs, const QStringList& names,
                  const WriteLogsOptions& options) {
    const std::optional<SaveFormat> format = LogOutputFormat(path, options.csvStyle);
    if (!format) return UnsupportedFormatText();
    QString error;
    switch (*format) {
        case SaveFormat::Plain:
        case SaveFormat::Compressed: {
            LogFileContent content;
            content.logs = logs;  // shared, not copied
            content.names = names;
            content.config = options.config;
            content.notes = options.notes;
            return SaveLogFile(path, content, *format == SaveFormat::Compressed);
        }
        case SaveFormat::Xml:
            // The return value is not used; an empty error string alone means the write succeeded.
            SaveStringToFile(
                path, ExportXml(logs, names, options.separators, options.progress, options.heights), &error);
            return error;
        case SaveFormat::Csv:
        case SaveFormat::CsvExcel: {
            // A log index of -1 or one past the list is refused before anything is exported.
            if (options.log < 0 || options.log >= logs.size()) return NoLogSelectedText();
            const CsvStyle style = *format == SaveFormat::CsvExcel ? CsvStyle::Excel : CsvStyle::Plain;
            SaveStringToFile(
                path,
                ExportCsv(logs[options.log], style, options.separators, options.progress, options.heights),
                &error);
            return error;
        }
    }
    // Reached only by a SaveFormat value that no case above handles.
    return UnsupportedFormatText();
}

// options is taken by value, so filling in the configuration and notes leaves the caller's copy
// unchanged.
QString WriteDocument(const QString& path, const LogDocument& document, WriteLogsOptions options) {
    options.config = document.config;
    options.notes = document.notes();
    return WriteLogs(path, document.logs(), document.names(), options);
}

void LoadDocument(LogDocument& document, LogFileContent content, const QString& path) {
    // Each log is marked as coming from the file at path.
    const std::vector<LogSource> sources(size_t(content.logs.size()), LogSource{LogSource::Kind::File, path});
    document.config = content.config;
    // Only logs and names are moved out of content; notes is still whole when it is passed.
    document.replace(std::move(content.logs), std::move(content.names), sources, path,
                     LogDocument::Origin::File, content.notes);
}
