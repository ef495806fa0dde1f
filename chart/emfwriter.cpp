#include "chart/emfwriter.h"

#include <QSizeF>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "chart/metafilecommon.h"
#include "files/cp1250.h"

// libEMF brings its own copy of the Windows GDI declarations; keep them to this file.
#include <libEMF/emf.h>

namespace {

LONG px(double v) { return LONG(std::lround(std::fmax(-1e6, std::fmin(1e6, v)))); }

/// Keeps one selected pen, brush and font, replacing (and deleting) them only when they change.
class GdiState {
public:
    explicit GdiState(HDC dc) : m_dc(dc) {}
    ~GdiState() {
        for (HGDIOBJ& o : m_selected) {
            if (o) DeleteObject(o);
        }
    }
    void select(int slot, const QString& key, HGDIOBJ object) {
        SelectObject(m_dc, object);
        if (m_selected[slot]) DeleteObject(m_selected[slot]);
        m_selected[slot] = object;
        m_keys[slot] = key;
    }
    bool has(int slot, const QString& key) const { return m_selected[slot] && m_keys[slot] == key; }

private:
    HDC m_dc;
    HGDIOBJ m_selected[3] = {0, 0, 0};
    QString m_keys[3];
};

void selectPen(HDC dc, GdiState& state, const VectorOp& op) {
    const bool none = !op.penColor.isValid();
    const int style = none ? kPsNull : PenStyleCode(op.penStyle);
    const QString key = QStringLiteral("%1/%2/%3").arg(style).arg(op.penWidth).arg(ColorRef(op.penColor));
    if (state.has(0, key)) return;
    state.select(0, key, CreatePen(style, op.penWidth, none ? 0 : ColorRef(op.penColor)));
    (void)dc;
}

void selectBrush(HDC, GdiState& state, const QColor& color) {
    const QString key = color.isValid() ? QString::number(ColorRef(color)) : QStringLiteral("none");
    if (state.has(1, key)) return;
    LOGBRUSH brush;
    brush.lbStyle = color.isValid() ? BS_SOLID : BS_NULL;
    brush.lbColor = color.isValid() ? ColorRef(color) : 0;
    brush.lbHatch = 0;
    state.select(1, key, CreateBrushIndirect(&brush));
}

/// Millimetres per pixel of the reference device libEMF writes into every header.
QSizeF referenceMillimetresPerPixel() {
    static const QSizeF ratio = [] {
        QSizeF r(25.4 / 96, 25.4 / 96);
        char* buffer = nullptr;
        size_t length = 0;
        FILE* stream = open_memstream(&buffer, &length);
        if (!stream) return r;
        HDC probe = CreateEnhMetaFileWithFILEA(0, stream, nullptr, nullptr);
        if (probe) {
            const int mmX = GetDeviceCaps(probe, HORZSIZE), pxX = GetDeviceCaps(probe, HORZRES);
            const int mmY = GetDeviceCaps(probe, VERTSIZE), pxY = GetDeviceCaps(probe, VERTRES);
            if (mmX > 0 && pxX > 0 && mmY > 0 && pxY > 0) r = QSizeF(double(mmX) / pxX, double(mmY) / pxY);
            HENHMETAFILE m = CloseEnhMetaFileWithFILE(probe);
            if (m) DeleteEnhMetaFile(m);
        }
        std::fclose(stream);
        std::free(buffer);
        return r;
    }();
    return ratio;
}

std::vector<POINT> toPoints(const QPolygonF& polygon) {
    std::vector<POINT> points(size_t(polygon.size()));
    for (int i = 0; i < polygon.size(); ++i) {
        points[size_t(i)].x = px(polygon[i].x());
        points[size_t(i)].y = px(polygon[i].y());
    }
    return points;
}

}  // namespace

QByteArray EncodeEmf(const VectorRecording& recording, QString* error) {
    char* buffer = nullptr;
    size_t length = 0;
    // libEMF writes to a stdio stream; a memory stream keeps the picture off the disk until the
    // caller saves it in one piece.
    FILE* stream = open_memstream(&buffer, &length);
    if (!stream) {
        if (error) *error = QStringLiteral("No memory for the picture.");
        return {};
    }
    const QSize size = recording.size;
    // Readers turn the frame (hundredths of a millimetre) into pixels by the reference device
    // the header names, which is libEMF's own; a frame in its millimetres keeps our pixels.
    const QSizeF mm = referenceMillimetresPerPixel();
    const RECT frame = {0, 0, LONG(std::lround(size.width() * mm.width() * 100)),
                        LONG(std::lround(size.height() * mm.height() * 100))};
    HDC dc = CreateEnhMetaFileWithFILEA(0, stream, &frame, "Altitude meter\0chart\0");
    if (!dc) {
        std::fclose(stream);
        std::free(buffer);
        if (error) *error = QStringLiteral("The picture could not be started.");
        return {};
    }
    {
        GdiState state(dc);
        SetMapMode(dc, MM_ANISOTROPIC);
        SetWindowOrgEx(dc, 0, 0, nullptr);
        SetWindowExtEx(dc, size.width(), size.height(), nullptr);
        SetViewportOrgEx(dc, 0, 0, nullptr);
        SetViewportExtEx(dc, size.width(), size.height(), nullptr);
        SetBkMode(dc, TRANSPARENT);
        SetPolyFillMode(dc, WINDING);
        SetTextAlign(dc, TA_BASELINE | TA_LEFT);
        QColor textColor;
        for (const VectorOp& op : recording.ops) {
            switch (op.kind) {
                case VectorOp::Kind::Polyline: {
                    selectPen(dc, state, op);
                    const std::vector<POINT> points = toPoints(op.points);
                    Polyline(dc, points.data(), int(points.size()));
                    break;
                }
                case VectorOp::Kind::Polygon: {
                    selectPen(dc, state, op);
                    selectBrush(dc, state, op.brushColor);
                    const std::vector<POINT> points = toPoints(op.points);
                    Polygon(dc, points.data(), int(points.size()));
                    break;
                }
                case VectorOp::Kind::Rect: {
                    selectPen(dc, state, op);
                    selectBrush(dc, state, op.brushColor);
                    const int grow = op.penColor.isValid() ? 0 : 1;
                    const QRect r = PixelRect(op.rect);
                    Rectangle(dc, r.left(), r.top(), r.right() + 1 + grow, r.bottom() + 1 + grow);
                    break;
                }
                case VectorOp::Kind::Text: {
                    if (textColor != op.penColor) {
                        SetTextColor(dc, ColorRef(op.penColor));
                        textColor = op.penColor;
                    }
                    const int escapement = int(std::lround(op.angle * 10));
                    const QString key = QStringLiteral("%1/%2/%3/%4")
                                            .arg(op.fontFamily)
                                            .arg(op.fontPixels)
                                            .arg(op.bold)
                                            .arg(escapement);
                    if (!state.has(2, key)) {
                        const QByteArray face = ToCp1250(op.fontFamily).left(31);
                        state.select(2, key,
                                     CreateFontA(-op.fontPixels, 0, escapement, escapement,
                                                 op.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                                 EASTEUROPE_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                                 ANTIALIASED_QUALITY, DEFAULT_PITCH, face.constData()));
                    }
                    const QByteArray text = ToCp1250(op.text);
                    ExtTextOutA(dc, px(op.at.x()), px(op.at.y()), 0, nullptr, text.constData(),
                                UINT(text.size()), nullptr);
                    break;
                }
                case VectorOp::Kind::Image: {
                    const QRect r = PixelRect(op.rect);
                    const QByteArray dib = Dib24(op.image);
                    StretchDIBits(dc, r.left(), r.top(), r.width(), r.height(), 0, 0, op.image.width(),
                                  op.image.height(), dib.constData() + kDibHeaderBytes,
                                  reinterpret_cast<const BITMAPINFO*>(dib.constData()), DIB_RGB_COLORS,
                                  SRCCOPY);
                    break;
                }
            }
        }
        // Stock objects back in before the own ones are deleted.
        SelectObject(dc, GetStockObject(BLACK_PEN));
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        SelectObject(dc, GetStockObject(SYSTEM_FONT));
    }
    HENHMETAFILE metafile = CloseEnhMetaFileWithFILE(dc);
    if (metafile) DeleteEnhMetaFile(metafile);
    const bool flushed = std::fflush(stream) == 0;
    std::fclose(stream);
    QByteArray out;
    if (metafile && flushed && length > 0) {
        out = QByteArray(buffer, qsizetype(length));
    } else if (error) {
        *error = QStringLiteral("The picture could not be written.");
    }
    std::free(buffer);
    return out;
}
