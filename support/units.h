#pragma once

#include <QString>

/// How altitudes and rates are shown: metres and m/s, or feet and ft/min. Files and exports
/// always keep metres; this is a display preference only.
enum class UnitSystem { Metric, Imperial };

/// 1 ft = 0.3048 m exactly.
constexpr double kMetresPerFoot = 0.3048;

/// The display unit of altitudes and rates, with the conversions from metres and m/s.
class DisplayUnits {
public:
    constexpr explicit DisplayUnits(UnitSystem system = UnitSystem::Metric) : m_system(system) {}
    constexpr UnitSystem system() const { return m_system; }
    constexpr bool imperial() const { return m_system == UnitSystem::Imperial; }

    /// Metres to the display unit (m or ft), and back.
    constexpr double altitude(double metres) const { return imperial() ? metres / kMetresPerFoot : metres; }
    constexpr double altitudeToMetres(double value) const {
        return imperial() ? value * kMetresPerFoot : value;
    }
    /// m/s to the display unit (m/s or ft/min).
    constexpr double rate(double metresPerSecond) const {
        return imperial() ? metresPerSecond / kMetresPerFoot * 60.0 : metresPerSecond;
    }

    /// "m" or "ft"; "m/s" or "ft/min".
    QString altitudeUnit() const;
    QString rateUnit() const;
    /// The suffix of command-line keys: "_m"/"_ft" and "_ms"/"_fpm".
    QString altitudeKeySuffix() const;
    QString rateKeySuffix() const;
    /// The width of a bin of the climb-rate histogram, in m/s: 0.5 m/s, or 100 ft/min.
    double histogramBinMs() const;

    /// "Altitude [m]" or "Altitude [ft]": the altitude axis; "Climb / dive rate [m/s]" or
    /// "[ft/min]": the rate axis.
    QString altitudeAxisTitle() const;
    QString rateAxisTitle() const;

private:
    UnitSystem m_system;
};

/// Where a figure is read. The window writes numbers as the user's language does (QLocale():
/// "1234,5 m" in Czech, no digit grouping); vuma-cli's output, files and exports keep a decimal
/// point in every language, for scripts.
enum class NumberStyle { Window, Script };

/// How finely a height or a rate is written: the decimals of each display unit.
///              m   ft   m/s  ft/min
///   Reading    1   0    1    0       what a person reads (the window, vuma-cli's tables)
///   Fine       2   1    2    0       vuma-cli's key<TAB>value figures
///   Tenths     1   1    1    1       sums for scripts (vuma-cli logbook totals)
///   Whole      0   0    0    0       sums in the window (the logbook's totals)
enum class Precision { Reading, Fine, Tenths, Whole };

/// What follows the number: " m" (the usual look), "m" (the live values and the chart's
/// read-out) or nothing (a figure under a key that names its unit).
enum class UnitShown { Spaced, Attached, None };

/// How a figure is written; the defaults are the window's.
struct FigureStyle {
    NumberStyle numbers = NumberStyle::Window;
    Precision precision = Precision::Reading;
    UnitShown unit = UnitShown::Spaced;
    bool plusSign = false;  // "+1.5 m/s": a sign on every figure that is not zero
};

/// A height or a rate in the display unit: "1234.5 m", "4050 ft", "2.5 m/s", "492 ft/min". Never
/// "-0" (a value that rounds to zero is written as zero); a value that is not a number, or one
/// of a trillion units and more, is written "--".
QString HeightText(double metres, const DisplayUnits& units, const FigureStyle& style = {});
QString RateText(double metresPerSecond, const DisplayUnits& units, const FigureStyle& style = {});
/// Degrees Celsius with one decimal, "21.5°C", and hectopascals with two, "1013.25 hPa" (the
/// unit as style.unit says).
QString TemperatureText(double celsius, const FigureStyle& style = {});
QString PressureText(double hectopascals, const FigureStyle& style = {});

/// How a duration is written.
enum class DurationStyle {
    Clock,    // hours, minutes and seconds of a table: "0:07:05", "131:20:00" (rounded)
    Running,  // in running text: "1h 2m 3s", "1m 0s", "59s" (whole seconds, hours and minutes
              // left out while zero; a negative one after a "-")
};
/// A duration in seconds. A clock has no negative time: below zero it reads "0:00:00". Beyond
/// 10^15 seconds (no log lasts that long: a damaged figure) or not a number, a clock reads "--"
/// and running text "0s".
QString DurationText(double seconds, DurationStyle style);

/// "metric" or "imperial" (the settings file and the command line), and back; nothing else reads.
QString UnitSystemName(UnitSystem system);
bool ParseUnitSystem(const QString& text, UnitSystem* system);

/// The device's live altitude (its text in metres, as received) in the display unit: metric
/// shows the text as it came with "m"; imperial converts it to feet with one decimal ("864.2ft").
/// A number takes the decimal point of QLocale() ("864,25m" in Czech). A text that is no number
/// cannot be converted and is shown as it came, in metres.
QString LiveAltitudeText(const QString& metresText, const DisplayUnits& units);

/// A live value as the device sent it ("21.5°C", "1013.2hPa"), its digits kept as they came and
/// its decimal point that of QLocale() ("21,5°C" in Czech).
QString LiveValueText(const QString& deviceText);
