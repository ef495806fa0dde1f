#include "model/logsummary.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/altituderange.h"
#include "model/climbrate.h"
#include "model/zigzag.h"

namespace {

constexpr double kClimbingMs = 0.5;
constexpr double kDefaultBinWidthMs = 0.5;
// Narrower bins would let a wild rate make the histogram huge (40,000 bins at this width).
constexpr double kMinBinWidthMs = 0.05;

// Counts rates in bins of a width centred on its multiples, halves away from zero; the bins
// grow from the first one as rates arrive.
class RateBins {
public:
    explicit RateBins(double width) : m_width(width), m_limit(kHistogramLimitMs / width) {}
    void add(double rate) {
        if (std::isnan(rate)) return;
        // Clamped before the conversion to an integer.
        const double x = std::clamp(rate / m_width, -m_limit, m_limit);
        long bin = long(x);  // toward zero
        const double fraction = x - double(bin);
        if (fraction >= 0.5) ++bin;
        if (fraction <= -0.5) --bin;
        if (m_counts.empty()) {
            m_low = bin;
            m_counts.push_back(0);
        } else if (bin < m_low) {
            m_counts.insert(m_counts.begin(), std::size_t(m_low - bin), 0);
            m_low = bin;
        } else if (bin >= m_low + long(m_counts.size())) {
            m_counts.resize(std::size_t(bin - m_low + 1), 0);
        }
        ++m_counts[std::size_t(bin - m_low)];
    }
    long low() const { return m_low; }
    const std::vector<qint64>& counts() const { return m_counts; }

private:
    double m_width;
    double m_limit;  // in bins
    long m_low = 0;
    std::vector<qint64> m_counts;
};

// Whole milliseconds first: 3 x 0.2 s would not read as 0.6 s.
double secondsOf(qint64 periods, qint32 periodMs) { return double(periods * periodMs) / 1000.0; }

}  // namespace

LogSummary SummarizeLog(const TMeas& log, const SummaryOptions& options) {
    LogSummary out;
    const std::vector<TLogSample>& samples = log.Samples;
    const std::size_t n = samples.size();
    out.samples = qint64(n);
    out.period_ms = log.SamplePeriod > 0 ? log.SamplePeriod : 1000;
    out.duration_s = n < 2 ? 0.0 : secondsOf(qint64(n - 1), out.period_ms);
    if (n == 0) return out;

    const double reference = ComputeAltitudeRange(log).reference;
    double h = options.hysteresis_m;
    if (!(h >= 0)) h = 0;  // negative or NaN
    const RateRule rule(log.SamplePeriod);
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    ZigZag legs(samples.front().Altitude - reference, h);
    // The chart's rate curve also holds zeros, so its extremes are never on the wrong side of 0.
    double highestRate = 0;
    double lowestRate = 0;
    const double binWidth = options.binWidth_ms >= kMinBinWidthMs && std::isfinite(options.binWidth_ms)
                                ? options.binWidth_ms
                                : kDefaultBinWidthMs;
    RateBins bins(binWidth);
    // One pass: a full device's log is several megabytes of samples.
    for (std::size_t i = 0; i < n; ++i) {
        const TLogSample& s = samples[i];
        const double y = s.Altitude - reference;
        if (y < lowest) lowest = y;
        if (y > highest) highest = y;
        if (s.AutoStop) ++out.autostops;
        if (i > 0) legs.add(y, qint64(i));
        if (i >= rule.window) {
            const double r = rule.at(samples, i);
            if (r > highestRate) highestRate = r;
            if (r < lowestRate) lowestRate = r;
            if (r > kClimbingMs) ++out.climbingRates;
            if (r < -kClimbingMs) ++out.sinkingRates;
            bins.add(r);
        }
    }
    legs.finish();

    if (lowest <= highest) {  // else every altitude is NaN
        out.min_alt_m = lowest;
        out.max_alt_m = highest;
        out.gain_m = highest - lowest;
    }
    out.start_alt_m = samples.front().Altitude - reference;
    out.end_alt_m = samples.back().Altitude - reference;
    out.climb_m = legs.climb;
    out.descent_m = legs.descent;
    out.ascending_s = secondsOf(legs.climbSamples, out.period_ms);
    out.descending_s = secondsOf(legs.descentSamples, out.period_ms);
    out.max_climb_ms = highestRate;
    out.max_sink_ms = lowestRate;
    out.climbing_s = secondsOf(out.climbingRates, out.period_ms);
    out.sinking_s = secondsOf(out.sinkingRates, out.period_ms);

    out.histogram.reserve(bins.counts().size());
    for (std::size_t i = 0; i < bins.counts().size(); ++i) {
        RateBin bin;
        bin.centre_ms = double(bins.low() + long(i)) * binWidth;
        bin.rates = bins.counts()[i];
        bin.seconds = secondsOf(bin.rates, out.period_ms);
        out.histogram.push_back(bin);
    }
    return out;
}
