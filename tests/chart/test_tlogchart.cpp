/*
 * Exercises the log chart widget through its public API: axis range rules and label text, label
 * layout and its caching across paints, the mapping between axis values and plot pixels, and how
 * series are drawn. Drawing tests check pixels against a reference drawn one segment or marker at
 * a time, at one and two device pixels per pixel, and after replaying a recorded QPicture.
 * LineChart sets up a chart whose only visible series has the kLine colour and no grids, so any
 * pixel of that colour belongs to the curve. The interaction tests send mouse, wheel and key
 * events through InteractiveChart and watch the chart's signals with QSignalSpy. Creating these
 * widgets needs a QApplication to exist first.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QPicture>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <limits>
#include <random>

#include "chart/tlogchart.h"

namespace {

// Colour given to the one visible series; the pixel checks count a pixel as part of the curve only
// when it equals this value exactly.
constexpr QRgb kLine = 0xFFFF0000;

/// A chart with only Series1 shown, in a fixed size, without grids (so pixels tell the line apart).
struct LineChart {
    TLogChart chart;
    // Walks all SeriesCount slots so every series other than Series1 is hidden, whatever the chart
    // shows by default.
    LineChart(QSize size = QSize(400, 300)) {
        chart.resize(size);
        for (int i = 0; i < TLogChart::SeriesCount; ++i) chart.series(i).setVisible(i == TLogChart::Series1);
        chart.leftAxis().setGridVisible(false);
        chart.bottomAxis().setGridVisible(false);
        chart.series(TLogChart::Series1).setColor(QColor::fromRgb(kLine));
    }
    // Paints through the same render(painter, size) entry the other tests use on images, pictures
    // and high-density targets, so every test draws along one path.
    QImage render() const {
        QImage img(chart.size(), QImage::Format_RGB32);
        QPainter p(&img);
        chart.render(p, img.size());
        return img;
    }
    TChartSeries& line() { return chart.series(TLogChart::Series1); }
};

// Counts the rows of column x whose pixel equals color exactly; x must lie inside the image, since
// every row of that column is read.
int countColumnPixels(const QImage& img, int x, QRgb color) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y) n += img.pixel(x, y) == color;
    return n;
}

}  // namespace

TEST(TChartAxis, RangeIsOrderedWidenedAndScrolls) {
    // Each case holds the bounds as passed and the range expected back. Swapped bounds come out
    // ordered, and a span below 1e-10, whether zero or 1e-12, is widened to exactly 1e-10 above
    // the minimum.
    struct Case {
        double a, b, min, max;
    } cases[] = {
        {5, 1, 1, 5},
        {-3, 7, -3, 7},
        {2, 2, 2, 2 + 1e-10},
        {4, 4 + 1e-12, 4, 4 + 1e-10},
    };
    for (const Case& c : cases) {
        TChartAxis axis(AxisPosition::Left);
        axis.setMinMax(c.a, c.b);
        EXPECT_DOUBLE_EQ(axis.minimum(), c.min) << c.a << ", " << c.b;
        EXPECT_DOUBLE_EQ(axis.maximum(), c.max) << c.a << ", " << c.b;
    }
    TChartAxis axis(AxisPosition::Bottom);
    axis.setMinMax(10, 20);
    axis.setMinMax(std::numeric_limits<double>::quiet_NaN(), 5);  // ignored
    EXPECT_EQ(axis.minimum(), 10.0);
    // scroll moves both ends by the same amount, keeping the span: 10..20 shifted by -15 gives
    // -5..5.
    axis.scroll(-15);
    EXPECT_EQ(axis.minimum(), -5.0);
    EXPECT_EQ(axis.maximum(), 5.0);
}

TEST(TChartAxis, LabelTextsAreValuesWithUpToThreeDecimalsThenTheCallback) {
    struct Case {
        double v;
        const char* text;
    } cases[] = {{1234, "1234"}, {1.5, "1.5"},   {0.12345, "0.123"},
                 {2.0, "2"},     {-0.0001, "0"}, {-12.25, "-12.25"}};
    // Values are rounded to three decimals and trailing zeros are dropped: 0.12345 gives 0.123 and
    // 2.0 gives 2. -0.0001 rounds to zero and is shown without a sign.
    for (const Case& c : cases) EXPECT_EQ(TChartAxis::formatValue(c.v), QString::fromLatin1(c.text));

    TChartAxis axis(AxisPosition::Bottom);
    // The callback receives both the raw value and the text formatValue made of it, and what it
    // returns is the label; 1.5 arrives as 1.5 and "1.5".
    axis.setLabelCallback([](double v, const QString& text) { return QString("<%1|%2>").arg(v).arg(text); });
    EXPECT_EQ(axis.labelText(1.5), "<1.5|1.5>");
}

TEST(TLogChart, PaintingAsksTheCallbackForEveryBottomLabelAtTheStep) {
    // At 800 pixels wide the eleven labels of 0..100 at increment 10 fit, so the step is kept as
    // asked.
    LineChart c(QSize(800, 300));
    c.chart.bottomAxis().setMinMax(0, 100);
    c.chart.bottomAxis().setIncrement(10);
    std::vector<double> asked;
    c.chart.bottomAxis().setLabelCallback([&](double v, const QString& t) {
        asked.push_back(v);
        return t;
    });
    c.render();
    std::vector<double> expected;
    // One paint asks once for each label, in ascending order: 0, 10, ... up to 100.
    for (int v = 0; v <= 100; v += 10) expected.push_back(v);
    EXPECT_EQ(asked, expected);
}

TEST(TLogChart, CrowdedLabelsWidenTheStepToAMultipleOfTheAskedOne) {
    LineChart c(QSize(300, 200));
    c.chart.bottomAxis().setMinMax(0, 1000);
    c.chart.bottomAxis().setIncrement(1);  // a thousand labels would never fit
    std::vector<double> asked;
    c.chart.bottomAxis().setLabelCallback([&](double v, const QString& t) {
        asked.push_back(v);
        return t;
    });
    c.render();
    // The last layout attempt is the one drawn: its labels are at the end of the calls.
    std::vector<double> shown;
    // Walks back from the last call to the nearest request for 0, which opens the last layout
    // attempt. The i-- > 0 form stops after index 0 without wrapping the unsigned counter.
    for (size_t i = asked.size(); i-- > 0;) {
        shown.insert(shown.begin(), asked[i]);
        if (asked[i] == 0) break;
    }
    ASSERT_GE(shown.size(), 2u);
    const double step = shown[1] - shown[0];
    // The widened step must be a whole multiple of the asked increment 1, so it is greater than 1
    // and an integer.
    EXPECT_GT(step, 1.0);
    EXPECT_EQ(step, std::round(step));
    EXPECT_LE(double(shown.size()) * 20, c.chart.plotRect().width());  // room for "1000" each
    // Every gap between shown labels equals the first, so the widened step is used evenly across
    // the axis.
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i] - shown[i - 1], step);
}

TEST(TLogChart, ScreenPaintMatchesRenderAndShowsTheRubberBand) {
    TLogChart chart;
    chart.resize(300, 200);
    chart.show();
    // grab() paints the widget, so the window must be exposed first. Its pixmap is converted to
    // RGB32 so == compares pixels with toImage in the same format.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    const QImage grabbed = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(grabbed == chart.toImage());

    const QRect plot = chart.plotRect();
    const QPoint from = plot.topLeft() + QPoint(20, 20);
    const QPoint to = from + QPoint(60, 40);
    // A left press inside the plot and then a move with the left button held draws the rubber
    // band. The move event is built by hand so that it carries LeftButton among the held buttons.
    QTest::mousePress(&chart, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, to, chart.mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&chart, &move);
    const QImage band = chart.grab().toImage();
    int white = 0;
    // Counts white pixels along the band's top row from its left to its right end, 61 pixels in
    // all.
    for (int x = from.x(); x <= to.x(); ++x) white += band.pixelColor(x, from.y()) == QColor(Qt::white);
    EXPECT_GE(white, 15);  // the dotted top edge of the band: every third pixel or so
    QTest::mouseRelease(&chart, Qt::LeftButton, Qt::NoModifier, to);
}

TEST(TLogChart, LabelsFollowRangeChangesAndRefreshBetweenPaints) {
    LineChart c(QSize(800, 300));
    // Increment 50 over 0..100 gives exactly three labels, so the asked texts can be compared as
    // whole lists.
    c.chart.bottomAxis().setMinMax(0, 100);
    c.chart.bottomAxis().setIncrement(50);
    QString suffix = "s";
    std::vector<QString> asked;
    c.chart.bottomAxis().setLabelCallback([&](double, const QString& t) {
        asked.push_back(t + suffix);
        return t + suffix;
    });
    c.render();
    EXPECT_EQ(asked, (std::vector<QString>{"0s", "50s", "100s"}));

    asked.clear();
    c.render();  // nothing changed: the labels are not laid out again
    EXPECT_TRUE(asked.empty());

    // A new range makes the next paint lay the labels out again, and the callback is asked for the
    // three new values.
    c.chart.bottomAxis().setMinMax(100, 200);
    c.render();
    EXPECT_EQ(asked, (std::vector<QString>{"100s", "150s", "200s"}));

    asked.clear();
    suffix = "m";  // the callback now answers differently
    // With the range unchanged, refreshLabels is what makes the next paint ask the callback again.
    // Without it the old "s" texts would still be drawn.
    c.chart.refreshLabels();
    c.render();
    EXPECT_EQ(asked, (std::vector<QString>{"100m", "150m", "200m"}));
}

TEST(TLogChart, PixelConversionMapsAxisEndsToPlotEdges) {
    LineChart c;
    c.chart.bottomAxis().setMinMax(0, 1000);
    c.chart.leftAxis().setMinMax(-2, 98);
    c.chart.rightAxis().setMinMax(-5, 5);
    c.chart.rightAxis().setVisible(true);
    const QRect plot = c.chart.plotRect();
    ASSERT_GT(plot.width(), 100);
    // The axis minimum maps to the plot's left pixel and the maximum to its right pixel, which
    // QRect places at left + width - 1.
    EXPECT_DOUBLE_EQ(c.chart.xPixelOf(0), plot.left());
    EXPECT_DOUBLE_EQ(c.chart.xPixelOf(1000), plot.right());
    // Vertical axes run upward: the minimum lands on the bottom row and the maximum on the top
    // row.
    EXPECT_DOUBLE_EQ(c.chart.yPixelOf(VerticalAxis::Left, -2), plot.bottom());
    EXPECT_DOUBLE_EQ(c.chart.yPixelOf(VerticalAxis::Left, 98), plot.top());
    EXPECT_DOUBLE_EQ(c.chart.yPixelOf(VerticalAxis::Right, 5), plot.top());
    // Converting a value to a pixel and back returns it within 1e-9, because the pixel is kept as
    // a double and not rounded.
    EXPECT_NEAR(c.chart.xValueAt(c.chart.xPixelOf(123.4)), 123.4, 1e-9);
    EXPECT_NEAR(c.chart.yValueAt(VerticalAxis::Right, c.chart.yPixelOf(VerticalAxis::Right, 1.25)), 1.25,
                1e-9);
    // Series3 is resolved to the right axis: the plot's top row reads as 5, the right maximum, not
    // the left's 98.
    EXPECT_NEAR(c.chart.yValueAtForSeries(TLogChart::Series3, plot.top()), 5, 1e-9);
}

TEST(TLogChart, HorizontalLineLandsOnTheRowOfItsValue) {
    LineChart c;
    c.chart.bottomAxis().setMinMax(0, 10);
    c.chart.leftAxis().setMinMax(0, 100);
    const QRect plot = c.chart.plotRect();
    struct Case {
        double value;
        double row;  // expected, from the plot edges alone
    } cases[] = {
        {0, double(plot.bottom())}, {100, double(plot.top())}, {50, (plot.top() + plot.bottom()) / 2.0}};
    // Eleven points all at the case's value make a flat line across the whole 0..10 view.
    for (const Case& k : cases) {
        c.line().clear();
        for (int i = 0; i <= 10; ++i) c.line().addY(k.value);
        const QImage img = c.render();
        // The centre column must hold exactly one line pixel, so the line is one pixel thick and
        // has no stray pixels.
        const int x = plot.center().x();
        int row = -1;
        for (int y = 0; y < img.height(); ++y) {
            if (img.pixel(x, y) == kLine) {
                EXPECT_EQ(row, -1) << "second red pixel in the column at value " << k.value;
                row = y;
            }
        }
        // The row may be at most half a pixel from the exact one. If the top row were 10 and the
        // bottom row 270, value 50 would expect row 140.
        EXPECT_LE(std::abs(row - k.row), 0.5) << "value " << k.value;
        // The line runs across the whole plot.
        EXPECT_EQ(img.pixel(plot.left() + 1, row), kLine);
        EXPECT_EQ(img.pixel(plot.right() - 1, row), kLine);
    }
}

TEST(TLogChart, ColumnEnvelopeDrawsTheSamePixelsAsEveryPoint) {
    // A fixed seed gives the same random walk on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> noise(-8, 8);
    struct Case {
        const char* name;
        std::vector<double> x, y;
        double viewMin, viewMax;
    };
    std::vector<Case> cases;
    {
        // Points alternate between 80 and a slowly rising low value, so every vertex is a sharp
        // turn with few points per column.
        Case c{"sparse jagged", {}, {}, 0, 29};
        for (int i = 0; i < 30; ++i) {
            c.x.push_back(i);
            c.y.push_back(i % 2 ? 80 : 10 + i);
        }
        cases.push_back(c);
    }
    {
        // 20000 points across a plot some hundreds of pixels wide put many points into each pixel
        // column.
        Case c{"dense random walk", {}, {}, 0, 19999};
        double v = 50;
        for (int i = 0; i < 20000; ++i) {
            // Clamping keeps the walk inside the left axis range 0..100, so no part of it is
            // clipped at the plot's top or bottom.
            v = std::clamp(v + noise(rng), 0.0, 100.0);
            c.x.push_back(i);
            c.y.push_back(v);
        }
        cases.push_back(c);
    }
    {
        // The same walk viewed over 400 units, so the columns at the view's edges hold points that
        // lie partly outside it.
        Case c = cases.back();
        c.name = "zoomed into the middle";
        c.viewMin = 5000;
        c.viewMax = 5400;
        cases.push_back(c);
    }
    {
        // x follows a slow sine, so it moves back and forth across the view, while y follows a
        // fast one. The points are far from ascending in x.
        Case c{"x going back and forth", {}, {}, 0, 100};
        for (int i = 0; i < 3000; ++i) {
            c.x.push_back(50 + 50 * std::sin(i * 0.01));
            c.y.push_back(50 + 45 * std::sin(i * 0.37));
        }
        cases.push_back(c);
    }
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        LineChart c;
        c.chart.leftAxis().setMinMax(0, 100);
        c.chart.bottomAxis().setMinMax(k.viewMin, k.viewMax);
        for (size_t i = 0; i < k.x.size(); ++i) c.line().add(k.x[i], k.y[i]);
        const QImage envelope = c.render();

        // Reference: every segment drawn on its own, plus every point's pixel. (One polyline
        // through all points would add the painter's own join pixels around sharp vertices.)
        c.line().setVisible(false);
        // The chart with its series hidden gives the same axes and background, and the reference
        // curve is drawn on top of it.
        QImage naive = c.render();
        {
            QPainter p(&naive);
            // The reference is clipped to the plot rectangle, as the chart's own curve is.
            p.setClipRect(c.chart.plotRect());
            QPen pen(QColor::fromRgb(kLine), 1);
            // With a flat cap a 1-pixel line does not extend past its ends. Each point's own pixel
            // is then added by the fillRect below.
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            std::vector<QPoint> pts;
            for (size_t i = 0; i < k.x.size(); ++i) {
                // Point positions are rounded to whole pixels before drawing, so the reference is
                // built from the same pixel grid the chart's curve must match.
                pts.emplace_back(int(std::lround(c.chart.xPixelOf(k.x[i]))),
                                 int(std::lround(c.chart.yPixelOf(VerticalAxis::Left, k.y[i]))));
            }
            for (size_t i = 1; i < pts.size(); ++i) p.drawLine(pts[i - 1], pts[i]);
            for (const QPoint& pt : pts) p.fillRect(QRect(pt, QSize(1, 1)), QColor::fromRgb(kLine));
        }
        int differing = 0;
        for (int y = 0; y < naive.height(); ++y)
            for (int x = 0; x < naive.width(); ++x) differing += naive.pixel(x, y) != envelope.pixel(x, y);
        EXPECT_EQ(differing, 0);
        // Guards against an empty match: the centre column must show the curve at all.
        EXPECT_GT(countColumnPixels(envelope, c.chart.plotRect().center().x(), kLine), 0);
    }
}

// On a high-density screen (two device pixels per widget pixel) the chart is drawn at the
// screen's pixels: the curve is traced in device pixels and keeps its width, the texts are not
// a doubled low-density picture.
TEST(TLogChart, AtTwoDevicePixelsPerPixelItIsDrawnAtTheScreensPixels) {
    // The image holds twice the widget's pixels at device pixel ratio 2 while render gets the
    // widget size, so the painter draws at double scale.
    auto renderAt2 = [](const TLogChart& chart) {
        QImage img(chart.size() * 2, QImage::Format_RGB32);
        img.setDevicePixelRatio(2);
        QPainter p(&img);
        chart.render(p, chart.size());
        return img;
    };
    LineChart flat;
    flat.chart.leftAxis().setMinMax(0, 100);
    for (int i = 0; i <= 10; ++i) flat.line().addY(50);
    const QImage flat2 = renderAt2(flat.chart);
    const int x = flat.chart.plotRect().center().x();
    // At one device pixel per pixel the flat line is one row thick. At two it covers two device
    // rows in both device columns of that widget column.
    EXPECT_EQ(countColumnPixels(flat.render(), x, kLine), 1);
    EXPECT_EQ(countColumnPixels(flat2, 2 * x, kLine), 2);  // as wide as on any screen
    EXPECT_EQ(countColumnPixels(flat2, 2 * x + 1, kLine), 2);

    LineChart wave;
    wave.chart.leftAxis().setMinMax(0, 100);
    wave.chart.bottomAxis().setMinMax(0, 1999);
    // The same function feeds the series and the expected rows below, so each device column can be
    // checked against the exact curve.
    auto value = [](double i) { return 50 + 40 * std::sin(i / 150.0); };
    for (int i = 0; i < 2000; ++i) wave.line().add(i, value(i));
    const QImage wave2 = renderAt2(wave.chart);
    const QRect plot = wave.chart.plotRect();
    int columns = 0;
    // Walks device columns, keeping 4 device pixels from each plot edge.
    for (int dx = 2 * plot.left() + 4; dx < 2 * plot.right() - 4; ++dx) {
        int lo = wave2.height(), hi = -1;
        for (int y = 0; y < wave2.height(); ++y) {
            if (wave2.pixel(dx, y) != kLine) continue;
            lo = std::min(lo, y);
            hi = std::max(hi, y);
        }
        // Where the curve is in this device column, to the device pixel.
        auto rowAt = [&](double deviceX) {
            return 2 * wave.chart.yPixelOf(VerticalAxis::Left, value(wave.chart.xValueAt(deviceX / 2)));
        };
        // The curve's row is taken at the centre of the device column, dx + 0.5.
        const double row = rowAt(dx + 0.5);
        ASSERT_GE(hi, 0) << dx;
        // The curve's drawn rows must reach within 1.5 device rows of that centre, from above and
        // from below.
        EXPECT_LE(lo, row + 1.5) << dx;
        EXPECT_GE(hi, row - 1.5) << dx;
        // Where it runs flat, two device rows thick: not one widget pixel drawn doubled and smeared.
        if (std::abs(rowAt(dx + 1) - rowAt(dx)) < 0.25) EXPECT_LE(hi - lo, 2) << dx;
        ++columns;
    }
    // Twice the plot width less the margins gives well over 500 device columns when the plot is a
    // few hundred pixels wide.
    EXPECT_GT(columns, 500);

    // The axis texts at the screen's pixels: not the low-density picture with each pixel doubled.
    const QImage wave1 = wave.render().scaled(wave2.size());
    int differing = 0;
    for (int y = 0; y < wave2.height(); ++y)
        for (int dx = 0; dx < 2 * plot.left() - 4; ++dx)
            differing += wave2.pixel(dx, y) != wave1.pixel(dx, y);
    EXPECT_GT(differing, 200);
}

TEST(TLogChart, DensePointSeriesLooksLikeDrawingEveryMarker) {
    TLogChart chart;
    chart.resize(300, 200);
    // Only Series4 is shown; the pixel comparison below then sees its markers alone.
    for (int i = 0; i < TLogChart::SeriesCount; ++i) chart.series(i).setVisible(i == TLogChart::Series4);
    chart.bottomAxis().setMinMax(0, 5000);
    TChartSeries& pts = chart.series(TLogChart::Series4);
    pts.setMarkerSize(2, 2);
    // The i % 7 term adds a small jitter, so several neighbouring points fall into each pixel
    // column at different rows.
    for (int i = 0; i < 5000; ++i) pts.addY(50 + 40 * std::sin(i * 0.003) + (i % 7));
    QImage drawn(chart.size(), QImage::Format_RGB32);
    {
        QPainter p(&drawn);
        chart.render(p, drawn.size());
    }
    pts.setVisible(false);
    QImage naive(chart.size(), QImage::Format_RGB32);
    {
        QPainter p(&naive);
        chart.render(p, naive.size());
        p.setClipRect(chart.plotRect());
        for (int i = 0; i < pts.count(); ++i) {
            const int x = int(std::lround(chart.xPixelOf(pts.x(i))));
            const int y = int(std::lround(chart.yPixelOf(VerticalAxis::Left, pts.y(i))));
            // A 2 by 2 marker covers the point's pixel and the one above and to the left of it,
            // starting at x - 1, y - 1.
            p.fillRect(QRect(x - 1, y - 1, 2, 2), pts.color());
        }
    }
    // The chart's own drawing must match the marker-by-marker reference exactly, pixel for pixel.
    EXPECT_TRUE(drawn == naive);
}

TEST(TLogChart, NonAscendingSeriesIsStillDrawnWhole) {
    LineChart c;
    c.chart.bottomAxis().setMinMax(0, 100);
    c.chart.leftAxis().setMinMax(0, 100);
    for (int i = 0; i <= 100; i += 10) c.line().add(i, 50);
    // isXAscending is tracked as points change. Setting the first x back to 0 makes it true again,
    // and an append below the last x makes it false.
    EXPECT_TRUE(c.line().isXAscending());
    c.line().setX(0, 95);  // the first point now lies at the right end
    EXPECT_FALSE(c.line().isXAscending());
    c.line().setX(0, 0);
    EXPECT_TRUE(c.line().isXAscending());
    c.line().add(-10, 50);  // appended out of order
    EXPECT_FALSE(c.line().isXAscending());
    const QImage img = c.render();
    const int row = int(std::lround(c.chart.yPixelOf(VerticalAxis::Left, 50)));
    // With the flag false the whole series is still drawn: the row of value 50 is lit two pixels
    // inside the plot's left edge.
    EXPECT_EQ(img.pixel(c.chart.plotRect().left() + 2, row), kLine);
}

TEST(TLogChart, SeriesAccessOutOfRangeIsHarmless) {
    TLogChart chart;
    TChartSeries& seg = chart.series(TLogChart::Series6);
    // addSegment takes both ends; x1 and y1 read back the second end.
    seg.addSegment(1, 2, 3, 4);
    seg.addSegment(5, 6, 7, 8);
    // setSegment replaces the segment at index 1 with both new ends, so x1(1) is 12 and y1(1) is
    // 13.
    seg.setSegment(1, 10, 11, 12, 13);
    EXPECT_EQ(seg.x1(1), 12.0);
    EXPECT_EQ(seg.y1(1), 13.0);
    // Deleting index 0 shifts the replaced segment to index 0, where x reads 10.
    seg.deletePoint(0);
    ASSERT_EQ(seg.count(), 1);
    EXPECT_EQ(seg.x(0), 10.0);
    // Out-of-range indexes, high or negative, leave the series unchanged, and reads at them give 0
    // or an empty label.
    seg.deletePoint(5);
    seg.setX(-1, 3);
    seg.setLabel(9, "x");
    EXPECT_EQ(seg.count(), 1);
    EXPECT_EQ(seg.y(7), 0.0);
    EXPECT_EQ(seg.label(0), "");

    TChartSeries& labels = chart.series(TLogChart::Series9);
    labels.add(1, 1);
    labels.add(2, 2, "two", Qt::blue);
    labels.setLabel(0, "one");
    EXPECT_EQ(labels.label(0), "one");
    EXPECT_EQ(labels.pointColor(1), QColor(Qt::blue));
    // A point added without a colour reports the series colour.
    EXPECT_EQ(labels.pointColor(0), labels.color());
    // Any series number out of range returns Series1.
    EXPECT_EQ(&chart.series(42), &chart.series(TLogChart::Series1));
}

TEST(TLogChart, RendersIntoAnyImageSizeWithTheBackgroundPictureBehind) {
    TLogChart chart;
    chart.resize(300, 200);
    chart.setTitle("Relative altitude [m]");
    QImage back(10, 10, QImage::Format_RGB32);
    back.fill(Qt::blue);
    chart.setBackImage(back);
    for (const QSize size : {QSize(640, 480), QSize(50, 30), QSize(1, 1)}) {
        QImage img(size, QImage::Format_RGB32);
        // Green fill: a corner pixel not painted over by the chart would stay green.
        img.fill(Qt::green);
        QPainter p(&img);
        chart.render(p, size);
        p.end();
        // The back image is stretched behind the whole chart at every target size, down to 1 by 1,
        // so the corner pixel comes from it.
        EXPECT_EQ(img.pixel(0, 0), QColor(Qt::blue).rgb()) << size.width();
    }
    // An empty image removes the background. toImage then has the widget's size, and the corner
    // pixel is black.
    chart.setBackImage(QImage());
    const QImage img = chart.toImage();
    EXPECT_EQ(img.size(), chart.size());
    EXPECT_EQ(img.pixel(0, 0), QColor(Qt::black).rgb());
}

TEST(TLogChart, VectorDevicesGetTheSamePictureAsTheScreen) {
    LineChart c(QSize(320, 240));
    c.chart.setTitle("Relative altitude [m]");
    c.chart.bottomAxis().setTitle("Time [h:m:s]");
    c.chart.leftAxis().setTitle("Altitude [m]");
    c.chart.bottomAxis().setMinMax(0, 99);
    for (int i = 0; i < 100; ++i) c.line().addY(50 + 40 * std::sin(i * 0.2));
    const QImage screen = c.render();

    // The chart is drawn into the picture through the same render call, then replayed onto an
    // image to compare with the direct rendering.
    QPicture picture;  // records drawing commands, as the metafile writers do
    {
        QPainter p(&picture);
        c.chart.render(p, c.chart.size());
    }
    QImage replayed(c.chart.size(), QImage::Format_RGB32);
    {
        QPainter p(&replayed);
        p.drawPicture(0, 0, picture);
    }
    int inPlot = 0, outside = 0;
    const QRect plot = c.chart.plotRect();
    // Vector devices get the line at full precision, so it may round to the neighbouring pixel.
    auto lineNear = [](const QImage& img, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (img.valid(x + dx, y + dy) && img.pixel(x + dx, y + dy) == kLine) return true;
        return false;
    };
    int linePixels = 0;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            // Outside the plot only the count of differing pixels is kept and judged at the end.
            if (!plot.contains(x, y)) {
                outside += replayed.pixel(x, y) != screen.pixel(x, y);
                continue;
            }
            if (screen.pixel(x, y) == kLine) ++linePixels;
            // A pixel counts as a mismatch when either image has the line there and the other has
            // no line pixel within one pixel of it.
            if ((screen.pixel(x, y) == kLine && !lineNear(replayed, x, y)) ||
                (replayed.pixel(x, y) == kLine && !lineNear(screen, x, y)))
                ++inPlot;
        }
    }
    // Makes sure enough line was drawn for a zero mismatch count to mean something.
    EXPECT_GT(linePixels, 200);
    EXPECT_EQ(inPlot, 0);
    // Texts are laid out again by the replaying device, so their edges may fall differently.
    EXPECT_LT(outside, screen.width() * screen.height() / 100);
}

TEST(TLogChart, DeepZoomShowsTheLineThroughTheView) {
    LineChart c;
    c.chart.leftAxis().setMinMax(0, 100);
    c.line().addY(0);
    c.line().addY(100);
    c.line().addY(0);
    // The narrowest range an axis takes: its neighbours lie some 10^12 pixels away.
    c.chart.bottomAxis().setMinMax(0.5, 0.5);
    const QImage img = c.render();
    const QRect plot = c.chart.plotRect();
    const int row = int(std::lround(c.chart.yPixelOf(VerticalAxis::Left, 50)));
    EXPECT_EQ(img.pixel(plot.left() + 1, row), kLine);
    EXPECT_EQ(img.pixel(plot.right() - 1, row), kLine);
    // So steep a segment, seen this close, is flat across the view: one pixel in the centre
    // column.
    EXPECT_EQ(countColumnPixels(img, plot.center().x(), kLine), 1);
}

TEST(TLogChart, SegmentsFarOutsideTheViewAreClippedNotBent) {
    LineChart c;
    // Series5 is shown in the line colour as well, so its pixels are counted like those of
    // Series1.
    c.chart.series(TLogChart::Series5).setVisible(true);
    c.chart.series(TLogChart::Series5).setColor(QColor::fromRgb(kLine));
    c.chart.bottomAxis().setMinMax(0, 10);
    c.chart.leftAxis().setMinMax(0, 100);
    // The cross-hair's horizontal arm spans millions of axis units.
    c.chart.series(TLogChart::Series5).addSegment(-2000000, 40, 2000000, 60);
    const QImage img = c.render();
    const QRect plot = c.chart.plotRect();
    // The segment's value at x = 5 by linear interpolation: 40 + 20 * (2000005 / 4000000), about
    // 50.000025.
    const double rowAt5 = c.chart.yPixelOf(VerticalAxis::Left, 40 + 20 * (2000005.0 / 4000000));
    const int x = int(std::lround(c.chart.xPixelOf(5)));
    EXPECT_EQ(img.pixel(x, int(std::lround(rowAt5))), kLine);
    // A straight clipped segment crosses the left column once; the row check above shows it was
    // not bent on its way into the view.
    EXPECT_EQ(countColumnPixels(img, plot.left() + 1, kLine), 1);
}

// ---- interaction ----

namespace {

struct InteractiveChart {
    TLogChart chart;
    // Fixed size and ranges on all three axes, so zoom, undo and pan can be checked against exact
    // values.
    InteractiveChart() {
        chart.resize(500, 400);
        chart.bottomAxis().setMinMax(0, 1000);
        chart.leftAxis().setMinMax(0, 100);
        chart.rightAxis().setMinMax(-1, 1);
    }
    // Turns fractions of the plot rectangle into a widget point, truncating to whole pixels; 0, 0
    // is the plot's top-left pixel.
    QPoint inPlot(double fx, double fy) const {
        const QRect r = chart.plotRect();
        return QPoint(r.left() + int(fx * r.width()), r.top() + int(fy * r.height()));
    }
    // Press, then steps equal moves with the button held, then release. From 100 to 140 in 4 steps
    // the moves go to 110, 120, 130 and 140.
    void drag(Qt::MouseButton button, QPoint from, QPoint to, int steps = 4,
              Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::mousePress(&chart, button, mods, from);
        for (int i = 1; i <= steps; ++i) {
            const QPoint p = from + (to - from) * i / steps;
            QMouseEvent move(QEvent::MouseMove, p, chart.mapToGlobal(p), Qt::NoButton, button, mods);
            QApplication::sendEvent(&chart, &move);
        }
        QTest::mouseRelease(&chart, button, mods, to);
    }
};

}  // namespace

TEST(TLogChartInteraction, RubberBandZoomsAllAxesAndReverseDragUndoes) {
    InteractiveChart c;
    QSignalSpy zoomed(&c.chart, &TLogChart::zoomed);
    QSignalSpy undone(&c.chart, &TLogChart::undoZoomed);
    const QPoint a = c.inPlot(0.2, 0.25);
    const QPoint b = c.inPlot(0.6, 0.75);
    // The values under both corners are read before the drag, since the zoom changes the pixel
    // mapping.
    const double x0 = c.chart.xValueAt(a.x()), x1 = c.chart.xValueAt(b.x());
    const double top = c.chart.yValueAt(VerticalAxis::Left, a.y());
    const double bottom = c.chart.yValueAt(VerticalAxis::Left, b.y());
    const double rTop = c.chart.yValueAt(VerticalAxis::Right, a.y());

    c.drag(Qt::LeftButton, a, b);
    ASSERT_EQ(zoomed.count(), 1);
    EXPECT_EQ(undone.count(), 0);
    EXPECT_DOUBLE_EQ(c.chart.bottomAxis().minimum(), x0);
    EXPECT_DOUBLE_EQ(c.chart.bottomAxis().maximum(), x1);
    // The lower corner gives the new minimum of the vertical axes and the upper corner their
    // maximum.
    EXPECT_DOUBLE_EQ(c.chart.leftAxis().minimum(), bottom);
    EXPECT_DOUBLE_EQ(c.chart.leftAxis().maximum(), top);
    // The right axis is zoomed by the same rectangle as the left one.
    EXPECT_DOUBLE_EQ(c.chart.rightAxis().maximum(), rTop);
    EXPECT_TRUE(c.chart.isZoomed());

    // A second zoom inside the first, then one drag toward the upper left goes all the way back.
    c.drag(Qt::LeftButton, c.inPlot(0.1, 0.1), c.inPlot(0.5, 0.5));
    EXPECT_EQ(zoomed.count(), 2);
    // A drag from lower right to upper left undoes every zoom at once, emitting undoZoomed once
    // and restoring the ranges set before the first zoom.
    c.drag(Qt::LeftButton, c.inPlot(0.7, 0.7), c.inPlot(0.3, 0.3));
    EXPECT_EQ(undone.count(), 1);
    EXPECT_EQ(c.chart.bottomAxis().minimum(), 0.0);
    EXPECT_EQ(c.chart.bottomAxis().maximum(), 1000.0);
    EXPECT_EQ(c.chart.leftAxis().maximum(), 100.0);
    EXPECT_FALSE(c.chart.isZoomed());

    // Called by the program: the event comes as well.
    c.chart.undoZoom();
    // undoZoom called with nothing zoomed still emits undoZoomed.
    EXPECT_EQ(undone.count(), 2);
}

TEST(TLogChartInteraction, ShortDragIsAClickAndDisabledZoomLeavesTheAxes) {
    InteractiveChart c;
    QSignalSpy zoomed(&c.chart, &TLogChart::zoomed);
    QSignalSpy undone(&c.chart, &TLogChart::undoZoomed);
    QSignalSpy clicked(&c.chart, &TLogChart::clicked);
    // A 2-pixel move between press and release counts as a click, not a zoom.
    c.drag(Qt::LeftButton, c.inPlot(0.5, 0.5), c.inPlot(0.5, 0.5) + QPoint(2, 2));
    EXPECT_EQ(zoomed.count() + undone.count(), 0);
    EXPECT_EQ(clicked.count(), 1);

    // The program switches zooming off when the press starts dragging something else.
    QObject::connect(&c.chart, &TLogChart::mouseDown,
                     [&c](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { c.chart.setZoomEnabled(false); });
    // mouseDown is emitted on the press, before the drag begins, so switching zooming off in the
    // handler keeps this drag from zooming.
    c.drag(Qt::LeftButton, c.inPlot(0.2, 0.2), c.inPlot(0.7, 0.7));
    EXPECT_EQ(zoomed.count(), 0);
    EXPECT_EQ(c.chart.bottomAxis().maximum(), 1000.0);
    EXPECT_EQ(clicked.count(), 1);  // a drag is no click
}

TEST(TLogChartInteraction, RightDragPansByThePixelsMoved) {
    InteractiveChart c;
    QSignalSpy scrolled(&c.chart, &TLogChart::scrolled);
    const QRect plot = c.chart.plotRect();
    // The plot's pixels span width - 1 gaps between its left and right edges, so that is the count
    // one axis range is spread over.
    const double perPixel = 1000.0 / (plot.width() - 1);
    const double leftMax = c.chart.leftAxis().maximum();

    // Dragging 40 pixels to the left moves the view 40 pixels' worth to the right.
    c.drag(Qt::RightButton, c.inPlot(0.5, 0.5), c.inPlot(0.5, 0.5) + QPoint(-40, 30), 4);
    EXPECT_EQ(scrolled.count(), 4);  // one per step
    EXPECT_NEAR(c.chart.bottomAxis().minimum(), 40 * perPixel, 1e-9);
    EXPECT_NEAR(c.chart.bottomAxis().maximum() - c.chart.bottomAxis().minimum(), 1000, 1e-9);
    EXPECT_EQ(c.chart.leftAxis().maximum(), leftMax);  // horizontal only

    c.chart.setPanMode(TLogChart::PanMode::Both);
    c.drag(Qt::RightButton, c.inPlot(0.5, 0.5), c.inPlot(0.5, 0.5) + QPoint(0, 30), 3);
    // In Both mode, dragging 30 pixels down raises the left maximum by 30 pixel heights of the
    // 0..100 range.
    EXPECT_NEAR(c.chart.leftAxis().maximum(), leftMax + 30 * 100.0 / (plot.height() - 1), 1e-9);
    // Each of the three moves in this drag emitted scrolled again.
    EXPECT_EQ(scrolled.count(), 7);

    c.chart.setPanMode(TLogChart::PanMode::None);
    c.drag(Qt::RightButton, c.inPlot(0.5, 0.5), c.inPlot(0.2, 0.5));
    // With panning off, no move emits scrolled.
    EXPECT_EQ(scrolled.count(), 7);
}

TEST(TLogChartInteraction, MouseWheelAndKeysReachTheProgram) {
    InteractiveChart c;
    QSignalSpy down(&c.chart, &TLogChart::mouseDown);
    QSignalSpy moves(&c.chart, &TLogChart::mouseMove);
    QSignalSpy up(&c.chart, &TLogChart::mouseUp);
    QSignalSpy keyDown(&c.chart, &TLogChart::keyDown);
    QSignalSpy keyUp(&c.chart, &TLogChart::keyUp);

    int delta = 0;
    QObject::connect(&c.chart, &TLogChart::mouseWheel, [&](int d, QPoint, bool* handled) {
        delta = d;
        *handled = d > 0;  // only forward turns are taken
    });
    const QPointF pos = c.inPlot(0.5, 0.5);
    // An angle delta of 120 is one forward notch, passed on to the handler as 120.
    QWheelEvent forward(pos, c.chart.mapToGlobal(pos), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
    QApplication::sendEvent(&c.chart, &forward);
    EXPECT_EQ(delta, 120);
    EXPECT_TRUE(forward.isAccepted());
    QWheelEvent backward(pos, c.chart.mapToGlobal(pos), QPoint(), QPoint(0, -240), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&c.chart, &backward);
    EXPECT_EQ(delta, -240);
    EXPECT_FALSE(backward.isAccepted());

    // Two steps give two mouseMove emissions between one mouseDown and one mouseUp.
    c.drag(Qt::MiddleButton, c.inPlot(0.3, 0.3), c.inPlot(0.4, 0.3), 2, Qt::ShiftModifier);
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down[0][0].value<Qt::MouseButton>(), Qt::MiddleButton);
    EXPECT_EQ(down[0][1].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    EXPECT_EQ(down[0][2].toPoint(), c.inPlot(0.3, 0.3));
    EXPECT_EQ(moves.count(), 2);
    EXPECT_EQ(up.count(), 1);

    QTest::keyPress(&c.chart, Qt::Key_Down, Qt::AltModifier);
    QTest::keyRelease(&c.chart, Qt::Key_Down, Qt::AltModifier);
    // Alt itself comes first, then the arrow with Alt held.
    ASSERT_EQ(keyDown.count(), 2);
    EXPECT_EQ(keyDown[0][0].toInt(), int(Qt::Key_Alt));
    EXPECT_EQ(keyDown[1][0].toInt(), int(Qt::Key_Down));
    EXPECT_EQ(keyDown[1][1].value<Qt::KeyboardModifiers>(), Qt::AltModifier);
    // At least one key release must come, and the first is the arrow's.
    ASSERT_GE(keyUp.count(), 1);
    EXPECT_EQ(keyUp[0][0].toInt(), int(Qt::Key_Down));
}

// Point labels stay inside the plot: one at the right edge is pushed in, one with no room above
// its point goes below it, instead of being cut or lost at the edge.
TEST(TLogChart, PointLabelsStayInsideThePlot) {
    // A colour used only for the label's background and frame, so its pixels measure how much of
    // the label is drawn.
    const QRgb kLabel = qRgb(255, 0, 255);
    auto labelPixels = [&](const QPointF& point) {
        LineChart c;
        c.chart.bottomAxis().setMinMax(0, 100);
        c.chart.leftAxis().setMinMax(0, 100);
        TChartSeries& stops = c.chart.series(TLogChart::Series2);
        stops.setVisible(true);
        stops.setLabelBackColor(QColor::fromRgb(kLabel));
        stops.setLabelFrameColor(QColor::fromRgb(kLabel));
        stops.add(point.x(), point.y(), QStringLiteral("Final auto stop"));
        const QImage img = c.render();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == kLabel;
        return n;
    };
    // At the centre the label has room on all sides, so its pixel count is the full label.
    const int whole = labelPixels(QPointF(50, 50));
    ASSERT_GT(whole, 200);
    // Points at the right edge, the top edge and two corners give the same count, so the label is
    // moved inside the plot and not cut.
    for (const QPointF& edge : {QPointF(100, 50), QPointF(50, 100), QPointF(0, 0), QPointF(100, 100)})
        EXPECT_EQ(labelPixels(edge), whole) << edge.x() << "," << edge.y();
}
