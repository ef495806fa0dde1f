#pragma once

/// Arithmetic of the chart's time window, kept apart from the widgets so it can be checked by
/// hand. "Trunc" below truncates toward zero.

/// Width in pixels the program assumes for the plotting area of a chart `chartWidth` wide:
/// 3 per cent margin on each side and 28 pixels per shown vertical axis (two on tab 2).
int PlotWidthFor(int chartWidth, int tab);

/// Minutes rounded to 4 decimal places, as the window arithmetic uses them.
double RoundMinutes(double minutes);

struct ZoomMetrics {
    int windowPixels = 0;        // pixels the window would take with the whole log over the plot width
    double visibleFraction = 0;  // windowPixels / plotWidth
    int scrollExtent = 0;        // n + plotWidth - Trunc(n * visibleFraction)
};
/// Metrics of a window of `minutes` (rounded by RoundMinutes) over a log of n samples at
/// samplesPerMinute. Without samples or plot width the window takes nothing.
ZoomMetrics ComputeZoomMetrics(double minutes, int plotWidth, int sampleCount, double samplesPerMinute);
