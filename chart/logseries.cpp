/*
 * Turns a log into chart data and back. BuildLogSeries computes altitudes above the reference,
 * climb rates and auto-stop marks in display units. FillLogSeries loads them into the chart's four
 * series and sets both axes to their home ranges. StoreChartState writes the range, home range and
 * tab back into the log; both of the latter read only BuildLogSeries' result.
 */
#include "chart/logseries.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "chart/charttext.h"
#include "chart/tlogchart.h"

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ChartText)
};
}  // namespace

QString AutoStopLabel(qint32 autoStopTime) {
    // -1 marks the final stop; any other value is shown in seconds as it stands.
    if (autoStopTime == -1) return Texts::tr("Final auto stop");
    return Texts::tr("Auto stop %1 s").arg(autoStopTime);
}

LogSeries BuildLogSeries(const TMeas& log, bool showAutoStops, const DisplayUnits& units) {
    LogSeries out;
    out.range = ComputeAltitudeRange(log);
    out.units = units;
    const size_t n = log.Samples.size();
    out.altitude.reserve(n);
    const double ref = out.range.reference;
    for (size_t i = 0; i < n; ++i) {
        const TLogSample& s = log.Samples[i];
        // The reference is subtracted in metres before converting, so a sample at the reference
        // plots at 0.
        const double y = units.altitude(s.Altitude - ref);
        out.altitude.push_back(y);
        // The mark takes the sample index as x and the curve's y, so it sits on the line.
        if (s.AutoStop && showAutoStops) out.autoStops.push_back({int(i), y, AutoStopLabel(s.AutoStopTime)});
    }
    ClimbRateSeries rates = BuildClimbRateSeries(log);
    out.rate = std::move(rates.values);
    // Rates are converted one by one only when units.imperial() is set; rateMin and rateMax below
    // go through units.rate either way.
    if (units.imperial()) {
        for (double& r : out.rate) r = units.rate(r);
    }
    // The right axis spans every rate, the zeros of the first window included.
    out.rateMin = units.rate(rates.lowest);
    out.rateMax = units.rate(rates.highest);
    return out;
}

void FillLogSeries(const LogSeries& data, TLogChart& chart) {
    TChartSeries& line = chart.series(TLogChart::Series1);
    TChartSeries& points = chart.series(TLogChart::Series4);
    TChartSeries& rate = chart.series(TLogChart::Series3);
    TChartSeries& stops = chart.series(TLogChart::Series2);
    // All four are cleared first so a refill never appends to the previous log's points.
    for (TChartSeries* s : {&line, &points, &rate, &stops}) s->clear();
    line.reserve(int(data.altitude.size()));
    points.reserve(int(data.altitude.size()));
    rate.reserve(int(data.rate.size()));
    for (double y : data.altitude) {
        line.addY(y);
        points.addY(y);
    }
    for (double r : data.rate) rate.addY(r);
    for (const AutoStopMark& m : data.autoStops) stops.add(m.index, m.y, m.label);
    // The axes get the home ranges from the series: a rate range of -3 to 5 gives the right axis
    // -4 to 6.
    chart.leftAxis().setMinMax(data.leftMin(), data.leftMax());
    chart.rightAxis().setMinMax(data.rightMin(), data.rightMax());
}

void StoreChartState(const LogSeries& data, int tab, TMeas& log) {
    log.MinAlt = data.range.min;
    log.MaxAlt = data.range.max;
    // The left axis' home range, where undoing a zoom returns to.
    log.AxisMin = data.leftMin();
    log.AxisMax = data.leftMax();
    // Narrowed to 8 bits, so only values 0 to 255 survive.
    log.ChartTab = quint8(tab);
}
