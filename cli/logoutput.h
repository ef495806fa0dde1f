#pragma once

// What the vuma-cli commands that write logs (convert, download, correct, logbook open) share:
// their output options and the one way a file error is told.

#include <QString>
#include <QTextStream>

#include "cli/cliarguments.h"
#include "files/logwriter.h"

/// --excel: the spreadsheet-style CSV; --heights shown|stored: the heights the exports write.
CliOption ExcelOption();
CliOption HeightsOption();

/// The writer's options the arguments ask for: --log N (from 1; the first log without it),
/// --excel and --heights (shown without it). Only the options the command takes are read.
WriteLogsOptions WriteOptionsFrom(const CliArguments& arguments);

/// "PATH: REASON" on err, both with their control characters shown escaped; the exit code of a
/// file error.
int TellFileError(QTextStream& err, const QString& path, const QString& reason);

/// "PATH: NOTE" on err for each thing a reading left out or assumed (ReadAnyLogFile's notes).
void TellReadingNotes(QTextStream& err, const QString& path, const QStringList& notes);

/// Whether WriteLogs takes path's extension; when not, tells so. Asked before any work, so
/// nothing is read or downloaded for a file that cannot be written.
bool CheckLogOutput(QTextStream& err, const QString& path);

/// WriteDocument, telling a failure: kExitOk, or kExitFileOrUsage after "PATH: REASON".
int WriteDocumentAndTell(QTextStream& err, const QString& path, const LogDocument& document,
                         const WriteLogsOptions& options);
/// WriteLogs, telling a failure: kExitOk, or kExitFileOrUsage after "PATH: REASON".
int WriteLogsAndTell(QTextStream& err, const QString& path, const TData& logs, const QStringList& names,
                     const WriteLogsOptions& options);
