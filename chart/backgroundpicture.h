#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

/// Background pictures of the chart: decoding by the file's extension and the brightness the
/// user sets with the slider. Pictures are kept as 32 bits a pixel (blue, green, red and an
/// unused fourth byte: QImage::Format_RGB32).

/// The largest decoded picture accepted, at 32 bits a pixel.
constexpr qint64 kMaxPictureBytes = 256LL * 1024 * 1024;

/// Slider range of the picture's intensity; 256 shows it as loaded.
constexpr int kImageLevelMin = 128;
constexpr int kImageLevelMax = 440;
constexpr int kImageLevelAsLoaded = 256;

/// The text for an extension other than .jpg, .gif, .png and .bmp, as the program has always
/// written it.
/// "Unknon file format.": a picture whose extension names no decoder.
QString UnknownPictureFormatText();

struct PictureResult {
    QImage image;   // Format_RGB32; null on failure
    QString error;  // why the picture cannot be shown
    bool ok() const { return error.isEmpty(); }
};

/// Decodes picture bytes with the decoder the extension of `path` names (".jpg", ".gif",
/// ".png", ".bmp", case ignored); no other decoder ever sees the bytes. Pictures larger than
/// kMaxPictureBytes decoded are refused before decoding where the header tells their size.
PictureResult DecodePicture(const QByteArray& bytes, const QString& path);

/// Whether the path names a picture a background can be (by its extension, as DecodePicture).
bool IsBackgroundPicturePath(const QString& path);

/// Reads and decodes a picture file (a regular file) as DecodePicture does.
PictureResult LoadPictureFile(const QString& path);

/// Raises (lowers) each colour byte of every pixel by amount, capped at 255 (floored at 0); the
/// fourth byte is left as it is. The image must be Format_RGB32 or Format_ARGB32.
void BrightenBitmap(QImage& image, int amount);
void DarkenBitmap(QImage& image, int amount);

/// The picture as the chart shows it at a slider level (clamped to 128..440): brightened by
/// 256 - level below 256, darkened by level - 256 from 256 up.
QImage ImageAtLevel(const QImage& loaded, int level);
