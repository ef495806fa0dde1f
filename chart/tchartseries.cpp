/*
 * Stores a chart series as parallel arrays of x and y. A segment series also keeps segment ends,
 * and labels and per-point colours stay empty until first used, then grow with the points. Every
 * change bumps the version and calls the handler while the series is visible. Whether x ascends is
 * tracked cheaply as points are appended; after an edit in place, isXAscending works it out again
 * lazily with std::is_sorted, so drawing can choose binary search.
 */
#include "chart/tchartseries.h"

#include <algorithm>

TChartSeries::TChartSeries(SeriesKind kind, VerticalAxis axis) : m_kind(kind), m_axis(axis) {}

void TChartSeries::setVerticalAxis(VerticalAxis axis) {
    m_axis = axis;
    changed();
}

void TChartSeries::clear() {
    m_x.clear();
    m_y.clear();
    m_x1.clear();
    m_y1.clear();
    m_labels.clear();
    m_colors.clear();
    // An empty series counts as ascending with its order known, so the appends that follow can
    // keep tracking it.
    m_ascending = true;
    m_orderKnown = true;
    changed();
}

void TChartSeries::reserve(int n) {
    // Only x and y are reserved; the segment, label and colour arrays grow as they are used.
    if (n <= 0) return;
    m_x.reserve(size_t(n));
    m_y.reserve(size_t(n));
}

// On a series holding 3 points, addY(7) appends the point (3, 7).
void TChartSeries::addY(double y) { add(double(count()), y); }

void TChartSeries::add(double x, double y, const QString& label, const QColor& color) {
    // Order is tracked only while it is known. A smaller x, or a NaN (which fails x >= back),
    // clears the ascending flag. Once the order is unknown, the flag is left for isXAscending to
    // work out again.
    if (m_orderKnown && m_ascending && !m_x.empty() && !(x >= m_x.back())) m_ascending = false;
    m_x.push_back(x);
    m_y.push_back(y);
    if (m_kind == SeriesKind::Segments) {
        // The end starts equal to the start, so a plain add gives a zero-length segment;
        // addSegment then overwrites the end.
        m_x1.push_back(x);
        m_y1.push_back(y);
    }
    // Labels stay unallocated until a non-empty one arrives. From then on every point gets an
    // entry, and earlier points are padded with empty texts.
    if (!label.isEmpty() || !m_labels.empty()) {
        m_labels.resize(m_x.size());
        m_labels.back() = label;
    }
    // Colours follow the same rule, and an invalid QColor fills the entry of a point that uses the
    // series colour.
    if (color.isValid() || !m_colors.empty()) {
        m_colors.resize(m_x.size());
        m_colors.back() = color;
    }
    changed();
}

void TChartSeries::addSegment(double x0, double y0, double x1, double y1) {
    add(x0, y0);
    if (m_kind == SeriesKind::Segments) {
        m_x1.back() = x1;
        m_y1.back() = y1;
    }
}

void TChartSeries::deletePoint(int index) {
    if (!valid(index)) return;
    m_x.erase(m_x.begin() + index);
    m_y.erase(m_y.begin() + index);
    if (m_kind == SeriesKind::Segments) {
        m_x1.erase(m_x1.begin() + index);
        m_y1.erase(m_y1.begin() + index);
    }
    // Labels and colours may be shorter than the points, so an entry is erased only when the index
    // falls inside them.
    if (size_t(index) < m_labels.size()) m_labels.erase(m_labels.begin() + index);
    if (size_t(index) < m_colors.size()) m_colors.erase(m_colors.begin() + index);
    changed();
}

double TChartSeries::x(int index) const { return valid(index) ? m_x[size_t(index)] : 0.0; }
double TChartSeries::y(int index) const { return valid(index) ? m_y[size_t(index)] : 0.0; }

void TChartSeries::setX(int index, double value) {
    if (!valid(index)) return;
    m_x[size_t(index)] = value;
    // Editing an x can break the order, so the order is marked unknown for isXAscending to check
    // again; setY has no effect on order.
    m_orderKnown = false;
    changed();
}

void TChartSeries::setY(int index, double value) {
    if (!valid(index)) return;
    m_y[size_t(index)] = value;
    changed();
}

double TChartSeries::x1(int index) const {
    if (!valid(index)) return 0.0;
    return m_kind == SeriesKind::Segments ? m_x1[size_t(index)] : m_x[size_t(index)];
}

double TChartSeries::y1(int index) const {
    if (!valid(index)) return 0.0;
    return m_kind == SeriesKind::Segments ? m_y1[size_t(index)] : m_y[size_t(index)];
}

void TChartSeries::setSegment(int index, double x0, double y0, double x1, double y1) {
    if (!valid(index)) return;
    m_x[size_t(index)] = x0;
    m_y[size_t(index)] = y0;
    if (m_kind == SeriesKind::Segments) {
        m_x1[size_t(index)] = x1;
        m_y1[size_t(index)] = y1;
    }
    // setSegment can move a start's x, so it marks the order unknown just as setX does.
    m_orderKnown = false;
    changed();
}

QString TChartSeries::label(int index) const {
    return valid(index) && size_t(index) < m_labels.size() ? m_labels[size_t(index)] : QString();
}

void TChartSeries::setLabel(int index, const QString& text) {
    if (!valid(index)) return;
    // The labels are padded to the point count first, so a label can be set on any existing point.
    if (m_labels.size() < m_x.size()) m_labels.resize(m_x.size());
    m_labels[size_t(index)] = text;
    changed();
}

QColor TChartSeries::pointColor(int index) const {
    if (valid(index) && size_t(index) < m_colors.size() && m_colors[size_t(index)].isValid())
        return m_colors[size_t(index)];
    // A point without a valid colour of its own uses the series colour.
    return m_color;
}

void TChartSeries::setVisible(bool visible) {
    // Setting the same visibility again does nothing: there is no version bump and no repaint.
    if (visible == m_visible) return;
    m_visible = visible;
    // This bypasses changed(), because hiding must still reach the handler, and changed() skips
    // the handler while the series is hidden.
    ++m_version;
    if (m_changed) m_changed();
}

void TChartSeries::setColor(const QColor& color) {
    m_color = color;
    changed();
}

void TChartSeries::setLineWidth(int pixels) {
    m_lineWidth = std::clamp(pixels, 1, 20);
    changed();
}

void TChartSeries::setMarkerStyle(MarkerStyle style) {
    m_markerStyle = style;
    changed();
}

void TChartSeries::setMarkerSize(int width, int height) {
    m_markerWidth = std::clamp(width, 1, 100);
    m_markerHeight = std::clamp(height, 1, 100);
    changed();
}

void TChartSeries::setMarkerVisible(bool visible) {
    m_markerVisible = visible;
    changed();
}

void TChartSeries::setOutlineVisible(bool visible) {
    m_outlineVisible = visible;
    changed();
}

void TChartSeries::setOutlineColor(const QColor& color) {
    m_outlineColor = color;
    changed();
}

void TChartSeries::setLabelColor(const QColor& color) {
    m_labelColor = color;
    changed();
}

void TChartSeries::setLabelBackColor(const QColor& color) {
    m_labelBackColor = color;
    changed();
}

void TChartSeries::setLabelTransparent(bool transparent) {
    m_labelTransparent = transparent;
    changed();
}

void TChartSeries::setLabelFrameColor(const QColor& color) {
    m_labelFrameColor = color;
    changed();
}

void TChartSeries::setConnectorLength(int pixels) {
    m_connectorLength = std::clamp(pixels, 0, 100);
    changed();
}

void TChartSeries::setConnectorColor(const QColor& color) {
    m_connectorColor = color;
    changed();
}

void TChartSeries::repaint() { changed(); }

bool TChartSeries::isXAscending() const {
    if (!m_orderKnown) {
        // The result is cached in mutable members, so a const read computes it once, until an edit
        // in place clears m_orderKnown.
        m_ascending = std::is_sorted(m_x.begin(), m_x.end());
        m_orderKnown = true;
    }
    return m_ascending;
}

void TChartSeries::changed() {
    // The version grows even while the series is hidden, so drawings made earlier show as stale
    // once it is shown again.
    ++m_version;
    // A hidden series shows nothing: the cross-hair follows every mouse move while switched off.
    if (m_changed && m_visible) m_changed();
}
