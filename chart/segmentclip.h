#pragma once

#include <QPointF>
#include <QRectF>

/// Clips the segment a-b to r (Liang-Barsky), moving a and b onto its part inside; false when
/// nothing of it lies inside. Drawing the visible part only keeps deep zooms inside the pixel
/// arithmetic, on the screen and in vector pictures alike.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& r);
