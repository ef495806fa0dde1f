/*
 * Turns picture files into 32-bit images for a chart background and makes the copies shown at
 * other brightness levels. The extension alone picks the decoder. Sizes are checked against
 * kMaxPictureBytes twice: first from the header, before any pixel is decoded, and again on the
 * decoded image. Failures come back as a translated text in PictureResult instead of an image.
 * Brightening and darkening build a 256-entry byte table and apply it to the red, green and blue
 * bytes of each pixel.
 */
#include "chart/backgroundpicture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <algorithm>
#include <array>

#include "support/textfiles.h"

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(BackgroundPicture)
};

// Returns the Qt decoder name for the four accepted extensions, case ignored, and an empty name
// for anything else. A path ending in ".jpeg" therefore gets no decoder.
QByteArray decoderFor(const QString& path) {
    const QString lower = path.toLower();
    if (lower.endsWith(QLatin1String(".jpg"))) return QByteArrayLiteral("jpeg");
    if (lower.endsWith(QLatin1String(".gif"))) return QByteArrayLiteral("gif");
    if (lower.endsWith(QLatin1String(".png"))) return QByteArrayLiteral("png");
    if (lower.endsWith(QLatin1String(".bmp"))) return QByteArrayLiteral("bmp");
    return {};
}

// Counts 4 bytes a pixel in 64-bit arithmetic, so large sides cannot overflow. For example, 8192 x
// 8192 gives exactly 268435456 bytes, which is not above the limit and is accepted, while 8193 x
// 8192 is refused.
bool tooLarge(const QSize& size) {
    return qint64(size.width()) * qint64(size.height()) * 4 > kMaxPictureBytes;
}

QString tooLargeText() { return Texts::tr("The picture is too large (more than 256 MB decoded)."); }

/// Applies a per-byte table to the three colour bytes of every pixel.
void mapColourBytes(QImage& image, const std::array<quint8, 256>& table) {
    // A null image is left as it is, with no conversion.
    if (image.isNull()) return;
    // After this step every scanline holds one 32-bit QRgb per pixel, which the loop below relies
    // on.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            // Keeps the top byte and sends red, green and blue each through the table.
            line[x] = (p & 0xFF000000u) | quint32(table[(p >> 16) & 0xFF]) << 16 |
                      quint32(table[(p >> 8) & 0xFF]) << 8 | table[p & 0xFF];
        }
    }
}

}  // namespace

QString UnknownPictureFormatText() { return Texts::tr("Unknon file format."); }

// An unknown extension is refused before any byte is read. A header size over the limit is refused
// before decoding. After that, a failed read, an oversized result or a failed conversion each
// yield an error text with a null image.
PictureResult DecodePicture(const QByteArray& bytes, const QString& path) {
    PictureResult result;
    const QByteArray format = decoderFor(path);
    if (format.isEmpty()) {
        result.error = UnknownPictureFormatText();
        return result;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);  // the extension decides, as it always has
    reader.setDecideFormatFromContent(false);
    // Comes from the header without decoding. It is invalid when the header does not tell the
    // size, and then only the check after reading applies.
    const QSize announced = reader.size();
    if (announced.isValid() && tooLarge(announced)) {
        result.error = tooLargeText();
        return result;
    }
    QImage image = reader.read();
    if (image.isNull()) {
        result.error = Texts::tr("The picture cannot be read: %1").arg(reader.errorString());
        return result;
    }
    if (tooLarge(image.size())) {
        result.error = tooLargeText();
        return result;
    }
    result.image = image.convertToFormat(QImage::Format_RGB32);
    if (result.image.isNull()) result.error = tooLargeText();  // the conversion found no memory
    return result;
}

PictureResult LoadPictureFile(const QString& path) {
    // Checks the extension first, so a file of an unknown kind is never read.
    if (decoderFor(path).isEmpty()) return {QImage(), UnknownPictureFormatText()};
    // A compressed picture is far smaller than its pixels; anything larger is not a picture we take.
    constexpr FileSizeLimit kPictureFileLimit{kMaxPictureBytes,
                                              QT_TRANSLATE_NOOP("FileSizeLimit", "picture")};
    QString error;
    // Reads the file no larger than kMaxPictureBytes. On failure, the text it fills in goes into
    // the message below.
    const std::optional<QByteArray> bytes = LoadStringFromFile(path, kPictureFileLimit, &error);
    if (!bytes) return {QImage(), Texts::tr("The picture cannot be opened: %1").arg(error)};
    return DecodePicture(*bytes, path);
}

void BrightenBitmap(QImage& image, int amount) {
    std::array<quint8, 256> table;
    // Each byte rises by amount and stops at 255. With amount 40, byte 230 becomes 255 and byte 10
    // becomes 50.
    for (int b = 0; b < 256; ++b) table[size_t(b)] = quint8(std::clamp(b + amount, 0, 255));
    mapColourBytes(image, table);
}

void DarkenBitmap(QImage& image, int amount) {
    std::array<quint8, 256> table;
    for (int b = 0; b < 256; ++b) table[size_t(b)] = quint8(std::clamp(b - amount, 0, 255));
    mapColourBytes(image, table);
}

// Works on a copy, so the loaded picture stays the base for every level. Level 200 brightens by
// 56, level 300 darkens by 44, and level 256 darkens by 0, which gives an unchanged copy.
QImage ImageAtLevel(const QImage& loaded, int level) {
    QImage image = loaded.copy();
    level = std::clamp(level, kImageLevelMin, kImageLevelMax);
    if (level < kImageLevelAsLoaded) {
        BrightenBitmap(image, kImageLevelAsLoaded - level);
    } else {
        DarkenBitmap(image, level - kImageLevelAsLoaded);
    }
    return image;
}

bool IsBackgroundPicturePath(const QString& path) { return !decoderFor(path).isEmpty(); }
