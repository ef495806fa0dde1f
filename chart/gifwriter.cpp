/*
 * Writes a chart image as a one-frame GIF through giflib. ReducePalette counts the image's
 * colours; if they fit in 256 it returns them sorted, otherwise it keeps the requested colours
 * exactly and fills the remaining entries by median cut over the others. EncodeGif pads that
 * palette to a power of two, maps each pixel to its nearest entry with a per-colour cache, and
 * streams the compressed rows into a QByteArray through a write callback.
 */
#include "chart/gifwriter.h"

#include <gif_lib.h>

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <array>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PictureExport)
};

constexpr int kMaxColors = 256;

// A distinct colour with the number of pixels that have it, which weights the median and the
// means.
struct ColorCount {
    QRgb rgb;
    qint64 count;
};

int channel(QRgb c, int i) { return i == 0 ? qRed(c) : i == 1 ? qGreen(c) : qBlue(c); }

/// Median cut: splits the colours into at most `boxes` groups along their widest channel at
/// the pixel-weighted median and gives each group its weighted mean.
std::vector<QRgb> medianCut(std::vector<ColorCount> colors, int boxes) {
    std::vector<QRgb> out;
    if (colors.empty() || boxes <= 0) return out;
    struct Box {
        size_t begin, end;
    };
    std::vector<Box> queue{{0, colors.size()}};
    // Returns the largest channel range in the box and stores its channel; on ties the earlier
    // channel wins, red before green before blue.
    auto widest = [&](const Box& b, int* which) {
        int best = -1;
        for (int c = 0; c < 3; ++c) {
            int lo = 255, hi = 0;
            for (size_t i = b.begin; i < b.end; ++i) {
                lo = std::min(lo, channel(colors[i].rgb, c));
                hi = std::max(hi, channel(colors[i].rgb, c));
            }
            if (hi - lo > best) {
                best = hi - lo;
                *which = c;
            }
        }
        return best;
    };
    // Stops at the wanted count or, below, when no box of two or more colours has a nonzero
    // spread.
    while (int(queue.size()) < boxes) {
        // Split the box with the widest spread that still has two colours.
        int pick = -1, pickChannel = 0, pickSpread = 0;
        for (size_t k = 0; k < queue.size(); ++k) {
            if (queue[k].end - queue[k].begin < 2) continue;
            int c = 0;
            const int spread = widest(queue[k], &c);
            if (spread > pickSpread) {
                pick = int(k);
                pickChannel = c;
                pickSpread = spread;
            }
        }
        if (pick < 0) break;
        const Box b = queue[size_t(pick)];
        std::sort(colors.begin() + qsizetype(b.begin), colors.begin() + qsizetype(b.end),
                  [&](const ColorCount& x, const ColorCount& y) {
                      return channel(x.rgb, pickChannel) < channel(y.rgb, pickChannel);
                  });
        qint64 total = 0;
        for (size_t i = b.begin; i < b.end; ++i) total += colors[i].count;
        qint64 running = 0;
        // Cuts at the first point where the pixels before it reach half the total, never past the
        // last colour, so both halves keep a colour: counts 1, 1, 6 cut after the second, counts
        // 6, 1, 1 after the first.
        size_t mid = b.begin + 1;
        for (size_t i = b.begin; i < b.end - 1; ++i) {
            running += colors[i].count;
            mid = i + 1;
            if (running * 2 >= total) break;
        }
        // The box becomes its lower half and the upper half is appended, so the boxes always cover
        // disjoint ranges of colours.
        queue[size_t(pick)] = {b.begin, mid};
        queue.push_back({mid, b.end});
    }
    for (const Box& b : queue) {
        double sum[3] = {0, 0, 0};
        double weight = 0;
        for (size_t i = b.begin; i < b.end; ++i) {
            for (int c = 0; c < 3; ++c) sum[c] += double(channel(colors[i].rgb, c)) * double(colors[i].count);
            weight += double(colors[i].count);
        }
        if (weight <= 0) continue;
        // Means are rounded to nearest: 127.5 gives 128.
        out.push_back(
            qRgb(int(sum[0] / weight + 0.5), int(sum[1] / weight + 0.5), int(sum[2] / weight + 0.5)));
    }
    return out;
}

int nearest(const std::vector<QRgb>& palette, QRgb c) {
    int best = 0;
    int bestDistance = 1 << 30;
    for (size_t i = 0; i < palette.size(); ++i) {
        const int dr = qRed(c) - qRed(palette[i]);
        const int dg = qGreen(c) - qGreen(palette[i]);
        const int db = qBlue(c) - qBlue(palette[i]);
        // Squared distance weighted 3, 4 and 2 for red, green and blue; the first entry wins ties
        // and an exact match ends the search.
        const int d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
        if (d < bestDistance) {
            bestDistance = d;
            best = int(i);
            if (d == 0) break;
        }
    }
    return best;
}

// giflib's write callback: appends to the QByteArray given to EGifOpen as user data and reports
// every byte as written.
int writeToArray(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

}  // namespace

std::vector<QRgb> ReducePalette(const QImage& source, const std::vector<QColor>& keep) {
    // RGB32 gives each pixel one QRgb; the alpha byte is forced to 0xFF so colours differing only
    // there count as one.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, qint64> histogram;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) ++histogram[line[x] | 0xFF000000u];
    }
    std::vector<QRgb> palette;
    if (histogram.size() <= kMaxColors) {
        for (auto it = histogram.cbegin(); it != histogram.cend(); ++it) palette.push_back(it.key());
        // Sorting makes the result the same in every run, whatever the hash order.
        std::sort(palette.begin(), palette.end());
        return palette;
    }
    for (const QColor& c : keep) {
        const QRgb rgb = c.rgb() | 0xFF000000u;
        // Kept colours take at most half the palette, 128 entries, without duplicates, and invalid
        // ones are skipped; a kept colour absent from the picture still takes an entry.
        if (c.isValid() && std::find(palette.begin(), palette.end(), rgb) == palette.end() &&
            int(palette.size()) < kMaxColors / 2)
            palette.push_back(rgb);
    }
    std::vector<ColorCount> rest;
    rest.reserve(size_t(histogram.size()));
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it) {
        // Kept colours are left out of the median cut so no entry is spent on them twice.
        if (std::find(palette.begin(), palette.end(), it.key()) == palette.end())
            rest.push_back({it.key(), it.value()});
    }
    // In the order of the colours, not of the hash (which Qt seeds anew in each run): the same
    // picture gives the same file every time.
    std::sort(rest.begin(), rest.end(),
              [](const ColorCount& a, const ColorCount& b) { return a.rgb < b.rgb; });
    // Median cut gets the remaining entries: 5 kept colours leave 251.
    for (QRgb c : medianCut(std::move(rest), kMaxColors - int(palette.size())))
        palette.push_back(c | 0xFF000000u);
    return palette;
}

QByteArray EncodeGif(const QImage& source, const std::vector<QColor>& keep, QString* error) {
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return QByteArray();
    };
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    // GIF stores width and height in 16 bits.
    if (image.isNull() || image.width() > 65535 || image.height() > 65535)
        return fail(Texts::tr("The picture is too large for a GIF file."));
    const std::vector<QRgb> palette = ReducePalette(image, keep);

    // giflib wants a power of two entries; the unused ones stay black.
    int bits = 1;
    while ((1 << bits) < int(palette.size())) ++bits;
    std::array<GifColorType, kMaxColors> colors{};
    for (size_t i = 0; i < palette.size(); ++i) {
        colors[i].Red = GifByteType(qRed(palette[i]));
        colors[i].Green = GifByteType(qGreen(palette[i]));
        colors[i].Blue = GifByteType(qBlue(palette[i]));
    }
    ColorMapObject* map = GifMakeMapObject(1 << bits, colors.data());
    if (!map) return fail(Texts::tr("No memory for the picture."));

    QHash<QRgb, int> index;  // each colour of the picture looked up once
    index.reserve(int(palette.size()) * 2);
    QByteArray out;
    int code = 0;
    // giflib calls writeToArray with &out as user data; code receives the error if opening fails.
    GifFileType* gif = EGifOpen(&out, writeToArray, &code);
    // Each step runs only if the previous one succeeded; the image uses the global colour map
    // (nullptr) without interlace.
    bool ok = gif && EGifPutScreenDesc(gif, image.width(), image.height(), bits, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr) == GIF_OK;
    std::vector<GifPixelType> row(size_t(image.width()));
    for (int y = 0; ok && y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x] | 0xFF000000u;
            auto it = index.constFind(c);
            // Each distinct colour is searched in the palette once; later pixels of it reuse the
            // cached index.
            if (it == index.cend()) it = index.insert(c, nearest(palette, c));
            row[size_t(x)] = GifPixelType(*it);
        }
        ok = EGifPutLine(gif, row.data(), image.width()) == GIF_OK;
    }
    // The file is closed even after a failed write, so giflib's state is freed; a close error
    // fails too.
    if (gif && EGifCloseFile(gif, &code) != GIF_OK) ok = false;
    // The map is freed on every path that created it, after the file is closed.
    GifFreeMapObject(map);
    if (!ok)
        return fail(Texts::tr("The GIF picture could not be made: %1")
                        .arg(QString::fromLatin1(GifErrorString(code))));
    return out;
}
