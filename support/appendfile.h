#pragma once

#include <QByteArray>
#include <QString>

/// Appends bytes to the file at path, creating it (readable by its owner only) when missing.
/// A symbolic link at path is never followed and anything but a regular file is refused, so a
/// link or a pipe planted under the name cannot make the program write into another file or
/// wait forever. False, with the reason in errorText when given, when nothing could be appended.
bool AppendToRegularFile(const QString& path, const QByteArray& bytes, QString* errorText = nullptr);
