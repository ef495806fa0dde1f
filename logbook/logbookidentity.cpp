#include "logbook/logbookidentity.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr double kCentimetreLimit = 1e15;
constexpr int kLegacySampleBytes = 8 + 1 + 4;
constexpr int kSampleBytes = 8 + 1 + 4;

std::vector<qint64> centimetres(const TMeas& log) {
    std::vector<qint64> out;
    out.reserve(log.Samples.size());
    for (const TLogSample& s : log.Samples) out.push_back(AltitudeCentimetres(s.Altitude));
    return out;
}

// splitmix64's finaliser: every input bit moves every output bit, so "hash % spacing" picks runs
// evenly whatever the altitudes look like.
quint64 mix(quint64 x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Period, sample count and the auto-stop marks: what a drift correction leaves as it is.
qint64 shapeOf(const TMeas& log) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    char head[12];
    qToLittleEndian<qint32>(log.SamplePeriod, head);
    qToLittleEndian<qint64>(qint64(log.Samples.size()), head + 4);
    hash.addData(QByteArrayView(head, sizeof head));
    for (size_t i = 0; i < log.Samples.size(); ++i) {
        const TLogSample& s = log.Samples[i];
        if (s.AutoStop == 0 && s.AutoStopTime == 0) continue;
        char mark[13];
        qToLittleEndian<qint64>(qint64(i), mark);
        mark[8] = char(s.AutoStop);
        qToLittleEndian<qint32>(s.AutoStopTime, mark + 9);
        hash.addData(QByteArrayView(mark, sizeof mark));
    }
    qint64 shape = qFromLittleEndian<qint64>(hash.result().constData());
    return shape == 0 ? 1 : shape;  // 0 stands for "not known"
}

qint32 profileValue(const QByteArray& profile, qsizetype point) {
    return qFromLittleEndian<qint32>(profile.constData() + point * 4);
}

}  // namespace

qint64 AltitudeCentimetres(double metres) {
    // The CSV export's rounding, step for step: a division by 0.01, not a product by 100, which
    // lands on the other side of some halves.
    const double cm = std::nearbyint(metres / 0.01);
    if (std::isnan(cm)) return 0;
    return qint64(std::clamp(cm, -kCentimetreLimit, kCentimetreLimit));
}

QByteArray LogFingerprint(const TMeas& log) {
    // SampleNo and the padding are bookkeeping of the file formats, not part of the recording.
    QByteArray bytes(qsizetype(4 + log.Samples.size() * kSampleBytes), Qt::Uninitialized);
    char* p = bytes.data();
    qToLittleEndian<qint32>(log.SamplePeriod, p);
    p += 4;
    for (const TLogSample& s : log.Samples) {
        qToLittleEndian<qint64>(AltitudeCentimetres(s.Altitude), p);
        p[8] = char(s.AutoStop);
        qToLittleEndian<qint32>(s.AutoStopTime, p + 9);
        p += kSampleBytes;
    }
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QByteArray LegacyLogFingerprint(const TMeas& log) {
    QByteArray bytes(qsizetype(4 + log.Samples.size() * kLegacySampleBytes), Qt::Uninitialized);
    char* p = bytes.data();
    qToLittleEndian<qint32>(log.SamplePeriod, p);
    p += 4;
    for (const TLogSample& s : log.Samples) {
        quint64 bits = 0;
        std::memcpy(&bits, &s.Altitude, sizeof bits);
        qToLittleEndian<quint64>(bits, p);
        p[8] = char(s.AutoStop);
        qToLittleEndian<qint32>(s.AutoStopTime, p + 9);
        p += kLegacySampleBytes;
    }
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

qint64 LogProfileSample(int point, qint64 samples) {
    if (samples <= kLogProfilePoints) return point;
    return (qint64(point) * (samples - 1) + (kLogProfilePoints - 1) / 2) / (kLogProfilePoints - 1);
}

LogbookMatching MatchingFor(const TMeas& log) {
    LogbookMatching out;
    const qint64 n = qint64(log.Samples.size());
    // A runaway transfer is never entered; its marks would be thousands of rows for nothing.
    if (n == 0 || n > kDeviceMaxLogSamples) return out;
    const std::vector<qint64> cm = centimetres(log);
    out.shape = shapeOf(log);

    const int points = int(std::min<qint64>(n, kLogProfilePoints));
    out.profile.resize(qsizetype(points) * 4);
    for (int j = 0; j < points; ++j) {
        const qint64 v = std::clamp<qint64>(cm[size_t(LogProfileSample(j, n))], INT32_MIN, INT32_MAX);
        qToLittleEndian<qint32>(qint32(v), out.profile.data() + j * 4);
    }

    for (qint64 i = 0; i + kLogMarkSamples <= n; ++i) {
        // A run without any change (a logger at rest) is the same in countless recordings.
        bool flat = true;
        quint64 h = 0;
        for (int t = 0; t < kLogMarkSamples; ++t) {
            const qint64 v = cm[size_t(i + t)];
            flat = flat && v == cm[size_t(i)];
            h = mix(h ^ quint64(v));
        }
        if (flat || h % kLogMarkSpacing != 0) continue;
        out.marks.append(LogbookMark{qint64(h), qint32(i)});
    }
    return out;
}

bool IsCorrectedCopy(const QByteArray& profileA, const QByteArray& profileB, qint64 samples) {
    const qsizetype points = profileA.size() / 4;
    if (points < 2 || profileA.size() != profileB.size() || profileA.size() % 4 != 0 ||
        points != std::min<qint64>(samples, kLogProfilePoints)) {
        return false;
    }
    std::vector<qint64> d(static_cast<size_t>(points));
    for (qsizetype j = 0; j < points; ++j)
        d[size_t(j)] = qint64(profileValue(profileB, j)) - profileValue(profileA, j);
    const qint64 tol = kCopyToleranceCm;
    // Before the first known point the correction is nothing.
    if (std::abs(d.front()) > tol) return false;
    const qint64 end = d.back();
    const qint64 direction = end >= 0 ? 1 : -1;
    const qint64 rise = direction * end;
    qint64 highest = 0;  // the furthest the difference went so far, in its direction
    std::vector<qsizetype> ramp;
    for (qsizetype j = 0; j < points; ++j) {
        const qint64 v = direction * d[size_t(j)];
        if (v < highest - tol) return false;  // it turned back: not one monotonous correction
        highest = std::max(highest, v);
        const bool atStart = std::abs(v) <= tol;
        const bool atEnd = std::abs(v - rise) <= tol;
        if (!atStart && !atEnd) {
            if (v < 0 || v > rise) return false;  // beyond the levels it runs between
            ramp.push_back(j);
        }
    }
    if (ramp.size() < 2) return true;
    // The points between the two levels lie on one straight line in time.
    const double x0 = double(LogProfileSample(int(ramp.front()), samples));
    const double x1 = double(LogProfileSample(int(ramp.back()), samples));
    const double y0 = double(d[size_t(ramp.front())]);
    const double y1 = double(d[size_t(ramp.back())]);
    for (const qsizetype j : ramp) {
        const double x = double(LogProfileSample(int(j), samples));
        const double line = y0 + (y1 - y0) * (x - x0) / (x1 - x0);
        if (std::abs(double(d[size_t(j)]) - line) > double(tol) + 1e-9) return false;
    }
    return true;
}
