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
    /// Decimals a person reads: 2 for metres and m/s, 1 for feet, 0 for ft/min.
    int altitudeDecimals() const;
    int rateDecimals() const;
    /// The width of a bin of the climb-rate histogram, in m/s: 0.5 m/s, or 100 ft/min.
    double histogramBinMs() const;

    /// "Altitude [m]" or "Altitude [ft]": the altitude axis; "Climb / dive rate [m/s]" or
    /// "[ft/min]": the rate axis.
    QString altitudeAxisTitle() const;
    QString rateAxisTitle() const;

private:
    UnitSystem m_system;
};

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
