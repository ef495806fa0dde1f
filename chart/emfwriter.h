#pragma once

#include <QByteArray>
#include <QString>

#include "chart/vectorrecorder.h"

/// A recorded drawing as an enhanced metafile at 96 dots per inch: the standard records for
/// pens, brushes, fonts, 16-bit polylines and polygons, rectangles, Unicode text with its
/// character advances and device-independent bitmaps. Coordinates must stay within 32767
/// pixels; beyond that the result is empty and *error says why.
QByteArray EncodeEmf(const VectorRecording& recording, QString* error = nullptr);
