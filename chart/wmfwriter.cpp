/*
 * Writes a VectorRecording as a placeable Windows metafile. EncodeWmf first writes setup records:
 * anisotropic mapping with a window the size of the recording, transparent background, winding
 * fill and baseline-left text. It then writes records for each op. Pens, brushes and fonts go
 * through WmfBuilder::select, which writes create, select and delete records only when
 * MetafileObjectTable says the wanted object isn't already selected. Record packs each record
 * little-endian with its size in words. WmfBuilder collects the records and tracks the largest;
 * finish appends the end record and puts the placeable and standard headers in front.
 */
#include "chart/wmfwriter.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>

#include "chart/metafilecommon.h"
#include "support/cp1250.h"

namespace {

// Record functions of the Windows metafile format.
constexpr quint16 kEof = 0x0000;
constexpr quint16 kSetBkMode = 0x0102;
constexpr quint16 kSetMapMode = 0x0103;
constexpr quint16 kSetPolyFillMode = 0x0106;
constexpr quint16 kSetStretchBltMode = 0x0107;
constexpr quint16 kSelectObject = 0x012D;
constexpr quint16 kSetTextAlign = 0x012E;
constexpr quint16 kDeleteObject = 0x01F0;
constexpr quint16 kSetTextColor = 0x0209;
constexpr quint16 kSetWindowOrg = 0x020B;
constexpr quint16 kSetWindowExt = 0x020C;
constexpr quint16 kCreatePenIndirect = 0x02FA;
constexpr quint16 kCreateFontIndirect = 0x02FB;
constexpr quint16 kCreateBrushIndirect = 0x02FC;
constexpr quint16 kPolygon = 0x0324;
constexpr quint16 kPolyline = 0x0325;
constexpr quint16 kRectangle = 0x041B;
constexpr quint16 kExtTextOut = 0x0A32;
constexpr quint16 kStretchDib = 0x0F43;

constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
// Matches the recorder's 96 pixels per inch, so one metafile unit is one recorded pixel.
constexpr quint16 kUnitsPerInch = 96;
constexpr quint32 kSrcCopy = 0x00CC0020;
constexpr int kMaxPointsPerRecord = 8000;  // far below the 16-bit count, keeps records modest

/// Little-endian writer of one record at a time.
class Record {
public:
    explicit Record(quint16 function) : m_function(function) {}
    Record& u16(quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        m_body.append(b, 2);
        return *this;
    }
    // Clamps to the signed 16-bit range instead of wrapping: 40000 is stored as 32767.
    Record& s16(int v) { return u16(quint16(qint16(std::clamp(v, -32768, 32767)))); }
    Record& u32(quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        m_body.append(b, 4);
        return *this;
    }
    Record& bytes(const QByteArray& b) {
        m_body.append(b);
        // Padding keeps the body a whole number of words, which finish relies on when it halves
        // the size.
        if (m_body.size() % 2) m_body.append('\0');
        return *this;
    }
    /// The whole record; its size counts 16-bit words, header included.
    QByteArray finish() const {
        QByteArray out;
        // The 3 words are the 4-byte size and the 2-byte function. Example: SelectObject with one
        // u16 is 4 words.
        const quint32 words = quint32(3 + m_body.size() / 2);
        char b[4];
        qToLittleEndian(words, b);
        out.append(b, 4);
        qToLittleEndian(m_function, b);
        out.append(b, 2);
        out.append(m_body);
        return out;
    }

private:
    quint16 m_function;
    QByteArray m_body;
};

int px(double v) { return int(std::lround(std::clamp(v, -32768.0, 32767.0))); }

class WmfBuilder {
public:
    void add(const Record& r) {
        const QByteArray bytes = r.finish();
        // The largest record's size goes into the standard header.
        m_maxRecordWords = std::max<quint32>(m_maxRecordWords, quint32(bytes.size() / 2));
        m_records.append(bytes);
    }

    /// Selects a pen, brush or font described by `key`, creating it when it differs from the
    /// one selected; the replaced object is deleted once it is no longer selected.
    void select(MetafileObjectTable::Kind kind, const QString& key, const Record& create) {
        const MetafileObjectTable::Change change = m_objects.select(kind, key);
        // A negative created slot means the wanted object is already selected, so nothing is
        // written.
        if (change.created < 0) return;
        add(create);  // a Windows metafile's new object takes the lowest free slot by itself
        add(Record(kSelectObject).u16(quint16(change.created)));
        if (change.deleted >= 0) add(Record(kDeleteObject).u16(quint16(change.deleted)));
    }

    QByteArray finish(const QSize& size) {
        add(Record(kEof));
        QByteArray out;
        // Placeable header: the drawing's bounds and units per inch, with its checksum.
        QByteArray placeable;
        auto put16 = [&](QByteArray& to, quint16 v) {
            char b[2];
            qToLittleEndian(v, b);
            to.append(b, 2);
        };
        auto put32 = [&](QByteArray& to, quint32 v) {
            char b[4];
            qToLittleEndian(v, b);
            to.append(b, 4);
        };
        put32(placeable, kPlaceableKey);
        put16(placeable, 0);  // handle
        // Left and top of the bounding box; right and bottom are the width and height, so the box
        // starts at the origin.
        put16(placeable, 0);
        put16(placeable, 0);
        put16(placeable, quint16(size.width()));
        put16(placeable, quint16(size.height()));
        put16(placeable, kUnitsPerInch);
        put32(placeable, 0);  // reserved
        // The checksum XORs the ten 16-bit words written so far.
        quint16 checksum = 0;
        for (int i = 0; i < placeable.size(); i += 2)
            checksum ^= qFromLittleEndian<quint16>(placeable.constData() + i);
        put16(placeable, checksum);
        out.append(placeable);

        QByteArray header;
        put16(header, 1);       // in memory
        put16(header, 9);       // header words
        put16(header, 0x0300);  // version
        // The file size in words covers the 18-byte standard header plus all records.
        put32(header, quint32((18 + m_records.size()) / 2));
        put16(header, quint16(m_objects.size()));
        put32(header, m_maxRecordWords);
        put16(header, 0);
        out.append(header);
        out.append(m_records);
        return out;
    }

private:
    QByteArray m_records;
    quint32 m_maxRecordWords = 0;
    MetafileObjectTable m_objects;
};

void selectPen(WmfBuilder& b, const VectorOp& op) {
    const bool none = !op.penColor.isValid();
    const quint16 style = none ? kPsNull : PenStyleCode(op.penStyle);
    // The key holds style, width and colour, so equal pens reuse one object.
    const QString key = QStringLiteral("%1/%2/%3").arg(style).arg(op.penWidth).arg(ColorRef(op.penColor));
    b.select(
        MetafileObjectTable::Pen, key,
        Record(kCreatePenIndirect).u16(style).s16(op.penWidth).s16(0).u32(none ? 0 : ColorRef(op.penColor)));
}

void selectBrush(WmfBuilder& b, const QColor& color) {
    const bool none = !color.isValid();
    const QString key = none ? QStringLiteral("none") : QString::number(ColorRef(color));
    b.select(
        MetafileObjectTable::Brush, key,
        Record(kCreateBrushIndirect).u16(none ? kBsNull : kBsSolid).u32(none ? 0 : ColorRef(color)).u16(0));
}

// The point count comes first, then x,y pairs for the range the caller gives.
Record pointsRecord(quint16 function, const QPolygonF& points, int first, int count) {
    Record r(function);
    r.s16(count);
    for (int i = first; i < first + count; ++i) r.s16(px(points[i].x())).s16(px(points[i].y()));
    return r;
}

}  // namespace

QByteArray EncodeWmf(const VectorRecording& recording) {
    WmfBuilder b;
    const QSize size = recording.size;
    b.add(Record(kSetMapMode).u16(kMmAnisotropic));
    b.add(Record(kSetWindowOrg).s16(0).s16(0));
    // Records store their parameters last-first, so y comes before x and height before width. The
    // window matches the recording size.
    b.add(Record(kSetWindowExt).s16(size.height()).s16(size.width()));
    b.add(Record(kSetBkMode).u16(kTransparent));
    b.add(Record(kSetPolyFillMode).u16(kWinding));
    b.add(Record(kSetStretchBltMode).u16(kColorOnColor));
    b.add(Record(kSetTextAlign).u16(kTaBaselineLeft));
    QColor textColor;

    for (const VectorOp& op : recording.ops) {
        switch (op.kind) {
            case VectorOp::Kind::Polyline: {
                selectPen(b, op);
                // Long lines go out in pieces that share their end points.
                for (int first = 0; first + 1 < op.points.size(); first += kMaxPointsPerRecord - 1) {
                    const int count = std::min<int>(kMaxPointsPerRecord, int(op.points.size()) - first);
                    b.add(pointsRecord(kPolyline, op.points, first, count));
                }
                break;
            }
            case VectorOp::Kind::Polygon:
                selectPen(b, op);
                selectBrush(b, op.brushColor);
                // The count is written as 16-bit, so a longer polygon is cut to its first 32767
                // points.
                b.add(pointsRecord(kPolygon, op.points, 0, std::min<int>(int(op.points.size()), 32767)));
                break;
            case VectorOp::Kind::Rect: {
                selectPen(b, op);
                selectBrush(b, op.brushColor);
                // Without an outline the filled area leaves out the right and bottom edges.
                const int grow = op.penColor.isValid() ? 0 : 1;
                // A QRect's right() is left+width−1, and the rectangle record excludes its right
                // and bottom edges, hence the +1. Example: left 10, width 5 writes 15, or 16
                // without an outline.
                const QRect r = PixelRect(op.rect);
                b.add(Record(kRectangle)
                          .s16(r.bottom() + 1 + grow)
                          .s16(r.right() + 1 + grow)
                          .s16(r.top())
                          .s16(r.left()));
                break;
            }
            case VectorOp::Kind::Text: {
                // textColor starts invalid, so the first text always sets its colour.
                if (textColor != op.penColor) {
                    b.add(Record(kSetTextColor).u32(ColorRef(op.penColor)));
                    textColor = op.penColor;
                }
                // The face name is cut to 31 bytes and padded to 32, so a terminating zero always
                // remains.
                const QByteArray face = ToCp1250(op.fontFamily).left(31);
                // Escapement counts tenths of a degree: 90° is 900. It is used for both escapement
                // and orientation.
                const int escapement = int(std::lround(op.angle * 10));
                const QString key = QStringLiteral("%1/%2/%3/%4")
                                        .arg(op.fontFamily)
                                        .arg(op.fontPixels)
                                        .arg(op.bold)
                                        .arg(escapement);
                Record font(kCreateFontIndirect);
                // A negative height asks for the character height in pixels; 700 and 400 are the
                // bold and normal weights.
                font.s16(-op.fontPixels).s16(0).s16(escapement).s16(escapement).s16(op.bold ? 700 : 400);
                // The remaining LOGFONT bytes: italic, underline, strikeout, charset, output
                // precision, clip precision, quality, and pitch and family.
                font.bytes(QByteArray("\0\0\0", 3) + char(kEastEuropeCharset) + QByteArray("\0\0", 2) +
                           char(kAntialiasedQuality) + char(0));
                font.bytes(face + QByteArray(32 - face.size(), '\0'));
                b.select(MetafileObjectTable::Font, key, font);
                // The text is written in code page 1250 at the baseline point, with no options or
                // clip rectangle.
                const QByteArray text = ToCp1250(op.text).left(32767);
                b.add(Record(kExtTextOut)
                          .s16(px(op.at.y()))
                          .s16(px(op.at.x()))
                          .s16(int(text.size()))
                          .u16(0)
                          .bytes(text));
                break;
            }
            case VectorOp::Kind::Image: {
                const QRect r = PixelRect(op.rect);
                const QImage& image = op.image;
                // The whole image, from its origin, is stretched into the destination rectangle;
                // parameters run last-first like the other records.
                b.add(Record(kStretchDib)
                          .u32(kSrcCopy)
                          .u16(0)  // RGB colours
                          .s16(image.height())
                          .s16(image.width())
                          .s16(0)
                          .s16(0)
                          .s16(r.height())
                          .s16(r.width())
                          .s16(r.top())
                          .s16(r.left())
                          .bytes(Dib24(image)));
                break;
            }
        }
    }
    // finish adds the end record and the headers.
    return b.finish(size);
}
