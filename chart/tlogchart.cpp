/*
 * A widget holding four axes and a fixed set of series, drawn by a ChartPainter that reads them
 * together with the shared m_looks. Series changes are gathered into one update through
 * scheduleRepaint, while axis and look changes also invalidate the painter's layout. The left
 * button drags a zoom band and the right button pans; all mouse and key input is also passed on as
 * signals. Zooming saves the axis ranges before the first zoom so that undoZoom can restore them.
 */
#include "chart/tlogchart.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

// Unpacks a colour stored with red in the low byte, green in the next and blue in the third; the
// top byte is ignored.
QColor bgr(quint32 c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

}  // namespace

TLogChart::TLogChart(QWidget* parent) : QWidget(parent) {
    // m_savedRanges is indexed like m_axes, so ranges saved by a zoom are restored to the same
    // axes.
    m_axes[0] = std::make_unique<TChartAxis>(AxisPosition::Left);
    m_axes[1] = std::make_unique<TChartAxis>(AxisPosition::Right);
    m_axes[2] = std::make_unique<TChartAxis>(AxisPosition::Bottom);
    m_axes[3] = std::make_unique<TChartAxis>(AxisPosition::Top);
    topAxis().setVisible(false);
    // These ranges are set before the axes get change handlers, which are installed only once the
    // painter exists, so the calls notify no one.
    leftAxis().setMinMax(0, 100);
    rightAxis().setMinMax(-1, 1);
    bottomAxis().setMinMax(0, 10);

    // Each series starts on the left axis and reports changes through scheduleRepaint. setColor
    // runs before the handler is set, so it schedules nothing.
    auto make = [this](int index, SeriesKind kind, const QColor& color) -> TChartSeries& {
        m_series[size_t(index)] = std::make_unique<TChartSeries>(kind, VerticalAxis::Left);
        TChartSeries& s = *m_series[size_t(index)];
        s.setColor(color);
        s.setChangedHandler([this] { scheduleRepaint(); });
        return s;
    };
    make(Series1, SeriesKind::FastLine, Qt::red);
    make(Series4, SeriesKind::Points, Qt::yellow).setMarkerSize(2, 2);
    make(Series3, SeriesKind::FastLine, Qt::gray).setVerticalAxis(VerticalAxis::Right);
    TChartSeries& autoStops = make(Series2, SeriesKind::LabelPoints, Qt::green);
    autoStops.setMarkerSize(4, 4);
    autoStops.setConnectorLength(6);
    autoStops.setConnectorColor(bgr(0x80FFFF));
    // The anchors only hold the corner of the visible range. Drawn, they would leave a dot at the
    // plot's origin in every picture, on a photo in any colour too.
    TChartSeries& anchors = make(Series10, SeriesKind::Points, m_looks.chartColor);
    anchors.setMarkerSize(1, 1);
    anchors.setVisible(false);
    make(Series5, SeriesKind::Segments, bgr(0x80FFFF)).setVisible(false);
    make(Series6, SeriesKind::Segments, Qt::white).setTitle(QStringLiteral("Split"));
    make(Series8, SeriesKind::Segments, bgr(0x6AB5FF)).setVisible(false);
    TChartSeries& marks = make(Series7, SeriesKind::Points, bgr(0x80FFFF));
    marks.setMarkerStyle(MarkerStyle::Cross);
    marks.setMarkerSize(7, 7);
    marks.setOutlineVisible(true);
    marks.setOutlineColor(bgr(0x71B8FF));
    marks.setVisible(false);
    TChartSeries& measureLabels = make(Series9, SeriesKind::LabelPoints, Qt::yellow);
    measureLabels.setMarkerVisible(false);
    measureLabels.setConnectorLength(0);
    measureLabels.setLabelColor(Qt::yellow);

    // The painter draws the series in index order, whatever order they were created in above.
    std::vector<const TChartSeries*> drawingOrder;
    for (const auto& s : m_series) drawingOrder.push_back(s.get());
    m_painter = std::make_unique<ChartPainter>(leftAxis(), rightAxis(), bottomAxis(), std::move(drawingOrder),
                                               m_looks);
    // From here on a change of an axis moves the plot's edges or repaints the axes.
    for (auto& a : m_axes) a->setChangedHandler([this] { layoutChanged(); });
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TLogChart::~TLogChart() = default;

TChartSeries& TLogChart::series(int index) {
    // An out-of-range index falls back to series 0 instead of failing.
    return *m_series[size_t(index >= 0 && index < SeriesCount ? index : 0)];
}

const TChartSeries& TLogChart::series(int index) const {
    return *m_series[size_t(index >= 0 && index < SeriesCount ? index : 0)];
}

void TLogChart::setChartColor(const QColor& color) {
    m_looks.chartColor = color;
    layoutChanged();
}

void TLogChart::setTitle(const QString& text) {
    m_looks.title = text;
    layoutChanged();
}

void TLogChart::setTitleColor(const QColor& color) {
    m_looks.titleColor = color;
    layoutChanged();
}

void TLogChart::setTitleBackColor(const QColor& color) {
    m_looks.titleBackColor = color;
    layoutChanged();
}

void TLogChart::setBackImage(const QImage& image) {
    m_looks.backImage = image;
    // Besides the layout, the painter is told that the background image has changed.
    m_painter->invalidateBackImage();
    layoutChanged();
}

void TLogChart::setReadoutCursor(bool shown, double x, double y, VerticalAxis axis) {
    ChartLooks::ReadoutCursor& cursor = m_looks.readoutCursor;
    const ChartLooks::ReadoutCursor next{shown, x, y, axis};
    // The repaint is skipped when nothing visible changes. While the cursor is hidden and stays
    // hidden, its position does not matter.
    if (next.shown == cursor.shown &&
        (!shown || (next.x == cursor.x && next.y == cursor.y && next.axis == cursor.axis)))
        return;
    cursor = next;
    scheduleRepaint();
}

void TLogChart::setZoomEnabled(bool enabled) {
    m_zoomEnabled = enabled;
    // Switching zoom off during a band drag cancels the band and repaints to erase it.
    if (!enabled && m_drag == Drag::Band) {
        m_drag = Drag::None;
        update();
    }
}

void TLogChart::zoomToRect(const QRect& pixels) {
    const QRect r = pixels.normalized();
    // All values come from the layout before the change: new ranges can move the plot edges.
    const double x0 = xValueAt(r.left());
    const double x1 = xValueAt(r.right());
    const double l0 = yValueAt(VerticalAxis::Left, r.bottom());
    const double l1 = yValueAt(VerticalAxis::Left, r.top());
    const double r0 = yValueAt(VerticalAxis::Right, r.bottom());
    const double r1 = yValueAt(VerticalAxis::Right, r.top());
    // Ranges are saved only before the first zoom, so undoZoom returns to them after any number of
    // nested zooms.
    if (!m_zoomSaved) {
        for (size_t i = 0; i < m_axes.size(); ++i)
            m_savedRanges[i] = {m_axes[i]->minimum(), m_axes[i]->maximum()};
        m_zoomSaved = true;
    }
    // The y ends were taken with r.bottom() as the low value because pixel y grows downward;
    // setMinMax would also put them in order.
    bottomAxis().setMinMax(x0, x1);
    leftAxis().setMinMax(l0, l1);
    rightAxis().setMinMax(r0, r1);
    Q_EMIT zoomed();
}

void TLogChart::undoZoom() {
    if (m_zoomSaved) {
        for (size_t i = 0; i < m_axes.size(); ++i)
            m_axes[i]->setMinMax(m_savedRanges[i].first, m_savedRanges[i].second);
        m_zoomSaved = false;
    }
    // undoZoomed is sent even when there was no zoom to undo.
    Q_EMIT undoZoomed();
}

QRect TLogChart::plotRectFor(const QSize& size) const { return m_painter->plotRectFor(size, font()); }

void TLogChart::layoutChanged() {
    m_painter->invalidateLayout();
    update();
}

void TLogChart::refreshLabels() { layoutChanged(); }

void TLogChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) layoutChanged();
    QWidget::changeEvent(event);
}

double TLogChart::xValueAt(double pixelX) const {
    return HorizontalAxisMap(bottomAxis(), plotRect()).toValue(pixelX);
}

double TLogChart::xPixelOf(double value) const {
    return HorizontalAxisMap(bottomAxis(), plotRect()).toPixel(value);
}

double TLogChart::yValueAt(VerticalAxis axis, double pixelY) const {
    return VerticalAxisMap(verticalAxis(axis), plotRect()).toValue(pixelY);
}

double TLogChart::yPixelOf(VerticalAxis axis, double value) const {
    return VerticalAxisMap(verticalAxis(axis), plotRect()).toPixel(value);
}

double TLogChart::yValueAtForSeries(int seriesIndex, double pixelY) const {
    return yValueAt(series(seriesIndex).verticalAxis(), pixelY);
}

void TLogChart::render(QPainter& p, const QSize& size) const { m_painter->render(p, size, font()); }

QImage TLogChart::toImage() const {
    // A widget with no area still yields a 1x1 picture.
    QImage image(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    QPainter p(&image);
    render(p, image.size());
    return image;
}

std::vector<QColor> TLogChart::paletteColors() const {
    // Gathers the colours a picture of the chart can use: background, title, the colours of
    // visible axes, and those of visible series that have points. Duplicates are kept.
    std::vector<QColor> colors{m_looks.chartColor, m_looks.titleColor};
    if (m_looks.titleBackColor.isValid()) colors.push_back(m_looks.titleBackColor);
    for (const TChartAxis* a : {&leftAxis(), &rightAxis(), &bottomAxis()}) {
        if (!a->isVisible()) continue;
        for (const QColor& c :
             {a->labelColor(), a->axisColor(), a->titleColor(), a->gridColor(), a->tickColor()})
            colors.push_back(c);
    }
    for (const auto& s : m_series) {
        if (!s->isVisible() || s->count() == 0) continue;
        colors.push_back(s->color());
        if (s->outlineVisible()) colors.push_back(s->outlineColor());
        if (s->kind() == SeriesKind::LabelPoints) {
            colors.push_back(s->labelColor());
            colors.push_back(s->connectorColor());
            if (!s->labelTransparent()) colors.push_back(s->labelBackColor());
        }
    }
    // The curves come first: they matter most when the palette runs short.
    std::stable_partition(colors.begin(), colors.end(), [&](const QColor& c) {
        // stable_partition keeps the order within each group. Any colour equal to a curve colour
        // moves to the front, whichever element it came from.
        return c == series(Series1).color() || c == series(Series4).color() || c == series(Series3).color();
    });
    return colors;
}

void TLogChart::scheduleRepaint() {
    // Further changes before the paint add no more updates; paintEvent clears the flag.
    if (m_repaintPending) return;
    m_repaintPending = true;
    update();
}

void TLogChart::paintEvent(QPaintEvent*) {
    m_repaintPending = false;
    QPainter p(this);
    render(p, size());
    // The band is drawn over the rendered chart only once the mouse has moved at least
    // kMinZoomDragPixels from the press.
    if (m_drag == Drag::Band && m_moved) {
        p.setPen(QPen(Qt::white, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(m_pressPos, m_lastPos).normalized());
    }
}

void TLogChart::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    m_pressPos = m_lastPos = pos;
    m_moved = false;
    m_drag = Drag::None;
    // The receiver may switch zooming off here (it is about to drag something else).
    Q_EMIT mouseDown(event->button(), event->modifiers(), pos);
    // A band starts only inside the plot. A right press pans unless the pan mode is None.
    if (event->button() == Qt::LeftButton && m_zoomEnabled && plotRect().contains(pos)) {
        m_drag = Drag::Band;
    } else if (event->button() == Qt::RightButton && m_panMode != PanMode::None) {
        m_drag = Drag::Pan;
    }
}

void TLogChart::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // Once set, m_moved stays set until the next press, so a press that wanders off and comes back
    // is not a click.
    if (std::abs(pos.x() - m_pressPos.x()) >= kMinZoomDragPixels ||
        std::abs(pos.y() - m_pressPos.y()) >= kMinZoomDragPixels)
        m_moved = true;
    if (m_drag == Drag::Band) {
        // If zoom is switched off during the drag, the band is dropped.
        if (!m_zoomEnabled) m_drag = Drag::None;
        update();
    } else if (m_drag == Drag::Pan) {
        const QRect plot = plotRect();
        const int dx = pos.x() - m_lastPos.x();
        const int dy = pos.y() - m_lastPos.y();
        bool moved = false;
        if (dx != 0) {
            const TChartAxis& b = bottomAxis();
            // Pixels become axis units over the plot width minus 1. On a 501-pixel plot showing
            // 0..100, dragging 5 pixels right scrolls by -1, so the data follows the mouse.
            bottomAxis().scroll(-dx * (b.maximum() - b.minimum()) / std::max(1, plot.width() - 1));
            moved = true;
        }
        if (dy != 0 && m_panMode == PanMode::Both) {
            for (TChartAxis* a : {&leftAxis(), &rightAxis()})
                a->scroll(dy * (a->maximum() - a->minimum()) / std::max(1, plot.height() - 1));
            moved = true;
        }
        if (moved) Q_EMIT scrolled();
    }
    // Each pan step is measured from the last move, not from the press.
    m_lastPos = pos;
    Q_EMIT mouseMove(event->buttons(), event->modifiers(), pos);
}

void TLogChart::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press is a press as any other; what the double click means comes after it.
    mousePressEvent(event);
    Q_EMIT doubleClicked(event->button(), event->modifiers(), event->position().toPoint());
}

void TLogChart::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    m_lastPos = pos;
    if (m_drag == Drag::Band && event->button() == Qt::LeftButton) {
        m_drag = Drag::None;
        update();
        const int dx = pos.x() - m_pressPos.x();
        const int dy = pos.y() - m_pressPos.y();
        // A release counts as a zoom gesture only after a move of at least kMinZoomDragPixels in x
        // or y. A band dragged down and to the right zooms to it; any other direction undoes the
        // zoom.
        if (m_zoomEnabled && (std::abs(dx) >= kMinZoomDragPixels || std::abs(dy) >= kMinZoomDragPixels)) {
            if (dx > 0 && dy > 0) {
                zoomToRect(QRect(m_pressPos, pos));
            } else {
                undoZoom();
            }
        }
    } else if (m_drag == Drag::Pan && event->button() == Qt::RightButton) {
        m_drag = Drag::None;
    }
    Q_EMIT mouseUp(event->button(), event->modifiers(), pos);
    // clicked follows mouseUp only when no move reached the drag threshold since the press.
    if (!m_moved) Q_EMIT clicked(event->button(), event->modifiers(), pos);
}

void TLogChart::wheelEvent(QWheelEvent* event) {
    bool handled = false;
    // The receiver reports through handled whether it used the wheel. An unused event is ignored
    // so that it can reach the parent widget.
    Q_EMIT mouseWheel(event->angleDelta().y(), event->globalPosition().toPoint(), &handled);
    if (handled) {
        event->accept();
    } else {
        event->ignore();
    }
}

void TLogChart::keyPressEvent(QKeyEvent* event) { Q_EMIT keyDown(event->key(), event->modifiers()); }

void TLogChart::keyReleaseEvent(QKeyEvent* event) {
    // Auto-repeat releases are dropped, so a held key gives one keyUp, while its repeated presses
    // still reach keyDown.
    if (event->isAutoRepeat()) return;
    Q_EMIT keyUp(event->key(), event->modifiers());
}

void TLogChart::enterEvent(QEnterEvent*) { Q_EMIT mouseEnter(); }

void TLogChart::leaveEvent(QEvent*) { Q_EMIT mouseLeave(); }
