#include "chart/seriestrace.h"

#include <algorithm>
#include <cmath>

#include "chart/segmentclip.h"

namespace {

bool inside(const QRectF& r, const QPointF& p) {
    return p.x() >= r.left() && p.x() <= r.right() && p.y() >= r.top() && p.y() <= r.bottom();
}

/// Collects a stream of pixel points as one vertical span per pixel column and connectors
/// between columns (see TraceLineSeries). A flat-capped line leaves out its end pixel, so
/// connectors are not stretched and each span covers exactly its rows.
class ColumnEnvelope {
public:
    explicit ColumnEnvelope(std::vector<QLine>& lines) : m_lines(lines) { m_lines.reserve(4096); }
    ~ColumnEnvelope() { penUp(); }

    void moveTo(const QPointF& p) {
        penUp();
        lineTo(p);
    }

    void lineTo(const QPointF& p) {
        const int c = RoundPixel(p.x());
        const int r = RoundPixel(p.y());
        if (m_open && c == m_col) {
            m_min = std::min(m_min, r);
            m_max = std::max(m_max, r);
            m_last = r;
            return;
        }
        const bool connected = m_open;
        flushColumn();
        // A flat-capped line leaves out its end pixel; the next column's span draws it.
        if (connected) m_lines.emplace_back(m_col, m_last, c, r);
        m_open = true;
        m_col = c;
        m_min = m_max = m_last = r;
    }

    void penUp() { flushColumn(); }

private:
    void flushColumn() {
        if (!m_open) return;
        m_lines.emplace_back(m_col, m_min, m_col, m_max + 1);  // rows m_min..m_max
        m_open = false;
    }

    std::vector<QLine>& m_lines;
    bool m_open = false;
    int m_col = 0;
    int m_min = 0, m_max = 0, m_last = 0;
};

/// Lowest and highest value of [begin, end) (not empty), and whether any value is NaN. Four
/// independent runs keep the processor busy instead of waiting on one chain of comparisons.
std::pair<double, double> minMax(const double* begin, const double* end, bool& nan) {
    double lo[4] = {*begin, *begin, *begin, *begin};
    double hi[4] = {*begin, *begin, *begin, *begin};
    bool bad = *begin != *begin;
    const double* p = begin + 1;
    for (; end - p >= 4; p += 4) {
        for (int j = 0; j < 4; ++j) {
            const double y = p[j];
            lo[j] = y < lo[j] ? y : lo[j];
            hi[j] = y > hi[j] ? y : hi[j];
            bad |= y != y;
        }
    }
    for (; p < end; ++p) {
        lo[0] = *p < lo[0] ? *p : lo[0];
        hi[0] = *p > hi[0] ? *p : hi[0];
        bad |= *p != *p;
    }
    nan = bad;
    return {std::min(std::min(lo[0], lo[1]), std::min(lo[2], lo[3])),
            std::max(std::max(hi[0], hi[1]), std::max(hi[2], hi[3]))};
}

/// Feeds the points of a line into the column envelope, clipping segments that leave the box.
class LineTracer {
public:
    LineTracer(ColumnEnvelope& env, const QRectF& box) : m_env(env), m_box(box) {}

    /// The general path: any point, finite or not, inside the box or far outside it.
    void point(const QPointF& pt) {
        if (!std::isfinite(pt.x()) || !std::isfinite(pt.y())) {
            m_env.penUp();
            m_havePrev = false;
            return;
        }
        const bool in = inside(m_box, pt);
        if (!m_havePrev) {
            if (in) m_env.moveTo(pt);
        } else if (m_prevInside && in) {
            m_env.lineTo(pt);
        } else {
            QPointF a = m_prev;
            QPointF b = pt;
            if (ClipSegment(a, b, m_box)) {
                if (!m_prevInside) m_env.moveTo(a);
                m_env.lineTo(b);
            }
            if (!in) m_env.penUp();
        }
        m_prev = pt;
        m_prevInside = in;
        m_havePrev = true;
    }

    /// Whether points known to lie inside the box can skip the clipping.
    bool canTakeInsidePoints() const { return !m_havePrev || m_prevInside; }

    /// A point known to be finite and inside the box.
    void insidePoint(const QPointF& pt) {
        if (m_havePrev) {
            m_env.lineTo(pt);
        } else {
            m_env.moveTo(pt);
        }
        m_prev = pt;
        m_prevInside = true;
        m_havePrev = true;
    }

private:
    ColumnEnvelope& m_env;
    QRectF m_box;
    QPointF m_prev;
    bool m_havePrev = false;
    bool m_prevInside = false;
};

QRectF clipBox(const QRect& plot) {
    return QRectF(plot).adjusted(-kClipMargin, -kClipMargin, kClipMargin, kClipMargin);
}

}  // namespace

std::pair<int, int> VisibleIndexRange(const TChartSeries& s, double lo, double hi, bool withNeighbours) {
    const int n = s.count();
    if (n == 0) return {0, -1};
    if (!s.isXAscending()) return {0, n - 1};
    const auto& xs = s.xValues();
    int first = int(std::lower_bound(xs.begin(), xs.end(), lo) - xs.begin());
    int last = int(std::upper_bound(xs.begin(), xs.end(), hi) - xs.begin()) - 1;
    if (withNeighbours) {
        first = std::max(0, first - 1);
        last = std::min(n - 1, last + 1);
    }
    return {first, last};
}

void TraceLineSeries(std::vector<QLine>& out, const TChartSeries& s, const AxisMap& mx, const AxisMap& my,
                     const QRect& plot) {
    const QRectF box = clipBox(plot);
    const auto [first, last] = VisibleIndexRange(s, mx.toValue(box.left()), mx.toValue(box.right()), true);
    if (first > last) return;
    const double* xs = s.xValues().data();
    const double* ys = s.yValues().data();
    ColumnEnvelope env(out);
    LineTracer tracer(env, box);
    if (!s.isXAscending()) {
        for (int i = first; i <= last; ++i) tracer.point(QPointF(mx.toPixel(xs[i]), my.toPixel(ys[i])));
        return;
    }
    // With ascending x the points of one pixel column are a run of indices: find its end by
    // binary search and take the run's lowest and highest value in one tight loop. The envelope
    // needs no more than that, so the cost grows with the plot width, not with the log length.
    int i = first;
    while (i <= last) {
        const double px = mx.toPixel(xs[i]);
        if (!(px >= box.left() && px <= box.right())) {
            tracer.point(QPointF(px, my.toPixel(ys[i])));
            ++i;
            continue;
        }
        const int col = RoundPixel(px);
        // Points past the box (deep zoom) would not even fit an int; they end the column too.
        auto inColumn = [&](double x) {
            const double q = mx.toPixel(x);
            return q <= box.right() + 1 && RoundPixel(q) <= col;
        };
        const int end = int(std::partition_point(xs + i + 1, xs + last + 1, inColumn) - xs);
        bool nan = false;
        const auto [lo, hi] = minMax(ys + i, ys + end, nan);
        const double rowLo = my.toPixel(lo);
        const double rowHi = my.toPixel(hi);
        if (!nan && tracer.canTakeInsidePoints() && std::isfinite(rowLo) && std::isfinite(rowHi) &&
            rowLo >= box.top() && rowLo <= box.bottom() && rowHi >= box.top() && rowHi <= box.bottom()) {
            tracer.insidePoint(QPointF(px, my.toPixel(ys[i])));
            tracer.insidePoint(QPointF(px, rowLo));
            tracer.insidePoint(QPointF(px, rowHi));
            tracer.insidePoint(QPointF(mx.toPixel(xs[end - 1]), my.toPixel(ys[end - 1])));
        } else {
            for (int k = i; k < end; ++k) tracer.point(QPointF(mx.toPixel(xs[k]), my.toPixel(ys[k])));
        }
        i = end;
    }
}

std::vector<QPolygonF> TraceVectorLines(const TChartSeries& s, const AxisMap& mx, const AxisMap& my,
                                        const QRect& plot) {
    std::vector<QPolygonF> out;
    const QRectF box = clipBox(plot);
    const auto [first, last] = VisibleIndexRange(s, mx.toValue(box.left()), mx.toValue(box.right()), true);
    if (first > last) return out;
    const double* xs = s.xValues().data();
    const double* ys = s.yValues().data();

    std::vector<QPointF> points;
    const bool dense = s.isXAscending() && last - first + 1 > 8 * std::max(1, plot.width());
    if (!dense) {
        points.reserve(size_t(last - first + 1));
        for (int i = first; i <= last; ++i) points.emplace_back(mx.toPixel(xs[i]), my.toPixel(ys[i]));
    } else {
        int i = first;
        while (i <= last) {
            const double px = mx.toPixel(xs[i]);
            const long long col = std::isfinite(px) ? (long long)std::floor(px) : 0;
            int end = i + 1;
            while (end <= last && std::isfinite(mx.toPixel(xs[end])) &&
                   (long long)std::floor(mx.toPixel(xs[end])) == col)
                ++end;
            int lo = i, hi = i;
            for (int k = i; k < end; ++k) {
                if (ys[k] < ys[lo]) lo = k;
                if (ys[k] > ys[hi]) hi = k;
            }
            int keep[4] = {i, std::min(lo, hi), std::max(lo, hi), end - 1};
            int previous = -1;
            for (int k : keep) {
                if (k == previous) continue;
                points.emplace_back(mx.toPixel(xs[k]), my.toPixel(ys[k]));
                previous = k;
            }
            i = end;
        }
    }

    QPolygonF current;
    auto finish = [&] {
        if (current.size() >= 2) out.push_back(current);
        current.clear();
    };
    for (size_t k = 0; k + 1 < points.size(); ++k) {
        QPointF a = points[k];
        QPointF b = points[k + 1];
        if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) ||
            !std::isfinite(b.y()) || !ClipSegment(a, b, box)) {
            finish();
            continue;
        }
        if (current.isEmpty() || current.back() != a) {
            finish();
            current << a;
        }
        current << b;
        if (b != points[k + 1]) finish();  // the line left the box
    }
    finish();
    if (out.empty() && points.size() == 1 && inside(box, points[0]))
        out.push_back(QPolygonF() << points[0] << points[0]);
    return out;
}

void TraceMarkerCenters(std::vector<QPoint>& out, const TChartSeries& s, const AxisMap& mx, const AxisMap& my,
                        const QRect& plot) {
    const int reach = std::max(s.markerWidth(), s.markerHeight()) + 1;
    const QRect box = plot.adjusted(-reach, -reach, reach, reach);
    const auto [first, last] = VisibleIndexRange(s, mx.toValue(box.left()), mx.toValue(box.right()), false);
    if (first > last) return;
    const double* xs = s.xValues().data();
    const double* ys = s.yValues().data();
    std::vector<bool> seen(size_t(box.width()) * size_t(box.height()));
    for (int i = first; i <= last; ++i) {
        const double px = mx.toPixel(xs[i]);
        const double py = my.toPixel(ys[i]);
        if (!(px >= box.left() && px <= box.right() && py >= box.top() && py <= box.bottom())) continue;
        const QPoint c(RoundPixel(px), RoundPixel(py));
        const size_t key = size_t(c.y() - box.top()) * size_t(box.width()) + size_t(c.x() - box.left());
        if (key >= seen.size() || seen[key]) continue;
        seen[key] = true;
        out.push_back(c);
    }
}

std::vector<QLine> TraceSegments(const TChartSeries& s, const AxisMap& mx, const AxisMap& my,
                                 const QRect& plot) {
    std::vector<QLine> out;
    const QRectF box = clipBox(plot);
    for (int i = 0; i < s.count(); ++i) {
        QPointF a(mx.toPixel(s.x(i)), my.toPixel(s.y(i)));
        QPointF b(mx.toPixel(s.x1(i)), my.toPixel(s.y1(i)));
        if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y()))
            continue;
        if (!ClipSegment(a, b, box)) continue;
        out.emplace_back(QPoint(int(std::lround(a.x())), int(std::lround(a.y()))),
                         QPoint(int(std::lround(b.x())), int(std::lround(b.y()))));
    }
    return out;
}
