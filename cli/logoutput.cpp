/*
 * Implements the output helpers shared by the log-writing commands: the option declarations,
 * reading those options back into WriteLogsOptions, and telling a write failure in one form with
 * one exit code.
 */
#include "cli/logoutput.h"

#include "cli/clicommand.h"
#include "files/fileerrors.h"
#include "support/controlchars.h"

CliOption ExcelOption() { return CliOption{"--excel"}; }

CliOption HeightsOption() {
    return CliOption{"--heights", true, OneOf({QStringLiteral("shown"), QStringLiteral("stored")})};
}

WriteLogsOptions WriteOptionsFrom(const CliArguments& arguments) {
    WriteLogsOptions options;
    // --log counts from 1 on the command line and from 0 in the writer: without the option the
    // default 1 gives index 0, and --log 3 gives 2.
    options.log = arguments.wholeNumber("--log", 1) - 1;
    options.csvStyle = arguments.has("--excel") ? CsvStyle::Excel : CsvStyle::Plain;
    // Any value but stored means Shown; HeightsOption admits only shown and stored.
    options.heights = arguments.word("--heights", QStringLiteral("shown")) == QLatin1String("stored")
                          ? ExportHeights::Stored
                          : ExportHeights::Shown;
    return options;
}

int TellFileError(QTextStream& err, const QString& path, const QString& reason) {
    err << EscapeControlChars(path) << ": " << EscapeControlChars(reason) << "\n";
    return kExitFileOrUsage;
}

void TellReadingNotes(QTextStream& err, const QString& path, const QStringList& notes) {
    for (const QString& note : notes)
        err << EscapeControlChars(path) << ": " << EscapeControlChars(note) << "\n";
}

bool CheckLogOutput(QTextStream& err, const QString& path) {
    // The check looks only at the path's extension, so a caller can refuse the output before
    // reading or downloading anything.
    if (LogOutputFormat(path)) return true;
    TellFileError(err, path, UnsupportedFormatText());
    return false;
}

int WriteLogsAndTell(QTextStream& err, const QString& path, const TData& logs, const QStringList& names,
                     const WriteLogsOptions& options) {
    const QString error = WriteLogs(path, logs, names, options);
    // WriteLogs and WriteDocument report success with an empty error text.
    return error.isEmpty() ? kExitOk : TellFileError(err, path, error);
}

int WriteDocumentAndTell(QTextStream& err, const QString& path, const LogDocument& document,
                         const WriteLogsOptions& options) {
    const QString error = WriteDocument(path, document, options);
    return error.isEmpty() ? kExitOk : TellFileError(err, path, error);
}
