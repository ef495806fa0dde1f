#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QtGlobal>

/// Values and helpers the Windows and enhanced metafile writers share: GDI's constants and
/// its colour and bitmap layouts.

constexpr quint16 kPsSolid = 0;
constexpr quint16 kPsDash = 1;
constexpr quint16 kPsDot = 2;
constexpr quint16 kPsDashDot = 3;
constexpr quint16 kPsDashDotDot = 4;
constexpr quint16 kPsNull = 5;
constexpr quint16 kBsSolid = 0;
constexpr quint16 kBsNull = 1;
constexpr quint16 kTransparent = 1;
constexpr quint16 kMmAnisotropic = 8;
constexpr quint16 kWinding = 2;
constexpr quint16 kColorOnColor = 3;
constexpr quint16 kTaBaselineLeft = 24;  // TA_BASELINE | TA_LEFT
constexpr quint8 kEastEuropeCharset = 238;
constexpr quint8 kAntialiasedQuality = 4;

/// A colour as GDI's COLORREF: 0x00BBGGRR.
inline quint32 ColorRef(const QColor& c) {
    return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
}

/// GDI's pen style for a Qt pen style (anything unusual draws solid).
inline quint16 PenStyleCode(Qt::PenStyle style) {
    switch (style) {
        case Qt::DashLine:
            return kPsDash;
        case Qt::DotLine:
            return kPsDot;
        case Qt::DashDotLine:
            return kPsDashDot;
        case Qt::DashDotDotLine:
            return kPsDashDotDot;
        case Qt::NoPen:
            return kPsNull;
        default:
            return kPsSolid;
    }
}

/// The whole pixels a rectangle of device coordinates covers.
inline QRect PixelRect(const QRectF& r) {
    const int left = qRound(r.left());
    const int top = qRound(r.top());
    return QRect(left, top, qMax(1, qRound(r.right()) - left), qMax(1, qRound(r.bottom()) - top));
}

/// A device-independent bitmap: a 40-byte BITMAPINFOHEADER followed by 24-bit rows, bottom row
/// first, each padded to 4 bytes.
QByteArray Dib24(const QImage& image);
/// Size of the header part of Dib24's result.
constexpr int kDibHeaderBytes = 40;
