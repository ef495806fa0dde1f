/*
 * Works out a chart's geometry: value-to-pixel maps, label steps that fit, minor tick positions
 * and the plot rectangle. LayOutChart fixes the title and bottom band first, because the vertical
 * axes' labels are chosen for the plot's height. Their widest text then sets the side bands. Only
 * once the plot width is known are the bottom labels chosen. All text sizes come from the
 * ChartTextMetrics passed in.
 */
#include "chart/axislayout.h"

#include <algorithm>
#include <cmath>

AxisMap HorizontalAxisMap(const TChartAxis& axis, const QRect& plot) {
    // Spans width - 1 so the maximum lands on the last column: a 101-pixel plot over 0..50 gives a
    // scale of 2, and 50 maps to left + 100.
    return {axis.minimum(), double(plot.left()),
            double(plot.width() - 1) / (axis.maximum() - axis.minimum())};
}

AxisMap VerticalAxisMap(const TChartAxis& axis, const QRect& plot) {
    // The scale is negative and the origin is the bottom row, so the minimum sits at the bottom
    // and larger values go up.
    return {axis.minimum(), double(plot.bottom()),
            -double(plot.height() - 1) / (axis.maximum() - axis.minimum())};
}

double NiceStep(double raw) {
    if (!(raw > 0) || !std::isfinite(raw)) return 1;
    // p is the power of ten at or below raw: raw 37 gives p 10, and the candidates 10 and 20 fall
    // short, so 50 is returned.
    const double p = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        // The tiny tolerance keeps a raw step that equals a round step, give or take rounding,
        // from skipping to the next one.
        if (m * p >= raw * (1 - 1e-12)) return m * p;
    }
    return 10 * p;
}

std::vector<AxisLabel> AxisLabels(const TChartAxis& axis, int lengthPx, int labelHeight,
                                  const std::function<int(const QString&)>& textWidth) {
    std::vector<AxisLabel> labels;
    const double range = axis.maximum() - axis.minimum();
    if (!(range > 0) || lengthPx < 2) return labels;
    const bool horizontal = !axis.isVertical();
    const bool fixedStep = axis.increment() > 0;
    // Aims for a label every 60 pixels horizontally, or every two label lines vertically: a range
    // of 1000 over 600 pixels gives raw 100, so the step is 100.
    double step =
        fixedStep ? axis.increment() : NiceStep(range * (horizontal ? 60.0 : labelHeight * 2.0) / lengthPx);
    while (range / step > kMaxAxisLabels) step = fixedStep ? step * 2 : NiceStep(step * 2);
    for (int attempt = 0; attempt < 64; ++attempt) {
        labels.clear();
        // k0..k1 are the multiples of step inside the range; the 1e-9 slack keeps endpoints that
        // rounding pushed just outside.
        const double k0 = std::ceil(axis.minimum() / step - 1e-9);
        const double k1 = std::floor(axis.maximum() / step + 1e-9);
        for (double k = k0; k <= k1 && labels.size() < size_t(kMaxAxisLabels); k += 1) {
            double v = k * step;
            if (v == 0) v = 0;  // no "-0"
            labels.push_back({v, axis.labelText(v)});
        }
        int need = labelHeight + 2;
        if (horizontal) {
            int widest = 0;
            for (const auto& l : labels) widest = std::max(widest, textWidth(l.text));
            need = widest + 8;
        }
        // A single label never overlaps, so it ends the search; otherwise the label spacing in
        // pixels must reach the widest text plus 8, or a line height plus 2.
        if (labels.size() <= 1 || step / range * lengthPx >= need) break;
        // Growing by 1.5 before rounding moves a round step to the next one: 2 becomes 5, 5
        // becomes 10.
        step = fixedStep ? step * 2 : NiceStep(step * 1.5);
    }
    return labels;
}

std::vector<double> MinorTickValues(const TChartAxis& axis, const std::vector<AxisLabel>& labels) {
    std::vector<double> values;
    const int count = axis.minorTickCount();
    if (count <= 0 || labels.size() < 2) return values;
    const double step = labels[1].value - labels[0].value;
    // Starting one step before the first label and running k to labels.size() also covers ticks
    // beyond either end label; the range check drops those outside the axis.
    const double start = labels.front().value - step;
    for (size_t k = 0; k <= labels.size(); ++k) {
        for (int j = 1; j <= count; ++j) {
            const double v = start + double(k) * step + step * j / (count + 1);
            if (v < axis.minimum() || v > axis.maximum()) continue;
            values.push_back(v);
        }
    }
    return values;
}

ChartLayout LayOutChart(const QSize& size, bool hasTitle, const TChartAxis& left, const TChartAxis& right,
                        const TChartAxis& bottom, const ChartTextMetrics& metrics) {
    ChartLayout lay;
    const int w = std::max(size.width(), 8);
    const int h = std::max(size.height(), 8);
    const int margin = w * 3 / 100;
    const int vmargin = std::max(3, h * 3 / 100);
    const int titleH = metrics.titleHeight();

    int top = vmargin;
    if (hasTitle) {
        lay.titleRect = QRect(0, vmargin / 2, w, titleH + 4);
        top = lay.titleRect.bottom() + 1 + vmargin / 2;
    }
    int bottomBand = 0;
    int bottomLabelH = 0;
    if (bottom.isVisible()) {
        bottomBand = bottom.tickLength() + 2;
        if (bottom.labelsVisible()) {
            bottomLabelH = metrics.labelHeight(bottom);
            bottomBand += bottomLabelH;
        }
        if (!bottom.title().isEmpty()) bottomBand += titleH + 2;
    }
    const int plotBottom = std::max(top + 2, h - vmargin - bottomBand);
    const int plotH = plotBottom - top;

    auto verticalBand = [&](const TChartAxis& a, std::vector<AxisLabel>& labels) {
        if (!a.isVisible()) return 0;
        auto textWidth = [&](const QString& t) { return metrics.labelWidth(a, t); };
        int widest = 0;
        if (a.labelsVisible()) {
            labels = AxisLabels(a, plotH, metrics.labelHeight(a), textWidth);
            for (const auto& l : labels) widest = std::max(widest, textWidth(l.text));
        }
        return std::max(kMinVerticalAxisBand, widest + a.tickLength() + 4);
    };
    // The vertical bands need plotH, so they come after the bottom band and before the plot width.
    lay.leftBand = verticalBand(left, lay.labels[ChartLayout::Left]);
    lay.rightBand = verticalBand(right, lay.labels[ChartLayout::Right]);
    auto sideMargin = [&](const TChartAxis& a) {
        return a.isVisible() && !a.title().isEmpty() ? std::max(margin, titleH + 4) : margin;
    };
    const int plotLeft = sideMargin(left) + lay.leftBand;
    const int plotRight = w - sideMargin(right) - lay.rightBand;
    const int plotW = std::max(2, plotRight - plotLeft);
    lay.plot = QRect(plotLeft, top, plotW, std::max(2, plotH));
    if (bottom.isVisible() && bottom.labelsVisible()) {
        lay.labels[ChartLayout::Bottom] = AxisLabels(
            bottom, plotW, bottomLabelH, [&](const QString& t) { return metrics.labelWidth(bottom, t); });
    }
    return lay;
}
