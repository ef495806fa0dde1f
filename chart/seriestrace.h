#pragma once

#include <QLine>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <utility>
#include <vector>

#include "chart/axislayout.h"
#include "chart/tchartseries.h"

// Turning a series into pixels: which points can show, the lines that draw a long line series
// at a cost bounded by the plot's width, and the markers of a point series. Pure functions over
// a series and the axis maps; the painter draws what they return.

/// Lines are clipped to the plot widened by this margin before they are rounded to pixels, so
/// points far outside the view (deep zoom) neither overflow nor bend the visible part of a line.
constexpr int kClipMargin = 64;

/// Index range [first, last] of the points whose x lies between lo and hi (first > last when
/// none does), with one point beyond each end when `withNeighbours`, so lines leaving the view
/// are drawn. Found by binary search when x ascends; the whole series when it does not.
std::pair<int, int> VisibleIndexRange(const TChartSeries& s, double lo, double hi, bool withNeighbours);

/// Appends the lines that draw a line series over the plot, in the plot's pixels: one vertical
/// span per pixel column (the column's lowest to highest point, as the half-open line from
/// (c, lowest) to (c, highest + 1)) and a connector from the last point of each column to the
/// first point of the next. Every pixel of a polyline through all the points lies on these
/// lines when they are drawn with a flat-capped pen. With ascending x a column's points are
/// found by binary search, so the work grows with the plot's width, not the series' length.
/// Non-finite points break the line; parts outside the plot widened by kClipMargin are clipped.
void TraceLineSeries(std::vector<QLine>& out, const TChartSeries& s, const AxisMap& mx, const AxisMap& my,
                     const QRect& plot);

/// A line series for vector output: polylines through the points in view, at full precision.
/// Where the points in view (ascending x) outnumber the plot's columns more than eight times,
/// each column keeps its first, lowest, highest and last point (in their order), which draws
/// the same line at the chart's size. Lines are clipped to the plot widened by kClipMargin, so
/// no coordinate leaves the range a metafile can hold.
std::vector<QPolygonF> TraceVectorLines(const TChartSeries& s, const AxisMap& mx, const AxisMap& my,
                                        const QRect& plot);

/// Appends the pixel centres of the markers of a point series that can show in the plot, each
/// pixel once: a marker drawn twice at the same place looks the same.
void TraceMarkerCenters(std::vector<QPoint>& out, const TChartSeries& s, const AxisMap& mx, const AxisMap& my,
                        const QRect& plot);

/// The segments of a segment series clipped to the plot widened by kClipMargin and rounded to
/// pixels; segments with a non-finite end or outside the view are left out.
std::vector<QLine> TraceSegments(const TChartSeries& s, const AxisMap& mx, const AxisMap& my,
                                 const QRect& plot);

/// Rounds a pixel coordinate half away from zero, like std::lround, without a library call.
/// Callers pass coordinates already limited to the clip box, far inside the int range.
inline int RoundPixel(double v) { return v >= 0 ? int(v + 0.5) : -int(0.5 - v); }
