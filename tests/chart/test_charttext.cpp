#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "chart/charttext.h"

TEST(TimeText, SplitsWholeSecondsIntoHoursMinutesSeconds) {
    struct Case {
        double samples;
        double sps;
        const char* text;
    } cases[] =
        {
            {3723, 1, "1h 2m 3s"},
            {3603, 1, "1h 3s"},
            {60, 1, "1m 0s"},
            {59, 1, "59s"},
            {0, 1, "0s"},
            {90, 1, "1m 30s"},
            {59.9, 1, "59s"},
            {450, 5, "1m 30s"},       // 200 ms
            {15, 1.0 / 6, "1m 30s"},  // 6000 ms
            {7200, 1, "2h 0s"},
            {-3723, 1, "-1h 2m 3s"},
            {-0.5, 1, "0s"},
            {90, 0, "1m 30s"},  // no sample rate: one sample per second
        };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeText(c.samples, c.sps), QString::fromLatin1(c.text)) << c.samples << " at " << c.sps;
    }
}

// No log lasts 10^15 seconds: such distances come from a runaway axis and read as no time.
TEST(TimeText, HugeAndNonFiniteDistancesReadZero) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double v : {std::numeric_limits<double>::quiet_NaN(), inf, -inf, 1e300, -1e300, 2e15})
        EXPECT_EQ(TimeText(v, 1), "0s") << v;
    EXPECT_EQ(TimeText(1e15, 1), "277777777777h 46m 40s");
    EXPECT_EQ(TimeText(-90, 1), "-1m 30s");
}

TEST(SamplesPerSecond, FollowsThePeriodAndFallsBackForDamagedPeriods) {
    EXPECT_DOUBLE_EQ(SamplesPerSecond(200), 5.0);
    EXPECT_DOUBLE_EQ(SamplesPerSecond(4000), 0.25);
    EXPECT_DOUBLE_EQ(SamplesPerSecond(0), 1.0);
    EXPECT_DOUBLE_EQ(SamplesPerSecond(-100), 1.0);
}

TEST(TimeLabelStep, PicksRoundSecondsByVisibleSeconds) {
    struct Case {
        double span;
        double sps;
        double step;  // samples
    } cases[] = {
        {0, 1, 1},       {10, 1, 1},        {11, 1, 10},   {60, 1, 10},    {61, 1, 30},    {300, 1, 30},
        {301, 1, 60},    {600, 1, 60},      {601, 1, 300}, {1800, 1, 300}, {1801, 1, 600}, {3600, 1, 600},
        {3601, 1, 3600}, {131000, 1, 3600}, {54, 5, 5},  // 10.8 s visible at 200 ms: 1 s = 5 samples
        {55, 5, 50},                                     // 11 s: 10 s = 50 samples
        {100, 0.25, 15}                                  // 400 s at 4000 ms: 60 s
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(TimeLabelStep(c.span, c.sps), c.step) << "span " << c.span << " sps " << c.sps;
    }
}

TEST(ChartTabTitle, IsTheCaptionWithTheTabsUnit) {
    EXPECT_EQ(ChartTabTitle(0), "Relative altitude [m]");
    EXPECT_EQ(ChartTabTitle(1), "Climb / dive rate [m/s]");
    EXPECT_EQ(ChartTabTitle(2), "Altitude / cd rate [m]/[m/s]");
    EXPECT_EQ(ChartTabTitle(3), "");
}

TEST(ChartTabTitle, FollowsTheUnitAndTheReference) {
    const DisplayUnits metric(UnitSystem::Metric), imperial(UnitSystem::Imperial);
    struct Case {
        int tab;
        const DisplayUnits& units;
        bool referenced;
        const char* title;
    } cases[] = {
        {0, metric, false, "Relative altitude [m]"},
        {0, metric, true, "Altitude [m]"},  // heights above sea level
        {0, imperial, false, "Relative altitude [ft]"},
        {0, imperial, true, "Altitude [ft]"},
        {1, metric, true, "Climb / dive rate [m/s]"},
        {1, imperial, false, "Climb / dive rate [ft/min]"},
        {2, metric, true, "Altitude / cd rate [m]/[m/s]"},
        {2, imperial, true, "Altitude / cd rate [ft]/[ft/min]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChartTabTitle(c.tab, c.units, c.referenced), QString::fromLatin1(c.title)) << c.title;
}

// Labels come from the tick value itself: a text such as "1 234" (digit grouping) or "1,5" (a
// decimal comma) can no longer be read as another number.
TEST(TimeAxisLabel, IsTheTimeOfTheTicksWholeSamples) {
    EXPECT_EQ(TimeAxisLabel(1234, 1, false), "20m 34s");
    EXPECT_EQ(TimeAxisLabel(1.5, 1, false), "1s");
    EXPECT_EQ(TimeAxisLabel(-0.5, 1, false), "0s");
    EXPECT_EQ(TimeAxisLabel(600, 0.5, false), "20m 0s");
    EXPECT_EQ(TimeAxisLabel(600, 1, true), " ");  // auto stops shown: the axis stays free
    EXPECT_EQ(TimeAxisLabel(std::numeric_limits<double>::infinity(), 1, false), "0s");
}
