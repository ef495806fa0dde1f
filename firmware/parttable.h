#pragma once

#include <QString>
#include <QtGlobal>

/// One AVR part the bootloader may run on.
struct TSignature {
    quint32 signature;  // the 24-bit chip signature
    const char* part;   // its name
    qint64 space;       // flash for the application image, in bytes
};

/// The parts in the order they are searched; the first equal signature wins.
constexpr int kPartCount = 22;
extern const TSignature kPartTable[kPartCount];

/// The largest application space of any part: no image may be longer.
constexpr qint64 kLargestApplicationSpace = 32254;

/// The table's row for the signature, or nullptr.
const TSignature* FindPart(quint32 signature);
/// The part's name, empty for a signature not in the table.
QString PartName(quint32 signature);
/// The part's application space, 0 for a signature not in the table.
qint64 ApplicationSpace(quint32 signature);
