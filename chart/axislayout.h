#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

#include "chart/tchartaxis.h"

// The chart's axis arithmetic: where the labels go, how much room they take beside the plot and
// how values map to pixels. Pure functions: the texts are measured by whoever draws them.

/// Linear value <-> pixel mapping of one axis over the plot rectangle.
struct AxisMap {
    double v0 = 0;
    double p0 = 0;
    double scale = 1;  // pixels per unit; negative for vertical axes (values grow upward)
    double toPixel(double v) const { return p0 + (v - v0) * scale; }
    double toValue(double p) const { return v0 + (p - p0) / scale; }
    /// The same mapping in device pixels, `dpr` of them per pixel.
    AxisMap inDevicePixels(double dpr) const { return {v0, p0 * dpr, scale * dpr}; }
};

/// The bottom axis over the plot: its minimum at the left column, its maximum at the right one.
AxisMap HorizontalAxisMap(const TChartAxis& axis, const QRect& plot);
/// A vertical axis over the plot: its minimum at the bottom row, its maximum at the top one.
AxisMap VerticalAxisMap(const TChartAxis& axis, const QRect& plot);

/// Upper bound on the labels of one axis, whatever step the program asks for.
constexpr int kMaxAxisLabels = 500;
/// Least room beside the plot for each shown vertical axis' labels.
constexpr int kMinVerticalAxisBand = 28;

struct AxisLabel {
    double value;
    QString text;
};

/// The smallest step of 1, 2 or 5 times a power of ten not below `raw`; 1 for anything but a
/// positive finite step.
double NiceStep(double raw);

/// Labels at multiples of the axis' step (its increment, or a round step of about 60 pixels
/// across, two label lines up), the step widened until neighbouring labels do not overlap: a
/// fixed increment doubles, a round step grows to the next round one. Each text comes from
/// the axis (its label callback), asked once per label of each attempt. `lengthPx` is the
/// plot's length along the axis, `labelHeight` a label line's height and `textWidth` a text's
/// width, both in pixels.
std::vector<AxisLabel> AxisLabels(const TChartAxis& axis, int lengthPx, int labelHeight,
                                  const std::function<int(const QString&)>& textWidth);

/// Values of the minor ticks between and beyond neighbouring labels, within the axis' range.
std::vector<double> MinorTickValues(const TChartAxis& axis, const std::vector<AxisLabel>& labels);

/// Sizes of the chart's texts in pixels, measured in the fonts they are drawn in.
class ChartTextMetrics {
public:
    virtual ~ChartTextMetrics() = default;
    /// Line height of the chart's title and the axis titles.
    virtual int titleHeight() const = 0;
    /// Line height of an axis' labels.
    virtual int labelHeight(const TChartAxis& axis) const = 0;
    virtual int labelWidth(const TChartAxis& axis, const QString& text) const = 0;
};

/// Where the parts of a chart go.
struct ChartLayout {
    enum Side { Left = 0, Right = 1, Bottom = 2 };
    QRect plot;
    QRect titleRect;                   // the title's line across the chart; null without a title
    std::vector<AxisLabel> labels[3];  // by Side; empty for a hidden axis or hidden labels
    int leftBand = 0;                  // room taken by the vertical axes' labels and ticks
    int rightBand = 0;
};

/// Lays out a chart of `size` pixels: 3 per cent margins, the title's line on top, the bottom
/// axis' ticks, labels and title below the plot, and beside it each shown vertical axis' band
/// (its widest label and ticks, at least kMinVerticalAxisBand) with room for its title.
ChartLayout LayOutChart(const QSize& size, bool hasTitle, const TChartAxis& left, const TChartAxis& right,
                        const TChartAxis& bottom, const ChartTextMetrics& metrics);
