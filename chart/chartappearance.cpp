#include "chart/chartappearance.h"

#include <QFileInfo>

#include "chart/backgroundpicture.h"
#include "chart/tlogchart.h"

namespace {
TColor toBgr(const QColor& c) { return TColor(c.red()) | TColor(c.green()) << 8 | TColor(c.blue()) << 16; }
constexpr int kPictureLineWidth = 2;
}  // namespace

AxisStyle AxisStyleFor(TColor background, int level) {
    if (level >= 0) return AxisStyleForLevel(level);
    const int mean =
        (int(background & 0xFF) + int((background >> 8) & 0xFF) + int((background >> 16) & 0xFF)) / 3;
    if (mean > 128) return {0x606060, 8, false, 0x000000};
    return PlainAxisStyle();
}

AxisStyle AxisStyleForLevel(int level) { return {level > 320 ? 0x808080u : 0x000000u, 10, true, 0xFFFFFF}; }

AxisStyle PlainAxisStyle() { return {0x808080, 8, false, 0xFFFFFF}; }

void ChartAppearance::SetAxisStyle(const AxisStyle& style) {
    const QColor c = ColorFromBgr(style.text);
    for (TChartAxis* axis : {&m_chart.bottomAxis(), &m_chart.leftAxis(), &m_chart.rightAxis()}) {
        axis->setLabelColor(c);
        axis->setLabelSize(style.size);
        axis->setLabelBold(style.bold);
        axis->setGridColor(c);
        axis->setAxisColor(c);
        axis->setTitleColor(c);
        axis->setTickColor(c);
        axis->setInnerTickColor(c);
        axis->setMinorTickColor(c);
    }
    m_chart.setTitleColor(c);
    m_chart.series(TLogChart::Series6).setColor(ColorFromBgr(style.split));
}

void ChartAppearance::SetChartBackground(TColor k, int level) {
    m_chart.setChartColor(ColorFromBgr(k));
    titleOnBackground();
    SetAxisStyle(AxisStyleFor(k, level));
}

void ChartAppearance::titleOnBackground() {
    // The title's box takes the chart colour, where it cannot be seen; over a photo it would be
    // a dark block hiding the dark title, so there the title stands on the photo like the axes.
    m_chart.setTitleBackColor(m_loaded.isNull() ? m_chart.chartColor() : QColor());
}

void ChartAppearance::LoadBackgroundImage(const QString& path, QString* why) {
    if (why) why->clear();
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        ClearBackgroundImage();
        return;
    }
    // Every redraw of the log loads its picture; a photo is decoded again only when it changed.
    const QFileInfo info(path);
    const PictureKey key{info.absoluteFilePath(), info.lastModified(), info.size()};
    if (m_loaded.isNull() || !(key == m_loadedKey)) {
        PictureResult picture = LoadPictureFile(path);
        if (!picture.ok()) {
            ClearBackgroundImage();
            if (why) *why = picture.error;
            return;
        }
        m_loaded = std::move(picture.image);
        m_loadedKey = key;
    }
    m_chart.series(TLogChart::Series1).setLineWidth(kPictureLineWidth);
    SetAxisStyle(AxisStyleForLevel(kImageLevelAsLoaded));
    m_chart.setBackImage(m_loaded);
    titleOnBackground();
}

void ChartAppearance::ClearBackgroundImage() {
    m_chart.series(TLogChart::Series1).setLineWidth(1);
    // Without the picture the background colour decides again: white split lines and grey texts
    // would vanish on a light one.
    SetAxisStyle(AxisStyleFor(toBgr(m_chart.chartColor()), -1));
    m_chart.setBackImage(QImage());
    m_loaded = QImage();
    m_loadedKey = PictureKey();
    titleOnBackground();
}

void ChartAppearance::ApplyImageLevel(int level) {
    if (m_loaded.isNull()) return;
    m_chart.setBackImage(ImageAtLevel(m_loaded, level));
    SetAxisStyle(AxisStyleForLevel(level));
}

QColor ColorFromBgr(TColor c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
