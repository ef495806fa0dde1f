#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QtGlobal>
#include <vector>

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

/// The object table of a metafile. A new object takes the lowest free slot (as GDI fills its
/// table), and a pen, brush or font is created only when it differs from the one selected of its
/// kind; the one it replaces is deleted and its slot freed.
class MetafileObjectTable {
public:
    enum Kind { Pen = 0, Brush = 1, Font = 2 };
    /// Slots below firstSlot stay taken (the enhanced metafile's handle 0 is the file itself).
    explicit MetafileObjectTable(int firstSlot = 0) : m_used(size_t(firstSlot), true) {}

    struct Change {
        int created = -1;  // the new object's slot; -1: the wanted object is selected already
        int deleted = -1;  // the slot of the object it replaces, -1 for none
    };
    Change select(Kind kind, const QString& key);
    /// How many slots were ever in use: the table size the file's header declares.
    int size() const { return int(m_used.size()); }

private:
    std::vector<bool> m_used;
    int m_selected[3] = {-1, -1, -1};
    QString m_key[3];
};
