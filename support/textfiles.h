#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "support/fileopen.h"

/// Appends one line ended by CR LF, creating the file (and its folder). With withTimeStamp the
/// line starts with the local short date and long time and " - ". False when it cannot write;
/// a symbolic link or anything but a regular file at path is never written (AppendToRegularFile).
bool AppendLogLine(const QString& path, const QString& text, bool withTimeStamp);

/// Creates the folder with every missing parent; true when it exists afterwards.
bool ForceFolder(const QString& path);

/// Writes the whole file atomically: on failure the previous file stays as it was and
/// errorText (if given) receives the system's reason. A device or a pipe is written in place;
/// a pipe without a reader is refused at once.
bool SaveStringToFile(const QString& path, const QByteArray& bytes, QString* errorText = nullptr);

/// Reads the whole file; nullopt when it cannot be read. Only regular files are read (also
/// through a symbolic link); anything else gives NotARegularFileText(). A file larger than the
/// limit is refused before it is read, also when it grows beyond the limit while it is read.
std::optional<QByteArray> LoadStringFromFile(const QString& path, const FileSizeLimit& limit,
                                             QString* errorText = nullptr);

/// The same for files the program keeps for itself (the simulator's flash, the tests' outputs).
constexpr FileSizeLimit kOwnFileLimit{qint64(1) << 30,
                                      QT_TRANSLATE_NOOP("FileSizeLimit", "file of this program")};
std::optional<QByteArray> LoadStringFromFile(const QString& path, QString* errorText = nullptr);
