#include "support/units.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DisplayUnits)
};
}  // namespace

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
QString DisplayUnits::altitudeAxisTitle() const { return Texts::tr("Altitude [%1]").arg(altitudeUnit()); }
QString DisplayUnits::rateAxisTitle() const { return Texts::tr("Climb / dive rate [%1]").arg(rateUnit()); }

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
    bool ok = false;
    const double metres = metresText.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(metres)) return metresText + QStringLiteral("m");
    if (!units.imperial()) {
        // The device's own digits, with the decimal point of the reader's language.
        return LiveValueText(metresText) + QStringLiteral("m");
    }
    return QLocale().toString(units.altitude(metres), 'f', units.altitudeDecimals()) + QStringLiteral("ft");
}

QString LiveValueText(const QString& deviceText) {
    QString text = deviceText;
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}
