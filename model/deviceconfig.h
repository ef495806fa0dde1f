#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>
#include <cstddef>

/// The device's logging parameters. The record is stored byte for byte in every native log
/// file: 27 bytes, little-endian, no padding (offsets in kOffset...). The struct itself is a plain
/// aligned one, so its fields can be passed by reference anywhere; toBytes and fromBytes map it
/// to the stored layout.
struct DeviceConfig {
    quint8 Valid = 0;              // 1 once a "cfg" reply was parsed; log files bring their own value
    qint32 MAFL = 0;               // moving average filter length, samples; 0 = no filtering
    qint32 SD = 0;                 // sample delay, ms
    qint32 LR = 0;                 // log ratio: one point logged per LR samples
    qint32 TCR = 0;                // temperature compensation ratio
    quint8 Reserved1[2] = {0, 0};  // carried through files unchanged
    qint32 LASS = 0;               // auto stop/start delay, s; 0 = off
    quint8 CE = 0;                 // compression enabled
    quint8 Reserved2 = 0;
    quint8 LE = 0;  // logging enabled
    char DP = 0;    // decimal point character

    static constexpr int kSize = 27;
    static constexpr int kOffsetValid = 0;
    static constexpr int kOffsetMAFL = 1;
    static constexpr int kOffsetSD = 5;
    static constexpr int kOffsetLR = 9;
    static constexpr int kOffsetTCR = 13;
    static constexpr int kOffsetReserved1 = 17;
    static constexpr int kOffsetLASS = 19;
    static constexpr int kOffsetCE = 23;
    static constexpr int kOffsetReserved2 = 24;
    static constexpr int kOffsetLE = 25;
    static constexpr int kOffsetDP = 26;

    /// The record as stored in files.
    QByteArray toBytes() const;
    /// The record from kSize stored bytes; bytes must hold at least kSize bytes.
    static DeviceConfig fromBytes(QByteArrayView bytes);

    /// Milliseconds between two logged points: SD × LR, or 1000 when SD or LR is 0 or less or
    /// the product does not fit in 32 bits.
    qint32 loggedPointInterval() const;
    static constexpr qint32 kFallbackIntervalMs = 1000;
};

bool operator==(const DeviceConfig& a, const DeviceConfig& b);
inline bool operator!=(const DeviceConfig& a, const DeviceConfig& b) { return !(a == b); }
