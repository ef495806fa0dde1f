#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "chart/axislayout.h"

// The axis arithmetic with texts of a fixed size, so every figure can be worked out by hand.

namespace {

/// Titles 12 pixels high, labels two pixels more than their point size, every character of a
/// label 6 pixels wide.
class FixedMetrics : public ChartTextMetrics {
public:
    int titleHeight() const override { return 12; }
    int labelHeight(const TChartAxis& axis) const override { return axis.labelSize() + 2; }
    int labelWidth(const TChartAxis&, const QString& text) const override { return 6 * int(text.size()); }
};

}  // namespace

TEST(NiceStep, RoundsUpToOneTwoOrFiveTimesAPowerOfTen) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double raw, step;
    } cases[] = {
        {1, 1},        {0.7, 1},     {1.01, 2}, {2, 2}, {2.1, 5}, {4.99, 5}, {5.01, 10},
        {0.013, 0.02}, {1234, 2000}, {60, 100}, {0, 1}, {-3, 1},  {nan, 1},  {inf, 1},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(NiceStep(c.raw), c.step) << c.raw;
}

TEST(AxisLabels, StepsWidenUntilTheLabelsFit) {
    struct Case {
        const char* name;
        AxisPosition position;
        double min, max, increment;
        int lengthPx;
        int charWidth;   // pixels per character of a label text
        int extraChars;  // the label callback adds this many characters to each text
        double first, step;
        size_t count;
    } cases[] = {
        {"asked step fits", AxisPosition::Bottom, 0, 100, 10, 800, 6, 0, 0, 10, 11},
        {"range not on the step", AxisPosition::Bottom, 3, 47, 10, 800, 6, 0, 10, 10, 4},
        // 2 (at most 500 labels) doubled until a step of 128 is 38.4 pixels, room for "1000".
        {"asked step doubles", AxisPosition::Bottom, 0, 1000, 1, 300, 6, 0, 0, 128, 8},
        // About 60 pixels: 100 * 60 / 600 = 10.
        {"round step across", AxisPosition::Bottom, 0, 100, 0, 600, 6, 0, 0, 10, 11},
        // Two label lines up: 100 * 2 * 10 / 300 = 6.7, rounded up to 10.
        {"round step up", AxisPosition::Left, 0, 100, 0, 300, 6, 0, 0, 10, 11},
        {"negative minimum", AxisPosition::Left, -7, 23, 0, 100, 6, 0, 0, 10, 3},
        // 128-pixel texts: 10 (60 px), then 20 (120 px), then 50 (300 px).
        {"round step grows", AxisPosition::Bottom, 0, 100, 0, 600, 6, 20, 0, 50, 3},
        // 68-pixel texts: 5 (25 px), 10 (50 px), 20 (100 px).
        {"texts of the callback", AxisPosition::Bottom, 0, 60, 5, 300, 6, 10, 0, 20, 4},
        // 1e6 / 1024 is more than 500 labels, 1e6 / 2048 fewer.
        {"at most 500 labels", AxisPosition::Bottom, 0, 1e6, 1, 100000, 1, 0, 0, 2048, 489},
        {"crowded round step keeps one label", AxisPosition::Bottom, 0, 10, 0, 60, 6, 12, 0, 0, 1},
        {"no length", AxisPosition::Bottom, 0, 100, 10, 1, 6, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TChartAxis axis(c.position);
        axis.setMinMax(c.min, c.max);
        axis.setIncrement(c.increment);
        if (c.extraChars > 0)
            axis.setLabelCallback(
                [&](double, const QString& text) { return text + QString(c.extraChars, 'x'); });
        const auto labels =
            AxisLabels(axis, c.lengthPx, 10, [&](const QString& t) { return c.charWidth * int(t.size()); });
        ASSERT_EQ(labels.size(), c.count);
        for (size_t i = 0; i < labels.size(); ++i) {
            EXPECT_DOUBLE_EQ(labels[i].value, c.first + double(i) * c.step) << i;
            EXPECT_EQ(labels[i].text, axis.labelText(labels[i].value)) << i;
        }
    }
}

TEST(AxisLabels, TextsComeFromTheCallbackWithoutMinusZero) {
    TChartAxis axis(AxisPosition::Left);
    axis.setMinMax(-7, 23);
    std::vector<QString> defaults;
    axis.setLabelCallback([&](double, const QString& text) {
        defaults.push_back(text);
        return QStringLiteral("<") + text + QStringLiteral(">");
    });
    const auto labels = AxisLabels(axis, 100, 10, [](const QString& t) { return 6 * int(t.size()); });
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].text, "<0>");
    EXPECT_FALSE(std::signbit(labels[0].value));
    EXPECT_EQ(labels[2].text, "<20>");
    EXPECT_EQ(defaults, (std::vector<QString>{"0", "10", "20"}));
}

TEST(MinorTickValues, EvenlyBetweenLabelsAndWithinTheRange) {
    struct Case {
        const char* name;
        double min, max;
        int count;
        std::vector<double> labels;
        std::vector<double> ticks;
    } cases[] = {
        // Half-way points, before the first label and after the last one too, within 0..25.
        {"one between", 0, 25, 1, {0, 10, 20}, {5, 15, 25}},
        {"four between", 0, 10, 4, {0, 10}, {2, 4, 6, 8}},
        {"beyond the labels", -6, 16, 1, {0, 10}, {-5, 5, 15}},
        {"none asked", 0, 25, 0, {0, 10, 20}, {}},
        {"one label gives no step", 0, 25, 1, {10}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TChartAxis axis(AxisPosition::Bottom);
        axis.setMinMax(c.min, c.max);
        axis.setMinorTickCount(c.count);
        std::vector<AxisLabel> labels;
        for (double v : c.labels) labels.push_back({v, QString()});
        const std::vector<double> ticks = MinorTickValues(axis, labels);
        ASSERT_EQ(ticks.size(), c.ticks.size());
        for (size_t i = 0; i < ticks.size(); ++i) EXPECT_DOUBLE_EQ(ticks[i], c.ticks[i]) << i;
    }
}

TEST(AxisMap, AxisEndsAreThePlotsEdges) {
    const QRect plot(40, 10, 201, 101);  // columns 40..240, rows 10..110
    TChartAxis bottom(AxisPosition::Bottom);
    bottom.setMinMax(-100, 100);
    TChartAxis left(AxisPosition::Left);
    left.setMinMax(0, 50);
    const AxisMap mx = HorizontalAxisMap(bottom, plot);
    const AxisMap my = VerticalAxisMap(left, plot);
    struct Case {
        const AxisMap& map;
        double value, pixel;
    } cases[] = {{mx, -100, 40}, {mx, 100, 240}, {mx, 0, 140}, {mx, 1, 141},
                 {my, 0, 110},   {my, 50, 10},   {my, 25, 60}, {my, 1, 108}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.map.toPixel(c.value), c.pixel) << c.value;
        EXPECT_DOUBLE_EQ(c.map.toValue(c.pixel), c.value) << c.pixel;
    }
    // Two device pixels per pixel: the same values land on twice the coordinates.
    const AxisMap device = mx.inDevicePixels(2);
    EXPECT_DOUBLE_EQ(device.toPixel(100), 480);
    EXPECT_DOUBLE_EQ(device.toValue(280), 0);
}

TEST(LayOutChart, PlotTakesWhatTitlesLabelsAndMarginsLeave) {
    struct Axes {
        TChartAxis left{AxisPosition::Left};
        TChartAxis right{AxisPosition::Right};
        TChartAxis bottom{AxisPosition::Bottom};
    };
    struct Case {
        const char* name;
        QSize size;
        bool title;
        std::function<void(Axes&)> setUp;
        QRect plot;
        size_t leftLabels, rightLabels, bottomLabels;
    } cases[] = {
        // Margins 30 and 15; below the plot ticks (4) + 2 + a label line (10); the left band is
        // at least 28 ("100" is 18 + 4 + 4).
        {"altitude only", QSize(1000, 500), false, [](Axes& a) { a.right.setVisible(false); },
         QRect(58, 15, 912, 454), 21, 0, 11},
        // The title's line (7 + 16) and half a margin (7) above the plot.
        {"with a title", QSize(1000, 500), true, [](Axes& a) { a.right.setVisible(false); },
         QRect(58, 30, 912, 439), 21, 0, 11},
        // Axis titles: 16 pixels beside (more than the 9-pixel margin), 12 + 2 below.
        {"both sides with titles", QSize(300, 200), false,
         [](Axes& a) {
             a.right.setMinMax(-5, 5);
             for (TChartAxis* axis : {&a.left, &a.right, &a.bottom}) axis->setTitle("Title");
         },
         QRect(44, 6, 212, 158), 6, 5, 3},
        // "100 metres" is 60 pixels wide: the band is 60 + 4 + 4.
        {"wide labels", QSize(1000, 500), false,
         [](Axes& a) {
             a.right.setVisible(false);
             a.left.setLabelCallback([](double, const QString& t) { return t + " metres"; });
         },
         QRect(98, 15, 872, 454), 21, 0, 11},
        // No labels: the band is the ticks (30) + 4; no bottom axis: nothing below the plot.
        {"long ticks, no labels", QSize(1000, 500), false,
         [](Axes& a) {
             a.right.setVisible(false);
             a.bottom.setVisible(false);
             a.left.setLabelsVisible(false);
             a.left.setTickLength(30);
         },
         QRect(64, 15, 906, 470), 0, 0, 0},
        // Smaller than its margins: laid out as 8 x 8, the plot never below 2 x 2.
        {"tiny", QSize(1, 1), false, [](Axes&) {}, QRect(28, 3, 2, 2), 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Axes axes;
        axes.left.setMinMax(0, 100);
        axes.bottom.setMinMax(0, 100);
        c.setUp(axes);
        const ChartLayout lay =
            LayOutChart(c.size, c.title, axes.left, axes.right, axes.bottom, FixedMetrics());
        EXPECT_EQ(lay.plot, c.plot);
        EXPECT_EQ(lay.titleRect.isNull(), !c.title);
        EXPECT_EQ(lay.labels[ChartLayout::Left].size(), c.leftLabels);
        EXPECT_EQ(lay.labels[ChartLayout::Right].size(), c.rightLabels);
        EXPECT_EQ(lay.labels[ChartLayout::Bottom].size(), c.bottomLabels);
    }
}

TEST(LayOutChart, TitleLineSpansTheChartAboveThePlot) {
    TChartAxis left(AxisPosition::Left), right(AxisPosition::Right), bottom(AxisPosition::Bottom);
    left.setMinMax(0, 100);
    right.setMinMax(0, 100);
    const ChartLayout lay = LayOutChart(QSize(1000, 500), true, left, right, bottom, FixedMetrics());
    EXPECT_EQ(lay.titleRect, QRect(0, 7, 1000, 16));
    EXPECT_LT(lay.titleRect.bottom(), lay.plot.top());
    // Both vertical axes shown with short labels: the least band each side.
    EXPECT_EQ(lay.leftBand, kMinVerticalAxisBand);
    EXPECT_EQ(lay.rightBand, kMinVerticalAxisBand);
    EXPECT_EQ(lay.plot.left(), 30 + kMinVerticalAxisBand);
    EXPECT_EQ(lay.plot.right(), 1000 - 30 - kMinVerticalAxisBand - 1);
}
