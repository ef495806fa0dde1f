/*
 * Finds status lines in the growing receive history, and turns status values into display text.
 * scan handles each key on its own, with per-key positions counted from the first received byte.
 * Because of that, repeated calls on a view that grows at its end and loses bytes at its front
 * carry on where the last call stopped.
 */
#include "link/statusscanner.h"

#include <QCoreApplication>
#include <cmath>
#include <functional>

#include "support/lenientparse.h"

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(StatusScanner)
};

const char* const kKeys[kStatusKeyCount] = {"UN:", "Uptime:", "HW:", "FW:", "SN:", "EE:", "Mem used:"};
constexpr qint32 kDeviceMemoryBytes = 131072;
}  // namespace

bool StatusScanResult::any() const {
    for (const auto& v : values)
        if (v) return true;
    return false;
}

QByteArray StatusScanner::keyText(StatusKey key) { return QByteArray(kKeys[static_cast<int>(key)]); }

StatusScanResult StatusScanner::scan(QByteArrayView bytes, qint64 firstPos) {
    StatusScanResult result;
    const qint64 end = firstPos + bytes.size();
    const auto at = [&](qint64 pos) { return static_cast<qsizetype>(pos - firstPos); };
    for (int k = 0; k < kStatusKeyCount; ++k) {
        KeyState& st = m_state[k];
        const QByteArrayView key(kKeys[k]);
        // A found key whose start has since been dropped from the front is forgotten, since its
        // line can no longer be complete.
        if (st.keyAt >= 0 && st.keyAt < firstPos) st.keyAt = -1;  // megabytes without a line feed
        for (;;) {
            if (st.keyAt < 0) {
                // The search never starts before the last complete line's line feed, never goes
                // over bytes already searched, and never starts before the view.
                const qint64 from = qMax(qMax(st.searchFrom, st.resume), firstPos);
                const qsizetype found = bytes.indexOf(key, at(from));
                // Example: for the key "HW:" with end 100 and no match, searchFrom becomes 98, so
                // a key that starts at 98 or 99 is still found once its last bytes arrive.
                if (found < 0) {
                    // A key cannot start where it would not fit; later bytes may complete it.
                    st.searchFrom = qMax(from, end - key.size() + 1);
                    break;
                }
                st.keyAt = firstPos + found;
                st.lfFrom = st.keyAt + key.size();
            }
            const qsizetype lf = bytes.indexOf('\n', at(qMin(st.lfFrom, end)));
            if (lf < 0) {
                st.lfFrom = end;
                break;
            }
            // Key included, line feed not.
            result.values[k] = bytes.sliced(at(st.keyAt), lf - at(st.keyAt)).toByteArray();
            // Example: "FW:1.2\n" at position 0 gives "FW:1.2" and a resume of 6. A later line
            // with the same key in the same call overwrites it, so the newest line wins.
            st.resume = firstPos + lf;
            st.searchFrom = st.resume;
            st.keyAt = -1;
        }
    }
    return result;
}

int MemoryPercent(qint32 memUsedBytes) {
    // The factor is 100/131072. For example, 16384 bytes give 12.5, which rounds to 12.
    return static_cast<int>(
        std::nearbyint(double(memUsedBytes) * 0.000762939453125));  // default mode: half to even
}

// Example: 100000 bytes used leave 31072, which integer division turns into 30.
int FreeMemoryKb(qint32 memUsedBytes) { return (kDeviceMemoryBytes - memUsedBytes) / 1024; }

namespace {
struct UptimeWords {
    std::function<QString(qint32)> days, hours, minutes;
};

QString uptimeText(const QString& text, const UptimeWords& words) {
    const qint32 m = ParseIntLenient(text);
    // Example: 1500 minutes give d 1, h 1 and r 0. Hours show whenever days do, and both spaces
    // are always added, so 75 gives " 1h 15min".
    const qint32 d = m / 1440;
    const qint32 h = (m % 1440) / 60;
    const qint32 r = m % 60;
    QString out;
    if (d > 0) out += words.days(d);
    out += QLatin1Char(' ');
    if (d > 0 || h > 0) out += words.hours(h);
    out += QLatin1Char(' ');
    out += words.minutes(r);
    return out;
}
}  // namespace

QString FormatUptime(const QString& text) {
    return uptimeText(text, {[](qint32 d) {
                                 return QString::number(d) +
                                        (d == 1 ? QStringLiteral("day") : QStringLiteral("days"));
                             },
                             [](qint32 h) { return QString::number(h) + QStringLiteral("h"); },
                             [](qint32 r) { return QString::number(r) + QStringLiteral("min"); }});
}

QString UptimeDisplayText(const QString& text) {
    // Two texts for the days: the English ones are "1day" and "2days" without a translation.
    return uptimeText(
        text,
        {[](qint32 d) { return d == 1 ? Texts::tr("%nday", nullptr, d) : Texts::tr("%ndays", nullptr, d); },
         [](qint32 h) { return Texts::tr("%1h").arg(h); },
         [](qint32 r) { return Texts::tr("%1min").arg(r); }});
}
