/*
 * Turns chart positions into the texts of the read-out and of a two-point measurement. Small
 * helpers round to tenths, format numbers and derive climb rates. MeasureBetween places three
 * labels around the two points, measures the rounded time and height between them, signs the mean
 * rate and builds the panel text through DragReadoutText.
 */
#include "chart/measurement.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "chart/charttext.h"

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ChartText)
};
}  // namespace

// Scaling to tenths lets nearbyint round the first decimal: 1.26 becomes 12.6, then 13, then 1.3.
// NaN and infinities pass through unchanged.
double RoundTo1(double v) {
    if (!std::isfinite(v)) return v;
    // nearbyint follows the default rounding mode: to nearest, halves to even.
    return std::nearbyint(v / 0.1) * 0.1;
}

QString NumberText(double v) {
    // The language the program speaks (QLocale()), which need not be the system's.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(v + 0.0, 'g', 15);  // + 0.0 turns -0 into 0
}

double ClimbRate(double samples, double metres, double samplesPerSecond) {
    // The negated comparisons make NaN inputs give 0 as well. Example: 600 samples at 10 per
    // second are 60 s, and 30 m over them is 0.5 m/s.
    if (!(samples >= 1) || !(samplesPerSecond > 0)) return 0;
    const double seconds = samples / samplesPerSecond;
    return seconds > 0 ? metres / seconds : 0;
}

double ClimbRateIn(const DisplayUnits& units, double samples, double height, double samplesPerSecond) {
    return units.rate(ClimbRate(samples, units.altitudeToMetres(height), samplesPerSecond));
}

double SignedRate(double rate, double rise) { return rise < 0 ? -std::abs(rate) : std::abs(rate); }

QString RateNumberText(double rate, const DisplayUnits& units) {
    // A vario reads whole feet per minute; a tenth of one says nothing.
    const double shown = units.imperial() ? std::nearbyint(rate) : RoundTo1(rate);
    // -0 compares equal to 0, so a rate of -0.04 that rounds to -0 is shown as 0.
    return NumberText(shown == 0 ? 0.0 : shown);  // never "-0"
}

int FindLevelSample(const std::vector<double>& ys, int start, double level) {
    const int n = int(ys.size());
    if (start < 0 || start > n - 1) return -1;
    double forward = ys[size_t(start)];
    double backward = forward;
    if (forward == level) return start;
    // True when the step from `from` to `to` lands exactly on level or passes strictly across it;
    // the index returned is the step's far end.
    auto reaches = [level](double from, double to) {
        return to == level || (from < level && level < to) || (from > level && level > to);
    };
    // The larger distance to either end, so the search runs until both ends are reached. Example:
    // with ys {0, 2, 5, 3}, start 1 and level 4, the forward step from 2 to 5 crosses 4 and
    // returns 2 before the backward step is tried.
    const int reach = std::max(start, n - 1 - start);
    for (int i = 1; i <= reach; ++i) {
        if (start + i <= n - 1) {
            const double v = ys[size_t(start + i)];
            if (reaches(forward, v)) return start + i;
            forward = v;
        }
        if (start - i >= 0) {
            const double u = ys[size_t(start - i)];
            if (reaches(backward, u)) return start - i;
            backward = u;
        }
    }
    return -1;
}

QString DragReadoutText(const QString& time, double height, double rate, const DisplayUnits& units) {
    return Texts::tr("Time: %1 - Altitude: %2 %3  - Climb/dive rate: %4 %5")
        .arg(time, NumberText(RoundTo1(height)), units.altitudeUnit(), RateNumberText(rate, units),
             units.rateUnit());
}

MeasurementText MeasureBetween(const MeasurementInput& in) {
    const QPointF& p0 = in.p0;
    const QPointF& p1 = in.p1;
    double hx, dx;
    // The altitude label sits 20 pixels beside p0, on the side away from p1. The rate label sits
    // 20 pixels off the midpoint in the opposite direction.
    if (p0.x() > p1.x()) {
        hx = 20 * in.pixelX;
        dx = -20 * in.pixelX;
    } else {
        hx = -20 * in.pixelX;
        dx = 20 * in.pixelX;
    }
    double dy = 0;
    // When p0 is not higher than p1, the rate label moves 20 pixels down (pixelY is one downward
    // pixel) and its x offset is rounded up.
    if (!(p0.y() > p1.y())) {
        dy = 20 * in.pixelY;
        dx = std::ceil(dx);
    }
    MeasurementText out;
    const double midX = p0.x() + (p1.x() - p0.x()) / 2;
    const double midY = p0.y() + (p1.y() - p0.y()) / 2;
    out.places[0] = QPointF(midX, p1.y());
    out.places[1] = QPointF(p0.x() + hx, midY);
    out.places[2] = QPointF(midX + dx, midY + dy);

    const DisplayUnits& units = in.units;
    const double t = std::abs(RoundTo1(p1.x() - p0.x()));
    const double h = std::abs(RoundTo1(p1.y() - p0.y()));
    double r = ClimbRateIn(units, t, h, in.samplesPerSecond);
    // The mean rate runs from the earlier point to the later: a descent is a negative rate.
    const double rise = p1.x() >= p0.x() ? p1.y() - p0.y() : p0.y() - p1.y();
    r = SignedRate(r, rise);
    const QString time = TimeText(t, in.samplesPerSecond);
    const QString rateUnit = QLatin1Char(' ') + units.rateUnit();
    out.labels[0] = time;
    if (in.tab == 1) {
        // On the rate tab, the second label shows the difference of the two rate-axis readings and
        // the third label holds only a space. The panel reports this difference as its rate.
        r = std::abs(RoundTo1(in.startRate - in.mouseRate));
        out.labels[1] = RateNumberText(r, units) + rateUnit;
        out.labels[2] = QStringLiteral(" ");
    } else {
        out.labels[1] = NumberText(h) + QLatin1Char(' ') + units.altitudeUnit();
        out.labels[2] = RateNumberText(r, units) + rateUnit;
    }
    out.panel = DragReadoutText(time, h, r, units);
    return out;
}
