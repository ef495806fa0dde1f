#pragma once

#include <QtGlobal>
#include <cstddef>
#include <vector>

#include "model/logmodel.h"

/// Samples per second of a log: 1000 / period. A period that is not positive (damaged input)
/// counts as the 1000 ms default instead of dividing by zero.
double SamplesPerSecond(qint32 samplePeriodMs);

/// Samples in the climb/dive-rate difference window: those of 5 seconds, at least 1 (25 at
/// 200 ms, 5 at 1000 ms, 2 at 2500 ms, 1 above 2500 ms).
int RateWindow(qint32 samplePeriodMs);
/// Seconds spanned by the rate window (5 s whenever 5 s hold a whole number of samples).
double RateWindowSeconds(qint32 samplePeriodMs);
/// Samples by which the rate curve is drawn early, so each rate sits near the middle of its
/// window: the samples of 2.5 seconds (2 at 1000 ms, 0 above 2500 ms).
int RateShift(qint32 samplePeriodMs);

/// The chart's rate for one sample period: rate_i = (Altitude_i - Altitude_(i-k)) / the window's
/// seconds, for i >= k; below k no window fits.
struct RateRule {
    explicit RateRule(qint32 samplePeriodMs)
        : window(std::size_t(RateWindow(samplePeriodMs))),
          windowSeconds(RateWindowSeconds(samplePeriodMs)),
          shift(std::size_t(RateShift(samplePeriodMs))) {}
    double at(const std::vector<TLogSample>& samples, std::size_t i) const {
        return (samples[i].Altitude - samples[i - window].Altitude) / windowSeconds;
    }
    std::size_t window;    // k
    double windowSeconds;  // dt
    std::size_t shift;     // w
};

/// The climb/dive-rate curve of a log, point for point as the chart draws it. With k the
/// window and w the shift, rate_i = (Altitude_i - Altitude_(i-k)) / window seconds, 0 for i < k;
/// the curve holds rate_(w+1) .. rate_(N-1) at x = 0, 1, ..., then w + 1 zeros, so it is as
/// long as the altitude curve (and w + 1 zeros for a log of fewer samples).
struct ClimbRateSeries {
    std::vector<double> values;
    /// Largest and smallest value of the curve; the zeros count, so highest >= 0 >= lowest.
    double highest = 0;
    double lowest = 0;
};
ClimbRateSeries BuildClimbRateSeries(const TMeas& log);
