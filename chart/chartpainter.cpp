/*
 * Paints the chart into a QPainter: a background of colour, optional picture, title, grid, axis
 * lines, ticks, labels and axis titles, then the series and the keyboard read-out cursor on top.
 * render picks the path by device: on a raster device with no world transform the background is
 * painted once into an image kept until invalidateLayout or a change of size or pixel ratio, while
 * the series are painted over it on every call. Line and plain point series are traced once per
 * series version, axis mapping and plot, in one cache slot per series. Every text goes through a
 * shared cache of prepared static texts, which the layout also measures with, so labels are
 * measured and painted in the same fonts. Vector devices get the whole chart as fresh drawing
 * commands on each call.
 */
#include "chart/chartpainter.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <algorithm>
#include <cmath>

#include "chart/seriestrace.h"

namespace {

// The axis' label size and boldness on the base font; layout metrics and painting both build it
// here, so measured and painted labels match.
QFont labelFont(const QFont& base, const TChartAxis& axis) {
    QFont f(base);
    f.setPointSize(axis.labelSize());
    f.setBold(axis.labelBold());
    return f;
}

// Chart and axis titles are 8 point whatever the base font's size.
QFont titleFont(const QFont& base) {
    QFont f(base);
    f.setPointSize(8);
    return f;
}

/// The device pixels that cover a widget size at a device pixel ratio.
QSize devicePixels(const QSize& size, qreal dpr) {
    // Rounded up so a fractional ratio still covers the whole widget: 101 pixels at 1.25 is
    // 126.25, giving 127.
    return QSize(int(std::ceil(size.width() * dpr)), int(std::ceil(size.height() * dpr)));
}

/// A pen `width` widget pixels wide whatever the painter's transformation; on a high-density
/// raster device that is the width times the device pixel ratio in device pixels, so lines look
/// the same on every screen.
QPen cosmeticPen(const QPainter& p, const QColor& color, int width, Qt::PenStyle style = Qt::SolidLine) {
    // A painter with no device counts as ratio 1.
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    // Above ratio 1 the width is scaled, rounded and kept at least 1: width 1 at ratio 1.5 gives
    // qRound(1.5) = 2; at ratio 1 or below the width is used as given.
    QPen pen(color, dpr > 1 ? std::max(1, qRound(width * dpr)) : width, style);
    pen.setCosmetic(true);
    return pen;
}

void drawMarker(QPainter& p, const TChartSeries& s, const QPoint& c, const QColor& fill) {
    const int w = s.markerWidth();
    const int h = s.markerHeight();
    // The marker's box is centred on c by integer halving: a width of 5 starts 2 pixels left of
    // the centre.
    const QRect r(c.x() - w / 2, c.y() - h / 2, w, h);
    // A cross has no fill; it takes the outline colour when the outline shows, else the fill
    // colour.
    if (s.markerStyle() == MarkerStyle::Cross) {
        p.setPen(cosmeticPen(p, s.outlineVisible() ? s.outlineColor() : fill, 1));
        p.drawLine(r.left(), c.y(), r.right(), c.y());
        p.drawLine(c.x(), r.top(), c.x(), r.bottom());
        return;
    }
    p.fillRect(r, fill);
    if (s.outlineVisible()) {
        p.setPen(cosmeticPen(p, s.outlineColor(), 1));
        p.setBrush(Qt::NoBrush);
        // Shrunk by one so the outline stays within the box's own w by h pixels.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void drawMarkers(QPainter& p, const TChartSeries& s, const std::vector<QPoint>& centers) {
    if (!s.markerVisible() || centers.empty()) return;
    // Only unoutlined squares can share one brush; every other style goes through drawMarker point
    // by point.
    if (s.markerStyle() == MarkerStyle::Square && !s.outlineVisible()) {
        // One call for all squares: a plain log shown as points has thousands of them.
        const int w = s.markerWidth();
        const int h = s.markerHeight();
        std::vector<QRect> rects;
        rects.reserve(centers.size());
        for (const QPoint& c : centers) rects.emplace_back(c.x() - w / 2, c.y() - h / 2, w, h);
        p.setPen(Qt::NoPen);
        p.setBrush(s.color());
        p.drawRects(rects.data(), int(rects.size()));
        // The brush is put back so later rectangles and ellipses are not filled.
        p.setBrush(Qt::NoBrush);
        return;
    }
    for (const QPoint& c : centers) drawMarker(p, s, c, s.color());
}

/// Point series whose points carry labels or colours of their own; these hold a few points.
void drawPointSeries(QPainter& p, const TChartSeries& s, const AxisMap& mx, const AxisMap& my,
                     const QRect& plot, const QFont& font) {
    // Points up to the marker's size outside the plot still have part of their marker inside it,
    // so they are kept.
    const int reach = std::max(s.markerWidth(), s.markerHeight()) + 1;
    const bool labelled = s.kind() == SeriesKind::LabelPoints;
    // Labels stick out far above their point; keep those points a little longer.
    const int extra = labelled ? 200 : 0;
    const QRect box = plot.adjusted(-reach - extra, -reach, reach + extra, reach + extra);
    // VisibleIndexRange gives the index range whose x falls in the widened box; first > last means
    // none does.
    const auto [first, last] = VisibleIndexRange(s, mx.toValue(box.left()), mx.toValue(box.right()), false);
    if (first > last) return;
    const auto& xs = s.xValues();
    const auto& ys = s.yValues();
    const QFontMetrics fm(font);
    p.setFont(font);
    for (int i = first; i <= last; ++i) {
        const double px = mx.toPixel(xs[size_t(i)]);
        const double py = my.toPixel(ys[size_t(i)]);
        // Points are also filtered by pixel y; a NaN coordinate fails every comparison and is
        // skipped.
        if (!(px >= box.left() && px <= box.right() && py >= box.top() && py <= box.bottom())) continue;
        const QPoint c(RoundPixel(px), RoundPixel(py));
        // Each point draws in its own colour from pointColor.
        if (s.markerVisible()) drawMarker(p, s, c, s.pointColor(i));
        if (!labelled) continue;
        const QString text = s.label(i);
        if (text.isEmpty()) continue;
        // Six pixels of padding across the text and two in height.
        const int tw = fm.horizontalAdvance(text) + 6;
        const int th = fm.height() + 2;
        // Labels stand above their point; one with no room there goes below it, and one near a
        // side is pushed inside, so no label of a point in view is cut at the plot's edge.
        const int stem = s.connectorLength() > 0 ? s.markerHeight() / 2 : 0;
        const bool inView = plot.contains(c);
        // Only points inside the plot flip below: with plot top 20, point y 30, stem 3, connector
        // 10 and label height 16, 30 - 3 - 10 - 16 = 1 is above 20, so the label goes below.
        const bool below = inView && c.y() - stem - s.connectorLength() - th < plot.top();
        const int dir = below ? 1 : -1;
        // tip is the connector's far end, dir -1 upwards and +1 downwards.
        const int tip = c.y() + dir * (stem + s.connectorLength());
        if (s.connectorLength() > 0) {
            p.setPen(cosmeticPen(p, s.connectorColor(), 1));
            p.drawLine(c.x(), c.y() + dir * stem, c.x(), tip);
        }
        // Above, the label box ends at the tip; below, it starts there.
        QRect r(c.x() - tw / 2, below ? tip : tip - th, tw, th);
        // Points just outside the plot are not pushed in; their labels are cut by the clip
        // renderSeries sets.
        if (inView) {
            if (r.right() > plot.right()) r.moveRight(plot.right());
            if (r.left() < plot.left()) r.moveLeft(plot.left());
            if (r.bottom() > plot.bottom()) r.moveBottom(plot.bottom());
            // Top is applied last, so a label taller than the plot keeps its top edge at the
            // plot's top.
            if (r.top() < plot.top()) r.moveTop(plot.top());
        }
        if (!s.labelTransparent()) {
            p.fillRect(r, s.labelBackColor());
            p.setPen(cosmeticPen(p, s.labelFrameColor(), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
        // The text pen is a plain pen in the label colour, drawn over the fill and frame.
        p.setPen(s.labelColor());
        p.drawText(r, Qt::AlignCenter, text);
    }
}

}  // namespace

// Prepared static texts keyed by font and string; measuring and painting share it, so each label
// is laid out once across paints.
struct ChartPainter::TextCache {
    QHash<QString, QStaticText> entries;

    // A paint uses two or three fonts; remember their keys instead of building one per text.
    QFont fonts[3];
    QString fontKeys[3];
    int nextSlot = 0;

    // Three slots, filled round-robin, so font.key() is built only when a font is not among the
    // last three used; an empty key marks a slot never filled.
    const QString& fontKey(const QFont& font) {
        for (int i = 0; i < 3; ++i) {
            if (!fontKeys[i].isEmpty() && fonts[i] == font) return fontKeys[i];
        }
        const int slot = nextSlot;
        // On a miss the oldest slot is overwritten.
        nextSlot = (nextSlot + 1) % 3;
        fonts[slot] = font;
        fontKeys[slot] = font.key();
        return fontKeys[slot];
    }

    const QStaticText& get(const QString& text, const QFont& font) {
        // The 0x1F separator keeps the font key and the text apart in the combined key.
        const QString key = fontKey(font) + QChar(0x1F) + text;
        auto it = entries.find(key);
        if (it != entries.end()) return *it;
        // Past 2000 entries the whole hash is emptied before the new text goes in; a returned
        // reference points into the hash, so it is used before the next call.
        if (entries.size() > 2000) entries.clear();  // labels of many views: start afresh
        QStaticText st(text);
        st.setTextFormat(Qt::PlainText);
        // Prepared with no transform in the font it will be painted in, so painting reuses the
        // layout.
        st.prepare(QTransform(), font);
        return *entries.insert(key, st);
    }
    int width(const QString& text, const QFont& font) {
        // Widths round up so a label's room is never short by a fraction.
        return int(std::ceil(get(text, font).size().width()));
    }
};

/// The chart's texts measured in the fonts they are painted in, through the text cache.
class ChartPainter::TextMetrics : public ChartTextMetrics {
public:
    // Each axis' label font is built once here; the title height comes from the 8-point title
    // font.
    TextMetrics(const QFont& base, const TChartAxis* const (&axes)[3], TextCache& texts)
        : m_texts(texts), m_titleHeight(QFontMetrics(titleFont(base)).height()) {
        for (int a = 0; a < 3; ++a) {
            m_axes[a] = axes[a];
            m_fonts[a] = labelFont(base, *axes[a]);
        }
    }
    int titleHeight() const override { return m_titleHeight; }
    int labelHeight(const TChartAxis& axis) const override { return QFontMetrics(fontOf(axis)).height(); }
    int labelWidth(const TChartAxis& axis, const QString& text) const override {
        return m_texts.width(text, fontOf(axis));
    }

private:
    // Axes are matched by address; an axis not passed in gets the left axis' font.
    const QFont& fontOf(const TChartAxis& axis) const {
        for (int a = 0; a < 3; ++a)
            if (m_axes[a] == &axis) return m_fonts[a];
        return m_fonts[0];
    }

    TextCache& m_texts;
    int m_titleHeight;
    const TChartAxis* m_axes[3];
    QFont m_fonts[3];
};

// One line cache per series, in the order of the series list.
ChartPainter::ChartPainter(const TChartAxis& left, const TChartAxis& right, const TChartAxis& bottom,
                           std::vector<const TChartSeries*> series, const ChartLooks& looks)
    : m_left(left),
      m_right(right),
      m_bottom(bottom),
      m_series(std::move(series)),
      m_looks(looks),
      m_lineCache(m_series.size()),
      m_texts(std::make_unique<TextCache>()) {}

ChartPainter::~ChartPainter() = default;

// The next render lays the chart out and paints its background again; the line caches hold their
// own keys and are left as they are.
void ChartPainter::invalidateLayout() {
    m_plotCacheValid = false;
    m_backgroundValid = false;
}

// Also drops the stretched picture, so the next raster paint scales the picture again.
void ChartPainter::invalidateBackImage() {
    m_scaledBackImage = QImage();
    invalidateLayout();
}

ChartLayout ChartPainter::layoutFor(const QSize& size, const QFont& font) {
    const TChartAxis* const axes[3] = {&m_left, &m_right, &m_bottom};
    const TextMetrics metrics(font, axes, *m_texts);
    // Room for a title is kept only when the chart title is not empty.
    return LayOutChart(size, !m_looks.title.isEmpty(), m_left, m_right, m_bottom, metrics);
}

QRect ChartPainter::plotRectFor(const QSize& size, const QFont& font) {
    // The plot is laid out again only after an invalidation or for another size; a different font
    // alone reuses the cached plot.
    if (!m_plotCacheValid || size != m_plotCacheSize) {
        m_plotCache = layoutFor(size, font).plot;
        m_plotCacheSize = size;
        m_plotCacheValid = true;
    }
    return m_plotCache;
}

void ChartPainter::renderBackground(QPainter& p, const QSize& size, const ChartLayout& lay, const QFont& font,
                                    bool vector, qreal dpr) {
    const QRect& plot = lay.plot;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // The whole area takes the chart colour first; a picture is then drawn over it.
    p.fillRect(QRect(QPoint(0, 0), size), m_looks.chartColor);
    const QImage& backImage = m_looks.backImage;
    if (!backImage.isNull()) {
        if (vector) {
            // On vector devices the picture is stretched at each drawing, with no cached copy.
            p.drawImage(QRect(QPoint(0, 0), size), backImage);
        } else {
            // Stretching a photo is dear and the axes are laid out again on every panning step,
            // so the stretched copy is kept for the chart's size, in device pixels.
            const QSize pixels = devicePixels(size, dpr);
            // Scaled again only when the size in device pixels or the source picture (by its cache
            // key) changes; RGB32 is a plain copy format for drawing.
            if (m_scaledBackImage.size() != pixels || m_scaledBackKey != backImage.cacheKey()) {
                m_scaledBackImage = backImage.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                        .convertToFormat(QImage::Format_RGB32);
                m_scaledBackKey = backImage.cacheKey();
            }
            // With the ratio set, the device-pixel copy drawn at 0,0 covers the widget's size in
            // widget pixels.
            m_scaledBackImage.setDevicePixelRatio(dpr);
            p.drawImage(0, 0, m_scaledBackImage);
        }
    }

    const QFont tFont = titleFont(font);
    if (!m_looks.title.isEmpty()) {
        p.setFont(tFont);
        const QStaticText& text = m_texts->get(m_looks.title, tFont);
        const QSize ts = text.size().toSize();
        // Four pixels of padding either side, and the box is centred on the layout's title
        // rectangle.
        const int tw = ts.width() + 8;
        const QRect r(lay.titleRect.center().x() - tw / 2, lay.titleRect.top(), tw, lay.titleRect.height());
        if (m_looks.titleBackColor.isValid()) p.fillRect(r, m_looks.titleBackColor);
        p.setPen(m_looks.titleColor);
        p.drawStaticText(QPoint(r.left() + 4, r.top() + (r.height() - ts.height()) / 2), text);
    }

    const AxisMap mx = HorizontalAxisMap(m_bottom, plot);
    const AxisMap ml = VerticalAxisMap(m_left, plot);
    const AxisMap mr = VerticalAxisMap(m_right, plot);

    // Grid behind the series.
    const TChartAxis* axes[3] = {&m_left, &m_right, &m_bottom};  // by ChartLayout::Side
    // Grid lines stand at each label's value, for visible axes with grid turned on only.
    for (int a = 0; a < 3; ++a) {
        const TChartAxis& axis = *axes[a];
        if (!axis.isVisible() || !axis.gridVisible()) continue;
        p.setPen(cosmeticPen(p, axis.gridColor(), 1, axis.gridStyle()));
        for (const AxisLabel& l : lay.labels[a]) {
            if (a == ChartLayout::Bottom) {
                const int x = int(std::lround(mx.toPixel(l.value)));
                p.drawLine(x, plot.top(), x, plot.bottom());
            } else {
                const int y = int(std::lround((a == ChartLayout::Left ? ml : mr).toPixel(l.value)));
                p.drawLine(plot.left(), y, plot.right(), y);
            }
        }
    }

    // Axes: line, ticks, labels and title.
    const QFontMetrics titleFm(tFont);
    for (int a = 0; a < 3; ++a) {
        const TChartAxis& axis = *axes[a];
        if (!axis.isVisible()) continue;
        const bool isBottom = a == ChartLayout::Bottom;
        const QFont lf = labelFont(font, axis);
        const QFontMetrics fm(lf);
        const int tick = axis.tickLength();
        const int inner = axis.innerTickLength();
        p.setPen(cosmeticPen(p, axis.axisColor(), 1));
        if (isBottom) {
            // Axis lines lie one pixel outside the plot (bottom + 1, left - 1, right + 1), so the
            // plot's own pixels stay free for series.
            p.drawLine(plot.left(), plot.bottom() + 1, plot.right(), plot.bottom() + 1);
        } else {
            const int x = a == ChartLayout::Left ? plot.left() - 1 : plot.right() + 1;
            p.drawLine(x, plot.top(), x, plot.bottom());
        }
        const AxisMap& m = isBottom ? mx : (a == ChartLayout::Left ? ml : mr);
        // Minor ticks between neighbouring labels.
        if (axis.minorTickCount() > 0 && lay.labels[a].size() >= 2) {
            p.setPen(cosmeticPen(p, axis.minorTickColor(), 1));
            for (const double v : MinorTickValues(axis, lay.labels[a])) {
                const int pos = int(std::lround(m.toPixel(v)));
                if (isBottom)
                    p.drawLine(pos, plot.bottom() + 2, pos, plot.bottom() + 1 + tick / 2);
                else if (a == ChartLayout::Left)
                    p.drawLine(plot.left() - 2, pos, plot.left() - 1 - tick / 2, pos);
                else
                    p.drawLine(plot.right() + 2, pos, plot.right() + 1 + tick / 2, pos);
            }
        }
        p.setFont(lf);
        for (const AxisLabel& l : lay.labels[a]) {
            const int pos = int(std::lround(m.toPixel(l.value)));
            const QStaticText& text = m_texts->get(l.text, lf);
            const int tw = int(std::ceil(text.size().width()));
            const int th = int(std::ceil(text.size().height()));
            if (isBottom) {
                p.setPen(cosmeticPen(p, axis.tickColor(), 1));
                // The major tick runs from two pixels below the plot to bottom + 1 + tick; the
                // inner tick runs up into the plot for inner pixels.
                if (tick > 0) p.drawLine(pos, plot.bottom() + 2, pos, plot.bottom() + 1 + tick);
                if (inner > 0) {
                    p.setPen(cosmeticPen(p, axis.innerTickColor(), 1));
                    p.drawLine(pos, plot.bottom(), pos, plot.bottom() - inner + 1);
                }
                p.setPen(axis.labelColor());
                // The label is centred on its tick and set below it, centred in the label font's
                // line height.
                p.drawStaticText(QPoint(pos - tw / 2, plot.bottom() + 2 + tick + (fm.height() - th) / 2),
                                 text);
            } else {
                const bool left = a == ChartLayout::Left;
                const int edge = left ? plot.left() - 1 : plot.right() + 1;
                const int dir = left ? -1 : 1;
                p.setPen(cosmeticPen(p, axis.tickColor(), 1));
                // dir points away from the plot: ticks go outward from the axis line, inner ticks
                // inward.
                if (tick > 0) p.drawLine(edge + dir, pos, edge + dir * tick, pos);
                if (inner > 0) {
                    p.setPen(cosmeticPen(p, axis.innerTickColor(), 1));
                    p.drawLine(edge - dir, pos, edge - dir * inner, pos);
                }
                p.setPen(axis.labelColor());
                const int gap = tick + 2;
                // Left labels end gap pixels left of the axis line, so they line up on their right
                // edge.
                p.drawStaticText(QPoint(left ? edge - gap - tw : edge + gap, pos - th / 2), text);
            }
        }
        if (axis.title().isEmpty()) continue;
        p.setFont(tFont);
        p.setPen(axis.titleColor());
        const QStaticText& title = m_texts->get(axis.title(), tFont);
        const QSize ts = title.size().toSize();
        if (isBottom) {
            // The bottom title sits under the labels, and under the ticks alone when labels are
            // hidden.
            const int y = plot.bottom() + 2 + tick + (axis.labelsVisible() ? fm.height() : 0);
            p.drawStaticText(
                QPoint(plot.center().x() - ts.width() / 2, y + (titleFm.height() - ts.height()) / 2), title);
        } else {
            const int band = a == ChartLayout::Left ? lay.leftBand : lay.rightBand;
            // Side titles are centred half a title height beyond the layout's label band on their
            // side.
            const int cx = a == ChartLayout::Left ? plot.left() - 1 - band - titleFm.height() / 2 - 1
                                                  : plot.right() + 1 + band + titleFm.height() / 2 + 1;
            p.save();
            p.translate(cx, plot.center().y());
            // An angle of 270 turns the text by 90 degrees, reading downwards; any other angle
            // turns it by -90, reading upwards.
            p.rotate(axis.titleAngle() == 270 ? 90 : -90);
            p.drawStaticText(QPoint(-ts.width() / 2, -ts.height() / 2), title);
            p.restore();
        }
    }
    p.restore();
}

void ChartPainter::renderSeries(QPainter& p, const QRect& plot, const QFont& font, bool vector, qreal dpr) {
    const AxisMap mx = HorizontalAxisMap(m_bottom, plot);
    const AxisMap ml = VerticalAxisMap(m_left, plot);
    const AxisMap mr = VerticalAxisMap(m_right, plot);
    // The same maps in device pixels, for the lines traced into the cache.
    const QRect devicePlot(
        QPoint(qRound(plot.left() * dpr), qRound(plot.top() * dpr)),
        QPoint(qRound((plot.right() + 1) * dpr) - 1, qRound((plot.bottom() + 1) * dpr) - 1));
    const AxisMap dmx = mx.inDevicePixels(dpr);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.save();
    // Series, labels and the cursor are all clipped to the plot.
    p.setClipRect(plot);
    QFont seriesFont(font);
    // Point labels are 8 point.
    seriesFont.setPointSize(8);
    for (size_t index = 0; index < m_series.size(); ++index) {
        const TChartSeries& s = *m_series[index];
        // Hidden or empty series are skipped; their cache slot is left for when they show again.
        if (!s.isVisible() || s.count() == 0) continue;
        const AxisMap& my = s.verticalAxis() == VerticalAxis::Left ? ml : mr;
        LineCache& cache = m_lineCache[index];
        switch (s.kind()) {
            case SeriesKind::FastLine: {
                // Vector output traces the lines on every call, without the cache.
                if (vector) {
                    QPen pen = cosmeticPen(p, s.color(), s.lineWidth());
                    pen.setJoinStyle(Qt::RoundJoin);
                    p.setPen(pen);
                    for (const QPolygonF& line : TraceVectorLines(s, mx, my, plot)) p.drawPolyline(line);
                    break;
                }
                // Tracing a long log is the costly part of a repaint and most repaints (cross-hair,
                // measurement, exposure) leave the line alone, so its lines are kept until the
                // series, the axes or the plot change.
                // On a high-density screen the columns are device pixels: the envelope is as
                // sharp as the screen, and the line as wide as on any other.
                const AxisMap dmy = my.inDevicePixels(dpr);
                const LineCache::Key key{s.version(), dmx.v0, dmx.scale, dmy.v0, dmy.scale, devicePlot};
                // Any change of series version, mapping offset, scale or device plot traces the
                // lines again.
                if (!(cache.key == key) || !cache.valid) {
                    cache.lines.clear();
                    TraceLineSeries(cache.lines, s, dmx, dmy, devicePlot);
                    cache.key = key;
                    cache.valid = true;
                }
                QPen pen = cosmeticPen(p, s.color(), s.lineWidth());
                // Flat caps keep each traced segment to its own length instead of half a pen width
                // more at each end.
                pen.setCapStyle(Qt::FlatCap);
                p.save();
                // The painter works in device pixels here, so the cached device-pixel lines land
                // on whole pixels; the clip is set again in those units.
                p.scale(1 / dpr, 1 / dpr);
                p.setClipRect(devicePlot);
                p.setPen(pen);
                if (!cache.lines.empty()) p.drawLines(cache.lines.data(), int(cache.lines.size()));
                p.restore();
                break;
            }
            case SeriesKind::Points:
            case SeriesKind::LabelPoints: {
                // Series with labels or their own point colours are drawn straight from their
                // data, with no cache.
                if (s.kind() == SeriesKind::LabelPoints || s.hasPointColors()) {
                    drawPointSeries(p, s, mx, my, plot, seriesFont);
                    break;
                }
                // Plain point centres are cached in widget pixels, keyed the same way as lines.
                const LineCache::Key key{s.version(), mx.v0, mx.scale, my.v0, my.scale, plot};
                if (!(cache.key == key) || !cache.valid) {
                    cache.centers.clear();
                    TraceMarkerCenters(cache.centers, s, mx, my, plot);
                    cache.key = key;
                    cache.valid = true;
                }
                drawMarkers(p, s, cache.centers);
                break;
            }
            // Segments are traced on every call.
            case SeriesKind::Segments:
                p.setPen(cosmeticPen(p, s.color(), s.lineWidth()));
                for (const QLine& line : TraceSegments(s, mx, my, plot)) p.drawLine(line);
                break;
        }
    }
    const ChartLooks::ReadoutCursor& cursor = m_looks.readoutCursor;
    if (cursor.shown) {
        // The keyboard's read-out cursor: a dotted line through the sample and a ring on it, in
        // the colour that stands out most from the chart's.
        const QColor& chart = m_looks.chartColor;
        // The colour is the chart colour inverted: a white chart gives a black cursor.
        const QColor c(255 - chart.red(), 255 - chart.green(), 255 - chart.blue());
        const double x = mx.toPixel(cursor.x);
        const double y = (cursor.axis == VerticalAxis::Left ? ml : mr).toPixel(cursor.y);
        // The line shows only for a finite x inside the plot, and the ring only when y is also
        // finite and inside.
        if (std::isfinite(x) && x >= plot.left() && x <= plot.right()) {
            const int px = RoundPixel(x);
            p.setPen(cosmeticPen(p, c, 1, Qt::DotLine));
            p.drawLine(px, plot.top(), px, plot.bottom());
            if (std::isfinite(y) && y >= plot.top() && y <= plot.bottom()) {
                p.setPen(cosmeticPen(p, c, 1));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(QPoint(px, RoundPixel(y)), 4, 4);
            }
        }
    }
    // Takes back the plot clip set before the series.
    p.restore();
}

void ChartPainter::render(QPainter& p, const QSize& size, const QFont& font) {
    const QPaintDevice* device = p.device();
    // Raster means an image, widget or pixmap, a ratio of at least 1 and no world transform; a
    // scaled painter, for instance, takes the vector path.
    const bool raster = device &&
                        (device->devType() == QInternal::Image || device->devType() == QInternal::Widget ||
                         device->devType() == QInternal::Pixmap) &&
                        device->devicePixelRatioF() >= 1.0 && p.worldTransform().isIdentity();
    const qreal dpr = raster ? device->devicePixelRatioF() : 1.0;
    if (!raster) {
        // Vector devices (metafiles, printers) get every axis, label and line as drawing commands.
        const ChartLayout lay = layoutFor(size, font);
        // The vector path lays the chart out afresh and leaves the background and plot caches as
        // they are.
        renderBackground(p, size, lay, font, true);
        renderSeries(p, lay.plot, font, true);
        return;
    }
    // Axes, grid, labels and titles change far less often than the series (cross-hair and
    // measurement follow the mouse), so on screen they are painted once into an image and copied.
    // On a high-density screen the image has the screen's pixels, so texts and lines are sharp.
    const QSize pixels = devicePixels(size, dpr);
    // The background is painted again after an invalidation or when the size in device pixels or
    // the ratio differs.
    if (!m_backgroundValid || m_background.size() != pixels || m_background.devicePixelRatio() != dpr) {
        m_background = QImage(pixels, QImage::Format_RGB32);
        m_background.setDevicePixelRatio(dpr);
        QPainter bp(&m_background);
        // The image painter starts with the caller's painter font.
        bp.setFont(p.font());
        const ChartLayout lay = layoutFor(size, font);
        renderBackground(bp, size, lay, font, false, dpr);
        m_backgroundValid = true;
        // The plot cache is filled from this same layout, so plotRectFor below does not lay the
        // chart out a second time.
        m_plotCache = lay.plot;
        m_plotCacheSize = size;
        m_plotCacheValid = true;
    }
    // The kept background is copied, and the series are painted over it on every call.
    p.drawImage(0, 0, m_background);
    renderSeries(p, plotRectFor(size, font), font, false, dpr);
}
