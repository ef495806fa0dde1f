#pragma once

// Each data block of a cabinet carries a 32-bit checksum that a mutation almost never keeps
// right, so most inputs would end at the checksum test and inflate would hardly be reached. The
// cabinet targets therefore also read a repaired copy: the cabinet size in the header and every
// block's checksum set as a writer would set them, and a block that runs past the end cut to fit.
// The unrepaired bytes are still read first, so the checksum test stays covered.

#include <glib.h>

#include <QByteArray>
#include <QtEndian>
#include <cstdint>
#include <cstring>

#include "files/cabinetchecksum.h"

namespace cabinetrepair {

constexpr qsizetype kHeaderSize = 36;
constexpr qsizetype kFolderEntrySize = 8;
constexpr qsizetype kBlockHeaderSize = 8;
constexpr quint16 kFlagPrevCabinet = 0x0001;
constexpr quint16 kFlagNextCabinet = 0x0002;
constexpr quint16 kFlagReserve = 0x0004;

inline quint16 u16(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}
inline quint32 u32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}

inline quint32 checksum(const char* data, qsizetype n, quint32 seed) {
    return CabinetChecksum(data, n, seed);
}

}  // namespace cabinetrepair

/// Sets what a writer computes and a mutation cannot guess. Leaves bytes that are no cabinet, or
/// that the program refuses before the library sees them, as they are.
inline QByteArray RepairedCabinet(QByteArray cab) {
    using namespace cabinetrepair;
    if (cab.size() < kHeaderSize || std::memcmp(cab.constData(), "MSCF", 4) != 0) return cab;
    const quint16 flags = u16(cab, 30);
    if (flags & (kFlagPrevCabinet | kFlagNextCabinet)) return cab;
    qToLittleEndian<quint32>(quint32(cab.size()), cab.data() + 8);
    qsizetype at = kHeaderSize;
    qsizetype folderReserve = 0;
    qsizetype blockReserve = 0;
    if (flags & kFlagReserve) {
        if (cab.size() < at + 4) return cab;
        folderReserve = quint8(cab[at + 2]);
        blockReserve = quint8(cab[at + 3]);
        at += 4 + u16(cab, at);
    }
    const quint16 folderCount = u16(cab, 26);
    for (quint16 f = 0; f < folderCount && at + kFolderEntrySize + folderReserve <= cab.size(); ++f) {
        qsizetype block = u32(cab, at);
        const quint16 blockCount = u16(cab, at + 4);
        at += kFolderEntrySize + folderReserve;
        for (quint16 b = 0; b < blockCount; ++b) {
            const qsizetype dataAt = block + kBlockHeaderSize + blockReserve;
            if (block < 0 || dataAt > cab.size()) break;
            qsizetype length = u16(cab, block + 4);
            if (dataAt + length > cab.size()) {
                length = cab.size() - dataAt;
                qToLittleEndian<quint16>(quint16(length), cab.data() + block + 4);
            }
            // The data first, then the two length fields.
            const quint32 sum =
                checksum(cab.constData() + block + 4, 4, checksum(cab.constData() + dataAt, length, 0));
            qToLittleEndian<quint32>(sum, cab.data() + block);
            block = dataAt + length;
        }
    }
    return cab;
}

/// libgcab warns about every damaged cabinet; a fuzzer's inputs are mostly that.
inline void QuietCabinetWarnings() {
    g_log_set_handler(
        "gcab", G_LOG_LEVEL_WARNING, [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
}

/// Reads the input as it is, then repaired when the repair changes it.
template <typename Read>
void ReadRawAndRepaired(const uint8_t* data, size_t size, Read read) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    read(bytes);
    const QByteArray fixed = RepairedCabinet(bytes);
    if (fixed != bytes) read(fixed);
}
