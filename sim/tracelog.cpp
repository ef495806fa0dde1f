#include "sim/tracelog.h"

#include <QFile>
#include <QList>
#include <QtNumeric>
#include <cmath>
#include <limits>

#include "sim/demologs.h"

namespace {

constexpr qint64 kMaxStepMs = 65535;  // the period field of a log is 16 bits

bool fail(QString* error, const QString& text) {
    if (error) *error = text;
    return false;
}

// Times come from the file: any 64-bit values. A difference too large for 64 bits is far
// outside the periods a log can have, so it stands for "too large".
qint64 stepBetween(qint64 earlier, qint64 later) {
    qint64 step = 0;
    return qSubOverflow(later, earlier, &step) ? std::numeric_limits<qint64>::max() : step;
}

bool parseCsv(const QList<QByteArray>& lines, DeviceLog* log, QString* error) {
    QList<qint64> times;
    std::vector<DeviceLogSample> samples;
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty()) continue;
        const QList<QByteArray> f = line.split(',');
        bool okT = false, okA = false;
        const qint64 t = f.value(0).trimmed().toLongLong(&okT);
        const double a = f.value(1).trimmed().toDouble(&okA);
        if (f.size() != 2 || !okT || !okA || !std::isfinite(a)) {
            if (times.isEmpty() && i == 0) continue;  // a header line
            return fail(error, QStringLiteral("Line %1 is not \"time_ms,altitude_m\".").arg(i + 1));
        }
        times.append(t);
        samples.push_back({AltitudeToPressurePa(a), 0});
    }
    if (samples.empty()) return fail(error, QStringLiteral("The trace holds no samples."));
    const qint64 step = times.size() > 1 ? stepBetween(times[0], times[1]) : 1000;
    if (step < 1 || step > kMaxStepMs)
        return fail(error, QStringLiteral("The time step must be 1 to %1 ms.").arg(kMaxStepMs));
    for (int i = 2; i < times.size(); ++i)
        if (stepBetween(times[i - 1], times[i]) != step)
            return fail(error, QStringLiteral("The time step changes at sample %1.").arg(i + 1));
    log->periodMs = static_cast<quint16>(step);
    log->samples = std::move(samples);
    return true;
}

bool parseIgc(const QList<QByteArray>& lines, DeviceLog* log, QString* error) {
    QList<int> seconds;
    std::vector<DeviceLogSample> samples;
    for (const QByteArray& raw : lines) {
        const QByteArray line = raw.trimmed();
        // B record: time HHMMSS at 1, pressure altitude (5 characters) at 25.
        if (line.size() < 35 || line[0] != 'B') continue;
        bool okT = false, okA = false;
        const int hms = line.mid(1, 6).toInt(&okT);
        const int alt = line.mid(25, 5).toInt(&okA);
        if (!okT || !okA) continue;
        seconds.append(hms / 10000 * 3600 + hms / 100 % 100 * 60 + hms % 100);
        samples.push_back({AltitudeToPressurePa(alt), 0});
    }
    if (samples.empty()) return fail(error, QStringLiteral("The IGC file holds no fixes."));
    int step = 1;
    if (seconds.size() > 1) step = (seconds[1] - seconds[0] + 86400) % 86400;
    if (step < 1 || step > 65) step = 1;
    log->periodMs = static_cast<quint16>(step * 1000);
    log->samples = std::move(samples);
    return true;
}

}  // namespace

bool ParseTraceLog(const QByteArray& text, bool igc, DeviceLog* log, QString* error) {
    const QList<QByteArray> lines = text.split('\n');
    return igc ? parseIgc(lines, log, error) : parseCsv(lines, log, error);
}

bool LoadTraceLog(const QString& path, DeviceLog* log, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.read(64 * 1024 * 1024);
    const bool igc = path.endsWith(QLatin1String(".igc"), Qt::CaseInsensitive) || bytes.startsWith('A');
    const bool ok = ParseTraceLog(bytes, igc, log, error);
    if (!ok && error) *error = path + QStringLiteral(": ") + *error;
    return ok;
}
