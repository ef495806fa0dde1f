#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <random>

#include "chart/seriestrace.h"

// Series traced with values as pixels (x to the column, y to the row), so the expected lines
// can be read off the points.

namespace {

const AxisMap kIdentity{0, 0, 1};
const QRect kPlot(0, 0, 100, 100);  // the clip box is -64..164 both ways
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TChartSeries seriesOf(SeriesKind kind, const std::vector<QPointF>& points) {
    TChartSeries s(kind, VerticalAxis::Left);
    for (const QPointF& p : points) s.add(p.x(), p.y());
    return s;
}

std::vector<QLine> trace(const std::vector<QPointF>& points) {
    std::vector<QLine> lines;
    TraceLineSeries(lines, seriesOf(SeriesKind::FastLine, points), kIdentity, kIdentity, kPlot);
    return lines;
}

}  // namespace

TEST(VisibleIndexRange, BinarySearchWithOptionalNeighbours) {
    std::vector<QPointF> points;
    for (int i = 0; i < 10; ++i) points.emplace_back(i, 0);
    const TChartSeries s = seriesOf(SeriesKind::FastLine, points);
    struct Case {
        double lo, hi;
        bool neighbours;
        int first, last;
    } cases[] = {
        {2.5, 5.5, false, 3, 5}, {2.5, 5.5, true, 2, 6},  {3, 3, false, 3, 3},     {3.2, 3.8, false, 4, 3},
        {3.2, 3.8, true, 3, 4},  {-100, 100, true, 0, 9}, {-10, -5, false, 0, -1}, {20, 30, true, 9, 9},
    };
    for (const Case& c : cases) {
        const auto [first, last] = VisibleIndexRange(s, c.lo, c.hi, c.neighbours);
        EXPECT_EQ(first, c.first) << c.lo << ".." << c.hi << " " << c.neighbours;
        EXPECT_EQ(last, c.last) << c.lo << ".." << c.hi << " " << c.neighbours;
    }

    // Without ascending x every point may be in view; an empty series has none.
    const TChartSeries unordered = seriesOf(SeriesKind::FastLine, {{5, 0}, {1, 0}, {9, 0}});
    EXPECT_EQ(VisibleIndexRange(unordered, 6, 7, false), std::make_pair(0, 2));
    const TChartSeries empty(SeriesKind::FastLine, VerticalAxis::Left);
    const auto [first, last] = VisibleIndexRange(empty, 0, 10, true);
    EXPECT_GT(first, last);
}

TEST(TraceLineSeries, SpansPerColumnAndConnectorsBetween) {
    struct Case {
        const char* name;
        std::vector<QPointF> points;
        std::vector<QLine> lines;
    } cases[] = {
        // Spans are half-open: rows 10..20 are the line from 10 to 21.
        {"columns and connectors",
         {{0, 10}, {0, 20}, {1, 15}, {3, 15}},
         {{0, 10, 0, 21}, {0, 20, 1, 15}, {1, 15, 1, 16}, {1, 15, 3, 15}, {3, 15, 3, 16}}},
        // Halves round away from zero: 10.5 is row 11, 0.6 column 1.
        {"rounding to pixels", {{0.4, 10.5}, {0.6, 9.4}}, {{0, 11, 0, 12}, {0, 11, 1, 9}, {1, 9, 1, 10}}},
        {"a gap breaks the line", {{0, 10}, {1, kNaN}, {2, 10}}, {{0, 10, 0, 11}, {2, 10, 2, 11}}},
        // A spike far below the plot is drawn straight down to the clip box, not bent.
        {"spike clipped at the box",
         {{0, 50}, {1, 50}, {2, 1e9}, {3, 50}},
         {{0, 50, 0, 51}, {0, 50, 1, 50}, {1, 50, 1, 165}, {3, 50, 3, 165}}},
        {"points left and right of the view",
         {{-1000, 50}, {50, 50}, {1000, 50}},
         {{-64, 50, -64, 51}, {-64, 50, 50, 50}, {50, 50, 50, 51}, {50, 50, 164, 50}, {164, 50, 164, 51}}},
        {"x going back",
         {{5, 10}, {2, 10}, {4, 12}},
         {{5, 10, 5, 11}, {5, 10, 2, 10}, {2, 10, 2, 11}, {2, 10, 4, 12}, {4, 12, 4, 13}}},
        {"nothing in view", {{500, 10}, {600, 10}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(trace(c.points), c.lines);
    }
}

// A long random walk: each column's span runs from its lowest to its highest point and the
// connectors join each column's last point to the next one's first, as a look at every point
// says; the lines stay twice the columns, whatever the length.
TEST(TraceLineSeries, DenseSeriesIsOneSpanPerColumn) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> step(-3, 3);
    const QRect plot(0, 0, 200, 100);
    const AxisMap mx{0, 0, 199.0 / 99999};  // 100,000 samples over the plot's 200 columns
    std::vector<QPointF> points;
    double y = 50;
    for (int i = 0; i < 100000; ++i) {
        y = std::clamp(y + step(rng), 0.0, 100.0);
        points.emplace_back(i, y);
    }
    struct Column {
        int lo, hi, first, last;
    };
    std::map<int, Column> columns;
    for (const QPointF& p : points) {
        const int col = RoundPixel(mx.toPixel(p.x()));
        const int row = RoundPixel(p.y());
        auto [it, added] = columns.try_emplace(col, Column{row, row, row, row});
        it->second.lo = std::min(it->second.lo, row);
        it->second.hi = std::max(it->second.hi, row);
        it->second.last = row;
    }
    std::vector<QLine> expected;
    for (auto it = columns.begin(); it != columns.end(); ++it) {
        expected.emplace_back(it->first, it->second.lo, it->first, it->second.hi + 1);
        const auto next = std::next(it);
        if (next != columns.end())
            expected.emplace_back(it->first, it->second.last, next->first, next->second.first);
    }
    ASSERT_EQ(columns.size(), 200u);

    std::vector<QLine> lines;
    TraceLineSeries(lines, seriesOf(SeriesKind::FastLine, points), mx, kIdentity, plot);
    EXPECT_EQ(lines, expected);
}

TEST(TraceVectorLines, PolylinesAtFullPrecision) {
    using Polylines = std::vector<QPolygonF>;
    struct Case {
        const char* name;
        std::vector<QPointF> points;
        Polylines lines;
    } cases[] = {
        {"sparse points as they are",
         {{0.25, 10.5}, {1.5, 20.25}, {2.75, 5}},
         {QPolygonF({{0.25, 10.5}, {1.5, 20.25}, {2.75, 5}})}},
        {"a gap splits the line",
         {{0, 1}, {1, 2}, {2, kNaN}, {3, 4}, {4, 5}},
         {QPolygonF({{0, 1}, {1, 2}}), QPolygonF({{3, 4}, {4, 5}})}},
        {"ends where it leaves the box",
         {{0, 50}, {1000, 50}, {1001, 60}},
         {QPolygonF({{0, 50}, {164, 50}})}},
        {"a single point is a dot", {{30, 40}}, {QPolygonF({{30, 40}, {30, 40}})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TraceVectorLines(seriesOf(SeriesKind::FastLine, c.points), kIdentity, kIdentity, kPlot),
                  c.lines);
    }
}

// Twenty points a column over a 10-pixel plot: each column keeps its first, lowest, highest and
// last point, in their order.
TEST(TraceVectorLines, DenseColumnsKeepFirstLowestHighestLast) {
    const QRect plot(0, 0, 10, 100);
    std::vector<QPointF> points;
    for (int i = 0; i < 200; ++i) points.emplace_back(i / 20.0, 50 + 30 * std::sin(i * 0.7) + (i % 3));
    QPolygonF expected;
    for (int col = 0; col < 10; ++col) {
        const int first = col * 20, last = first + 19;
        int lo = first, hi = first;
        for (int k = first; k <= last; ++k) {
            if (points[size_t(k)].y() < points[size_t(lo)].y()) lo = k;
            if (points[size_t(k)].y() > points[size_t(hi)].y()) hi = k;
        }
        std::vector<int> keep{first, std::min(lo, hi), std::max(lo, hi), last};
        keep.erase(std::unique(keep.begin(), keep.end()), keep.end());
        for (int k : keep) expected << points[size_t(k)];
    }
    const auto lines = TraceVectorLines(seriesOf(SeriesKind::FastLine, points), kIdentity, kIdentity, plot);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], expected);
}

TEST(TraceMarkerCenters, EachPixelOnceWithinReachOfThePlot) {
    // Markers 2 x 2: points up to 3 pixels outside the plot can still show a part.
    TChartSeries s =
        seriesOf(SeriesKind::Points,
                 {{-3.5, 50}, {-2.6, 50}, {-0.5, 20}, {10, 10}, {10.4, 10.4}, {10.5, 10}, {50, 200}});
    s.setMarkerSize(2, 2);
    std::vector<QPoint> centers;
    TraceMarkerCenters(centers, s, kIdentity, kIdentity, kPlot);
    EXPECT_EQ(centers, (std::vector<QPoint>{{-3, 50}, {-1, 20}, {10, 10}, {11, 10}}));
}

TEST(TraceSegments, ClippedToTheViewAndRounded) {
    TChartSeries s(SeriesKind::Segments, VerticalAxis::Left);
    s.addSegment(-2000000, 40, 2000000, 60);  // a cross-hair's arm far wider than the view
    s.addSegment(0, kNaN, 1, 1);
    s.addSegment(200, 200, 300, 300);  // outside
    s.addSegment(10.5, 20.4, 30.2, 40.6);
    EXPECT_EQ(TraceSegments(s, kIdentity, kIdentity, kPlot),
              (std::vector<QLine>{{-64, 50, 164, 50}, {11, 20, 30, 41}}));
}
