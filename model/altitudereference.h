#pragma once

// Heights above sea level instead of heights above the lowest point: the log's stored reference
// altitude (BaseAlt, kept by .vul files) set from a known elevation or a QNH, and a drift-
// corrected copy of a log between two points of known elevation. Pure.
//
// The chart shows Altitude - R with R = the lower of BaseAlt and the highest altitude (never
// below 0), so a reference above the highest altitude cannot be stored: it would be drawn as
// the highest altitude. Such a reference is refused with the reason.

#include <QString>
#include <optional>

#include "model/logmodel.h"

/// Elevations a reference takes, in metres: from below the shore of the Dead Sea to above the
/// highest summit. Anything beyond is a typing mistake (or feet typed as metres).
constexpr double kLowestElevationM = -1000;
constexpr double kHighestElevationM = 10000;

/// Whether the log shows heights against a reference of its own rather than above its lowest
/// point.
bool HasAltitudeReference(const TMeas& log);

/// The BaseAlt that shows sample `sample` at `elevationM`; nothing (and why) when the chart's
/// rule cannot show it, the elevation lies outside the limits above or the sample does not exist.
std::optional<double> ReferenceForElevation(const TMeas& log, qsizetype sample, double elevationM,
                                            QString* whyNot = nullptr);

/// The pressure in hPa that the stored altitude came from (the inverse of PressureToAltitude);
/// nothing for an altitude no pressure gives (44,330 m and above).
std::optional<double> PressureOfAltitude(double altitudeM);
/// The altitude in metres of a pressure under a QNH (the standard atmosphere with the QNH in
/// place of 1013.25 hPa).
double AltitudeAtQnh(double pressureHpa, double qnhHpa);

/// A reference from a QNH: the first sample's elevation under it.
struct QnhReference {
    double baseAlt = 0;
    double firstElevationM = 0;
    /// The largest difference over the log between a sample's altitude under the QNH and the
    /// height the reference shows for it (exact at the first sample).
    double largestDifferenceM = 0;
};
std::optional<QnhReference> ReferenceForQnh(const TMeas& log, double qnhHpa, QString* whyNot = nullptr);

/// Two points of known elevation for a drift correction.
struct KnownPoint {
    qsizetype sample = 0;
    double elevationM = 0;
};
/// A corrected copy of the log: a correction that changes linearly with time between the two
/// points (constant before the first and after the second) makes both show their elevations,
/// and the copy's reference is set to show them. The original is not changed. Nothing (and why)
/// for points outside the log, the same sample twice, or a reference the chart cannot show.
std::optional<TMeas> CorrectDrift(const TMeas& log, KnownPoint first, KnownPoint second,
                                  QString* whyNot = nullptr);
/// Weather moves a barometer by a few metres an hour; a fast front by about 2 hPa an hour, some
/// 15 m. A drift beyond this rate, and beyond the sensor's noise, is more likely a wrong
/// elevation or a hill launch taken for a round trip than the weather.
constexpr double kPlausibleDriftMPerHour = 15;
constexpr double kDriftNoiseM = 10;

/// What the barometer saw between two points beyond their true change of elevation.
struct DriftEstimate {
    double driftM = 0;
    double seconds = 0;  // between the points
    double perHourM() const { return seconds > 0 ? driftM * 3600.0 / seconds : 0.0; }
    /// Within the noise, or no faster than weather moves a barometer.
    bool plausible() const;
};
/// Nothing for points outside the log.
std::optional<DriftEstimate> EstimateDrift(const TMeas& log, KnownPoint first, KnownPoint second);

/// "c - " and the source's name, cut to the 29 characters of a stored name.
QString CorrectedLogName(const QString& sourceName);
