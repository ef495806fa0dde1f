#include "support/units.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>
#include <cstdint>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DisplayUnits)
};

// A figure of a trillion metres, feet or seconds is no figure of any log: a damaged file.
constexpr double kLargestFigure = 1e12;
constexpr double kLongestDurationS = 1e15;
const QString kNoFigure = QStringLiteral("--");

enum class Quantity { Height, Rate };

int decimalsOf(Quantity quantity, const DisplayUnits& units, Precision precision) {
    switch (precision) {
        case Precision::Reading:
            return units.imperial() ? 0 : 1;
        case Precision::Fine:
            if (units.imperial()) return quantity == Quantity::Height ? 1 : 0;
            return 2;
        case Precision::Tenths:
            return 1;
        case Precision::Whole:
            return 0;
    }
    return 0;
}

// value with a fixed number of decimals in the style's number format; "--" when it is no figure.
QString fixedNumber(double value, int decimals, const FigureStyle& style) {
    if (!(std::abs(value) < kLargestFigure)) return kNoFigure;
    QLocale locale = style.numbers == NumberStyle::Script ? QLocale::c() : QLocale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(value, 'f', decimals);
    // The sign of a value that rounds to zero says nothing: "-0.0" is "0.0".
    const QString zero = locale.toString(0.0, 'f', decimals);
    if (text == locale.negativeSign() + zero) return zero;
    if (style.plusSign && value > 0 && text != zero) text.prepend(locale.positiveSign());
    return text;
}

QString withUnit(const QString& number, const QString& unit, UnitShown shown) {
    if (number == kNoFigure) return number;
    switch (shown) {
        case UnitShown::Spaced:
            return number + QLatin1Char(' ') + unit;
        case UnitShown::Attached:
            return number + unit;
        case UnitShown::None:
            break;
    }
    return number;
}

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
double DisplayUnits::histogramBinMs() const { return imperial() ? 100.0 * kMetresPerFoot / 60.0 : 0.5; }
QString DisplayUnits::altitudeAxisTitle() const { return Texts::tr("Altitude [%1]").arg(altitudeUnit()); }
QString DisplayUnits::rateAxisTitle() const { return Texts::tr("Climb / dive rate [%1]").arg(rateUnit()); }

QString HeightText(double metres, const DisplayUnits& units, const FigureStyle& style) {
    const int decimals = decimalsOf(Quantity::Height, units, style.precision);
    return withUnit(fixedNumber(units.altitude(metres), decimals, style), units.altitudeUnit(), style.unit);
}

QString RateText(double metresPerSecond, const DisplayUnits& units, const FigureStyle& style) {
    const int decimals = decimalsOf(Quantity::Rate, units, style.precision);
    return withUnit(fixedNumber(units.rate(metresPerSecond), decimals, style), units.rateUnit(), style.unit);
}

QString TemperatureText(double celsius, const FigureStyle& style) {
    return withUnit(fixedNumber(celsius, 1, style), QStringLiteral("\u00B0C"), style.unit);
}

QString PressureText(double hectopascals, const FigureStyle& style) {
    return withUnit(fixedNumber(hectopascals, 2, style), QStringLiteral("hPa"), style.unit);
}

QString DurationText(double seconds, DurationStyle style) {
    const bool usable = std::abs(seconds) <= kLongestDurationS;  // false for NaN too
    if (style == DurationStyle::Clock) {
        if (!usable) return kNoFigure;
        const std::int64_t s = seconds > 0 ? std::llround(seconds) : 0;
        return QStringLiteral("%1:%2:%3")
            .arg(s / 3600)
            .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
            .arg(s % 60, 2, 10, QLatin1Char('0'));
    }
    // Running text: a value no log can reach (a runaway axis, a damaged file) reads as no time.
    if (!usable) return QStringLiteral("0s");
    const std::int64_t total = std::int64_t(std::trunc(seconds));
    // The sign goes in front of the whole text; split per field, -3723 s would read "-3s".
    const std::int64_t secs = total < 0 ? -total : total;
    const std::int64_t h = secs / 3600;
    const std::int64_t m = (secs % 3600) / 60;
    QString text = total < 0 ? QStringLiteral("-") : QString();
    if (h > 0) text += QString::number(h) + QStringLiteral("h ");
    if (m > 0) text += QString::number(m) + QStringLiteral("m ");
    return text + QString::number(secs % 60) + QStringLiteral("s");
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
    bool ok = false;
    const double metres = metresText.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(metres)) return metresText + QStringLiteral("m");
    if (!units.imperial()) {
        // The device's own digits, with the decimal point of the reader's language.
        return LiveValueText(metresText) + QStringLiteral("m");
    }
    // A tenth of a foot: the device's altitude is finer than a whole foot.
    return HeightText(metres, units, {NumberStyle::Window, Precision::Fine, UnitShown::Attached});
}

QString LiveValueText(const QString& deviceText) {
    QString text = deviceText;
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}
