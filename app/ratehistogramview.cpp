/*
 * Draws a horizontal bar chart of the time spent at each climb rate. setBins stores the bins,
 * sample rate and units, derives the bin width and total count, and repaints. paintEvent puts the
 * highest rate at the top, labels rows at a spacing that keeps labels apart, scales bars to the
 * fullest bin and writes that bin's time and share in bold.
 */
#include "app/ratehistogramview.h"

#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "chart/charttext.h"

namespace {

const QColor kClimbColor(0x2e, 0x9e, 0x4f);
const QColor kSinkColor(0xd0, 0x4a, 0x3a);
const QColor kLevelColor(0x90, 0x90, 0x90);  // the bin around 0 m/s
constexpr int kMargin = 6;
constexpr int kMaxRowHeight = 22;

// Rounds the share to whole percent, and shares that round to 0 show "<1 %". For example, 3 of
// 1000 gives "<1 %" and 125 of 1000 gives "13 %".
QString shareText(qint64 part, qint64 total) {
    const long percent = std::lround(100.0 * double(part) / double(total));
    return percent == 0 ? QStringLiteral("<1 %") : QStringLiteral("%1 %").arg(percent);
}

}  // namespace

RateHistogramView::RateHistogramView(QWidget* parent) : QWidget(parent) {
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void RateHistogramView::setBins(const std::vector<RateBin>& bins, double samplesPerSecond,
                                const DisplayUnits& units) {
    m_bins = bins;
    m_samplesPerSecond = samplesPerSecond;
    m_units = units;
    // The width comes from the spacing of the first two centres; with fewer than two bins, the
    // units' bin width is used.
    m_binWidthMs = m_bins.size() >= 2 ? m_bins[1].centre_ms - m_bins[0].centre_ms : units.histogramBinMs();
    m_total = 0;
    for (const RateBin& b : m_bins) m_total += b.rates;
    updateGeometry();
    update();
}

int RateHistogramView::largestBin() const {
    // Picks the first bin with the largest positive count, since a tie does not replace it.
    // Returns -1 when no bin has a positive count.
    int best = -1;
    for (int i = 0; i < int(m_bins.size()); ++i) {
        if (m_bins[size_t(i)].rates > 0 && (best < 0 || m_bins[size_t(i)].rates > m_bins[size_t(best)].rates))
            best = i;
    }
    return best;
}

QString RateHistogramView::largestLabel() const {
    const int best = largestBin();
    if (best < 0) return QString();
    const qint64 rates = m_bins[size_t(best)].rates;
    return TimeText(double(rates), m_samplesPerSecond) + QStringLiteral(", ") + shareText(rates, m_total);
}

QString RateHistogramView::rateLabel(double centreMs) const {
    // Whole feet per minute (the bins are 10 ft/min or wider); tenths of m/s, hundredths for
    // the finest bins.
    FigureStyle style;
    style.unit = UnitShown::None;
    style.plusSign = true;
    if (m_binWidthMs < 0.0999) style.precision = Precision::Fine;
    return RateText(centreMs, m_units, style);
}

QSize RateHistogramView::sizeHint() const { return {300, 320}; }
QSize RateHistogramView::minimumSizeHint() const { return {200, 160}; }

void RateHistogramView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QFontMetrics fm = fontMetrics();
    const QRect area = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    p.setPen(palette().color(QPalette::Text));
    QFont titleFont = font();
    titleFont.setBold(true);
    p.setFont(titleFont);
    p.drawText(area.left(), area.top() + fm.ascent(),
               tr("Time at each climb rate [%1]").arg(m_units.rateUnit()));
    p.setFont(font());
    const int top = area.top() + fm.height() + 6;
    // With no bins or no samples, only the title and a placeholder are drawn. Past this point
    // m_total > 0, so some bin is positive and best is a valid index.
    if (m_bins.empty() || m_total <= 0) {
        p.setPen(palette().color(QPalette::PlaceholderText));
        p.drawText(QRect(area.left(), top, area.width(), area.bottom() - top), Qt::AlignCenter,
                   tr("Too short for a climb rate"));
        return;
    }

    const int rows = int(m_bins.size());
    const int height = area.bottom() - top;
    // Rows share the height but are never taller than 22 px; for example, 40 rows in 300 px are
    // 7.5 px each.
    const double rowHeight = std::min<double>(kMaxRowHeight, double(height) / rows);
    // Rate labels on the left, as many as fit without touching each other.
    const int labelWidth = fm.horizontalAdvance(rateLabel(-88.8)) + 4;
    // This is how many rows one text line covers. A 16 px font over 7.5 px rows gives ceil(2.13) =
    // 3, so every third row is labelled. The 0.01 floor prevents division by zero.
    const int every = std::max(1, int(std::ceil(fm.height() / std::max(rowHeight, 0.01))));
    const int best = largestBin();
    const QString bestText = largestLabel();
    const int x0 = area.left() + labelWidth + 4;
    const int barRoom = std::max(10, area.right() - x0 - fm.horizontalAdvance(bestText) - 16);
    const bool roomForShares = rowHeight >= fm.height() - 3;
    const qint64 most = m_bins[size_t(best)].rates;

    // Zero line of the time axis.
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(x0, top, x0, top + int(rowHeight * rows));

    for (int r = 0; r < rows; ++r) {
        const RateBin& bin = m_bins[size_t(rows - 1 - r)];  // the highest rate at the top
        // Both edges are rounded from real-valued positions, so rounding errors do not add up down
        // the chart. The -1 leaves a 1 px gap between rows, and a row is never less than 1 px
        // high.
        const int y = top + int(std::lround(r * rowHeight));
        const int h =
            std::max(1, int(std::lround((r + 1) * rowHeight)) - int(std::lround(r * rowHeight)) - 1);
        const int index = rows - 1 - r;
        // The row of 0 m/s always carries its label; the others every so many rows from there.
        const long fromZero = std::lround(bin.centre_ms / m_units.histogramBinMs());
        if (fromZero % every == 0) {
            p.setPen(palette().color(QPalette::Text));
            p.drawText(QRect(area.left(), y + h / 2 - fm.height() / 2, labelWidth, fm.height()),
                       Qt::AlignRight | Qt::AlignVCenter, rateLabel(bin.centre_ms));
        }
        if (bin.rates <= 0) continue;
        // Bars scale to the fullest bin, and any nonzero bin is at least 1 px long.
        const int length = std::max(1, int(std::lround(double(barRoom) * double(bin.rates) / double(most))));
        const QColor color = bin.centre_ms > 0 ? kClimbColor : bin.centre_ms < 0 ? kSinkColor : kLevelColor;
        p.fillRect(QRect(x0 + 1, y, length, h), color);
        const QRect after(x0 + length + 6, y + h / 2 - fm.height() / 2, area.right() - x0 - length - 6,
                          fm.height());
        if (index == best) {
            QFont bold = font();
            bold.setBold(true);
            p.setFont(bold);
            p.setPen(palette().color(QPalette::Text));
            p.drawText(after, Qt::AlignLeft | Qt::AlignVCenter, bestText);
            p.setFont(font());
        } else if (roomForShares) {
            // The other bars carry their share where the rows are tall enough for a text.
            p.setPen(palette().color(QPalette::PlaceholderText));
            p.drawText(after, Qt::AlignLeft | Qt::AlignVCenter, shareText(bin.rates, m_total));
        }
    }
}
