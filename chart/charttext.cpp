/*
 * Turns sample counts into chart texts: times for the bottom axis, a label step sized to the
 * visible span, and the captions and titles of the three chart tabs. TimeText and TimeLabelStep
 * fall back to one sample per second when the rate is not positive or not finite, so a zero or NaN
 * rate still yields text. TimeAxisLabel goes through TimeText, and ChartTabTitle builds on
 * ChartTabCaption, so the caption wording is kept in one place.
 */
#include "chart/charttext.h"

#include <QCoreApplication>
#include <cmath>
#include <cstdint>

namespace {

// Gives tr() the ChartText translation context without a QObject.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ChartText)
};

// Far beyond any log, yet safely inside the range of a 64-bit integer.
constexpr double kMaxSeconds = 1e15;
}  // namespace

QString TimeText(double samples, double samplesPerSecond) {
    const double sps = samplesPerSecond > 0 && std::isfinite(samplesPerSecond) ? samplesPerSecond : 1.0;
    return DurationText(samples / sps, DurationStyle::Running);
}

bool HasAutoStops(const TMeas& log) {
    for (const TLogSample& s : log.Samples) {
        if (s.AutoStop) return true;
    }
    return false;
}

QString TimeAxisLabel(double value, double samplesPerSecond, bool hideForAutoStops) {
    if (hideForAutoStops) return QStringLiteral(" ");
    // Truncating toward zero makes 2.1 and 2.9 both read as sample 2, so a label never rounds up
    // to the next second; non-finite values pass through unchanged.
    return TimeText(std::isfinite(value) ? std::trunc(value) : value, samplesPerSecond);
}

double TimeLabelStep(double spanSamples, double samplesPerSecond) {
    const double sps = samplesPerSecond > 0 && std::isfinite(samplesPerSecond) ? samplesPerSecond : 1.0;
    double visible = spanSamples / sps;
    if (std::isnan(visible)) visible = 0;
    // NaN was set to 0 above because clamp would pass it through; clamping before the cast keeps
    // infinite or huge spans inside int64. E.g. 3000 samples at 10 per second give 300 s, so a 30
    // s step, returned as 300 samples.
    const std::int64_t s = std::int64_t(std::trunc(std::clamp(visible, -kMaxSeconds, kMaxSeconds)));
    int step = 3600;
    if (s <= 10)
        step = 1;
    else if (s <= 60)
        step = 10;
    else if (s <= 300)
        step = 30;
    else if (s <= 600)
        step = 60;
    else if (s <= 1800)
        step = 300;
    else if (s <= 3600)
        step = 600;
    return sps * step;
}

QString ChartTabCaption(int tab) {
    switch (tab) {
        case 0:
            return Texts::tr("Relative altitude");
        case 1:
            return Texts::tr("Climb / dive rate");
        case 2:
            return Texts::tr("Altitude / cd rate");
        default:
            return QString();
    }
}

QString ChartTabTitle(int tab, const DisplayUnits& units, bool referenced) {
    const QString altitude = QLatin1Char('[') + units.altitudeUnit() + QLatin1Char(']');
    const QString rate = QLatin1Char('[') + units.rateUnit() + QLatin1Char(']');
    switch (tab) {
        case 0:
            return (referenced ? Texts::tr("Altitude") : ChartTabCaption(0)) + QLatin1Char(' ') + altitude;
        case 1:
            return ChartTabCaption(1) + QLatin1Char(' ') + rate;
        case 2:
            return ChartTabCaption(2) + QLatin1Char(' ') + altitude + QLatin1Char('/') + rate;
        default:
            return QString();
    }
}
