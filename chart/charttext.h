#pragma once

#include <QString>
#include <QtGlobal>

#include "model/climbrate.h"  // SamplesPerSecond
#include "model/logmodel.h"
#include "support/units.h"

/// Time text of a distance in samples at `samplesPerSecond` (1 when not positive): whole
/// seconds as "1h 2m 3s", hours and minutes left out while zero ("1h 3s", "1m 0s", "59s").
/// Negative distances read as the same text after a "-"; distances of more than 10^15 seconds
/// and non-finite ones read "0s".
QString TimeText(double samples, double samplesPerSecond);

/// Whether any sample of the log carries an auto stop.
bool HasAutoStops(const TMeas& log);

/// Text of a bottom-axis label at `value` (a sample index): the time of its integer part, or
/// " " while auto stops are shown for a log that has some (their labels stand along the axis).
/// Built from the value itself, never from a formatted label text.
QString TimeAxisLabel(double value, double samplesPerSecond, bool hideForAutoStops);

/// Bottom-axis label step in samples for a visible span of samples: a round number of seconds
/// (1 s up to 10 visible seconds, 10 s up to 60, 30 s up to 300, 60 s up to 600, 300 s up to
/// 1800, 600 s up to 3600, else 3600 s) times the samples per second.
double TimeLabelStep(double spanSamples, double samplesPerSecond);

/// The three chart tabs: 0 altitude, 1 climb/dive rate, 2 both.
QString ChartTabCaption(int tab);
/// Chart title of a tab: its caption and its unit, "Relative altitude [m]". A log with an
/// altitude reference of its own shows heights above sea level: "Altitude [m]" on tab 0.
QString ChartTabTitle(int tab, const DisplayUnits& units = DisplayUnits(), bool referenced = false);
