#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>

#include "chart/backgroundpicture.h"
#include "chart/chartappearance.h"
#include "chart/standalonechart.h"
#include "chart/tlogchart.h"

namespace {

QRgb bgr(TColor c) { return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

/// The 54-byte header of a 32-bit BMP that announces width x height pixels and holds none.
QByteArray bmpHeader(int width, int height) {
    QByteArray b(54, '\0');
    char* p = b.data();
    p[0] = 'B';
    p[1] = 'M';
    qToLittleEndian<quint32>(54, p + 10);
    qToLittleEndian<quint32>(40, p + 14);
    qToLittleEndian<qint32>(width, p + 18);
    qToLittleEndian<qint32>(height, p + 22);
    qToLittleEndian<quint16>(1, p + 26);
    qToLittleEndian<quint16>(32, p + 28);
    return b;
}

}  // namespace

TEST(AxisStyle, KeepsTextsReadableOnTheBackground) {
    struct Case {
        TColor background;
        int level;
        AxisStyle style;
    } cases[] = {
        {0x000000, -1, {0x808080, 8, false, 0xFFFFFF}},  // the default black chart
        {0xFFFFFF, -1, {0x606060, 8, false, 0x000000}},  // mean 255: light
        {0x808080, -1, {0x808080, 8, false, 0xFFFFFF}},  // mean 128 is not above 128
        {0x818181, -1, {0x606060, 8, false, 0x000000}},
        {0x0000FF, -1, {0x808080, 8, false, 0xFFFFFF}},   // pure red: mean 85
        {0xFFFFFF, 320, {0x000000, 10, true, 0xFFFFFF}},  // a picture decides, not the colour
        {0x000000, 321, {0x808080, 10, true, 0xFFFFFF}},
        {0x000000, 128, {0x000000, 10, true, 0xFFFFFF}},
    };
    for (const Case& c : cases) {
        const AxisStyle s = AxisStyleFor(c.background, c.level);
        EXPECT_TRUE(s == c.style) << std::hex << c.background << std::dec << " level " << c.level << ": text "
                                  << std::hex << s.text << " size " << std::dec << s.size << " bold "
                                  << s.bold;
    }
}

// Slider positions 128..440 around 256, the picture as loaded: colour bytes move and clip, the
// fourth byte stays as it was.
TEST(BackgroundPicture, BrightnessMovesColourBytesAndClips) {
    QImage row(4, 1, QImage::Format_RGB32);
    const int values[] = {0x00, 0x7F, 0x80, 0xFF};
    for (int x = 0; x < 4; ++x) row.setPixel(x, 0, qRgb(values[x], values[x], 255 - values[x]));
    struct Case {
        int level;
        int red[4];
    } cases[] = {
        {256, {0x00, 0x7F, 0x80, 0xFF}}, {128, {0x80, 0xFF, 0xFF, 0xFF}},  // +128, capped
        {129, {0x7F, 0xFE, 0xFF, 0xFF}}, {440, {0x00, 0x00, 0x00, 0x47}},  // -184, floored
        {257, {0x00, 0x7E, 0x7F, 0xFE}}, {20, {0x80, 0xFF, 0xFF, 0xFF}},   // out of range: taken as 128
        {999, {0x00, 0x00, 0x00, 0x47}},
    };
    for (const Case& c : cases) {
        const QImage shown = ImageAtLevel(row, c.level);
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(qRed(shown.pixel(x, 0)), c.red[x]) << "level " << c.level << " x " << x;
    }
    EXPECT_EQ(qBlue(ImageAtLevel(row, 128).pixel(3, 0)), 0x80);  // 0x00 + 128

    QImage argb(1, 1, QImage::Format_ARGB32);
    argb.setPixel(0, 0, qRgba(10, 20, 30, 0x12));
    BrightenBitmap(argb, 100);
    EXPECT_EQ(argb.pixel(0, 0), qRgba(110, 120, 130, 0x12));
    DarkenBitmap(argb, 115);
    EXPECT_EQ(argb.pixel(0, 0), qRgba(0, 5, 15, 0x12));
}

TEST(BackgroundPicture, TheExtensionChoosesTheDecoder) {
    QImage small(3, 2, QImage::Format_RGB32);
    small.fill(qRgb(1, 2, 3));
    const QByteArray png = encoded(small, "PNG");
    PictureResult r = DecodePicture(png, QStringLiteral("/a/b/photo.PNG"));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.image.size(), QSize(3, 2));
    EXPECT_EQ(r.image.format(), QImage::Format_RGB32);
    // PNG bytes under a JPEG name go to the JPEG decoder only, which refuses them.
    r = DecodePicture(png, QStringLiteral("photo.jpg"));
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.image.isNull());
    EXPECT_EQ(DecodePicture(png, QStringLiteral("photo.jpeg")).error, "Unknon file format.");
    EXPECT_EQ(DecodePicture(png, QStringLiteral("photo.svg")).error, "Unknon file format.");
    EXPECT_EQ(DecodePicture(encoded(small, "BMP"), QStringLiteral("x.bmp")).image.pixel(2, 1), qRgb(1, 2, 3));
    EXPECT_EQ(DecodePicture(encoded(small, "JPEG"), QStringLiteral("x.JPG")).image.size(), QSize(3, 2));
}

TEST(BackgroundPicture, RefusesPicturesOfMoreThan256MegabytesBeforeDecoding) {
    const PictureResult huge = DecodePicture(bmpHeader(10000, 10000), QStringLiteral("huge.bmp"));
    EXPECT_FALSE(huge.ok());
    EXPECT_TRUE(huge.error.contains(QStringLiteral("256 MB"))) << huge.error.toStdString();
    // 8192 x 8192 at four bytes is exactly 256 MB: announced, but the bytes are missing.
    const PictureResult edge = DecodePicture(bmpHeader(8192, 8192), QStringLiteral("edge.bmp"));
    EXPECT_FALSE(edge.ok());
    EXPECT_FALSE(edge.error.contains(QStringLiteral("256 MB"))) << edge.error.toStdString();
}

class AppearanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        chart.resize(300, 200);
        QImage photo(40, 30, QImage::Format_RGB32);
        photo.fill(qRgb(100, 150, 200));
        photoPath = dir.filePath(QStringLiteral("photo.png"));
        ASSERT_TRUE(photo.save(photoPath));
        brokenPath = dir.filePath(QStringLiteral("broken.jpg"));
        QFile f(brokenPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture at all");
    }
    QRgb labelColor() const { return chart.leftAxis().labelColor().rgb(); }

    QTemporaryDir dir;
    QString photoPath, brokenPath;
    TLogChart chart;
    ChartAppearance look{chart};
};

TEST_F(AppearanceTest, BackgroundColourSetsTheChartAndTheTextStyle) {
    look.SetChartBackground(0xFFFFFF, -1);
    EXPECT_EQ(chart.chartColor().rgb(), qRgb(255, 255, 255));
    EXPECT_EQ(chart.titleBackColor().rgb(), qRgb(255, 255, 255));
    for (const TChartAxis* a : {&chart.leftAxis(), &chart.rightAxis(), &chart.bottomAxis()}) {
        EXPECT_EQ(a->labelColor().rgb(), bgr(0x606060));
        EXPECT_EQ(a->gridColor().rgb(), bgr(0x606060));
        EXPECT_EQ(a->labelSize(), 8);
        EXPECT_FALSE(a->labelBold());
    }
    EXPECT_EQ(chart.titleColor().rgb(), bgr(0x606060));
    EXPECT_EQ(chart.series(TLogChart::Series6).color().rgb(), qRgb(0, 0, 0));  // split lines
}

TEST_F(AppearanceTest, APictureIsShownAtItsLevelAndAnUnreadableOneIsAMissingOne) {
    QString why;
    look.LoadBackgroundImage(photoPath, &why);
    EXPECT_TRUE(why.isEmpty());
    ASSERT_TRUE(look.pictureShown());
    EXPECT_EQ(chart.backImage().pixel(0, 0), qRgb(100, 150, 200));
    EXPECT_EQ(chart.series(TLogChart::Series1).lineWidth(), 2);
    EXPECT_EQ(labelColor(), qRgb(0, 0, 0));
    EXPECT_FALSE(chart.titleBackColor().isValid());  // the black title stands on the photo
    EXPECT_TRUE(chart.leftAxis().labelBold());

    look.ApplyImageLevel(321);
    EXPECT_EQ(chart.backImage().pixel(0, 0), qRgb(35, 85, 135));
    EXPECT_EQ(labelColor(), bgr(0x808080));
    look.ApplyImageLevel(320);
    EXPECT_EQ(labelColor(), qRgb(0, 0, 0));

    // A file that is not a picture: no picture, the plain look, and the reason.
    look.LoadBackgroundImage(brokenPath, &why);
    EXPECT_FALSE(look.pictureShown());
    EXPECT_TRUE(chart.backImage().isNull());
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(chart.series(TLogChart::Series1).lineWidth(), 1);
    EXPECT_EQ(labelColor(), bgr(0x808080));
    EXPECT_FALSE(chart.leftAxis().labelBold());

    // A file that is gone is simply no picture.
    look.LoadBackgroundImage(photoPath);
    look.LoadBackgroundImage(dir.filePath(QStringLiteral("gone.png")), &why);
    EXPECT_FALSE(look.pictureShown());
    EXPECT_TRUE(why.isEmpty());
}

// The two anchor points only hold the lower-left corner of the visible range: no picture may
// show them, on a plain background or on a photo.
TEST_F(AppearanceTest, TheAnchorPointsLeaveNoMarkInThePicture) {
    TMeas log;
    log.SamplePeriod = 1000;
    log.ChartColor = 0x00FF00;
    for (int i = 0; i < 200; ++i) {
        TLogSample s;
        s.Altitude = 500 + i % 30;
        log.Samples.push_back(s);
    }
    log.BaseAlt = 500;
    const struct {
        TColor back;
        bool photo;
    } cases[] = {{0x000000, false}, {0xFFFFFF, false}, {0xFFFFFF, true}};
    for (const auto& c : cases) {
        log.BackColor = c.back;
        log.ImageFile = c.photo ? photoPath : QString();
        StandaloneChart standalone;
        standalone.show(log, 0, QSize(400, 300));
        TLogChart& drawn = standalone.chart();
        ASSERT_EQ(drawn.series(TLogChart::Series10).count(), 2);
        const QImage withAnchors = drawn.toImage();
        drawn.series(TLogChart::Series10).clear();
        EXPECT_TRUE(withAnchors == drawn.toImage()) << std::hex << c.back << " photo " << c.photo;
    }
}

// Once its picture is gone (cleared, or one that cannot be decoded) the chart takes the look of
// its background colour again: on a light one, white split lines and grey texts would vanish.
TEST_F(AppearanceTest, WithoutItsPictureTheChartTakesTheLookOfItsBackgroundColour) {
    const std::function<void()> removals[] = {
        [&] { look.ClearBackgroundImage(); },
        [&] { look.LoadBackgroundImage(brokenPath); },
        [&] { look.LoadBackgroundImage(QString()); },
    };
    for (const auto& remove : removals) {
        look.SetChartBackground(0xFFFFFF, -1);
        look.LoadBackgroundImage(photoPath);
        look.SetChartBackground(0xFFFFFF, kImageLevelAsLoaded);
        ASSERT_EQ(chart.series(TLogChart::Series6).color().rgb(), qRgb(255, 255, 255));
        remove();
        EXPECT_FALSE(look.pictureShown());
        EXPECT_EQ(labelColor(), bgr(0x606060));
        EXPECT_EQ(chart.titleColor().rgb(), bgr(0x606060));
        EXPECT_EQ(chart.series(TLogChart::Series6).color().rgb(), qRgb(0, 0, 0));
        EXPECT_EQ(chart.titleBackColor().rgb(), qRgb(255, 255, 255));
    }
}
