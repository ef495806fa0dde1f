/*
 * Runs the separate vuma-cli program's render command through QProcess on a log file saved in
 * SetUp. What it writes is compared with StandaloneChart drawing the same logs in this process.
 * The fixture saves three sine-wave logs to a temporary directory and keeps a copy of them.
 * render() returns the exit code and standard error. The tests check pixel-equal PNGs, the other
 * output formats, refused arguments with exit code 2, and background pictures.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>

#include "chart/standalonechart.h"
#include "chart/tlogchart.h"
#include "files/logfile.h"

// vuma-cli render runs as its own program, on the offscreen platform like these tests.

namespace {

struct CliRun {
    // -1 stays when the program never finished or did not exit normally.
    int exitCode = -1;
    QString err;
};

CliRun render(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(VUMA_BINARY_DIR "/vuma-cli"), QStringList{QStringLiteral("render")} + args);
    CliRun r;
    // Waits at most 60 s; a hang returns exitCode -1 with an empty err.
    if (!p.waitForFinished(60000)) return r;
    // A crash counts as -1, whatever exit code the process reports.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Altitudes of 800 ± 60 on a sine of i / 25, with BaseAlt 740, the lowest the sine can reach.
TMeas wave(int samples, qint32 period) {
    TMeas log;
    log.SamplePeriod = period;
    log.ChartColor = 0x00FFFF;  // yellow
    for (int i = 0; i < samples; ++i) {
        TLogSample s;
        s.Altitude = 800 + 60 * std::sin(i / 25.0);
        log.Samples.push_back(s);
    }
    log.BaseAlt = 740;
    return log;
}

class CliRender : public ::testing::Test {
protected:
    void SetUp() override {
        LogFileContent content;
        // 600 samples at 1 s, a 10-sample log too short for the rate tab, and 900 samples at 200
        // ms.
        content.logs = {wave(600, 1000), wave(10, 1000), wave(900, 200)};
        content.names = {QStringLiteral("Flight"), QStringLiteral("Short"), QStringLiteral("Fast")};
        logs = content.logs;
        file = dir.filePath(QStringLiteral("day.vul"));
        // SaveLogFile's result is an error text, and the test expects it to be empty.
        ASSERT_TRUE(SaveLogFile(file, content, false).isEmpty());
    }
    QString out(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    QString file;
    TData logs;
};

}  // namespace

// The picture is the chart the window's code draws for the same log, pixel for pixel.
TEST_F(CliRender, DrawsTheLogAsTheWindowDoes) {
    // Without options the picture is 1200x600 and the first log. StandaloneChart showing logs[0]
    // at index 0 must give the same RGB32 pixels.
    CliRun r = render({file, out(QStringLiteral("default.png"))});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    const QImage picture(out(QStringLiteral("default.png")));
    ASSERT_EQ(picture.size(), QSize(1200, 600));
    StandaloneChart chart;
    chart.show(logs[0], 0, QSize(1200, 600));
    EXPECT_TRUE(picture.convertToFormat(QImage::Format_RGB32) == chart.chart().toImage());

    // --log counts from one, so 3 is logs[2], the 200 ms log; --tab both shows the right axis as
    // well.
    r = render({file, out(QStringLiteral("fast.png")), QStringLiteral("--log"), QStringLiteral("3"),
                QStringLiteral("--tab"), QStringLiteral("both"), QStringLiteral("--size"),
                QStringLiteral("800x400")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QImage both(out(QStringLiteral("fast.png")));
    ASSERT_EQ(both.size(), QSize(800, 400));
    chart.show(logs[2], 2, QSize(800, 400));
    EXPECT_TRUE(chart.chart().rightAxis().isVisible());
    EXPECT_TRUE(both.convertToFormat(QImage::Format_RGB32) == chart.chart().toImage());

    // Each extension, upper case included, must give a file of more than 100 bytes.
    for (const char* name : {"a.gif", "a.jpg", "a.bmp", "a.wmf", "a.emf", "a.svg", "a.pdf", "A.SVG"}) {
        r = render(
            {file, out(QString::fromLatin1(name)), QStringLiteral("--size"), QStringLiteral("320x200")});
        EXPECT_EQ(r.exitCode, 0) << name << ": " << r.err.toStdString();
        EXPECT_GT(QFile(out(QString::fromLatin1(name))).size(), 100) << name;
    }
}

// Each bad set of arguments must exit with 2 and name the problem on standard error; none of them
// writes the output file.
TEST_F(CliRender, RefusesWithAReasonAndWritesNothing) {
    struct Case {
        QStringList args;
        const char* reason;
    } cases[] = {
        {{file, out("x.png"), "--log", "4"}, "there is no log 4"},
        {{file, out("x.png"), "--log", "0"}, "--log"},
        {{file, out("x.png"), "--log", "2", "--tab", "rate"}, "at least 21"},
        {{file, out("x.png"), "--tab", "speed"}, "--tab"},
        {{file, out("x.png"), "--size", "10x10"}, "--size"},
        {{file, out("x.png"), "--size", "9000x600"}, "--size"},
        {{file, out("x.png"), "--size"}, "needs a value"},
        {{file, out("x.txt")}, ".png"},
        {{out("missing.vul"), out("x.png")}, "missing.vul"},
        {{file}, "usage"},
    };
    for (const Case& c : cases) {
        const CliRun r = render(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.reason))) << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(out("x.png")));
    EXPECT_FALSE(QFile::exists(out("x.txt")));
}

TEST_F(CliRender, ShowsTheLogsBackgroundPictureAndToldWhenItCannot) {
    // A plain green 50x50 picture, and a file that only pretends to be a PNG.
    QImage photo(50, 50, QImage::Format_RGB32);
    photo.fill(qRgb(20, 140, 60));
    ASSERT_TRUE(photo.save(out("photo.png")));
    QFile broken(out("broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a png");
    broken.close();

    LogFileContent content;
    TMeas withPhoto = wave(300, 1000);
    withPhoto.ImageFile = out("photo.png");
    withPhoto.ImageLevel = 256;
    TMeas withBroken = withPhoto;
    withBroken.ImageFile = out("broken.png");
    content.logs = {withPhoto, withBroken};
    content.names = {QStringLiteral("a"), QStringLiteral("b")};
    const QString pictured = out("pictured.vul");
    ASSERT_TRUE(SaveLogFile(pictured, content, false).isEmpty());

    CliRun r = render({pictured, out("p.png"), "--size", "300x200"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The top-left pixel shows the picture's green behind the chart.
    EXPECT_EQ(QImage(out("p.png")).pixel(1, 1), qRgb(20, 140, 60));

    // The second log's unreadable picture still renders. The program warns "not shown" and leaves
    // that pixel black.
    r = render({pictured, out("q.png"), "--log", "2", "--size", "300x200"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.err.contains("not shown")) << r.err.toStdString();
    EXPECT_EQ(QImage(out("q.png")).pixel(1, 1), qRgb(0, 0, 0));
}
