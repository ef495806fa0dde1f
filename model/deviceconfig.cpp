/*
 * Converts the logging record between the struct and its 27 stored little-endian bytes, one field
 * per fixed offset. It also derives the interval between logged points from the sample delay and
 * the log ratio. Two records are compared by their stored bytes.
 */
#include "model/deviceconfig.h"

#include <QtEndian>
#include <cstring>
#include <limits>

QByteArray DeviceConfig::toBytes() const {
    QByteArray out(kSize, '\0');
    char* p = out.data();
    p[kOffsetValid] = char(Valid);
    qToLittleEndian(MAFL, p + kOffsetMAFL);
    qToLittleEndian(SD, p + kOffsetSD);
    qToLittleEndian(LR, p + kOffsetLR);
    qToLittleEndian(TCR, p + kOffsetTCR);
    std::memcpy(p + kOffsetReserved1, Reserved1, sizeof Reserved1);
    qToLittleEndian(LASS, p + kOffsetLASS);
    p[kOffsetCE] = char(CE);
    p[kOffsetReserved2] = char(Reserved2);
    p[kOffsetLE] = char(LE);
    p[kOffsetDP] = DP;
    return out;
}

DeviceConfig DeviceConfig::fromBytes(QByteArrayView bytes) {
    // Only checked in debug builds; bytes beyond kSize are ignored.
    Q_ASSERT(bytes.size() >= kSize);
    const char* p = bytes.data();
    DeviceConfig c;
    c.Valid = quint8(p[kOffsetValid]);
    c.MAFL = qFromLittleEndian<qint32>(p + kOffsetMAFL);
    c.SD = qFromLittleEndian<qint32>(p + kOffsetSD);
    c.LR = qFromLittleEndian<qint32>(p + kOffsetLR);
    c.TCR = qFromLittleEndian<qint32>(p + kOffsetTCR);
    std::memcpy(c.Reserved1, p + kOffsetReserved1, sizeof c.Reserved1);
    c.LASS = qFromLittleEndian<qint32>(p + kOffsetLASS);
    c.CE = quint8(p[kOffsetCE]);
    c.Reserved2 = quint8(p[kOffsetReserved2]);
    c.LE = quint8(p[kOffsetLE]);
    c.DP = p[kOffsetDP];
    return c;
}

qint32 DeviceConfig::loggedPointInterval() const {
    // A record from a file or a garbled reply must give a usable period: no zero or negative
    // interval and no product that wraps past 32 bits.
    const qint64 interval = qint64(SD) * qint64(LR);
    // SD 200 × LR 5 gives 1000 ms. SD 100000 × LR 100000 is 10^10, beyond qint32, so the 1000 ms
    // fallback is returned.
    if (SD <= 0 || LR <= 0 || interval > std::numeric_limits<qint32>::max()) return kFallbackIntervalMs;
    return qint32(interval);
}

// Comparing the serialized bytes compares every field, the reserved ones included.
bool operator==(const DeviceConfig& a, const DeviceConfig& b) { return a.toBytes() == b.toBytes(); }
