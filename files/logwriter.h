#pragma once

// Writing logs into a file the user names. The extension chooses the writer, here and nowhere
// else: every log to .vul, .vuc and .xml, the chosen one to .csv and .txt. The window and every
// vuma-cli command that writes logs go through WriteLogs, so they accept and refuse the same.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

#include "files/fileformat.h"
#include "files/logexport.h"
#include "files/logfile.h"
#include "model/deviceconfig.h"
#include "model/logdocument.h"
#include "model/logmodel.h"

struct WriteLogsOptions {
    /// The log a .csv or .txt file takes, from 0; -1 when none is chosen.
    int log = 0;
    /// Plain ("," between fields) or spreadsheet style (the locale's list separator).
    CsvStyle csvStyle = CsvStyle::Plain;
    /// The exports (.csv, .txt, .xml) write the heights a log with an altitude reference shows,
    /// or the stored ones; .vul and .vuc always keep the stored altitudes and the reference.
    ExportHeights heights = ExportHeights::Shown;
    NumberSeparators separators = NumberSeparators::fromLocale(QLocale::system());
    /// What only .vul and .vuc keep.
    DeviceConfig config;
    QString notes;
    /// Told how far the exports are.
    ProgressCallback progress;
};

/// The format WriteLogs writes to path, by its extension (the spreadsheet style for a .csv or
/// .txt when asked); nothing for an extension it does not write.
std::optional<SaveFormat> LogOutputFormat(const QString& path, CsvStyle csvStyle = CsvStyle::Plain);

/// Whether the format holds every log with its name (.vul, .vuc, .xml) rather than the chosen one.
bool HoldsEveryLog(SaveFormat format);
/// Whether it is a log file (.vul, .vuc): the only ones to keep the altitude reference, the
/// configuration and the notes.
bool IsLogFileFormat(SaveFormat format);

/// Writes the logs to path by its extension, atomically (a failed write leaves an existing file
/// whole). Empty on success, else why: UnsupportedFormatText() for an extension no writer takes,
/// NoLogSelectedText() when a .csv or .txt has no log to take, or the system's reason.
QString WriteLogs(const QString& path, const TData& logs, const QStringList& names,
                  const WriteLogsOptions& options = {});
/// WriteLogs of the open logs, with the configuration and the notes they came with.
QString WriteDocument(const QString& path, const LogDocument& document, WriteLogsOptions options = {});
/// The logs of a file as a document: in that file, unchanged, the first selected.
void LoadDocument(LogDocument& document, LogFileContent content, const QString& path);
