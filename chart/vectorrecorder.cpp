/*
 * Records painting as VectorOps instead of pixels. VectorRecorder is a QPaintDevice whose Engine
 * maps each line, polygon, rectangle, path, image and text item through the painter's combined
 * transform, cuts it to the painter's clip box within the device, and appends the result to the
 * recorder's VectorRecording. The engine keeps only pen and brush from state changes; transform
 * and clip are read from the active painter at each call. Shape pen and brush colours are stored
 * at full opacity. metric reports the recording size at 96 dots per inch, so layout code sizes
 * text and lines as it would on screen.
 */
#include "chart/vectorrecorder.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>
#include <algorithm>
#include <cmath>

#include "chart/segmentclip.h"

namespace {

// Used both to turn font point sizes into pixels and for the resolution and millimetre sizes
// metric reports.
constexpr int kDpi = 96;

/// The parts of a polyline inside r.
std::vector<QPolygonF> clipPolyline(const QPolygonF& line, const QRectF& r) {
    std::vector<QPolygonF> out;
    QPolygonF current;
    // Each segment is clipped on its own. A segment with a non-finite end, or one ClipSegment
    // rejects, ends the current piece.
    for (int i = 0; i + 1 < line.size(); ++i) {
        QPointF a = line[i];
        QPointF b = line[i + 1];
        if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) ||
            !std::isfinite(b.y()) || !ClipSegment(a, b, r)) {
            if (current.size() >= 2) out.push_back(current);
            current.clear();
            continue;
        }
        // A new piece starts when this segment's start doesn't meet the last point kept, as
        // happens when the line leaves the rectangle and comes back.
        if (current.isEmpty() || current.back() != a) {
            if (current.size() >= 2) out.push_back(current);
            current.clear();
            current << a;
        }
        current << b;
    }
    if (current.size() >= 2) out.push_back(current);
    return out;
}

/// Sutherland-Hodgman: the part of a closed polygon inside r.
QPolygonF clipPolygon(const QPolygonF& polygon, const QRectF& r) {
    QPolygonF out = polygon;
    // Clips against one edge at a time (left, right, top, bottom) and stops early once nothing is
    // left.
    for (int edge = 0; edge < 4 && !out.isEmpty(); ++edge) {
        auto in = [&](const QPointF& p) {
            switch (edge) {
                case 0:
                    return p.x() >= r.left();
                case 1:
                    return p.x() <= r.right();
                case 2:
                    return p.y() >= r.top();
                default:
                    return p.y() <= r.bottom();
            }
        };
        auto cross = [&](const QPointF& a, const QPointF& b) {
            // t is how far along a→b the edge lies. cross is only called when a and b are on
            // opposite sides, so the divisor is never zero. Example: a=(0,0), b=(10,0), left=4
            // gives t=0.4 and the point (4,0).
            const double t = edge == 0   ? (r.left() - a.x()) / (b.x() - a.x())
                             : edge == 1 ? (r.right() - a.x()) / (b.x() - a.x())
                             : edge == 2 ? (r.top() - a.y()) / (b.y() - a.y())
                                         : (r.bottom() - a.y()) / (b.y() - a.y());
            return a + (b - a) * t;
        };
        const QPolygonF input = out;
        out.clear();
        for (int i = 0; i < input.size(); ++i) {
            const QPointF& cur = input[i];
            // For i=0 the previous vertex wraps to the last one, so the closing edge is clipped
            // too.
            const QPointF& prev = input[(i + input.size() - 1) % input.size()];
            // Inside after outside adds the crossing and then the vertex. Outside after inside
            // adds only the crossing. Two outside vertices add nothing.
            if (in(cur)) {
                if (!in(prev)) out << cross(prev, cur);
                out << cur;
            } else if (in(prev)) {
                out << cross(prev, cur);
            }
        }
    }
    return out;
}

}  // namespace

// Claiming every feature makes QPainter pass its calls straight here instead of emulating them.
class VectorRecorder::Engine : public QPaintEngine {
public:
    explicit Engine(VectorRecording& recording) : QPaintEngine(AllFeatures), m_recording(recording) {}

    // begin and end keep no state, so a second painter on the same recorder appends to the same
    // list of ops.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return Type(User + 7); }

    // Only pen and brush are kept here; transform() and clip() ask the painter each time.
    void updateState(const QPaintEngineState& changed) override {
        const auto dirty = changed.state();
        if (dirty & DirtyPen) m_pen = changed.pen();
        if (dirty & DirtyBrush) m_brush = changed.brush();
    }

    // Each line becomes a two-point polyline, so it is clipped and styled like any longer line.
    void drawLines(const QLineF* lines, int count) override {
        const QTransform t = transform();
        for (int i = 0; i < count; ++i) {
            const QLineF l = t.map(lines[i]);
            addPolyline(QPolygonF() << l.p1() << l.p2());
        }
    }
    // The integer overloads convert their input and call the floating-point versions, which apply
    // the transform once.
    void drawLines(const QLine* lines, int count) override {
        for (int i = 0; i < count; ++i) {
            const QLineF l(lines[i]);
            drawLines(&l, 1);
        }
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPolygonF polygon;
        polygon.reserve(count);
        const QTransform t = transform();
        for (int i = 0; i < count; ++i) polygon << t.map(points[i]);
        // Any mode other than PolylineMode becomes a filled polygon; the fill mode itself is not
        // recorded.
        if (mode == PolylineMode) {
            addPolyline(polygon);
        } else {
            addPolygon(polygon);
        }
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
        QPolygonF polygon;
        polygon.reserve(count);
        for (int i = 0; i < count; ++i) polygon << QPointF(points[i]);
        drawPolygon(polygon.constData(), int(polygon.size()), mode);
    }

    void drawRects(const QRectF* rects, int count) override {
        const QTransform t = transform();
        for (int i = 0; i < count; ++i) {
            // A rotated rectangle is no longer axis-aligned, so it is recorded as a polygon.
            // Otherwise it is mapped, cut to the clip box, and skipped when nothing of it shows.
            if (t.isRotating()) {
                addPolygon(t.map(QPolygonF(rects[i])));
                continue;
            }
            const QRectF r = t.mapRect(rects[i]);
            const QRectF shown = r.intersected(clip());
            if (shown.isEmpty()) continue;
            VectorOp op;
            op.kind = VectorOp::Kind::Rect;
            op.rect = shown;
            setPen(op);
            op.brushColor = brushColor();
            m_recording.ops.push_back(op);
        }
    }
    void drawRects(const QRect* rects, int count) override {
        for (int i = 0; i < count; ++i) {
            const QRectF r(rects[i]);
            drawRects(&r, 1);
        }
    }

    // Ellipses become the polygons of a path and follow drawPath's rules.
    void drawEllipse(const QRectF& r) override {
        QPainterPath path;
        path.addEllipse(r);
        drawPath(path);
    }

    void drawPath(const QPainterPath& path) override {
        const QTransform t = transform();
        // toSubpathPolygons already applies the transform. With a brush colour each subpath is
        // filled; without one it is an outline.
        for (const QPolygonF& polygon : path.toSubpathPolygons(t)) {
            if (brushColor().isValid()) {
                addPolygon(polygon);
            } else {
                addPolyline(polygon);
            }
        }
    }

    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
        drawImage(r, pm.toImage(), sr, Qt::AutoColor);
    }

    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr,
                   Qt::ImageConversionFlags) override {
        const QTransform t = transform();
        const QRectF target = t.mapRect(r);
        const QRectF shown = target.intersected(clip());
        if (shown.isEmpty() || image.isNull() || sr.isEmpty()) return;
        // The part of the source that lands in the shown part of the target, at the target's size:
        // a photo behind the chart needs no more pixels than the picture shows.
        const double sx = sr.width() / target.width();
        const double sy = sr.height() / target.height();
        const QRectF source(sr.left() + (shown.left() - target.left()) * sx,
                            sr.top() + (shown.top() - target.top()) * sy, shown.width() * sx,
                            shown.height() * sy);
        // At least one pixel each way, so scaling never gets an empty size.
        const QSize pixels(std::max(1, int(std::lround(shown.width()))),
                           std::max(1, int(std::lround(shown.height()))));
        VectorOp op;
        op.kind = VectorOp::Kind::Image;
        op.rect = shown;
        op.image = image.copy(source.toAlignedRect())
                       .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_RGB32);
        m_recording.ops.push_back(op);
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QString text = item.text();
        // Text that is empty, or has no pen or pen colour, draws nothing.
        if (text.isEmpty() || !m_pen.color().isValid() || m_pen.style() == Qt::NoPen) return;
        const QTransform t = transform();
        const QPointF at = t.map(p);
        // The length of the transform's x-axis gives its scale. Example: a 9-point font is 9·96/72
        // = 12 pixels, and 24 under a scale of 2.
        const double scale = std::hypot(t.m11(), t.m12());
        // Text is dropped only when its whole box lies outside the clip; partly shown text is kept
        // whole.
        const QRectF box =
            t.mapRect(QRectF(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent()));
        if (!box.intersects(clip())) return;
        const QFont font = item.font();
        const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * kDpi / 72.0;
        VectorOp op;
        op.kind = VectorOp::Kind::Text;
        op.text = text;
        op.fontFamily = font.family();
        op.fontPixels = std::max(1, int(std::lround(pixels * scale)));
        op.bold = font.weight() >= QFont::DemiBold;
        // Qt's y axis points down, so atan2 gives a clockwise turn; negating makes it
        // counterclockwise. Example: rotate(-90) has m11=0 and m12=-1, so the angle is 90.
        op.angle = -std::atan2(t.m12(), t.m11()) * 180.0 / M_PI;
        op.at = at;
        op.penColor = m_pen.color();
        m_recording.ops.push_back(op);
    }

private:
    QTransform transform() const { return painter() ? painter()->combinedTransform() : QTransform(); }

    // Any clip shape counts as its bounding rectangle in device pixels, never reaching beyond the
    // device.
    QRectF clip() const {
        const QRectF device(QPointF(0, 0), QSizeF(m_recording.size));
        if (!painter() || !painter()->hasClipping()) return device;
        return painter()->combinedTransform().mapRect(painter()->clipBoundingRect()).intersected(device);
    }

    // NoBrush gives an invalid colour, which VectorOp reads as not filled.
    QColor brushColor() const {
        if (m_brush.style() == Qt::NoBrush) return QColor();
        QColor c = m_brush.color();
        c.setAlpha(255);
        return c;
    }

    // With NoPen penColor stays invalid, so no outline is drawn. A cosmetic width is already in
    // device pixels; any other width scales with the transform. Example: 1.5 at scale 2 becomes 3,
    // and width 0 becomes 1.
    void setPen(VectorOp& op) const {
        if (m_pen.style() == Qt::NoPen) return;
        QColor c = m_pen.color();
        c.setAlpha(255);
        op.penColor = c;
        op.penStyle = m_pen.style();
        const double width = m_pen.isCosmetic()
                                 ? m_pen.widthF()
                                 : m_pen.widthF() * std::hypot(transform().m11(), transform().m12());
        op.penWidth = std::max(1, int(std::lround(width)));
    }

    void addPolyline(const QPolygonF& line) {
        if (m_pen.style() == Qt::NoPen) return;
        for (const QPolygonF& part : clipPolyline(line, clip())) {
            VectorOp op;
            op.kind = VectorOp::Kind::Polyline;
            op.points = part;
            setPen(op);
            m_recording.ops.push_back(op);
        }
    }

    void addPolygon(const QPolygonF& polygon) {
        const QPolygonF shown = clipPolygon(polygon, clip());
        // Fewer than three points left after clipping enclose no area.
        if (shown.size() < 3) return;
        VectorOp op;
        op.kind = VectorOp::Kind::Polygon;
        op.points = shown;
        setPen(op);
        op.brushColor = brushColor();
        m_recording.ops.push_back(op);
    }

    VectorRecording& m_recording;
    QPen m_pen;
    QBrush m_brush;
};

// The engine holds a reference to m_recording, so the recording lives as long as the recorder. The
// size is at least 1×1.
VectorRecorder::VectorRecorder(const QSize& size) : m_engine(std::make_unique<Engine>(m_recording)) {
    m_recording.size = size.expandedTo(QSize(1, 1));
}

VectorRecorder::~VectorRecorder() = default;

QPaintEngine* VectorRecorder::paintEngine() const { return m_engine.get(); }

// Example: a width of 960 pixels reports 960·25.4/96 = 254 mm.
int VectorRecorder::metric(PaintDeviceMetric metric) const {
    switch (metric) {
        case PdmWidth:
            return m_recording.size.width();
        case PdmHeight:
            return m_recording.size.height();
        case PdmWidthMM:
            return int(std::lround(m_recording.size.width() * 25.4 / kDpi));
        case PdmHeightMM:
            return int(std::lround(m_recording.size.height() * 25.4 / kDpi));
        case PdmNumColors:
            return 0x7FFFFFFF;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return kDpi;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
    }
    // Any other metric reports zero.
    return 0;
}
