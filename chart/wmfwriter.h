#pragma once

#include <QByteArray>

#include "chart/vectorrecorder.h"

/// A recorded drawing as a Windows metafile: a placeable header (96 units per inch, the
/// drawing's size in pixels) and the standard records for pens, brushes, fonts, polylines,
/// polygons, rectangles, text (Windows-1250) and device-independent bitmaps. Coordinates are
/// 16-bit, so the drawing must stay within 32767 pixels.
QByteArray EncodeWmf(const VectorRecording& recording);
