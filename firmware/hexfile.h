#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

#include "support/fileopen.h"

// Intel HEX firmware images. Pure: text in, image bytes or an error out.

/// The text of the largest image (32254 bytes, about 90 KB in 16-byte records) leaves ample
/// room for comments and long records within this.
constexpr FileSizeLimit kHexFileLimit{1 << 20, QT_TRANSLATE_NOOP("FileSizeLimit", "HEX image")};

/// "Wrong HEX file."
QString WrongHexFileText();
/// A well-formed image that does not fit: beyond the largest part's space, or the connected part's.
QString NotEnoughSpaceText();

/// Reads an Intel HEX file into a flat image that starts at address 0, gaps filled with 0xFF.
///
/// Lines end at LF, CR LF or CR; blank lines are skipped, blanks after a record ignored. Every
/// record is checked: ":" first, hexadecimal digits only, a length that matches its byte count,
/// and its checksum. Data records are placed by address (extended segment, type 2, and extended
/// linear, type 4, records move the base). The image ends at the highest address written.
/// Refused, with "Wrong HEX file.": a file without an end record (type 1), records that overlap
/// and a truncated line. A well-formed file with data at or beyond maxImageBytes is refused with
/// "There is not enought space." (a bootloader, or an image for another part). Start-address
/// records (types 3 and 5) are read and ignored.
std::optional<QByteArray> ParseHexImage(QByteArrayView text, qint64 maxImageBytes, QString* error = nullptr);
