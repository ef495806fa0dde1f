/*
 * Keeps one chart axis's range and its look. Each setter stores its value, clamped where a range
 * applies, and then calls the changed handler so the owner can lay out or repaint again. setMinMax
 * keeps the range finite, ordered and at least kMinRange wide, and scroll shifts both ends through
 * it. A label is the value written with three decimals, trailing zeros trimmed and the locale's
 * decimal point, and a callback may then rewrite it.
 */
#include "chart/tchartaxis.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

TChartAxis::TChartAxis(AxisPosition position) : m_position(position) {
    // Right axes start with a title angle of 270 degrees; the other positions keep the member's
    // default.
    if (position == AxisPosition::Right) m_titleAngle = 270;
}

void TChartAxis::setMinMax(double a, double b) {
    // A non-finite end leaves the range as it was and sends no change notice.
    if (!std::isfinite(a) || !std::isfinite(b)) return;
    if (a > b) std::swap(a, b);
    // Swapped ends are put in order, so setMinMax(5, 2) gives 2..5. A range narrower than
    // kMinRange grows upward from its lower end.
    if (b - a < kMinRange) b = a + kMinRange;
    // Near the limits of double the widened end may round back onto the other.
    if (!(b > a)) a = b - std::max(kMinRange, std::abs(b) * 1e-15);
    m_min = a;
    m_max = b;
    changed();
}

void TChartAxis::scroll(double delta) {
    if (!std::isfinite(delta)) return;
    setMinMax(m_min + delta, m_max + delta);
}

void TChartAxis::setVisible(bool visible) {
    m_visible = visible;
    changed();
}

void TChartAxis::setTitle(const QString& title) {
    m_title = title;
    changed();
}

void TChartAxis::setTitleAngle(int degrees) {
    m_titleAngle = degrees;
    changed();
}

void TChartAxis::setTitleColor(const QColor& color) {
    m_titleColor = color;
    changed();
}

void TChartAxis::setLabelColor(const QColor& color) {
    m_labelColor = color;
    changed();
}

void TChartAxis::setLabelSize(int points) {
    m_labelSize = std::clamp(points, 1, 72);
    changed();
}

void TChartAxis::setLabelBold(bool bold) {
    m_labelBold = bold;
    changed();
}

void TChartAxis::setLabelsVisible(bool visible) {
    m_labelsVisible = visible;
    changed();
}

void TChartAxis::setAxisColor(const QColor& color) {
    m_axisColor = color;
    changed();
}

void TChartAxis::setGridColor(const QColor& color) {
    m_gridColor = color;
    changed();
}

void TChartAxis::setGridVisible(bool visible) {
    m_gridVisible = visible;
    changed();
}

void TChartAxis::setGridStyle(Qt::PenStyle style) {
    m_gridStyle = style;
    changed();
}

void TChartAxis::setTickColor(const QColor& color) {
    m_tickColor = color;
    changed();
}

void TChartAxis::setInnerTickColor(const QColor& color) {
    m_innerTickColor = color;
    changed();
}

void TChartAxis::setMinorTickColor(const QColor& color) {
    m_minorTickColor = color;
    changed();
}

void TChartAxis::setTickLength(int pixels) {
    m_tickLength = std::clamp(pixels, 0, 100);
    changed();
}

void TChartAxis::setInnerTickLength(int pixels) {
    m_innerTickLength = std::clamp(pixels, 0, 100);
    changed();
}

void TChartAxis::setMinorTickCount(int count) {
    m_minorTickCount = std::clamp(count, 0, 20);
    changed();
}

void TChartAxis::setIncrement(double step) {
    // A non-finite, zero or negative step is stored as 0.
    m_increment = std::isfinite(step) && step > 0 ? step : 0;
    changed();
}

void TChartAxis::setLabelCallback(LabelCallback callback) {
    m_labelCallback = std::move(callback);
    changed();
}

QString TChartAxis::labelText(double value) const {
    const QString text = formatValue(value);
    // The callback gets both the value and the default text, and its result replaces that text.
    return m_labelCallback ? m_labelCallback(value, text) : text;
}

QString TChartAxis::formatValue(double value) {
    if (!std::isfinite(value)) return QString();
    // For example, 1.25 becomes "1.250" and is trimmed to "1.25". 2.0 becomes "2.000", then "2.",
    // then "2". -0.0001 becomes "-0.000", trims to "-0" and is shown as "0".
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    if (text == QLatin1String("-0")) text = QStringLiteral("0");
    // Read by people: the decimal point of the language the program speaks ("0,5" in Czech).
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

void TChartAxis::changed() {
    // Without a handler, a change is only stored.
    if (m_changed) m_changed();
}
