#pragma once

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QString>

#include "model/logmodel.h"

class TLogChart;

/// Look of the axis texts, grids and split lines, chosen so they stay readable on the chart's
/// background. Colours are 0x00BBGGRR.
struct AxisStyle {
    TColor text = 0x808080;  // labels, titles, grid, axis lines, ticks, chart title
    int size = 8;            // label size in points
    bool bold = false;
    TColor split = 0xFFFFFF;  // split lines
    bool operator==(const AxisStyle& o) const {
        return text == o.text && size == o.size && bold == o.bold && split == o.split;
    }
};

/// The style for a background colour without a picture (level -1) or with a picture shown at a
/// slider level: dark grey texts and black split lines on light colours (mean of R, G and B
/// above 128), grey texts and white split lines on dark ones; with a picture bold 10-point texts,
/// black up to level 320 and grey above.
AxisStyle AxisStyleFor(TColor background, int level);
/// A log's 0x00BBGGRR colour as the toolkit's.
QColor ColorFromBgr(TColor c);
/// The style while a picture is shown at a slider level.
AxisStyle AxisStyleForLevel(int level);
/// The style of the default black chart without a picture.
AxisStyle PlainAxisStyle();

/// Applies the looks of a log to the chart: background colour, axis style and background
/// picture with its brightness. The program and the command-line renderer share it, so both
/// draw a log the same way.
class ChartAppearance {
public:
    explicit ChartAppearance(TLogChart& chart) : m_chart(chart) {}

    void SetAxisStyle(const AxisStyle& style);
    /// Chart colour K (also behind the title, unless a picture is shown); the axis style follows
    /// K, or the picture's level when one is shown (level >= 0).
    void SetChartBackground(TColor k, int level);
    /// Shows the picture at path (the altitude line then drawn 2 pixels wide, bold black texts),
    /// or removes any picture when path is empty or names no file. A picture that cannot be
    /// shown is treated as missing; *why then tells the reason.
    void LoadBackgroundImage(const QString& path, QString* why = nullptr);
    /// Removes the picture; the axis style then follows the chart colour.
    void ClearBackgroundImage();
    /// Shows the loaded picture at a slider level (128..440) with the style for it.
    void ApplyImageLevel(int level);
    /// Whether a picture is shown now.
    bool pictureShown() const { return !m_loaded.isNull(); }

private:
    struct PictureKey {
        QString path;
        QDateTime modified;
        qint64 size = -1;
        bool operator==(const PictureKey& o) const {
            return path == o.path && modified == o.modified && size == o.size;
        }
    };
    void titleOnBackground();

    TLogChart& m_chart;
    QImage m_loaded;
    PictureKey m_loadedKey;
};
