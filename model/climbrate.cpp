/*
 * Builds the chart's climb/dive-rate curve. It turns a sample period into a window, its seconds
 * and a centring shift, which RateRule combines. The curve is padded with zeros so it stays as
 * long as the altitude curve.
 */
#include "model/climbrate.h"

double SamplesPerSecond(qint32 samplePeriodMs) { return samplePeriodMs > 0 ? 1000.0 / samplePeriodMs : 1.0; }

int RateWindow(qint32 samplePeriodMs) {
    if (samplePeriodMs > 5000) return 1;
    const int k = int(5.0 * SamplesPerSecond(samplePeriodMs));
    return k < 1 ? 1 : k;
}

double RateWindowSeconds(qint32 samplePeriodMs) {
    return RateWindow(samplePeriodMs) / SamplesPerSecond(samplePeriodMs);
}

int RateShift(qint32 samplePeriodMs) { return int(2.5 * SamplesPerSecond(samplePeriodMs)); }

ClimbRateSeries BuildClimbRateSeries(const TMeas& log) {
    ClimbRateSeries out;
    const std::vector<TLogSample>& s = log.Samples;
    const std::size_t n = s.size();
    const RateRule rule(log.SamplePeriod);
    const std::size_t k = rule.window;
    const std::size_t w = rule.shift;
    // The curve starts at rate_(w+1); no window fits before rate_k (k is at least 2w and 1).
    const std::size_t drawn = n > w + 1 ? n - (w + 1) : 0;
    // These zeros stand for rate_(w+1) .. rate_(k-1), where no window fits. At 1000 ms (k 5, w 2)
    // there are two zeros, then rate_5 onward, then three trailing zeros: N values in all.
    const std::size_t leadingZeros = k > w + 1 ? k - (w + 1) : 0;
    out.values.reserve(drawn + w + 1);
    // Capped at drawn, so a log shorter than k still comes out N long.
    out.values.resize(leadingZeros < drawn ? leadingZeros : drawn, 0.0);
    double highest = 0;
    double lowest = 0;
    for (std::size_t i = k; i < n; ++i) {
        const double rate = rule.at(s, i);
        if (rate > highest) highest = rate;
        if (rate < lowest) lowest = rate;
        out.values.push_back(rate);
    }
    out.values.resize(out.values.size() + w + 1, 0.0);
    out.highest = highest;
    out.lowest = lowest;
    return out;
}
