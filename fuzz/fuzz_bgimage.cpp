#include <QByteArray>
#include <QImage>
#include <cstddef>
#include <cstdint>

#include "chart/backgroundpicture.h"

// A background picture is any file the user points at, under one of the four picture names.
// The first byte picks the name; the rest are the file. Whatever the bytes, decoding either
// fails with a reason and no picture, or gives a 32-bit picture within the size limit that the
// brightness slider can work on.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        // Decoders complain about damaged data on every input; the verdict is what counts.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;
    static const char* const names[] = {"picture.png", "picture.jpg", "picture.gif", "picture.bmp"};
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const PictureResult r = DecodePicture(bytes, QString::fromLatin1(names[data[0] % 4]));
    if (!r.ok()) {
        if (!r.image.isNull()) __builtin_trap();
        return 0;
    }
    const QImage& image = r.image;
    if (image.isNull() || image.format() != QImage::Format_RGB32) __builtin_trap();
    if (qint64(image.width()) * image.height() * 4 > kMaxPictureBytes) __builtin_trap();
    // Small pictures go through the slider's extremes; the rest only once (it is the decoder
    // that is under test, not the time a large picture takes).
    if (qint64(image.width()) * image.height() <= 256 * 256) {
        const QImage bright = ImageAtLevel(image, data[0] & 0x80 ? kImageLevelMin : kImageLevelMax);
        if (bright.size() != image.size() || bright.format() != QImage::Format_RGB32) __builtin_trap();
    }
    return 0;
}
