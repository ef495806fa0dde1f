#pragma once

#include <QtEndian>
#include <QtGlobal>

/// The checksum of a cabinet's data block: the bytes taken as little-endian 32-bit words and
/// XORed; a tail of one to three bytes is taken with its first byte highest. A block's checksum
/// is that of its data, then of its two length fields, seeded with the first.
inline quint32 CabinetChecksum(const char* data, qsizetype n, quint32 seed) {
    const auto* p = reinterpret_cast<const quint8*>(data);
    quint32 sum = seed;
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) sum ^= qFromLittleEndian<quint32>(p + i);
    quint32 tail = 0;
    for (; i < n; ++i) tail = (tail << 8) | p[i];
    return sum ^ tail;
}
