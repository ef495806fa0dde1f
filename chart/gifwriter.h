#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

/// The 256 colours a GIF picture can hold, chosen for a chart: the colours in `keep` (curves,
/// axes, texts, background) come first and stay exact; the rest of the palette goes to the
/// picture's other colours (antialiased text, a photo behind the chart) by median cut. A
/// picture of at most 256 colours keeps all of them.
std::vector<QRgb> ReducePalette(const QImage& image, const std::vector<QColor>& keep);

/// The image as a GIF picture (GIF87a, one frame) through giflib, with ReducePalette's colours
/// and every pixel set to its nearest palette colour. Empty with *error on failure.
QByteArray EncodeGif(const QImage& image, const std::vector<QColor>& keep, QString* error = nullptr);
