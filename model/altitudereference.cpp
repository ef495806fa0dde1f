/*
 * Derives a log's reference altitude, BaseAlt, from what the user knows: a site's elevation at one
 * sample, a QNH, or known elevations at two samples for drift correction. Every reference it
 * produces passes through chartCanShow, which refuses one above the log's highest altitude. A
 * refusal returns nullopt and, when whyNot is given, a translated reason. The pressure conversions
 * use the standard-atmosphere constants of PressureToAltitude, with the QNH in place of 1013.25
 * hPa where one is given.
 */
#include "model/altitudereference.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "model/altitude.h"
#include "model/altituderange.h"
#include "support/units.h"

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(AltitudeReference)
};

constexpr long double kStandardHpa = 1013.25L;
constexpr long double kExponent = 0.19L;
constexpr long double kPerMetre = 0.000022558L;
constexpr int kNameChars = 29;
// Metres with a tenth, the unit written after it by the sentence.
const FigureStyle kNumberAlone{NumberStyle::Window, Precision::Reading, UnitShown::None};

bool refuse(QString* whyNot, const QString& text) {
    if (whyNot) *whyNot = text;
    return false;
}

// Both bounds are inclusive.
bool elevationUsable(double elevationM, QString* whyNot) {
    if (!std::isfinite(elevationM)) return refuse(whyNot, Texts::tr("The elevation is not a number."));
    if (elevationM < kLowestElevationM || elevationM > kHighestElevationM)
        return refuse(whyNot, Texts::tr("An elevation lies between %1 and %2 m.")
                                  .arg(kLowestElevationM)
                                  .arg(kHighestElevationM));
    return true;
}

// The chart draws against the lower of BaseAlt and the highest altitude (never below 0).
bool chartCanShow(const TMeas& log, double baseAlt, QString* whyNot) {
    const double highest = ComputeAltitudeRange(log).max;
    if (!std::isfinite(baseAlt))
        return refuse(whyNot, Texts::tr("The elevation gives no altitude reference."));
    // The message shows the shortfall: a highest altitude of 300 with baseAlt 350 gives -50 m, in
    // the display units.
    if (baseAlt > highest)
        return refuse(whyNot,
                      Texts::tr("The elevation is too low: it would put the log's highest point below "
                                "sea level (%1 m), and a log keeps no reference above its highest "
                                "point.")
                          .arg(HeightText(highest - baseAlt, DisplayUnits(), kNumberAlone)));
    return true;
}

}  // namespace

// A BaseAlt equal to the lowest sample counts as no reference set.
bool HasAltitudeReference(const TMeas& log) {
    return !log.Samples.empty() && log.BaseAlt != LowestAltitude(log);
}

std::optional<double> ReferenceForElevation(const TMeas& log, qsizetype sample, double elevationM,
                                            QString* whyNot) {
    if (sample < 0 || sample >= qsizetype(log.Samples.size())) {
        // The sample number is shown 1-based.
        refuse(whyNot, Texts::tr("The log has no sample %1.").arg(sample + 1));
        return std::nullopt;
    }
    if (!elevationUsable(elevationM, whyNot)) return std::nullopt;
    // Example: a sample altitude of 1200 with elevation 1000 gives BaseAlt 200, so that sample
    // reads 1000 on the chart.
    const double baseAlt = log.Samples[size_t(sample)].Altitude - elevationM;
    if (!chartCanShow(log, baseAlt, whyNot)) return std::nullopt;
    return baseAlt;
}

// Inverts the pressure formula: p = 1013.25 * (1 - a * 0.000022558)^(1 / 0.19). From about 44 330
// m upward, and for NaN, the base is not positive and there is no pressure.
std::optional<double> PressureOfAltitude(double altitudeM) {
    const long double base = 1.0L - static_cast<long double>(altitudeM) * kPerMetre;
    if (!(base > 0)) return std::nullopt;
    return static_cast<double>(kStandardHpa * std::pow(base, 1.0L / kExponent));
}

// A pressure equal to the QNH gives 0 m.
double AltitudeAtQnh(double pressureHpa, double qnhHpa) {
    const long double ratio = static_cast<long double>(pressureHpa) / static_cast<long double>(qnhHpa);
    return static_cast<double>((1.0L - std::pow(ratio, kExponent)) / kPerMetre);
}

std::optional<QnhReference> ReferenceForQnh(const TMeas& log, double qnhHpa, QString* whyNot) {
    if (log.Samples.empty()) {
        refuse(whyNot, Texts::tr("The log has no samples."));
        return std::nullopt;
    }
    // Sea-level pressures ever seen lie between about 870 and 1085 hPa.
    if (!(qnhHpa >= 800 && qnhHpa <= 1100)) {
        refuse(whyNot, Texts::tr("A QNH lies between 800 and 1100 hPa."));
        return std::nullopt;
    }
    // The first sample's altitude is turned back into a pressure and read again against the QNH,
    // which gives its elevation. BaseAlt then puts that elevation on the chart.
    const double first = log.Samples.front().Altitude;
    const std::optional<double> firstPressure = PressureOfAltitude(first);
    if (!firstPressure) {
        refuse(whyNot, Texts::tr("The first sample's altitude gives no pressure."));
        return std::nullopt;
    }
    QnhReference r;
    r.firstElevationM = AltitudeAtQnh(*firstPressure, qnhHpa);
    r.baseAlt = first - r.firstElevationM;
    if (!chartCanShow(log, r.baseAlt, whyNot)) return std::nullopt;
    // For each sample, measures how far the plain offset strays from an altitude worked out again
    // at the QNH. Samples whose altitude gives no pressure are skipped.
    for (const TLogSample& s : log.Samples) {
        const std::optional<double> p = PressureOfAltitude(s.Altitude);
        if (!p) continue;
        r.largestDifferenceM =
            std::max(r.largestDifferenceM, std::abs(AltitudeAtQnh(*p, qnhHpa) - (s.Altitude - r.baseAlt)));
    }
    return r;
}

std::optional<TMeas> CorrectDrift(const TMeas& log, KnownPoint first, KnownPoint second, QString* whyNot) {
    const qsizetype n = qsizetype(log.Samples.size());
    for (const KnownPoint& p : {first, second}) {
        if (p.sample < 0 || p.sample >= n) {
            refuse(whyNot, Texts::tr("The log has no sample %1.").arg(p.sample + 1));
            return std::nullopt;
        }
        if (!elevationUsable(p.elevationM, whyNot)) return std::nullopt;
    }
    if (first.sample == second.sample) {
        refuse(whyNot, Texts::tr("The two points must be different samples."));
        return std::nullopt;
    }
    if (first.sample > second.sample) std::swap(first, second);
    const double a1 = log.Samples[size_t(first.sample)].Altitude;
    const double a2 = log.Samples[size_t(second.sample)].Altitude;
    // The weather's share of the change between the two points: what the barometer saw beyond
    // the true change of elevation.
    const double drift = (second.elevationM - first.elevationM) - (a2 - a1);
    TMeas corrected = log;
    const double span = double(second.sample - first.sample);
    for (qsizetype i = 0; i < n; ++i) {
        // f ramps from 0 at the first point to 1 at the second, and is held at those values
        // outside them. With points at samples 10 and 20, sample 15 gains 25 m and samples from 20
        // on gain 50 m.
        const double f = std::clamp(double(i - first.sample) / span, 0.0, 1.0);
        corrected.Samples[size_t(i)].Altitude += drift * f;
    }
    // After the correction, the rise between the points equals the elevation difference. So, with
    // the reference set at the first point, both points read their given elevations.
    const std::optional<double> base =
        ReferenceForElevation(corrected, first.sample, first.elevationM, whyNot);
    if (!base) return std::nullopt;
    corrected.BaseAlt = *base;
    // A new log: it opens on its whole length.
    corrected.ZoomLevel = -1;
    std::fill(std::begin(corrected.ZoomRect), std::end(corrected.ZoomRect), 0);
    corrected.ViewFirst = 0;
    corrected.ViewLast = qMax(0, int(n) - 1);
    return corrected;
}

bool DriftEstimate::plausible() const {
    // The allowed drift is the noise plus the hourly rate times the elapsed hours; a negative time
    // counts as 0.
    return std::abs(driftM) <= kDriftNoiseM + kPlausibleDriftMPerHour * std::max(seconds, 0.0) / 3600.0;
}

std::optional<DriftEstimate> EstimateDrift(const TMeas& log, KnownPoint first, KnownPoint second) {
    const qsizetype n = qsizetype(log.Samples.size());
    if (first.sample < 0 || first.sample >= n || second.sample < 0 || second.sample >= n) return std::nullopt;
    if (first.sample > second.sample) std::swap(first, second);
    const double seen =
        log.Samples[size_t(second.sample)].Altitude - log.Samples[size_t(first.sample)].Altitude;
    DriftEstimate e;
    // The sign is opposite to CorrectDrift's: seen minus true. The example there gives 250 - 300 =
    // -50.
    e.driftM = seen - (second.elevationM - first.elevationM);
    const qint32 period = log.SamplePeriod > 0 ? log.SamplePeriod : 1000;
    e.seconds = double(second.sample - first.sample) * period / 1000.0;
    return e;
}

QString CorrectedLogName(const QString& sourceName) {
    // The prefix comes first, then the text is cut to 29 characters, so a long name loses its end.
    return (QStringLiteral("c - ") + sourceName).left(kNameChars);
}
