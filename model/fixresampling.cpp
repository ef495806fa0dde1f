/*
 * Puts position fixes in increasing time onto one sample period by straight-line interpolation,
 * and places IGC times of day on a clock that runs on past midnight. Every time difference goes
 * through the saturating FixStepMs. ResampleFixes sizes its output with ResampledSampleCount and
 * fills it through altitudeAt.
 */
#include "model/fixresampling.h"

#include <algorithm>
#include <limits>

namespace {

constexpr qint64 kDayMs = 86400 * 1000;

// The altitude at offsetMs after the first fix; `at` walks forward with the offset.
double altitudeAt(const std::vector<TimedFix>& fixes, qint64 offsetMs, size_t* at) {
    while (*at + 1 < fixes.size() && FixStepMs(fixes[0].timeMs, fixes[*at + 1].timeMs) <= offsetMs) ++*at;
    const TimedFix& a = fixes[*at];
    if (*at + 1 >= fixes.size()) return a.altitudeM;
    const TimedFix& b = fixes[*at + 1];
    const long double from = static_cast<long double>(FixStepMs(fixes[0].timeMs, a.timeMs));
    const long double span = static_cast<long double>(FixStepMs(a.timeMs, b.timeMs));
    // Fixes at 0 ms (100 m) and 3000 ms (130 m), offset 1000 ms: f is 1/3, giving 110 m.
    const long double f = (static_cast<long double>(offsetMs) - from) / span;
    return static_cast<double>(a.altitudeM + (b.altitudeM - a.altitudeM) * f);
}

}  // namespace

qint64 FixStepMs(qint64 earlierMs, qint64 laterMs) {
    qint64 step = 0;
    if (!qSubOverflow(laterMs, earlierMs, &step)) return step;
    // qSubOverflow reports the overflow; the sign of the true difference picks the bound.
    return laterMs > earlierMs ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

qint64 TypicalFixStepMs(const std::vector<TimedFix>& fixes) {
    if (fixes.size() < 2) return 1000;
    std::vector<qint64> steps;
    steps.reserve(fixes.size() - 1);
    for (size_t i = 1; i < fixes.size(); ++i)
        steps.push_back(FixStepMs(fixes[i - 1].timeMs, fixes[i].timeMs));
    // Index (size-1)/2 is the lower median for an even count: steps 1000, 1000, 3000, 1000 give
    // 1000.
    const auto middle = steps.begin() + qsizetype(steps.size() - 1) / 2;
    std::nth_element(steps.begin(), middle, steps.end());
    return *middle;
}

qint64 ResampledSampleCount(const std::vector<TimedFix>& fixes, qint64 periodMs) {
    if (fixes.empty()) return 0;
    // Fixes from 0 to 10500 ms at 1000 ms span 10 whole periods, so 11 samples, the last at 10000
    // ms.
    const qint64 steps = FixStepMs(fixes.front().timeMs, fixes.back().timeMs) / periodMs;
    return steps == std::numeric_limits<qint64>::max() ? steps : steps + 1;
}

ResampledAltitudes ResampleFixes(const std::vector<TimedFix>& fixes, qint64 periodMs) {
    ResampledAltitudes out;
    bool regular = true;
    for (size_t i = 1; i < fixes.size() && regular; ++i)
        regular = FixStepMs(fixes[i - 1].timeMs, fixes[i].timeMs) == periodMs;
    out.resampled = !regular;
    if (regular) {
        out.altitudes.reserve(fixes.size());
        for (const TimedFix& f : fixes) out.altitudes.push_back(f.altitudeM);
        return out;
    }
    const qint64 count = ResampledSampleCount(fixes, periodMs);
    out.altitudes.reserve(size_t(count));
    size_t at = 0;
    // Offsets only grow, so `at` only moves forward through the fixes.
    for (qint64 k = 0; k < count; ++k) out.altitudes.push_back(altitudeAt(fixes, k * periodMs, &at));
    return out;
}

TimeOfDayClock::Placed TimeOfDayClock::place(qint64 msOfDay, qint64* timeMs) {
    qint64 t = m_dayStartMs + msOfDay;
    if (m_lastMs >= 0 && t < m_lastMs) {
        // Last fix at 23:50, this one at 00:10: the gap across midnight is 20 minutes, within two
        // hours, so it moves to the next day. A jump from 15:00 back to 12:00 is a 21-hour gap and
        // is refused.
        if (t + kDayMs - m_lastMs > kMidnightGapMs) return Placed::RanBack;
        m_dayStartMs += kDayMs;
        t += kDayMs;
    }
    if (t == m_lastMs) return Placed::SameTime;
    m_lastMs = t;
    *timeMs = t;
    return Placed::Later;
}
