#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "chart/logseries.h"
#include "model/altitude.h"
#include "model/logstreamdecoder.h"
#include "model/logsummary.h"
#include "sim/demologs.h"
#include "sim/logstreamencoder.h"
#include "support/units.h"

namespace {

TMeas makeLog(qint32 period, const std::vector<double>& altitudes) {
    TMeas log;
    log.SamplePeriod = period;
    for (double a : altitudes) {
        TLogSample s;
        s.Altitude = a;
        log.Samples.push_back(s);
    }
    log.BaseAlt = LowestAltitude(log);
    return log;
}

std::vector<double> offset(double base, std::vector<double> values) {
    for (double& v : values) v += base;
    return values;
}

}  // namespace

// Altitudes in multiples of 0.5 m, so every sum below is exact.
TEST(SummarizeLog, ClimbAndDescentFollowTheZigZag) {
    struct Case {
        const char* what;
        std::vector<double> altitudes;
        double h;
        double climb, descent;
        double ascending_s, descending_s;  // from a leg's turning point to its extreme, 1 s a sample
    } cases[] = {
        {"flat noise below h", offset(100, {0, 2, 0.5, 1, -0.5, 1.5, 0, -1, 1.5}), 3, 0, 0, 0, 0},
        {"one clean thermal", offset(800, {0, 0, 5, 15, 30, 40, 38, 39.5}), 3, 40, 0, 4, 0},
        {"thermal then glide", offset(800, {0, 10, 30, 50, 48, 49, 30, 10, 5}), 3, 50, 45, 3, 5},
        {"sawtooth, legs just above h", offset(200, {0, 3.5, 0, 3.5, 0}), 3, 7, 7, 2, 2},
        {"sawtooth, legs of exactly h", offset(200, {0, 3, 0, 3, 0}), 3, 6, 6, 2, 2},
        {"sawtooth, legs just below h", offset(200, {0, 2.5, 0, 2.5, 0}), 3, 0, 0, 0, 0},
        {"noise on a steady climb", offset(200, {0, 2, 1, 3, 2, 4, 3, 5}), 3, 5, 0, 7, 0},
        {"a turn smaller than h inside a leg", offset(200, {10, 4, 6, 0, 2.5, 7}), 3, 7, 10, 2, 3},
        {"the last leg ends less than h away", offset(200, {0, 10, 8}), 3, 10, 0, 1, 0},
        {"no hysteresis: every step counts", offset(200, {0, 1, 0.5, 2, 2, 1}), 0, 2.5, 1.5, 2, 3},
        {"a negative hysteresis counts as none", offset(200, {0, 1, 0.5, 2}), -4, 2.5, 0.5, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TMeas log = makeLog(1000, c.altitudes);
        const LogSummary s = SummarizeLog(log, {c.h});
        EXPECT_EQ(s.climb_m, c.climb);
        EXPECT_EQ(s.descent_m, c.descent);
        EXPECT_EQ(s.ascending_s, c.ascending_s);
        EXPECT_EQ(s.descending_s, c.descending_s);
        const double h = std::max(c.h, 0.0);
        EXPECT_LE(std::abs((s.climb_m - s.descent_m) - (s.end_alt_m - s.start_alt_m)), h);
    }
}

TEST(SummarizeLog, AltitudesAreTheChartsRelativeOnes) {
    TMeas log = makeLog(1000, {512, 530.5, 507.5, 520});
    LogSummary s = SummarizeLog(log);
    EXPECT_EQ(s.min_alt_m, 0);  // the reference is the lowest sample
    EXPECT_EQ(s.max_alt_m, 23);
    EXPECT_EQ(s.gain_m, 23);
    EXPECT_EQ(s.start_alt_m, 4.5);
    EXPECT_EQ(s.end_alt_m, 12.5);

    log.BaseAlt = 500;  // a stored reference below the lowest sample
    s = SummarizeLog(log);
    EXPECT_EQ(s.min_alt_m, 7.5);
    EXPECT_EQ(s.max_alt_m, 30.5);
    EXPECT_EQ(s.gain_m, 23);

    // A stored reference above every altitude: the chart's is never above the highest point, nor
    // above 0 m.
    log = makeLog(1000, {-20, -12, -30});
    log.BaseAlt = 50;
    s = SummarizeLog(log);
    EXPECT_EQ(s.min_alt_m, -30);
    EXPECT_EQ(s.max_alt_m, -12);
    EXPECT_EQ(s.start_alt_m, -20);
}

TEST(SummarizeLog, ShortLogsAndDamagedPeriods) {
    struct Case {
        const char* what;
        qint32 period;
        std::vector<double> altitudes;
        qint64 samples;
        qint32 periodMs;
        double duration, max, end, climb;
    } cases[] = {
        {"no samples", 1000, {}, 0, 1000, 0, 0, 0, 0},
        {"one sample", 1000, {250}, 1, 1000, 0, 0, 0, 0},
        {"two samples", 500, {250, 260}, 2, 500, 0.5, 10, 10, 10},
        {"four samples at 200 ms", 200, {250, 250, 250, 250}, 4, 200, 0.6, 0, 0, 0},
        {"period 0 reads as 1000 ms", 0, {250, 251, 252}, 3, 1000, 2, 2, 2, 0},
        {"a negative period reads as 1000 ms", -200, {250, 251, 252}, 3, 1000, 2, 2, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LogSummary s = SummarizeLog(makeLog(c.period, c.altitudes));
        EXPECT_EQ(s.samples, c.samples);
        EXPECT_EQ(s.period_ms, c.periodMs);
        EXPECT_EQ(s.duration_s, c.duration);
        EXPECT_EQ(s.min_alt_m, 0);
        EXPECT_EQ(s.max_alt_m, c.max);
        EXPECT_EQ(s.end_alt_m, c.end);
        EXPECT_EQ(s.climb_m, c.climb);
        EXPECT_EQ(s.descent_m, 0);
        // Too short for a difference window of 5 seconds: no rate, no time, no histogram.
        EXPECT_EQ(s.max_climb_ms, 0);
        EXPECT_EQ(s.max_sink_ms, 0);
        EXPECT_EQ(s.climbing_s, 0);
        EXPECT_EQ(s.sinking_s, 0);
        EXPECT_TRUE(s.histogram.empty());
        EXPECT_EQ(s.autostops, 0);
    }
}

TEST(SummarizeLog, RatesTimesAndHistogramByHand) {
    // 1000 ms: rate_i = (a_i - a_(i-5)) / 5 from i = 5 on: 0, 1, 2, 3, 4, 5, 4, then -1 and -2.
    const TMeas log = makeLog(1000, {0, 0, 0, 0, 0, 0, 5, 10, 15, 20, 25, 25, 5, 5});
    const LogSummary s = SummarizeLog(log);
    EXPECT_EQ(s.max_climb_ms, 5);
    EXPECT_EQ(s.max_sink_ms, -2);
    EXPECT_EQ(s.climbing_s, 6);
    EXPECT_EQ(s.sinking_s, 2);
    ASSERT_EQ(s.histogram.size(), 15u);  // -2.0 .. 5.0 m/s
    EXPECT_EQ(s.histogram.front().centre_ms, -2.0);
    EXPECT_EQ(s.histogram.back().centre_ms, 5.0);
    const struct {
        double centre;
        double seconds;
    } expected[] = {{-2, 1}, {-1.5, 0}, {-1, 1}, {0, 1}, {0.5, 0}, {1, 1}, {3, 1}, {4, 2}, {5, 1}};
    for (const auto& e : expected) {
        const auto bin = std::find_if(s.histogram.begin(), s.histogram.end(),
                                      [&](const RateBin& b) { return b.centre_ms == e.centre; });
        ASSERT_NE(bin, s.histogram.end()) << e.centre;
        EXPECT_EQ(bin->seconds, e.seconds) << e.centre;
    }

    // 6000 ms: one sample per window of 6 s. Rates 0.25, -0.25, 0, 0.5, 0.5, 0, -0.75: a rate
    // half-way between two centres goes to the one farther from zero; exactly 0.5 m/s is not
    // climbing yet.
    const LogSummary b = SummarizeLog(makeLog(6000, {10, 11.5, 10, 10, 13, 16, 16, 11.5}));
    ASSERT_EQ(b.histogram.size(), 4u);
    const double centres[] = {-1, -0.5, 0, 0.5};
    const double seconds[] = {6, 6, 12, 18};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(b.histogram[size_t(i)].centre_ms, centres[i]);
        EXPECT_EQ(b.histogram[size_t(i)].seconds, seconds[i]) << centres[i];
    }
    EXPECT_EQ(b.climbing_s, 0);
    EXPECT_EQ(b.sinking_s, 6);
    EXPECT_EQ(b.max_climb_ms, 0.5);
    EXPECT_EQ(b.max_sink_ms, -0.75);
}

// A reader of feet gets bins of 100 ft/min (0.508 m/s), centred on its multiples.
TEST(SummarizeLog, HistogramBinsOfAHundredFeetPerMinute) {
    // 6000 ms: one sample per window of 6 s, so a rise of f feet is 10 f ft/min: 160, 140, -60,
    // 0 and 330 ft/min, one in each bin from -100 to +300.
    std::vector<double> metres;
    for (double feet : {1000, 1016, 1030, 1024, 1024, 1057}) metres.push_back(feet * kMetresPerFoot);
    const DisplayUnits imperial(UnitSystem::Imperial);
    SummaryOptions options;
    options.binWidth_ms = imperial.histogramBinMs();
    const LogSummary s = SummarizeLog(makeLog(6000, metres), options);
    ASSERT_EQ(s.histogram.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(imperial.rate(s.histogram[i].centre_ms), -100.0 + 100.0 * double(i), 1e-9) << i;
        EXPECT_EQ(s.histogram[i].seconds, 6) << i;
    }
    // The same rates in bins of 0.5 m/s: 0.81, 0.71, -0.30, 0 and 1.68 m/s, one in each bin
    // from -0.5 to 1.5 m/s. A width no histogram can use falls back to them.
    for (const double width : {0.5, 0.0, 0.01, std::nan("")}) {
        options.binWidth_ms = width;
        const LogSummary m = SummarizeLog(makeLog(6000, metres), options);
        ASSERT_EQ(m.histogram.size(), 5u) << width;
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(m.histogram[i].centre_ms, -0.5 + 0.5 * double(i)) << width;
            EXPECT_EQ(m.histogram[i].rates, 1) << width;
        }
    }
}

TEST(SummarizeLog, CountsAutoStops) {
    TMeas log = makeLog(1000, {1, 2, 3, 4, 5, 6});
    log.Samples[1].AutoStop = 1;
    log.Samples[1].AutoStopTime = 0;
    log.Samples[3].AutoStop = 2;  // any mark counts
    log.Samples[3].AutoStopTime = 30;
    log.Samples[4].AutoStopTime = 12;  // a time without the mark is no stop
    log.Samples[5].AutoStop = 1;
    log.Samples[5].AutoStopTime = -1;
    EXPECT_EQ(SummarizeLog(log).autostops, 3);
}

// The rate figures are the chart's: its largest and smallest rate, its rates above and below
// 0.5 m/s, and its curve binned, for the periods the device records at and for real logs.
TEST(SummarizeLog, RateFiguresAreTheChartsRateCurve) {
    std::vector<TMeas> logs;
    const LogStreamDecodeResult demo = DecodeLogStream(EncodeLogStream(MakeDemoLogs(7)));
    for (TMeas log : demo.logs) {
        log.BaseAlt = LowestAltitude(log);
        logs.push_back(log);
    }
    ASSERT_GE(logs.size(), 3u);
    for (qint32 period : {200, 500, 1000, 2500, 4000, 6000}) {
        std::vector<double> a;
        for (int i = 0; i < 400; ++i) a.push_back(300 + 40 * std::sin(i / 17.0) + (i % 7) * 0.3);
        logs.push_back(makeLog(period, a));
    }
    for (const TMeas& log : logs) {
        SCOPED_TRACE(testing::Message() << log.SamplePeriod << " ms, " << log.Samples.size() << " samples");
        const LogSeries chart = BuildLogSeries(log, false);
        const LogSummary s = SummarizeLog(log);
        ASSERT_FALSE(chart.rate.empty());
        EXPECT_EQ(s.max_climb_ms, *std::max_element(chart.rate.begin(), chart.rate.end()));
        EXPECT_EQ(s.max_sink_ms, *std::min_element(chart.rate.begin(), chart.rate.end()));
        EXPECT_EQ(s.max_climb_ms, chart.rateMax);  // the rate axis' own range
        EXPECT_EQ(s.max_sink_ms, chart.rateMin);
        const auto count = [&](auto pred) {
            return std::count_if(chart.rate.begin(), chart.rate.end(), pred);
        };
        EXPECT_EQ(s.climbingRates, count([](double r) { return r > 0.5; }));
        EXPECT_EQ(s.sinkingRates, count([](double r) { return r < -0.5; }));
        EXPECT_EQ(s.climbing_s, double(s.climbingRates * s.period_ms) / 1000);

        // Each bin holds the curve's rates nearest to its centre; bin 0 lacks only the zeros the
        // chart puts where no difference window fits (one window's worth of samples).
        const qint64 measured =
            std::max<qint64>(0, qint64(log.Samples.size()) - RateWindow(log.SamplePeriod));
        const qint64 padding = qint64(chart.rate.size()) - measured;
        qint64 total = 0;
        for (const RateBin& bin : s.histogram) {
            const qint64 onChart =
                count([&](double r) { return std::round(r / 0.5) * 0.5 == bin.centre_ms; });
            EXPECT_EQ(bin.rates, bin.centre_ms == 0 ? onChart - padding : onChart) << bin.centre_ms;
            total += bin.rates;
        }
        EXPECT_EQ(total, measured);
        if (measured == 0) continue;
        EXPECT_GT(s.histogram.front().rates, 0);
        EXPECT_GT(s.histogram.back().rates, 0);
    }
}

TEST(SummarizeLog, DemoLogsKeepTheClimbBalance) {
    const LogStreamDecodeResult demo = DecodeLogStream(EncodeLogStream(MakeDemoLogs(3)));
    for (TMeas log : demo.logs) {
        log.BaseAlt = LowestAltitude(log);
        for (double h : {0.0, 1.0, 3.0, 10.0}) {
            const LogSummary s = SummarizeLog(log, {h});
            EXPECT_LE(std::abs((s.climb_m - s.descent_m) - (s.end_alt_m - s.start_alt_m)), h + 1e-9);
        }
    }
}

// A damaged file may carry any double: the figures stay finite where they can and the
// histogram stays small.
TEST(SummarizeLog, WildAltitudesKeepTheHistogramSmall) {
    std::vector<double> a(40, 100.0);
    a[20] = 1e300;
    a[30] = std::numeric_limits<double>::quiet_NaN();
    const LogSummary s = SummarizeLog(makeLog(1000, a));
    ASSERT_FALSE(s.histogram.empty());
    EXPECT_EQ(s.histogram.front().centre_ms, -kHistogramLimitMs);
    EXPECT_EQ(s.histogram.back().centre_ms, kHistogramLimitMs);
    EXPECT_LE(s.histogram.size(), size_t(4 * kHistogramLimitMs + 1));
    EXPECT_EQ(s.samples, 40);
}
