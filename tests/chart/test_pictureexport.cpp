#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHashFunctions>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>

#include "chart/gifwriter.h"
#include "chart/pictureexport.h"
#include "chart/standalonechart.h"
#include "chart/tlogchart.h"

// Every picture format is read back by a reader that shares no code with the writers:
// ImageMagick, libwmf, libemf2svg, libxml2 and poppler, all installed by scripts/deps.sh.

namespace {

TMeas makeClimb(int samples) {
    TMeas log;
    log.SamplePeriod = 1000;
    log.ChartColor = 0x0000FF;  // red
    for (int i = 0; i < samples; ++i) {
        TLogSample s;
        s.Altitude = 400 + 150 * std::sin(i / 90.0) + (i % 7);
        log.Samples.push_back(s);
    }
    log.BaseAlt = 250;
    return log;
}

struct ToolRun {
    int exitCode = -1;
    QString out;
};

ToolRun run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    ToolRun r;
    if (!p.waitForFinished(60000)) return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    return r;
}

/// The largest number of points in one polyline, polygon or path of an SVG text.
int longestLine(const QString& svg) {
    static const QRegularExpression attr(QStringLiteral("\\b(?:points|d)=\"([^\"]*)\""));
    static const QRegularExpression number(QStringLiteral("-?[0-9]+(?:\\.[0-9]+)?"));
    int best = 0;
    for (auto it = attr.globalMatch(svg); it.hasNext();) {
        const QString value = it.next().captured(1);
        int numbers = 0;
        for (auto n = number.globalMatch(value); n.hasNext(); n.next()) ++numbers;
        best = std::max(best, numbers / 2);
    }
    return best;
}

QString readText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class PictureExport : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        EXPECT_TRUE(chart.show(makeClimb(3000), 0, kSize).isEmpty());
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QString save(const QString& name) {
        const QString p = path(name);
        const QString error = SaveChartPicture(chart.chart(), p);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return p;
    }

    static constexpr QSize kSize{640, 320};
    QTemporaryDir dir;
    StandaloneChart chart;
};

}  // namespace

TEST(PictureFormat, FollowsTheExtensionWhateverItsCase) {
    struct Case {
        const char* path;
        PictureFormat format;
    } cases[] = {
        {"chart.png", PictureFormat::Png},     {"/a/b/CHART.PNG", PictureFormat::Png},
        {"x.gif", PictureFormat::Gif},         {"x.Jpg", PictureFormat::Jpeg},
        {"x.bmp", PictureFormat::Bmp},         {"x.wmf", PictureFormat::Wmf},
        {"x.EMF", PictureFormat::Emf},         {"x.svg", PictureFormat::Svg},
        {"x.pdf", PictureFormat::Pdf},         {"x.txt", PictureFormat::Unknown},
        {"x.jpeg", PictureFormat::Unknown},    {"png", PictureFormat::Unknown},
        {"dir.png/x", PictureFormat::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureFormatForPath(QString::fromLatin1(c.path)), c.format) << c.path;
    EXPECT_EQ(PictureExtensionForFilter(1), ".png");
    EXPECT_EQ(PictureExtensionForFilter(6), ".emf");
    EXPECT_EQ(PictureExtensionForFilter(8), ".pdf");
    EXPECT_EQ(PictureExtensionForFilter(9), "");
}

TEST_F(PictureExport, RasterPicturesHaveTheChartsSize) {
    struct Case {
        const char* name;
        const char* magick;
    } cases[] = {{"a.png", "PNG"}, {"a.gif", "GIF"}, {"a.jpg", "JPEG"}, {"a.bmp", "BMP"}, {"B.PNG", "PNG"}};
    for (const Case& c : cases) {
        const QString file = save(QString::fromLatin1(c.name));
        const ToolRun r =
            run(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m %w %h"), file});
        ASSERT_EQ(r.exitCode, 0) << c.name << ": " << r.out.toStdString();
        EXPECT_TRUE(r.out.startsWith(QString::fromLatin1(c.magick) + QStringLiteral(" 640 320")) ||
                    (QLatin1String(c.magick) == QLatin1String("BMP") &&
                     r.out.startsWith(QStringLiteral("BMP3 640 320"))))
            << c.name << ": " << r.out.toStdString();
    }
}

// The GIF palette holds 256 colours; the curve, background and axis colours must come through
// exactly, even with a photo behind the chart that brings thousands of others.
TEST_F(PictureExport, GifKeepsTheChartsOwnColoursExact) {
    QImage photo(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    const QString photoPath = path(QStringLiteral("photo.png"));
    ASSERT_TRUE(photo.save(photoPath));
    TMeas log = makeClimb(3000);
    log.ImageFile = photoPath;
    log.ImageLevel = 256;
    chart.show(log, 0, kSize);

    const QImage shown = chart.chart().toImage();
    const QImage gif(save(QStringLiteral("photo.gif")));
    ASSERT_FALSE(gif.isNull());
    ASSERT_EQ(gif.size(), kSize);
    // Every pixel drawn in one of the chart's own colours has exactly that colour in the GIF.
    const std::vector<QColor> own = chart.chart().paletteColors();
    int checked = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb c = shown.pixel(x, y);
            if (std::find(own.begin(), own.end(), QColor(c)) == own.end()) continue;
            ASSERT_EQ(gif.pixel(x, y), c) << x << "," << y;
            ++checked;
        }
    }
    EXPECT_GT(checked, 1000);
}

TEST_F(PictureExport, MetafilesAndSvgHoldTheCurveAsALine) {
    const QString svgOut = path(QStringLiteral("from-wmf.svg"));
    ToolRun r = run(QStringLiteral("wmf2svg"), {QStringLiteral("-o"), svgOut, save(QStringLiteral("a.wmf"))});
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_EQ(run(QStringLiteral("xmllint"), {QStringLiteral("--noout"), svgOut}).exitCode, 0);
    EXPECT_GT(longestLine(readText(svgOut)), 500);

    const QString emfSvg = path(QStringLiteral("from-emf.svg"));
    r = run(QStringLiteral("emf2svg-conv"),
            {QStringLiteral("-i"), save(QStringLiteral("a.emf")), QStringLiteral("-o"), emfSvg});
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_EQ(run(QStringLiteral("xmllint"), {QStringLiteral("--noout"), emfSvg}).exitCode, 0);
    EXPECT_GT(longestLine(readText(emfSvg)), 500);

    const QString svg = save(QStringLiteral("a.svg"));
    r = run(QStringLiteral("xmllint"), {QStringLiteral("--noout"), svg});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    const QString text = readText(svg);
    EXPECT_GT(longestLine(text), 500);
    EXPECT_FALSE(text.contains(QStringLiteral("<image")));  // the curve is no bitmap
    // The axis texts come out as text, not as outlines.
    EXPECT_TRUE(text.contains(QStringLiteral("Altitude [m]"))) << "axis title missing";
}

// The log's background photo is the one bitmap of a vector picture; it must not be lost.
TEST_F(PictureExport, MetafilesKeepTheBackgroundPhoto) {
    QImage photo(120, 80, QImage::Format_RGB32);
    photo.fill(qRgb(30, 160, 90));
    ASSERT_TRUE(photo.save(path(QStringLiteral("photo.png"))));
    TMeas log = makeClimb(500);
    log.ImageFile = path(QStringLiteral("photo.png"));
    log.ImageLevel = 256;
    ASSERT_TRUE(chart.show(log, 0, kSize).isEmpty());

    const QString fromWmf = path(QStringLiteral("photo-wmf.svg"));
    ASSERT_EQ(run(QStringLiteral("wmf2svg"), {QStringLiteral("-o"), fromWmf, save(QStringLiteral("p.wmf"))})
                  .exitCode,
              0);
    EXPECT_TRUE(readText(fromWmf).contains(QStringLiteral("<image")));
    const QString fromEmf = path(QStringLiteral("photo-emf.svg"));
    ASSERT_EQ(run(QStringLiteral("emf2svg-conv"),
                  {QStringLiteral("-i"), save(QStringLiteral("p.emf")), QStringLiteral("-o"), fromEmf})
                  .exitCode,
              0);
    EXPECT_TRUE(readText(fromEmf).contains(QStringLiteral("<image")));
    EXPECT_GT(longestLine(readText(fromEmf)), 300);  // and the curve on it
}

TEST_F(PictureExport, PdfIsOnePageOfTheChartsSize) {
    const ToolRun r = run(QStringLiteral("pdfinfo"), {save(QStringLiteral("a.pdf"))});
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b")))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QRegularExpression(QStringLiteral("Page size:\\s+480 x 240 pts"))))
        << r.out.toStdString();
}

TEST_F(PictureExport, AFailureKeepsTheOldFileAndAnUnknownNameWritesNothing) {
    const QString target = path(QStringLiteral("old.wmf"));
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old picture");
    }
    // A metafile cannot hold coordinates beyond 16 bits: the encoder refuses, the old file stays.
    const QString error = SaveChartPicture(chart.chart(), target, QSize(40000, 100));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readText(target), QStringLiteral("old picture"));

    EXPECT_EQ(SaveChartPicture(chart.chart(), path(QStringLiteral("a.txt"))), UnknownPictureExtensionText());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("a.txt"))));
    // Nothing but the pictures themselves lands in the folder: no scratch bitmaps.
    save(QStringLiteral("b.bmp"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"b.bmp", "old.wmf"}));
}

// A photo behind the chart has more colours than a GIF holds: the palette the reduction picks
// is the same in every run of the program, whatever order Qt's hash (seeded anew in each run)
// lists the picture's colours in.
TEST(GifPalette, TheSamePictureGivesTheSameFileInEveryRun) {
    QImage photo(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) % 256));
    QHashSeed::setDeterministicGlobalSeed();
    const QByteArray first = EncodeGif(photo, {});
    QHashSeed::resetRandomGlobalSeed();
    for (int run = 0; run < 5; ++run) {
        QHashSeed::resetRandomGlobalSeed();
        EXPECT_EQ(EncodeGif(photo, {}), first) << run;
    }
}
