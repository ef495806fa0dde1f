/*
 * Serialises a VectorRecording as an enhanced metafile byte stream. Record accumulates one
 * record's little-endian body and puts the type and size in front when finished. EmfBuilder
 * appends finished records, counts them and, through a MetafileObjectTable, writes create, select
 * and delete records only when the pen, brush or font key changes. EncodeEmf writes three mode
 * records, then one or more records per drawing operation in recording order. The header is built
 * last because it carries the total byte size and record count, and it is placed in front of all
 * the records.
 */
#include "chart/emfwriter.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "chart/metafilecommon.h"

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PictureExport)
};

// Record types of the enhanced metafile format.
constexpr quint32 kEmrHeader = 1;
constexpr quint32 kEmrEof = 14;
constexpr quint32 kEmrSetBkMode = 18;
constexpr quint32 kEmrSetPolyFillMode = 19;
constexpr quint32 kEmrSetTextAlign = 22;
constexpr quint32 kEmrSetTextColor = 24;
constexpr quint32 kEmrSelectObject = 37;
constexpr quint32 kEmrCreatePen = 38;
constexpr quint32 kEmrCreateBrushIndirect = 39;
constexpr quint32 kEmrDeleteObject = 40;
constexpr quint32 kEmrRectangle = 43;
constexpr quint32 kEmrStretchDiBits = 81;
constexpr quint32 kEmrExtCreateFontIndirectW = 82;
constexpr quint32 kEmrExtTextOutW = 84;
constexpr quint32 kEmrPolygon16 = 86;
constexpr quint32 kEmrPolyline16 = 87;

constexpr quint32 kSignature = 0x464D4520;  // " EMF"
constexpr quint32 kSrcCopy = 0x00CC0020;
constexpr quint32 kGmCompatible = 1;
// Longer polylines are split into several records of at most this many points.
constexpr int kMaxPointsPerRecord = 8000;
// The reference device: 960 pixels on 254 mm is 96 dots per inch exactly, so a reader turns the
// frame back into our pixels.
constexpr int kDevicePixels = 960;
constexpr int kDeviceMillimetres = 254;

// Builds one record: the body grows through chained little-endian appends, and finish() puts the
// 8-byte type-and-size prefix in front, so the size always matches the body.
class Record {
public:
    explicit Record(quint32 type) : m_type(type) {}
    Record& u32(quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        m_body.append(b, 4);
        return *this;
    }
    // Clamps to the signed 32-bit range before narrowing, so an out-of-range value saturates
    // instead of wrapping: 3e9 is written as 2147483647.
    Record& s32(qint64 v) { return u32(quint32(qint32(std::clamp<qint64>(v, INT32_MIN, INT32_MAX)))); }
    Record& u16(quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        m_body.append(b, 2);
        return *this;
    }
    // 16-bit coordinates saturate at -32768 and 32767 in the same way.
    Record& s16(int v) {
        char b[2];
        qToLittleEndian(quint16(qint16(std::clamp(v, -32768, 32767))), b);
        m_body.append(b, 2);
        return *this;
    }
    // Copies the float's bit pattern, not its value, so 1.0f is written as 0x3F800000.
    Record& f32(float v) {
        quint32 bits;
        std::memcpy(&bits, &v, 4);
        return u32(bits);
    }
    Record& bytes(const QByteArray& b) {
        m_body.append(b);
        return *this;
    }
    // Writes left, top, right, bottom; QRect's right() and bottom() are inclusive, matching the
    // inclusive bounds the records carry.
    Record& rect(const QRect& r) { return s32(r.left()).s32(r.top()).s32(r.right()).s32(r.bottom()); }
    /// Pads the body to a multiple of four bytes, as every record must be.
    Record& align() {
        while (m_body.size() % 4) m_body.append('\0');
        return *this;
    }
    // Byte size once finished, including the 8-byte prefix.
    qsizetype size() const { return 8 + m_body.size(); }
    QByteArray finish() const {
        QByteArray out(8, '\0');
        qToLittleEndian(m_type, out.data());
        qToLittleEndian(quint32(8 + m_body.size()), out.data() + 4);
        return out + m_body;
    }

private:
    quint32 m_type;
    QByteArray m_body;
};

// Clamping to ±1e6 before rounding keeps huge coordinates from overflowing the int conversion; s16
// and s32 narrow again when writing.
int px(double v) { return int(std::lround(std::clamp(v, -1e6, 1e6))); }

/// Bounds of points, inclusive, as the records carry them.
QRect boundsOf(const QPolygonF& points) {
    const QRectF r = points.boundingRect();
    // Each corner is rounded on its own, so a single point at x 10.4 gives both left and right 10.
    return QRect(QPoint(px(r.left()), px(r.top())), QPoint(px(r.right()), px(r.bottom())));
}

// Collects finished records in order and counts them; only finish() builds the header, since it
// needs that count and the total byte size.
class EmfBuilder {
public:
    void add(const Record& r) {
        m_records.append(r.finish());
        ++m_count;
    }

    /// Selects a pen, brush or font described by `key`, creating it when it differs from the
    /// one selected; the replaced object is deleted once it is no longer selected.
    void select(MetafileObjectTable::Kind kind, const QString& key,
                const std::function<Record(quint32 handle)>& create) {
        const MetafileObjectTable::Change change = m_objects.select(kind, key);
        // A negative created handle means the wanted object is already selected, so nothing is
        // written.
        if (change.created < 0) return;
        add(create(quint32(change.created)));
        // The new object is selected before the old one is deleted, so no object is deleted while
        // selected.
        add(Record(kEmrSelectObject).u32(quint32(change.created)));
        if (change.deleted >= 0) add(Record(kEmrDeleteObject).u32(quint32(change.deleted)));
    }

    QByteArray finish(const QSize& size) {
        Record eof(kEmrEof);
        eof.u32(0).u32(16).u32(20);  // no palette; its offset; this record's size
        add(eof);

        // UTF-16 description of 22 code units ending in two nulls; the 22 must match the literal's
        // length, as its byte size is copied as it stands.
        const QByteArray description =
            QByteArray(reinterpret_cast<const char*>(u"Altitude meter\0chart\0\0"), 22 * 2);
        Record header(kEmrHeader);
        header.rect(QRect(0, 0, size.width(), size.height()));  // bounds in device pixels, inclusive
        header.s32(0).s32(0);
        // Frame in hundredths of a millimetre at 96 dpi, 2540 per 96 pixels: 960 pixels give
        // 25400.
        header.s32(std::lround(size.width() * 2540.0 / 96)).s32(std::lround(size.height() * 2540.0 / 96));
        header.u32(kSignature).u32(0x10000);
        // Fixed header bytes: the 8-byte prefix and 100 bytes of fields up to the micrometre size
        // below; the description follows right after them.
        const int headerSize = 108;
        const qsizetype total = headerSize + description.size() + m_records.size();
        // The record count includes the header itself, hence m_count + 1; the handle count is the
        // object table's size.
        header.u32(quint32(total)).u32(quint32(m_count + 1)).u16(quint16(m_objects.size()));
        header.u16(0);                                // reserved
        header.u32(quint32(description.size() / 2));  // characters
        header.u32(headerSize);                       // where the description starts
        header.u32(0);                                // no palette
        header.s32(kDevicePixels).s32(kDevicePixels);
        header.s32(kDeviceMillimetres).s32(kDeviceMillimetres);
        header.u32(0).u32(0).u32(0);  // no pixel format, no OpenGL
        // Device size in micrometres, 254 mm times 1000.
        header.s32(kDeviceMillimetres * 1000).s32(kDeviceMillimetres * 1000);
        header.bytes(description);
        return header.finish() + m_records;
    }

private:
    QByteArray m_records;
    quint32 m_count = 0;
    MetafileObjectTable m_objects{1};  // handle 0 is the metafile itself
};

// An invalid pen colour becomes a null pen; the key joins style, width and colour, so a change in
// any one of them creates a new pen.
void selectPen(EmfBuilder& b, const VectorOp& op) {
    const bool none = !op.penColor.isValid();
    const quint32 style = none ? kPsNull : PenStyleCode(op.penStyle);
    const quint32 color = none ? 0 : ColorRef(op.penColor);
    b.select(MetafileObjectTable::Pen, QStringLiteral("%1/%2/%3").arg(style).arg(op.penWidth).arg(color),
             [&](quint32 handle) {
                 return Record(kEmrCreatePen).u32(handle).u32(style).s32(op.penWidth).s32(0).u32(color);
             });
}

void selectBrush(EmfBuilder& b, const QColor& color) {
    const bool none = !color.isValid();
    // All invalid colours share one key, so switching between them never creates a new brush.
    b.select(MetafileObjectTable::Brush, none ? QStringLiteral("none") : QString::number(ColorRef(color)),
             [&](quint32 handle) {
                 return Record(kEmrCreateBrushIndirect)
                     .u32(handle)
                     .u32(none ? kBsNull : kBsSolid)
                     .u32(none ? 0 : ColorRef(color))
                     .u32(0);
             });
}

// Writes points first to first + count - 1: the bounds of that slice, the count, then x and y
// pairs; each point takes four bytes.
Record pointsRecord(quint32 type, const QPolygonF& points, int first, int count) {
    Record r(type);
    r.rect(boundsOf(points.mid(first, count)));
    r.u32(quint32(count));
    for (int i = first; i < first + count; ++i) r.s16(px(points[i].x())).s16(px(points[i].y()));
    return r.align();
}

}  // namespace

QByteArray EncodeEmf(const VectorRecording& recording, QString* error) {
    const QSize size = recording.size;
    // Points are written as 16-bit values, so the picture must fit in that range.
    if (size.width() > 32767 || size.height() > 32767) {
        if (error) *error = Texts::tr("The picture is too large for a metafile.");
        return {};
    }
    EmfBuilder b;
    // Transparent text background, winding fill and baseline-left text alignment are set once for
    // the whole picture.
    b.add(Record(kEmrSetBkMode).u32(kTransparent));
    b.add(Record(kEmrSetPolyFillMode).u32(kWinding));
    b.add(Record(kEmrSetTextAlign).u32(kTaBaselineLeft));
    QColor textColor;
    for (const VectorOp& op : recording.ops) {
        switch (op.kind) {
            case VectorOp::Kind::Polyline:
                selectPen(b, op);
                // Chunks overlap by one point so the line stays joined: 20000 points give records
                // at 0, 7999 and 15998 with 8000, 8000 and 4002 points. A polyline of fewer than
                // two points writes no record.
                for (int first = 0; first + 1 < op.points.size(); first += kMaxPointsPerRecord - 1) {
                    const int count = std::min<int>(kMaxPointsPerRecord, int(op.points.size()) - first);
                    b.add(pointsRecord(kEmrPolyline16, op.points, first, count));
                }
                break;
            case VectorOp::Kind::Polygon:
                selectPen(b, op);
                selectBrush(b, op.brushColor);
                b.add(pointsRecord(kEmrPolygon16, op.points, 0, int(op.points.size())));
                break;
            case VectorOp::Kind::Rect: {
                selectPen(b, op);
                selectBrush(b, op.brushColor);
                // Without an outline the filled area leaves out the right and bottom edges.
                const int grow = op.penColor.isValid() ? 0 : 1;
                const QRect r = PixelRect(op.rect);
                b.add(Record(kEmrRectangle)
                          .s32(r.left())
                          .s32(r.top())
                          .s32(r.right() + 1 + grow)
                          .s32(r.bottom() + 1 + grow));
                break;
            }
            case VectorOp::Kind::Text: {
                // Text colour is a mode, not an object, so it is written only when it changes; the
                // default QColor is invalid, so the first text with a valid colour sets it.
                if (textColor != op.penColor) {
                    b.add(Record(kEmrSetTextColor).u32(ColorRef(op.penColor)));
                    textColor = op.penColor;
                }
                // The angle times ten, rounded: 90 gives 900.
                const int escapement = int(std::lround(op.angle * 10));
                // The key covers every field written into the font, so texts differing in any one
                // of them get their own font.
                const QString key = QStringLiteral("%1/%2/%3/%4")
                                        .arg(op.fontFamily)
                                        .arg(op.fontPixels)
                                        .arg(op.bold)
                                        .arg(escapement);
                b.select(MetafileObjectTable::Font, key, [&](quint32 handle) {
                    Record r(kEmrExtCreateFontIndirectW);
                    r.u32(handle)
                        .s32(-op.fontPixels)
                        .s32(0)
                        .s32(escapement)
                        .s32(escapement)
                        .s32(op.bold ? 700 : 400);
                    // Italic, underline and strike-out off, then the character set, two default
                    // precisions, the quality and pitch-and-family.
                    r.bytes(QByteArray("\0\0\0", 3) + char(1) /* default character set */ +
                            QByteArray("\0\0", 2) + char(kAntialiasedQuality) + char(0));
                    // The face name is a fixed 32-character UTF-16 field; at most 31 characters
                    // are copied, so a terminating null always remains.
                    QByteArray face(64, '\0');
                    const QString name = op.fontFamily.left(31);
                    for (int i = 0; i < name.size(); ++i)
                        qToLittleEndian(name[i].unicode(), face.data() + 2 * i);
                    return r.bytes(face);
                });
                // Character advances, so every reader spaces the text as the chart laid it out.
                QFont font(op.fontFamily);
                font.setPixelSize(op.fontPixels);
                font.setBold(op.bold);
                const QFontMetricsF fm(font);
                const QString& text = op.text;
                QByteArray chars;
                for (const QChar c : text) {
                    char u[2];
                    qToLittleEndian(c.unicode(), u);
                    chars.append(u, 2);
                }
                while (chars.size() % 4) chars.append('\0');
                const int width = int(std::ceil(fm.horizontalAdvance(text)));
                // Bounds start at the baseline point moved up by the ascent, as wide as the text's
                // advance and as high as the font.
                const QRect bounds(px(op.at.x()), px(op.at.y() - fm.ascent()), width,
                                   int(std::ceil(fm.height())));
                constexpr int kFixed = 8 + 16 + 12 + 40;  // header, bounds, mode and scales, text object
                Record r(kEmrExtTextOutW);
                // Graphics mode and zero x and y scales, then the reference point, the character
                // count and the string's offset from the record start.
                r.rect(bounds).u32(kGmCompatible).f32(0).f32(0);
                r.s32(px(op.at.x())).s32(px(op.at.y())).u32(quint32(text.size()));
                // No options, an empty clipping rectangle, then the offset of the advances, which
                // follow the padded string.
                r.u32(kFixed).u32(0).s32(0).s32(0).s32(0).s32(0).u32(quint32(kFixed + chars.size()));
                r.bytes(chars);
                double x = 0;
                // Each advance is the difference of rounded running positions, so rounding never
                // accumulates: advances of 5.4 give 5, 6, 5.
                for (const QChar c : text) {
                    const double next = x + fm.horizontalAdvance(c);
                    r.u32(quint32(std::lround(next) - std::lround(x)));
                    x = next;
                }
                b.add(r);
                break;
            }
            // Places the bitmap at op.rect's corner, takes the whole image as source and stretches
            // it to op.rect's size.
            case VectorOp::Kind::Image: {
                const QRect r = PixelRect(op.rect);
                const QByteArray dib = Dib24(op.image);
                // Bytes before the bitmap header: the prefix, the bounds and the fixed fields up
                // to the destination size.
                constexpr quint32 kFixed = 80;
                Record rec(kEmrStretchDiBits);
                rec.rect(r);
                rec.s32(r.left()).s32(r.top()).s32(0).s32(0).s32(op.image.width()).s32(op.image.height());
                rec.u32(kFixed)
                    .u32(kDibHeaderBytes)
                    .u32(kFixed + kDibHeaderBytes)
                    .u32(quint32(dib.size() - kDibHeaderBytes));
                // Colour usage 0 and a plain copy, then the destination size the image is
                // stretched to.
                rec.u32(0).u32(kSrcCopy).s32(r.width()).s32(r.height());
                rec.bytes(dib).align();
                b.add(rec);
                break;
            }
        }
    }
    // The header goes in front only now, once every record is counted.
    return b.finish(size);
}
