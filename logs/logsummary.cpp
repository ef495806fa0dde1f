/*
 * Computes a log's flight summary: the sample count, the duration, altitude extremes, climb and
 * descent by a hysteresis zig-zag, the rate extremes, the time spent climbing or sinking, and a
 * histogram of rates. Every altitude is taken relative to ComputeAltitudeRange's reference, so the
 * figures match the chart's zero. Rates come from BuildClimbRateSeries, and only its measured span
 * [measuredBegin, measuredEnd) is counted. The histogram takes two passes over that span: the
 * first finds the lowest and highest bin in use, and the second counts into a vector that covers
 * exactly that range.
 */
#include "logs/logsummary.h"

#include <cmath>
#include <limits>

#include "logs/altituderange.h"
#include "logs/climbrate.h"

namespace {

// A rate above +0.5 m/s counts as climbing and one below -0.5 m/s as sinking. The band in between,
// edges included, counts as neither.
constexpr double kClimbingMs = 0.5;
constexpr double kBinWidthMs = 0.5;

struct Legs {
    double climb = 0;
    double descent = 0;
};

// A zig-zag through the turning points: sample 0 is the first; a leg ends where the altitude
// has come back by h from the leg's extreme, and that extreme is the next turning point.
Legs zigZag(const std::vector<TLogSample>& samples, double reference, double h) {
    Legs legs;
    if (samples.empty()) return legs;
    double turn = samples.front().Altitude - reference;
    double extreme = turn;
    int direction = 0;  // +1 rising, -1 falling, 0 not yet h away from sample 0
    // Example with h = 2 and altitudes 0, 3, 1, 4: at 3 the leg starts rising. At 1 it turns,
    // adding 3 to climb. At 4 it turns again, adding 2 to descent. The end adds the open leg's 3,
    // giving climb 6 and descent 2. A NaN sample meets no comparison and is passed over; a NaN
    // first sample leaves both totals 0.
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const double y = samples[i].Altitude - reference;
        if (direction == 0) {
            if (y - turn >= h) {
                direction = 1;
                extreme = y;
            } else if (turn - y >= h) {
                direction = -1;
                extreme = y;
            }
        } else if (direction > 0) {
            if (y > extreme) {
                extreme = y;
            } else if (extreme - y >= h) {
                legs.climb += extreme - turn;
                turn = extreme;
                extreme = y;
                direction = -1;
            }
        } else {
            if (y < extreme) {
                extreme = y;
            } else if (y - extreme >= h) {
                legs.descent += turn - extreme;
                turn = extreme;
                extreme = y;
                direction = 1;
            }
        }
    }
    if (direction > 0 && extreme - turn >= h) legs.climb += extreme - turn;
    if (direction < 0 && turn - extreme >= h) legs.descent += turn - extreme;
    return legs;
}

// The bin whose centre is the multiple of 0.5 m/s nearest to the rate; NaN has none.
bool binOf(double rate, long* bin) {
    // Rates beyond the histogram limit fall into the end bins. std::round takes halves away from
    // zero: 1.3 gives 2.6, then 3, which is centre 1.5; -0.25 gives -0.5, then -1, which is centre
    // -0.5.
    if (std::isnan(rate)) return false;
    const double limit = kHistogramLimitMs / kBinWidthMs;
    double b = std::round(rate / kBinWidthMs);
    if (b > limit) b = limit;
    if (b < -limit) b = -limit;
    *bin = long(b);
    return true;
}

// Whole milliseconds first: 3 x 0.2 s would not read as 0.6 s.
double secondsOf(qint64 periods, qint32 periodMs) { return double(periods * periodMs) / 1000.0; }

}  // namespace

LogSummary SummarizeLog(const TMeas& log, const SummaryOptions& options) {
    LogSummary out;
    const std::vector<TLogSample>& samples = log.Samples;
    const std::size_t n = samples.size();
    out.samples = qint64(n);
    // A period of zero or less falls back to 1000 ms. n samples span n - 1 periods, so 4 samples
    // at 200 ms last 0.6 s.
    out.period_ms = log.SamplePeriod > 0 ? log.SamplePeriod : 1000;
    out.duration_s = n < 2 ? 0.0 : secondsOf(qint64(n - 1), out.period_ms);

    const double reference = ComputeAltitudeRange(log).reference;
    if (n > 0) {
        double lowest = std::numeric_limits<double>::infinity();
        double highest = -lowest;
        for (const TLogSample& s : samples) {
            const double y = s.Altitude - reference;
            if (y < lowest) lowest = y;
            if (y > highest) highest = y;
            if (s.AutoStop) ++out.autostops;
        }
        if (lowest <= highest) {  // else every altitude is NaN
            out.min_alt_m = lowest;
            out.max_alt_m = highest;
            out.gain_m = highest - lowest;
        }
        out.start_alt_m = samples.front().Altitude - reference;
        out.end_alt_m = samples.back().Altitude - reference;
    }

    double h = options.hysteresis_m;
    if (!(h >= 0)) h = 0;  // negative or NaN
    const Legs legs = zigZag(samples, reference, h);
    out.climb_m = legs.climb;
    out.descent_m = legs.descent;

    const ClimbRateSeries rates = BuildClimbRateSeries(log);
    out.max_climb_ms = rates.highest;
    out.max_sink_ms = rates.lowest;

    // lowBin above highBin marks that no bin is seen yet; the first binned rate sets both.
    long lowBin = 0;
    long highBin = -1;
    for (std::size_t j = rates.measuredBegin; j < rates.measuredEnd; ++j) {
        const double r = rates.values[j];
        // A NaN rate counts neither as climbing nor as sinking, and binOf gives it no bin.
        if (r > kClimbingMs) ++out.climbingRates;
        if (r < -kClimbingMs) ++out.sinkingRates;
        long b = 0;
        if (!binOf(r, &b)) continue;
        if (highBin < lowBin) {
            lowBin = highBin = b;
        } else if (b < lowBin) {
            lowBin = b;
        } else if (b > highBin) {
            highBin = b;
        }
    }
    out.climbing_s = secondsOf(out.climbingRates, out.period_ms);
    out.sinking_s = secondsOf(out.sinkingRates, out.period_ms);

    // Empty bins between the extremes are kept so the centres run without gaps. Bins -1 and 2 give
    // four entries, centred at -0.5, 0, 0.5 and 1.0 m/s.
    if (highBin >= lowBin) {
        std::vector<qint64> counts(std::size_t(highBin - lowBin + 1), 0);
        for (std::size_t j = rates.measuredBegin; j < rates.measuredEnd; ++j) {
            long b = 0;
            if (binOf(rates.values[j], &b)) ++counts[std::size_t(b - lowBin)];
        }
        out.histogram.reserve(counts.size());
        for (std::size_t i = 0; i < counts.size(); ++i) {
            RateBin bin;
            bin.centre_ms = double(lowBin + long(i)) * kBinWidthMs;
            bin.rates = counts[i];
            bin.seconds = secondsOf(counts[i], out.period_ms);
            out.histogram.push_back(bin);
        }
    }
    return out;
}
