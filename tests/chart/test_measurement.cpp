#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "chart/measurement.h"

TEST(ClimbRate, IsHeightOverSecondsFromOneSampleOn) {
    struct Case {
        double samples, metres, sps, rate;
    } cases[] = {
        {60, 30, 1, 0.5},    // 1 s a sample
        {10, 20, 0.2, 0.4},  // 5 s a sample: 50 s
        {1, 5, 5, 25},       // 200 ms
        {0.5, 10, 1, 0},     // less than a sample
        {0, 10, 1, 0},       // the same sample
        {10, 10, 0, 0},      // no log selected
        {std::numeric_limits<double>::quiet_NaN(), 1, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ClimbRate(c.samples, c.metres, c.sps), c.rate) << c.samples << " " << c.metres;
}

TEST(FindLevelSample, SearchesOutwardForwardFirst) {
    const std::vector<double> hill{0, 10, 20, 30, 20, 10, 0};
    struct Case {
        int start;
        double level;
        int found;
    } cases[] = {
        {3, 30, 3},                 // the start itself
        {0, 15, 2},                 // a crossing returns the sample farther from the start
        {3, 25, 4},                 // both sides cross at the same distance: forward wins
        {1, 25, 3},                 // the nearer backward side never gets there
        {6, 20, 4},                 // equal to the level
        {3, 50, -1},                // never reached
        {-1, 10, -1}, {7, 10, -1},  // outside the curve
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindLevelSample(hill, c.start, c.level), c.found) << c.start << " " << c.level;
    EXPECT_EQ(FindLevelSample({5, 0, 0, 0}, 3, 5), 0);  // found only backward, at the far end
    EXPECT_EQ(FindLevelSample({}, 0, 0), -1);
}

TEST(NumberText, WritesRoundedValuesWithoutTrailingZeros) {
    EXPECT_EQ(NumberText(RoundTo1(29.96)), "30");
    EXPECT_EQ(NumberText(RoundTo1(0.54)), "0.5");
    EXPECT_EQ(NumberText(RoundTo1(-2.26)), "-2.3");
    EXPECT_EQ(NumberText(RoundTo1(-0.04)), "0");    // no "-0"
    EXPECT_EQ(NumberText(RoundTo1(1.25)), "1.2");   // halves to even
    EXPECT_EQ(NumberText(1234567.5), "1234567.5");  // no digit grouping
}

// An Alt measurement over a steady climb: sample 10 (5 m) to sample 70 (35 m) at 1000 ms.
TEST(MeasureBetween, LabelsTheTrianglesSidesOnEachTab) {
    MeasurementInput in;
    in.p0 = QPointF(10, 5);
    in.p1 = QPointF(70, 35);
    in.samplesPerSecond = 1;
    in.pixelX = 0.5;
    in.pixelY = -0.2;
    for (int tab : {0, 2}) {
        in.tab = tab;
        const MeasurementText m = MeasureBetween(in);
        EXPECT_EQ(m.labels[0], "1m 0s");
        EXPECT_EQ(m.labels[1], "30 m");
        EXPECT_EQ(m.labels[2], "0.5 m/s");
        EXPECT_EQ(m.panel, "Time: 1m 0s - Altitude: 30 m  - Climb/dive rate: 0.5 m/s");
    }
    // On the rate tab the second label is the rate between the press and the mouse.
    in.tab = 1;
    in.startRate = 2.0;
    in.mouseRate = -1.5;
    MeasurementText m = MeasureBetween(in);
    EXPECT_EQ(m.labels[0], "1m 0s");
    EXPECT_EQ(m.labels[1], "3.5 m/s");
    EXPECT_EQ(m.labels[2], " ");
    EXPECT_EQ(m.panel, "Time: 1m 0s - Altitude: 30 m  - Climb/dive rate: 3.5 m/s");

    // Points on the same sample: no time, no rate.
    in.tab = 0;
    in.p1 = QPointF(10, 12);
    m = MeasureBetween(in);
    EXPECT_EQ(m.labels[0], "0s");
    EXPECT_EQ(m.labels[1], "7 m");
    EXPECT_EQ(m.labels[2], "0 m/s");
}

// The height is a size, the mean rate has the way's direction: from the earlier point to the
// later one, whichever was placed first; a descent reads as a negative rate.
TEST(MeasureBetween, ADescentHasANegativeMeanRate) {
    struct Case {
        QPointF p0, p1;
        const char* rate;
    } cases[] = {
        {{0, 900}, {2000, 9}, "-0.4 m/s"},  // 891 m down in 2000 s
        {{2000, 9}, {0, 900}, "-0.4 m/s"},  // the same, drawn from the right
        {{0, 9}, {2000, 900}, "0.4 m/s"},  {{2000, 900}, {0, 9}, "0.4 m/s"},
        {{0, 9}, {2000, 8.99}, "0 m/s"},  // no "-0"
    };
    for (const Case& c : cases) {
        MeasurementInput in;
        in.p0 = c.p0;
        in.p1 = c.p1;
        in.samplesPerSecond = 1;
        in.tab = 0;
        const MeasurementText m = MeasureBetween(in);
        EXPECT_EQ(m.labels[2], QString::fromLatin1(c.rate)) << c.p0.x() << " -> " << c.p1.x();
        EXPECT_TRUE(m.panel.endsWith(QString::fromLatin1(c.rate))) << m.panel.toStdString();
    }
}

// In feet the chart's heights are feet and the rate comes out in ft/min: 100 ft in a minute is
// 100 ft/min, not 1.67 ft/s.
TEST(MeasureBetween, FeetGiveFeetPerMinute) {
    MeasurementInput in;
    in.units = DisplayUnits(UnitSystem::Imperial);
    in.p0 = QPointF(10, 20);
    in.p1 = QPointF(70, 120);
    in.samplesPerSecond = 1;
    in.tab = 0;
    MeasurementText m = MeasureBetween(in);
    EXPECT_EQ(m.labels[0], "1m 0s");
    EXPECT_EQ(m.labels[1], "100 ft");
    EXPECT_EQ(m.labels[2], "100 ft/min");
    EXPECT_EQ(m.panel, "Time: 1m 0s - Altitude: 100 ft  - Climb/dive rate: 100 ft/min");

    // 98.4 ft in 30 s at 5 samples a second: 196.8 ft/min, read as whole feet per minute.
    in.samplesPerSecond = 5;
    in.p1 = QPointF(160, 118.4);
    m = MeasureBetween(in);
    EXPECT_EQ(m.labels[0], "30s");
    EXPECT_EQ(m.labels[1], "98.4 ft");
    EXPECT_EQ(m.labels[2], "197 ft/min");

    // The rate tab measures between two rates of the ft/min axis.
    in.tab = 1;
    in.startRate = 350.4;
    in.mouseRate = -149.2;
    m = MeasureBetween(in);
    EXPECT_EQ(m.labels[1], "500 ft/min");
    EXPECT_EQ(m.panel, "Time: 30s - Altitude: 98.4 ft  - Climb/dive rate: 500 ft/min");

    EXPECT_DOUBLE_EQ(ClimbRateIn(in.units, 60, 100, 1), 100);
    EXPECT_DOUBLE_EQ(ClimbRateIn(DisplayUnits(), 60, 30, 1), 0.5);
    EXPECT_EQ(DragReadoutText(QStringLiteral("5s"), 12.34, 3.04),
              "Time: 5s - Altitude: 12.3 m  - Climb/dive rate: 3 m/s");
}

// Labels sit beside the sides, outside the triangle, 20 pixels away, whichever way it was drawn.
TEST(MeasureBetween, PlacesLabelsOutsideTheTriangle) {
    MeasurementInput in;
    in.samplesPerSecond = 1;
    in.pixelX = 0.5;   // 20 pixels: 10 samples
    in.pixelY = -0.2;  // 20 pixels: 4 m down
    in.p0 = QPointF(10, 5);
    in.p1 = QPointF(70, 35);
    MeasurementText m = MeasureBetween(in);
    EXPECT_EQ(m.places[0], QPointF(40, 35));  // middle of the horizontal side
    EXPECT_EQ(m.places[1], QPointF(0, 20));   // left of the vertical side
    EXPECT_EQ(m.places[2], QPointF(50, 16));  // right of and below the slanted side

    in.p0 = QPointF(70, 35);
    in.p1 = QPointF(10, 5);
    m = MeasureBetween(in);
    EXPECT_EQ(m.places[0], QPointF(40, 5));
    EXPECT_EQ(m.places[1], QPointF(80, 20));
    EXPECT_EQ(m.places[2], QPointF(30, 20));
}
