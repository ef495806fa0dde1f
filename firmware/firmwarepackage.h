#pragma once

// Firmware packages (".vuf"): cabinet archives holding Intel HEX images. The reader is pure;
// the flash procedure writes the entries into a private temporary folder.

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

#include "files/cabinet.h"
#include "firmware/hexfile.h"

constexpr int kPackageMaxEntries = 16;
/// Each entry is a HEX image.
constexpr qint64 kPackageMaxEntryBytes = kHexFileLimit.maxBytes;
/// Sixteen entries of the largest size, stored uncompressed, with the cabinet's tables and
/// block headers (under 1 percent).
constexpr FileSizeLimit kPackageFileLimit{(kPackageMaxEntries + 1) * kPackageMaxEntryBytes,
                                          QT_TRANSLATE_NOOP("FileSizeLimit", "firmware package")};

/// Whether the name is a plain file name: not empty, not "." or "..", and without "/", "\",
/// "..", ":" or NUL, so it can only name a file inside the folder it is written to.
bool IsPlainEntryName(const QString& name);

/// The package's entries, unpacked in memory, in cabinet order. Refused (nothing, with the
/// reason): bytes that are no cabinet or a damaged one, no entry, more than 16 entries, an entry
/// larger than 1 MiB (told before anything is unpacked), a name that is not plain, two names that
/// differ only in letter case.
std::optional<QList<CabinetMember>> ReadFirmwarePackage(QByteArrayView package, QString* error);
