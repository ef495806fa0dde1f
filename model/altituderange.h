#pragma once

#include "model/logmodel.h"

/// Vertical extent of a log on the chart.
struct AltitudeRange {
    double min = 0;        // lower bound: the reference altitude, not above max
    double max = 0;        // highest sample altitude, not below 0
    double reference = 0;  // altitude shown as 0 (the log's BaseAlt, not above max)
    double lowest = 0;     // lowest sample altitude (0 without samples); below min when a
                           // reference puts the log's lowest point below zero
};
AltitudeRange ComputeAltitudeRange(const TMeas& log);
