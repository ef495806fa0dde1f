/*
 * Maps file extensions and dialog filter indexes to picture formats, and renders a chart into the
 * bytes of each format. kFormats fixes one order for extension lookup, filter text and filter
 * index. EncodeChartPicture draws the chart with a QPainter onto one of four targets: a raster
 * image, a recording for the metafile encoders, an SVG generator or a PDF writer. It reduces every
 * failure to an empty result with a reason, and SaveChartPicture writes the bytes to the chosen
 * path.
 */
#include "chart/pictureexport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "chart/emfwriter.h"
#include "chart/gifwriter.h"
#include "chart/tlogchart.h"
#include "chart/vectorrecorder.h"
#include "chart/wmfwriter.h"
#include "support/textfiles.h"

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PictureExport)
};

struct FormatEntry {
    PictureFormat format;
    const char* extension;
    const char* filter;
};

// This order is the dialog's filter order: filter index i names kFormats[i - 1]. Each filter text
// holds a description and a pattern separated by '|'.
constexpr FormatEntry kFormats[] = {
    {PictureFormat::Png, ".png",
     QT_TRANSLATE_NOOP("PictureExport", "Portable Network Graphics (*.png)|*.png")},
    {PictureFormat::Gif, ".gif",
     QT_TRANSLATE_NOOP("PictureExport", "Graphics Interchange Format (*.gif)|*.gif")},
    {PictureFormat::Jpeg, ".jpg", QT_TRANSLATE_NOOP("PictureExport", "JPEG (*.jpg)|*.jpg")},
    {PictureFormat::Bmp, ".bmp", QT_TRANSLATE_NOOP("PictureExport", "Bitmap Image File (*.bmp)|*.bmp")},
    {PictureFormat::Wmf, ".wmf", QT_TRANSLATE_NOOP("PictureExport", "Windows Metafile (*.wmf)|*.wmf")},
    {PictureFormat::Emf, ".emf", QT_TRANSLATE_NOOP("PictureExport", "Enhanced Metafile (*.emf)|*.emf")},
    {PictureFormat::Svg, ".svg",
     QT_TRANSLATE_NOOP("PictureExport", "Scalable Vector Graphics (*.svg)|*.svg")},
    {PictureFormat::Pdf, ".pdf",
     QT_TRANSLATE_NOOP("PictureExport", "Portable Document Format (*.pdf)|*.pdf")},
};

/// Pictures are drawn as on a screen of this resolution.
constexpr int kDpi = 96;

QByteArray encodeRaster(const QImage& image, const char* format, int quality, QString* error) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // A negative quality leaves the writer's own default.
    if (quality >= 0) writer.setQuality(quality);
    if (!writer.write(image)) {
        if (error) *error = writer.errorString();
        return {};
    }
    return bytes;
}

}  // namespace

PictureFormat PictureFormatForPath(const QString& path) {
    // Only the lowercased file name is tested, so a dot in a folder name cannot match. A name
    // ending in .jpeg finds no entry.
    const QString name = QFileInfo(path).fileName().toLower();
    for (const FormatEntry& f : kFormats) {
        if (name.endsWith(QLatin1String(f.extension))) return f.format;
    }
    return PictureFormat::Unknown;
}

QString PictureDialogFilter() {
    QStringList parts;
    // Each filter is translated here at run time; QT_TRANSLATE_NOOP above only marks the text.
    for (const FormatEntry& f : kFormats) parts << Texts::tr(f.filter);
    return parts.join(QLatin1Char('|'));
}

QString PictureExtensionForFilter(int filterIndex) {
    if (filterIndex < 1 || filterIndex > int(std::size(kFormats))) return {};
    return QString::fromLatin1(kFormats[filterIndex - 1].extension);
}

QString UnknownPictureExtensionText() {
    return Texts::tr(
        "The picture was not saved: choose a name ending in .png, .gif, .jpg, .bmp, .wmf, .emf, .svg or "
        ".pdf.");
}

QByteArray EncodeChartPicture(const TLogChart& chart, PictureFormat format, QSize size, QString* error) {
    // An empty size falls back to the chart's on-screen size, and either way each side is at least
    // 1 pixel.
    if (size.isEmpty()) size = chart.size();
    size = size.expandedTo(QSize(1, 1));
    QString why;
    QByteArray bytes;
    switch (format) {
        case PictureFormat::Png:
        case PictureFormat::Gif:
        case PictureFormat::Jpeg:
        case PictureFormat::Bmp: {
            QImage image(size, QImage::Format_RGB32);
            // A null image means the pixel buffer could not be allocated.
            if (image.isNull()) {
                why = Texts::tr("No memory for a picture of this size.");
                break;
            }
            {
                QPainter p(&image);
                chart.render(p, size);
            }
            if (format == PictureFormat::Png) bytes = encodeRaster(image, "png", -1, &why);
            if (format == PictureFormat::Jpeg) bytes = encodeRaster(image, "jpeg", 100, &why);
            if (format == PictureFormat::Bmp) bytes = encodeRaster(image, "bmp", -1, &why);
            if (format == PictureFormat::Gif) bytes = EncodeGif(image, chart.paletteColors(), &why);
            break;
        }
        case PictureFormat::Wmf:
        case PictureFormat::Emf: {
            // Sides past 32767 pixels are refused before any drawing is recorded.
            if (size.width() > 32767 || size.height() > 32767) {
                why = Texts::tr("The picture is too large for a metafile.");
                break;
            }
            VectorRecorder recorder(size);
            {
                QPainter p(&recorder);
                p.setFont(chart.font());
                chart.render(p, size);
            }
            // The WMF encoder reports no reason; if its result is empty, the general message below
            // applies.
            bytes = format == PictureFormat::Wmf ? EncodeWmf(recorder.recording())
                                                 : EncodeEmf(recorder.recording(), &why);
            break;
        }
        case PictureFormat::Svg: {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QSvgGenerator svg;
            svg.setOutputDevice(&buffer);
            svg.setSize(size);
            // A view box equal to the size makes one SVG unit one chart pixel.
            svg.setViewBox(QRect(QPoint(0, 0), size));
            svg.setResolution(kDpi);
            svg.setTitle(chart.title());
            QPainter p;
            if (!p.begin(&svg)) {
                why = Texts::tr("The SVG picture could not be started.");
                break;
            }
            p.setFont(chart.font());
            chart.render(p, size);
            p.end();
            break;
        }
        case PictureFormat::Pdf: {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter pdf(&buffer);
            pdf.setResolution(kDpi);
            // The page is sized in points, 72 per inch, against the 96 dpi drawing: 960 by 480
            // pixels give a 720 by 360 point page. Zero margins leave the chart filling it.
            pdf.setPageSize(
                QPageSize(QSizeF(size.width() * 72.0 / kDpi, size.height() * 72.0 / kDpi), QPageSize::Point));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            pdf.setTitle(chart.title());
            pdf.setCreator(QStringLiteral("Altitude meter"));
            QPainter p;
            if (!p.begin(&pdf)) {
                why = Texts::tr("The PDF picture could not be started.");
                break;
            }
            p.setFont(chart.font());
            chart.render(p, size);
            p.end();
            break;
        }
        case PictureFormat::Unknown:
            why = UnknownPictureExtensionText();
            break;
    }
    // A reason always wins over any bytes, and empty bytes without a reason still count as a
    // failure.
    if (bytes.isEmpty() && why.isEmpty()) why = Texts::tr("The picture could not be made.");
    if (!why.isEmpty()) {
        if (error) *error = why;
        return {};
    }
    return bytes;
}

QString SaveChartPicture(const TLogChart& chart, const QString& path, QSize size) {
    const PictureFormat format = PictureFormatForPath(path);
    // An unknown extension returns its message as it is, without the "not saved" prefix that
    // encoding and writing failures get.
    if (format == PictureFormat::Unknown) return UnknownPictureExtensionText();
    QString error;
    const QByteArray bytes = EncodeChartPicture(chart, format, size, &error);
    if (bytes.isEmpty()) return Texts::tr("The picture was not saved: %1").arg(error);
    if (!SaveStringToFile(path, bytes, &error)) return Texts::tr("The picture was not saved: %1").arg(error);
    return {};
}
