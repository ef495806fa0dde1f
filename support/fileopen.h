#pragma once

#include <QFile>
#include <QString>

// Opening the files a user names. The open itself never waits: a FIFO without a writer (or a
// reader) would hold the program forever, and a device would be read until memory ran out. Every
// reader states how large a file of its kind can be, so a file is refused before it is read.

/// The largest file of one kind that its reader takes, and the name of that kind in the refusal.
/// The kind is written QT_TRANSLATE_NOOP("FileSizeLimit", "log file"): the refusal translates it.
struct FileSizeLimit {
    qint64 maxBytes;
    const char* kind;  // "log file": "The file is larger than any log file can be (limit 512 MiB)."
};

/// "512 MiB", "1 GiB", "64 KiB" or "100 bytes".
QString ByteSizeText(qint64 bytes);

/// "The file is larger than any log file can be (limit 512 MiB)."
QString FileTooLargeText(const FileSizeLimit& limit);

/// "This is not a regular file."
QString NotARegularFileText();

/// "No program is reading from this pipe."
QString NoPipeReaderText();

/// "The reading program closed the pipe.": a write to a pipe whose reader went away.
QString PipeClosedText();

/// The system's reason for a failed write or open, errno's text; a pipe whose reader went away
/// (EPIPE, whose own text reads "Broken pipe") gives PipeClosedText().
QString WriteErrorText(int code);

/// Opens an existing file for reading. Only a regular file is opened (also behind a symbolic
/// link); anything else gives NotARegularFileText() without being opened, and a file larger than
/// the limit gives FileTooLargeText(limit). On success *size (if given) is the file's size at the
/// open: read no more than that, as the file may grow while it is read.
bool OpenFileForReading(QFile& file, const QString& path, const FileSizeLimit& limit, QString* errorText,
                        qint64* size = nullptr);

/// Whether path names something a save writes into where it stands rather than replacing it: a
/// device or a pipe (not a regular file, not a folder, not nothing).
bool IsSpecialFile(const QString& path);

/// Opens a device or a pipe for writing where it stands. A pipe without a reader gives
/// NoPipeReaderText() at once instead of waiting for one.
bool OpenSpecialFileForWriting(QFile& file, const QString& path, QString* errorText);

/// Opens a file for appending, creating it (readable by its owner only) when missing. A
/// symbolic link at path is never followed and anything but a regular file is refused, so a link
/// or a pipe planted under the name cannot make the program write into another file or wait.
bool OpenRegularFileForAppending(QFile& file, const QString& path, QString* errorText);

/// Appends bytes to the file at path as OpenRegularFileForAppending opens it. False, with the
/// reason in errorText when given, when not everything could be appended.
bool AppendToRegularFile(const QString& path, const QByteArray& bytes, QString* errorText = nullptr);

/// A pipe whose reader goes away in the middle of a write would end the program with SIGPIPE;
/// with the signal ignored the write fails instead and the save says so. Called first thing by
/// each program.
void IgnoreBrokenPipeSignal();
