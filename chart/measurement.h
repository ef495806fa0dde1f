#pragma once

#include <QPointF>
#include <QString>
#include <array>
#include <vector>

#include "support/units.h"

/// Arithmetic of the chart's read-out and two-point measurement, apart from any widget so it
/// can be checked by hand. Distances are in samples, heights and rates in the display unit
/// (metres and m/s, or feet and ft/min: the unit the chart's series are held in).

/// v rounded to one decimal place, halves to even.
double RoundTo1(double v);

/// A number in the general format: up to 15 significant digits, no trailing zeros, the
/// system's decimal separator, no digit grouping ("30", "0.5", "-2.3").
QString NumberText(double v);

/// Mean climb/dive rate in m/s over `samples` samples and `metres` of height: 0 for fewer than
/// one sample or without a sample rate (samplesPerSecond not positive: no log selected).
double ClimbRate(double samples, double metres, double samplesPerSecond);
/// The same for a height in the display unit, in the display unit's rate (feet give ft/min).
double ClimbRateIn(const DisplayUnits& units, double samples, double height, double samplesPerSecond);

/// A rate's number as the read-out shows it: one decimal of m/s, whole ft/min.
QString RateNumberText(double rate, const DisplayUnits& units);
/// A mean rate's size with the direction of the way: negative where the later point lies lower.
double SignedRate(double rate, double rise);

/// The sample nearest to `start` at which the curve `ys` reaches `level` (equals it, or crosses
/// it between two neighbours; then the one farther from start), searching forward and backward
/// one sample at a time with forward first; -1 when start lies outside the curve or it never
/// gets there.
int FindLevelSample(const std::vector<double>& ys, int start, double level);

/// "Time: 1m 0s - Altitude: 30 m  - Climb/dive rate: 0.5 m/s": the text of status panel 2
/// while dragging or measuring (feet and ft/min in imperial units).
QString DragReadoutText(const QString& time, double height, double rate,
                        const DisplayUnits& units = DisplayUnits());

/// Texts and places of the three measurement labels and the status text of a measurement
/// between P0 (where it began) and P1 (following the mouse).
struct MeasurementText {
    std::array<QString, 3> labels;  // time, altitude (or rate on the rate tab), rate
    std::array<QPointF, 3> places;  // in axis units of the bottom and left axes
    QString panel;                  // status panel 2
};

struct MeasurementInput {
    QPointF p0, p1;
    int tab = 0;                  // 0 altitude, 1 climb/dive rate, 2 both
    double samplesPerSecond = 0;  // of the selected log; not positive without one
    double pixelX = 1;            // one pixel in bottom-axis units
    double pixelY = -1;           // one pixel (downward) in left-axis units
    double startRate = 0;         // rate-axis value where a Shift measurement began
    double mouseRate = 0;         // rate-axis value under the mouse
    DisplayUnits units;           // of the chart's axes
};
MeasurementText MeasureBetween(const MeasurementInput& in);
