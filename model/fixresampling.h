#pragma once

// Position fixes (IGC B records, GPX track points, the simulator's traces) come at whatever times
// the receiver took them: every 1 or 3 seconds with a missed fix here and there, with an hour's
// gap over a landing, across midnight on a clock that only knows the time of day. A log has one
// sample period; these turn such fixes into altitudes at a regular period without squeezing or
// stretching the recording in time.

#include <QtGlobal>
#include <vector>

/// One fix: its time on a clock that only runs forward (ms) and its altitude (m).
struct TimedFix {
    qint64 timeMs;
    double altitudeM;
};

/// later - earlier, saturated: times come from files, and a difference beyond 64 bits is far
/// outside any period, so it stands for "too large" either way.
qint64 FixStepMs(qint64 earlierMs, qint64 laterMs);

/// The step most fixes were taken at: the median step, which a few missed fixes or a landing do
/// not move. 1000 ms for fewer than two fixes.
qint64 TypicalFixStepMs(const std::vector<TimedFix>& fixes);

/// How many samples fixes in increasing time give at periodMs (> 0): one at the first fix and
/// one every period up to the last; saturated.
qint64 ResampledSampleCount(const std::vector<TimedFix>& fixes, qint64 periodMs);

/// Altitudes of fixes in increasing time at every periodMs from the first fix on
/// (ResampledSampleCount of them). Fixes every periodMs apart are taken as they are; otherwise each
/// sample lies on the straight line between the fixes around it, so a gap without fixes keeps its
/// length in time and is bridged evenly. Check the count against a limit first.
struct ResampledAltitudes {
    std::vector<double> altitudes;
    bool resampled = false;  // the steps differed from the period
};
ResampledAltitudes ResampleFixes(const std::vector<TimedFix>& fixes, qint64 periodMs);

/// Times of day (as IGC B records give them) on a clock that runs on over midnight. A fix
/// earlier than the one before is the next day's when it lies close after midnight (a flight
/// through the night); a clock that jumps back by hours within the day is no such crossing (it
/// would make a day-long log), and that fix is not placed.
class TimeOfDayClock {
public:
    enum class Placed { Later, SameTime, RanBack };

    /// The longest gap across midnight between two fixes that is taken for the recording going on.
    static constexpr qint64 kMidnightGapMs = 2 * 3600 * 1000;

    /// Places a fix at msOfDay (0 to one day): *timeMs is its time from the first day's midnight
    /// when it is Later than the last placed fix; SameTime and RanBack fixes leave the clock as it was.
    Placed place(qint64 msOfDay, qint64* timeMs);

private:
    qint64 m_dayStartMs = 0;
    qint64 m_lastMs = -1;  // none placed yet
};
