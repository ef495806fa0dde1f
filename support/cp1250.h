#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// Every text the program exchanges with the device (its name, status lines, command lines,
// the terminal) and the log names and notes in files are single-byte Windows-1250 text, the
// code page of the device's home market. Inside the program texts are QString.

/// Characters the code page cannot hold are written as "?".
QByteArray ToCp1250(const QString& text);
QString FromCp1250(QByteArrayView bytes);
/// Whether the code page holds the character (every byte decodes to one, so this is exactly
/// the set ToCp1250 writes without "?").
bool IsCp1250Char(QChar c);
/// The characters of text the code page cannot hold, each once, in the order they first appear
/// (a character outside the basic plane whole); empty when ToCp1250 keeps the text as it is.
QString CharactersOutsideCp1250(const QString& text);
/// The first character of text the code page cannot hold (a character outside the basic plane
/// whole), or nothing when every one can be written as it is.
std::optional<QString> FirstCharOutsideCp1250(const QString& text);
