/*
 * Turns a chart's width and a window length in minutes into the window's pixel size, its share of
 * the plot and the scroll range. Every double-to-int step goes through truncToInt, so it truncates
 * toward zero and stays within int.
 */
#include "chart/zoommath.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
// NaN gives 0. Other values are clamped into int's range before truncation, so infinities and huge
// ratios cannot overflow the cast.
int truncToInt(double v) {
    if (std::isnan(v)) return 0;
    return int(std::trunc(std::clamp(v, double(INT_MIN), double(INT_MAX))));
}
}  // namespace

int PlotWidthFor(int chartWidth, int tab) {
    // Integer division truncates the margin. A chart 1000 wide on tab 1 gives 1000 - 2*30 - 28 =
    // 912; on tab 2 it gives 884.
    return chartWidth - 2 * (chartWidth * 3 / 100) - (tab == 2 ? 56 : 28);
}

double RoundMinutes(double minutes) {
    // Ties go to the even neighbour, as the program always rounded.
    return std::nearbyint(minutes * 10000.0) / 10000.0;
}

ZoomMetrics ComputeZoomMetrics(double minutes, int plotWidth, int sampleCount, double samplesPerMinute) {
    ZoomMetrics m;
    // The negated comparison also sends a NaN rate here. Negative sample counts count as 0 in the
    // extent.
    if (sampleCount <= 0 || plotWidth <= 0 || !(samplesPerMinute > 0)) {
        m.scrollExtent = std::max(0, sampleCount) + plotWidth;
        return m;
    }
    const double z = RoundMinutes(minutes);
    m.windowPixels = truncToInt(z * plotWidth / (sampleCount / samplesPerMinute));
    m.visibleFraction = double(m.windowPixels) / plotWidth;
    m.scrollExtent =
        truncToInt(sampleCount + double(plotWidth) - std::trunc(sampleCount * m.visibleFraction));
    return m;
}
