#pragma once

#include "logs/logmodel.h"

/// Vertical extent of a log on the chart.
struct AltitudeRange {
    double min = 0;        // lower bound: the reference altitude, not above max
    double max = 0;        // highest sample altitude, not below 0
    double reference = 0;  // altitude shown as 0 (the log's BaseAlt, not above max)
};
AltitudeRange ComputeAltitudeRange(const TMeas& log);
