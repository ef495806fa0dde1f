#include <gtest/gtest.h>

#include "chart/zoommath.h"

TEST(ComputeZoomMetrics, WindowShareOfThePlot) {
    // 6000 samples at 1000 ms = a 100-minute log over 1000 pixels.
    ZoomMetrics m = ComputeZoomMetrics(10, 1000, 6000, 60);
    EXPECT_EQ(m.windowPixels, 100);
    EXPECT_DOUBLE_EQ(m.visibleFraction, 0.1);
    EXPECT_EQ(m.scrollExtent, 6000 + 1000 - 600);

    m = ComputeZoomMetrics(100, 1000, 6000, 60);
    EXPECT_EQ(m.windowPixels, 1000);
    EXPECT_EQ(m.scrollExtent, 1000);

    // Minutes are taken to 4 decimals before use.
    EXPECT_EQ(ComputeZoomMetrics(10.00004, 1000, 6000, 60).windowPixels, 100);
}

TEST(ComputeZoomMetrics, DegenerateInputsDoNotDivideByZero) {
    ZoomMetrics m = ComputeZoomMetrics(10, 0, 6000, 60);  // chart narrower than its margins
    EXPECT_EQ(m.windowPixels, 0);
    EXPECT_EQ(m.visibleFraction, 0);
    m = ComputeZoomMetrics(10, 1000, 0, 60);  // log without samples
    EXPECT_EQ(m.windowPixels, 0);
    EXPECT_EQ(m.scrollExtent, 1000);
}

TEST(PlotGeometry, MarginsAndAxisSpace) {
    EXPECT_EQ(PlotWidthFor(1000, 0), 1000 - 60 - 28);
    EXPECT_EQ(PlotWidthFor(1000, 1), 1000 - 60 - 28);
    EXPECT_EQ(PlotWidthFor(1000, 2), 1000 - 60 - 56);
    EXPECT_EQ(PlotWidthFor(1250, 0), 1250 - 74 - 28);  // 3 % of 1250 is 37.5: truncated
}
