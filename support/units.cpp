#include "support/units.h"

#include <cmath>

QString DisplayUnits::altitudeUnit() const { return imperial() ? QStringLiteral("ft") : QStringLiteral("m"); }
QString DisplayUnits::rateUnit() const {
    return imperial() ? QStringLiteral("ft/min") : QStringLiteral("m/s");
}
QString DisplayUnits::altitudeKeySuffix() const {
    return imperial() ? QStringLiteral("_ft") : QStringLiteral("_m");
}
QString DisplayUnits::rateKeySuffix() const {
    return imperial() ? QStringLiteral("_fpm") : QStringLiteral("_ms");
}
int DisplayUnits::altitudeDecimals() const { return imperial() ? 1 : 2; }
int DisplayUnits::rateDecimals() const { return imperial() ? 0 : 2; }
double DisplayUnits::histogramBinMs() const { return imperial() ? 100.0 * kMetresPerFoot / 60.0 : 0.5; }
QString DisplayUnits::altitudeAxisTitle() const {
    return QStringLiteral("Altitude [") + altitudeUnit() + QLatin1Char(']');
}
QString DisplayUnits::rateAxisTitle() const {
    return QStringLiteral("Climb / dive rate [") + rateUnit() + QLatin1Char(']');
}

QString UnitSystemName(UnitSystem system) {
    return system == UnitSystem::Imperial ? QStringLiteral("imperial") : QStringLiteral("metric");
}

bool ParseUnitSystem(const QString& text, UnitSystem* system) {
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("metric")) {
        *system = UnitSystem::Metric;
        return true;
    }
    if (t == QLatin1String("imperial")) {
        *system = UnitSystem::Imperial;
        return true;
    }
    return false;
}

QString LiveAltitudeText(const QString& metresText, const DisplayUnits& units) {
    if (!units.imperial()) return metresText + QStringLiteral("m");
    bool ok = false;
    const double metres = metresText.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(metres)) return metresText + QStringLiteral("m");
    return QString::number(units.altitude(metres), 'f', units.altitudeDecimals()) + QStringLiteral("ft");
}
