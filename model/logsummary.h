#pragma once

#include <QtGlobal>
#include <vector>

#include "model/logmodel.h"

struct SummaryOptions {
    /// Altitude changes smaller than this (in metres) add nothing to the climb and the descent.
    double hysteresis_m = 3.0;
    /// Width of a histogram bin in m/s: 0.5 m/s, or 100 ft/min (0.508 m/s) for a reader of feet.
    /// A width below 0.05 m/s (or not a number) counts as 0.5 m/s.
    double binWidth_ms = 0.5;
};

/// One bin of the climb-rate histogram: the rates nearest to centre_ms among the multiples of
/// the bin width (halves away from zero), so with 0.5 m/s bin 0 holds -0.25 .. +0.25 m/s.
struct RateBin {
    double centre_ms = 0;
    qint64 rates = 0;    // rates of the chart's curve in this bin, one sample period each
    double seconds = 0;  // rates x period / 1000
};

/// The figures of a log a pilot, rider or hiker asks for after a download. Altitudes are those
/// the chart shows (altitude - the chart's reference altitude); rates are the values of the
/// chart's climb/dive-rate curve.
struct LogSummary {
    qint64 samples = 0;
    qint32 period_ms = 1000;  // the log's period; 1000 when not positive
    double duration_s = 0;    // (samples - 1) x period / 1000; 0 below 2 samples

    double min_alt_m = 0;
    double max_alt_m = 0;
    double gain_m = 0;  // max - min
    double start_alt_m = 0;
    double end_alt_m = 0;

    /// Rising and falling legs of a zig-zag that ignores turns smaller than the hysteresis.
    double climb_m = 0;
    double descent_m = 0;
    /// The time those legs last: a hike's or a ride's time going up and down, whatever its rate.
    double ascending_s = 0;
    double descending_s = 0;

    /// Largest and smallest value of the chart's rate curve (its zeros included, so the best
    /// climb is never below 0 and the worst sink never above).
    double max_climb_ms = 0;
    double max_sink_ms = 0;

    /// Time with a measured rate above +0.5 m/s and below -0.5 m/s: each rate of the chart's
    /// curve that comes from a full difference window stands for one sample period.
    qint64 climbingRates = 0;
    qint64 sinkingRates = 0;
    double climbing_s = 0;
    double sinking_s = 0;

    qint64 autostops = 0;  // samples with AutoStop set

    /// From the lowest to the highest non-empty bin, empty bins between them included; empty
    /// when the log is too short for a rate.
    std::vector<RateBin> histogram;
};

/// Rates beyond this (only a damaged log has them) are counted in the outermost bin, so a
/// single wild sample cannot make the histogram huge.
constexpr double kHistogramLimitMs = 1000.0;

LogSummary SummarizeLog(const TMeas& log, const SummaryOptions& options = {});
