#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

#include "chart/axislayout.h"
#include "chart/tchartaxis.h"
#include "chart/tchartseries.h"

class QPainter;

/// What the chart shows besides its axes and series.
struct ChartLooks {
    QColor chartColor = Qt::black;
    QString title;
    QColor titleColor = QColor(0xC0, 0xC0, 0xC0);
    QColor titleBackColor;  // invalid: transparent
    QImage backImage;       // stretched over the whole chart, behind everything
    /// The keyboard's read-out cursor: a dotted line through (x, y) of a vertical axis and a
    /// ring on the point.
    struct ReadoutCursor {
        bool shown = false;
        double x = 0, y = 0;
        VerticalAxis axis = VerticalAxis::Left;
    };
    ReadoutCursor readoutCursor;
};

/// Paints the chart's axes, series and looks into any paint device, and keeps what is dear to
/// paint again: the traced lines and marker places of each series (until its version, the axis
/// ranges or the plot change), the laid-out label texts, the axes as an image (until
/// invalidateLayout()) and the background picture stretched to the chart's size. Raster
/// devices get the cached layers, in device pixels on a high-density screen; vector devices
/// (metafiles, SVG, PDF) get every axis, label and line as drawing commands at full precision.
class ChartPainter {
public:
    /// The painter reads the axes, series (in drawing order) and looks where they are; their
    /// owner keeps them alive and tells of changes: a series through its version, everything
    /// else through invalidateLayout().
    ChartPainter(const TChartAxis& left, const TChartAxis& right, const TChartAxis& bottom,
                 std::vector<const TChartSeries*> series, const ChartLooks& looks);
    ~ChartPainter();
    ChartPainter(const ChartPainter&) = delete;
    ChartPainter& operator=(const ChartPainter&) = delete;

    /// Paints the whole chart as it looks at `size`, its texts in `font`.
    void render(QPainter& painter, const QSize& size, const QFont& font);
    /// The plotting area of a chart of `size` with texts in `font`; kept until the size or the
    /// layout changes, as pixel conversions ask for it on every mouse move.
    QRect plotRectFor(const QSize& size, const QFont& font);
    /// Something that moves or repaints the axes changed (a range, a title, a colour, the font,
    /// or what a label callback answers): lay out and paint them again.
    void invalidateLayout();
    /// The background picture was replaced.
    void invalidateBackImage();

private:
    struct TextCache;
    class TextMetrics;
    ChartLayout layoutFor(const QSize& size, const QFont& font);
    // `vector`: the device keeps drawing commands, so lines go out at full precision and nothing
    // is cached as pixels. `dpr`: device pixels per widget pixel of a raster device (2 on a
    // high-density screen); the cached layers work in device pixels.
    void renderBackground(QPainter& p, const QSize& size, const ChartLayout& layout, const QFont& font,
                          bool vector, qreal dpr = 1.0);
    void renderSeries(QPainter& p, const QRect& plot, const QFont& font, bool vector, qreal dpr = 1.0);

    const TChartAxis& m_left;
    const TChartAxis& m_right;
    const TChartAxis& m_bottom;
    std::vector<const TChartSeries*> m_series;
    const ChartLooks& m_looks;

    /// The traced lines (or marker places) of a series with what they were traced from.
    struct LineCache {
        struct Key {
            quint64 version = 0;
            double x0 = 0, xScale = 0, y0 = 0, yScale = 0;
            QRect plot;
            bool operator==(const Key& o) const {
                return version == o.version && x0 == o.x0 && xScale == o.xScale && y0 == o.y0 &&
                       yScale == o.yScale && plot == o.plot;
            }
        };
        Key key;
        bool valid = false;
        std::vector<QLine> lines;
        std::vector<QPoint> centers;  // markers of a point series
    };
    std::vector<LineCache> m_lineCache;  // by series
    QImage m_background;                 // everything but the series, for raster devices
    bool m_backgroundValid = false;
    // Laid-out label texts: shaping text is the dearest part of painting the axes.
    std::unique_ptr<TextCache> m_texts;
    QImage m_scaledBackImage;  // the background picture stretched to the last raster size
    qint64 m_scaledBackKey = 0;
    bool m_plotCacheValid = false;
    QSize m_plotCacheSize;
    QRect m_plotCache;
};
