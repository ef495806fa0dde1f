#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

class TLogChart;

/// Picture formats the chart can be saved in, by the file name's extension (case ignored).
enum class PictureFormat { Png, Gif, Jpeg, Bmp, Wmf, Emf, Svg, Pdf, Unknown };
PictureFormat PictureFormatForPath(const QString& path);

/// Filter of the "Save picture" dialog: the six classic formats (filter indexes 1 to 6), then
/// SVG and PDF.
QString PictureDialogFilter();
/// The extension filter index i puts into the name (".png" ...); empty for an unknown index.
QString PictureExtensionForFilter(int filterIndex);

/// Told when a name ends in an extension no picture format has.
QString UnknownPictureExtensionText();

/// The chart drawn at `size` (its size on screen when empty) in a picture format: PNG, JPEG
/// (quality 100) and BMP through Qt's writers, GIF through giflib with the chart's own colours
/// kept exact, WMF and EMF as metafiles, SVG and PDF through Qt. The metafiles, SVG and PDF hold
/// the curves, axes and texts as drawing commands (only a background photo is a bitmap).
/// Empty with *error on failure.
QByteArray EncodeChartPicture(const TLogChart& chart, PictureFormat format, QSize size, QString* error);

/// Writes the chart to path in the format its extension names, through a save file, so a
/// failure leaves any old file as it was. Returns the reason on failure, else an empty text.
QString SaveChartPicture(const TLogChart& chart, const QString& path, QSize size = QSize());
