/*
 * Turns a recorded altitude trace, given as CSV or IGC text, into a DeviceLog of pressure samples
 * at one period. Each parser gathers its fixes in increasing time, picks a step from them and
 * passes both to makeLog. makeLog resamples when the steps differ, converts each altitude to a
 * pressure and writes the warning text. ParseTraceLog clears the warning before parsing, so a
 * warning is left only when makeLog wrote one. LoadTraceLog reads the file under a size limit,
 * picks the format from the name or the first byte, and puts the path before any error or warning.
 */
#include "sim/tracelog.h"

#include <QList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/fixresampling.h"
#include "sim/demologs.h"
#include "support/textfiles.h"

namespace {

constexpr qint64 kMaxStepMs = 65535;  // the period field of a log is 16 bits
// A day of fixes every second is a few MB; a trace no log could hold is refused unread.
constexpr FileSizeLimit kTraceFileLimit{qint64(64) << 20, "trace file"};

// Sets *error only when the caller gave a place for it and always returns false, so each failure
// path in the parsers is a single return.
bool fail(QString* error, const QString& text) {
    if (error) *error = text;
    return false;
}

// Fixes in increasing time to a log at the period: as they are when every step is the period,
// resampled otherwise.
bool makeLog(const std::vector<TimedFix>& fixes, qint64 periodMs, DeviceLog* log, QString* error,
             QString* warning) {
    // Checked before resampling, so a trace that is too long is refused without first building
    // every sample it would need.
    if (ResampledSampleCount(fixes, periodMs) > kMaxTraceSamples)
        return fail(error,
                    QStringLiteral("The trace lasts too long for its step of %1 ms (more than %2 samples).")
                        .arg(periodMs)
                        .arg(kMaxTraceSamples));
    const ResampledAltitudes resampled = ResampleFixes(fixes, periodMs);
    const std::vector<double>& altitudes = resampled.altitudes;
    // A false resampled flag means the fixes are kept as they are, and then no note about steps is
    // written.
    const bool regular = !resampled.resampled;
    std::vector<DeviceLogSample> samples;
    samples.reserve(altitudes.size());
    qint64 clamped = 0;
    for (const double a : altitudes) {
        bool outside = false;
        // Each altitude becomes one sample whose second field is 0; outside is set when the
        // pressure had to be limited to the recordable range, and clamped counts these samples for
        // the warning.
        samples.push_back({AltitudeToPressurePa(a, &outside), 0});
        clamped += outside ? 1 : 0;
    }
    QStringList notes;
    if (!regular)
        notes << QStringLiteral("The trace's steps differ: %1 fixes resampled to %2 samples at %3 ms.")
                     .arg(fixes.size())
                     .arg(samples.size())
                     .arg(periodMs);
    if (clamped > 0)
        notes << QStringLiteral(
                     "%1 of %2 samples lie beyond the pressures a log can carry (%3 to %4 Pa) and were "
                     "limited to them.")
                     .arg(clamped)
                     .arg(samples.size())
                     .arg(kMinRecordPressurePa)
                     .arg(kMaxRecordPressurePa);
    // Written even when no notes were made, so an earlier text in *warning never survives;
    // parseIgc appends its own note after this.
    if (warning) *warning = notes.join(QLatin1Char('\n'));
    // The cast loses nothing only because both callers keep periodMs within 1 to 65535.
    log->periodMs = static_cast<quint16>(periodMs);
    log->samples = std::move(samples);
    return true;
}

bool parseCsv(const QList<QByteArray>& lines, DeviceLog* log, QString* error, QString* warning) {
    std::vector<TimedFix> fixes;
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty()) continue;
        const QList<QByteArray> f = line.split(',');
        bool okT = false, okA = false;
        const qint64 t = f.value(0).trimmed().toLongLong(&okT);
        const double a = f.value(1).trimmed().toDouble(&okA);
        if (f.size() != 2 || !okT || !okA || !std::isfinite(a)) {
            // Only the very first line may fail as a header: after a blank first line, a header is
            // refused. Line numbers count blank lines, so they match the file.
            if (fixes.empty() && i == 0) continue;  // a header line
            return fail(error, QStringLiteral("Line %1 is not \"time_ms,altitude_m\".").arg(i + 1));
        }
        // The step from the previous fix is checked for each line; a result of 0 or less from
        // FixStepMs stops the parse with that line's number.
        if (!fixes.empty() && FixStepMs(fixes.back().timeMs, t) <= 0)
            return fail(error,
                        QStringLiteral("Line %1: the time step must be 1 to %2 ms; times must increase.")
                            .arg(i + 1)
                            .arg(kMaxStepMs));
        fixes.push_back({t, a});
    }
    if (fixes.empty()) return fail(error, QStringLiteral("The trace holds no samples."));
    const qint64 step = TypicalFixStepMs(fixes);
    // The chosen step becomes the log's 16-bit period, so it must lie within 1 to 65535 for the
    // cast in makeLog.
    if (step < 1 || step > kMaxStepMs)
        return fail(error, QStringLiteral("The time step must be 1 to %1 ms.").arg(kMaxStepMs));
    return makeLog(fixes, step, log, error, warning);
}

bool parseIgc(const QList<QByteArray>& lines, DeviceLog* log, QString* error, QString* warning) {
    std::vector<TimedFix> fixes;
    TimeOfDayClock clock;
    qint64 outOfOrder = 0;
    for (const QByteArray& raw : lines) {
        const QByteArray line = raw.trimmed();
        // B record: time HHMMSS at 1, pressure altitude (5 characters) at 25.
        if (line.size() < 35 || line[0] != 'B') continue;
        bool okT = false, okA = false;
        const int hms = line.mid(1, 6).toInt(&okT);
        const int alt = line.mid(25, 5).toInt(&okA);
        // "123456" gives 12 hours, 34 minutes and 56 seconds; a field such as "126099" fails the
        // range check below and is skipped.
        const int hours = hms / 10000, minutes = hms / 100 % 100, seconds = hms % 100;
        // A clock no day has is not a fix; taken as one it would run the trace backwards.
        if (!okT || !okA || hms < 0 || hours > 23 || minutes > 59 || seconds > 59) continue;
        qint64 t = 0;
        // The time of day in milliseconds, so 12:34:56 gives 45,296,000. Only a time the clock
        // places later adds a fix; a second fix in the same second is dropped, and a time that ran
        // back is counted for the warning.
        switch (clock.place(qint64(hours * 3600 + minutes * 60 + seconds) * 1000, &t)) {
            case TimeOfDayClock::Placed::Later:
                fixes.push_back({t, double(alt)});
                break;
            case TimeOfDayClock::Placed::SameTime:  // two fixes in one second
                break;
            case TimeOfDayClock::Placed::RanBack:
                ++outOfOrder;
                break;
        }
    }
    if (fixes.empty()) return fail(error, QStringLiteral("The IGC file holds no fixes."));
    // IGC times are whole seconds, so the period is held to 1 to 65 s; a typical step of 90 s
    // becomes 65,000 ms, which also fits the 16-bit period.
    const qint64 step = std::clamp<qint64>(TypicalFixStepMs(fixes), 1000, 65000);
    if (!makeLog(fixes, step, log, error, warning)) return false;
    // Added after makeLog has written its notes, on a line of its own when notes are already
    // there.
    if (outOfOrder > 0 && warning) {
        if (!warning->isEmpty()) *warning += QLatin1Char('\n');
        *warning += QStringLiteral("%1 fixes whose clock ran back were left out.").arg(outOfOrder);
    }
    return true;
}

}  // namespace

bool ParseTraceLog(const QByteArray& text, bool igc, DeviceLog* log, QString* error, QString* warning) {
    // Cleared first, so a parse that fails leaves no warning behind.
    if (warning) warning->clear();
    const QList<QByteArray> lines = text.split('\n');
    return igc ? parseIgc(lines, log, error, warning) : parseCsv(lines, log, error, warning);
}

bool LoadTraceLog(const QString& path, DeviceLog* log, QString* error, QString* warning) {
    QString reason;
    const std::optional<QByteArray> read = LoadStringFromFile(path, kTraceFileLimit, &reason);
    if (!read) return fail(error, QStringLiteral("%1: %2").arg(path, reason));
    const QByteArray& bytes = *read;
    // An .igc name in any letter case, or a first byte 'A', selects IGC; anything else is read as
    // CSV.
    const bool igc = path.endsWith(QLatin1String(".igc"), Qt::CaseInsensitive) || bytes.startsWith('A');
    const bool ok = ParseTraceLog(bytes, igc, log, error, warning);
    // The path goes before the reason only on failure, and before the warning only on success.
    if (!ok && error) *error = path + QStringLiteral(": ") + *error;
    if (ok && warning && !warning->isEmpty()) *warning = path + QStringLiteral(": ") + *warning;
    return ok;
}
