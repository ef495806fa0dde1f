#pragma once

#include <QString>
#include <algorithm>
#include <vector>

#include "model/altituderange.h"
#include "model/climbrate.h"
#include "model/logmodel.h"
#include "support/units.h"

class TLogChart;

/// Logs shorter than this show only the altitude tab; the rate needs some samples to mean anything.
constexpr int kRateTabsMinSamples = 21;
inline bool RateTabsEnabled(int sampleCount) { return sampleCount >= kRateTabsMinSamples; }

/// "Final auto stop" for the final stop (-1), else "Auto stop 12 s".
QString AutoStopLabel(qint32 autoStopTime);

struct AutoStopMark {
    int index = 0;  // sample index (x on the chart)
    double y = 0;   // altitude of the sample above the reference, in the display unit
    QString label;
};

/// Everything the chart shows of one log, computed without any widget. The series are held in
/// the display unit (metres and m/s, or feet and ft/min), so the axes pick round steps in it.
struct LogSeries {
    std::vector<double> altitude;  // altitude above the reference, point k at x = k
    std::vector<double> rate;      // climb/dive rate, shifted left, padded with zeros
    std::vector<AutoStopMark> autoStops;
    AltitudeRange range;  // in metres
    DisplayUnits units;
    double rateMin = 0;  // over every rate, including the zeros of the first window
    double rateMax = 0;

    /// Home range of the left axis: the curve from its lowest to its highest point (not below 0),
    /// in the display unit, 2 units wider on each side. Without a reference of its own the lowest
    /// point is the reference: [-2, max - ref + 2]. With one, the curve fills the chart whether
    /// its heights are far above sea level or reach below it.
    double leftMin() const {
        // A log of altitudes that are no numbers has no lowest point: the highest (0) stands in.
        return units.altitude(std::min(range.lowest, range.max) - range.reference) - 2;
    }
    double leftMax() const { return units.altitude(range.max - range.reference) + 2; }
    double rightMin() const { return rateMin - 1; }
    double rightMax() const { return rateMax + 1; }
};

/// Builds the altitude, rate and auto-stop data of a log in one pass over its samples.
/// Auto stops are collected only when `showAutoStops` is set.
LogSeries BuildLogSeries(const TMeas& log, bool showAutoStops, const DisplayUnits& units = DisplayUnits());

/// Empties and refills the altitude line and points (Series1, Series4), the rate line
/// (Series3) and the auto-stop markers (Series2) of the chart, and sets the left and right
/// axes to their home ranges. Visibility, colours and the bottom axis are left alone.
void FillLogSeries(const LogSeries& data, TLogChart& chart);

/// Records in the log what its drawing computed: MinAlt and MaxAlt (metres), AxisMin and AxisMax
/// (the left axis' home range in the display unit; -2 and Max - Min + 2 in metres) and ChartTab.
void StoreChartState(const LogSeries& data, int tab, TMeas& log);
