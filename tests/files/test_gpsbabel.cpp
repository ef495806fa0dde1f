// gpsbabel reads and writes IGC and GPX with code of its own. The same recording read by it and by
// this program must give the same altitudes at the same times: what one misreads (a midnight, a
// gap, a missing barometer, a time zone) the other shows.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "files/gpximport.h"
#include "files/igcimport.h"

namespace {

// Runs gpsbabel on a track file; its output file's bytes, or empty (with a test failure).
QByteArray gpsbabel(const QTemporaryDir& dir, const char* inFormat, const QByteArray& in,
                    const char* outFormat) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("gpsbabel"));
    EXPECT_FALSE(program.isEmpty()) << "gpsbabel is missing: scripts/deps.sh installs it";
    const QString inPath = dir.filePath(QStringLiteral("in.") + QLatin1String(inFormat));
    const QString outPath = dir.filePath(QStringLiteral("out.") + QLatin1String(outFormat));
    QFile file(inPath);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(in);
    file.close();
    QProcess p;
    p.start(program,
            {QStringLiteral("-t"), QStringLiteral("-i"), QLatin1String(inFormat), QStringLiteral("-f"),
             inPath, QStringLiteral("-o"), QLatin1String(outFormat), QStringLiteral("-F"), outPath});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QFile out(outPath);
    return out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
}

void expectSameLog(const TMeas& a, const TMeas& b) {
    EXPECT_EQ(a.SamplePeriod, b.SamplePeriod);
    ASSERT_EQ(a.Samples.size(), b.Samples.size());
    for (size_t i = 0; i < a.Samples.size(); ++i)
        EXPECT_EQ(a.Samples[i].Altitude, b.Samples[i].Altitude) << i;
}

// A flight of fixes mostly 2 s apart, a few missed, a minute without fixes, through midnight UTC.
struct Fix {
    int secondsFromStart;
    int altitudeM;
};
std::vector<Fix> flight() {
    std::vector<Fix> fixes;
    int t = 0;
    for (int i = 0; i < 120; ++i) {
        fixes.push_back({t, 1200 + (i * 37) % 90 - i});
        t += i == 60 ? 60 : (i % 17 == 3 ? 4 : 2);
    }
    return fixes;
}
const QDateTime kStart(QDate(2024, 12, 31), QTime(23, 58, 0), Qt::UTC);

}  // namespace

// A recorder's IGC with pressure altitudes: gpsbabel turns its pressure altitudes into a GPX track
// of dated times; that track reads as the very log the IGC reads as.
TEST(GpsBabel, ReadsAnIgcAsThisProgramDoes) {
    QByteArray igc = "AXXX001\r\nHFDTE311224\r\nHFPLTPILOTINCHARGE:Eva\r\n";
    for (const Fix& f : flight()) {
        const QTime at = kStart.addSecs(f.secondsFromStart).time();
        igc += "B" + at.toString(QStringLiteral("HHmmss")).toLatin1() + "4612345N01234567EA" +
               QByteArray::number(f.altitudeM).rightJustified(5, '0') + "01500\r\n";
    }
    const GpsImportResult ours = ImportIgc(igc, QStringLiteral("flight.igc"), {});
    ASSERT_TRUE(ours.ok()) << ours.error.toStdString();

    QTemporaryDir dir;
    const QByteArray gpx = gpsbabel(dir, "igc", igc, "gpx");
    ASSERT_TRUE(gpx.contains("PRESALTTRK")) << gpx.left(400).constData();
    const GpsImportResult theirs = ImportGpx(gpx, QStringLiteral("out.gpx"), {});
    ASSERT_TRUE(theirs.ok()) << theirs.error.toStdString();
    ASSERT_GE(theirs.logs.size(), 1);
    EXPECT_TRUE(theirs.names[0].startsWith(QLatin1String("PRESALTTRK 2024-12-31")))
        << theirs.names[0].toStdString();
    expectSameLog(theirs.logs[0], ours.logs[0]);
    EXPECT_EQ(ours.logs[0].Samples.size(), size_t(flight().back().secondsFromStart / 2 + 1));
}

// A GPX track written by gpsbabel as IGC carries no pressure altitude (gpsbabel writes 00000):
// read back, its GPS altitudes give the log the GPX gives.
TEST(GpsBabel, WritesAnIgcWithoutABarometerThatReadsAsTheGpx) {
    QByteArray gpx =
        "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" creator=\"test\" "
        "xmlns=\"http://www.topografix.com/GPX/1/1\"><trk><name>Night</name><trkseg>\n";
    for (const Fix& f : flight())
        gpx += "<trkpt lat=\"46.1\" lon=\"14.2\"><ele>" + QByteArray::number(f.altitudeM) + "</ele><time>" +
               kStart.addSecs(f.secondsFromStart).toString(Qt::ISODate).toLatin1() + "</time></trkpt>\n";
    gpx += "</trkseg></trk></gpx>\n";
    const GpsImportResult ours = ImportGpx(gpx, QStringLiteral("night.gpx"), {});
    ASSERT_TRUE(ours.ok()) << ours.error.toStdString();

    QTemporaryDir dir;
    const QByteArray igc = gpsbabel(dir, "gpx", gpx, "igc");
    const GpsImportResult theirs = ImportIgc(igc, QStringLiteral("night.igc"), {});
    ASSERT_TRUE(theirs.ok()) << theirs.error.toStdString();
    ASSERT_EQ(theirs.logs.size(), 1);
    EXPECT_TRUE(theirs.notes.contains(
        QStringLiteral("The file holds no pressure altitudes: the log shows the GPS altitudes.")));
    EXPECT_TRUE(theirs.names[0].endsWith(QLatin1String(" 2024-12-31"))) << theirs.names[0].toStdString();
    expectSameLog(theirs.logs[0], ours.logs[0]);
}

// gpsbabel's own reading of a GPX (as CSV rows of date, time and altitude) agrees with the log at
// every point's time (it writes a tenth of a metre): elevations with decimals, times with zones, two
// segments.
TEST(GpsBabel, ReadsTheElevationsAndTimesOfAGpxAsThisProgramDoes) {
    const QByteArray gpx =
        "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" creator=\"test\" "
        "xmlns=\"http://www.topografix.com/GPX/1/1\">"
        "<trk><name>Hike</name><trkseg>\n"
        "<trkpt lat=\"1\" lon=\"2\"><ele>812.2</ele><time>2024-05-01T08:00:00Z</time></trkpt>\n"
        "<trkpt lat=\"1\" lon=\"2\"><ele>813.5</ele><time>2024-05-01T10:00:03+02:00</time></trkpt>\n"
        "<trkpt lat=\"1\" lon=\"2\"><ele>815</ele><time>2024-05-01T08:00:06Z</time></trkpt>\n"
        "<trkpt lat=\"1\" lon=\"2\"><ele>817.7</ele><time>2024-05-01T08:00:09Z</time></trkpt>\n"
        "</trkseg><trkseg>\n"
        "<trkpt lat=\"1\" lon=\"2\"><ele>830.5</ele><time>2024-05-01T08:01:09Z</time></trkpt>\n"
        "<trkpt lat=\"1\" lon=\"2\"><ele>829</ele><time>2024-05-01T03:01:12-05:00</time></trkpt>\n"
        "<trkpt lat=\"1\" lon=\"2\"><ele>-3.5</ele><time>2024-05-01T08:01:15Z</time></trkpt>\n"
        "</trkseg></trk></gpx>\n";
    const GpsImportResult ours = ImportGpx(gpx, QStringLiteral("hike.gpx"), {});
    ASSERT_TRUE(ours.ok()) << ours.error.toStdString();
    ASSERT_EQ(ours.logs.size(), 1);
    const TMeas& log = ours.logs[0];

    QTemporaryDir dir;
    const QList<QByteArray> rows = gpsbabel(dir, "gpx", gpx, "unicsv").split('\n');
    ASSERT_TRUE(rows.value(0).startsWith("No,Latitude,Longitude,Altitude,Date,Time"))
        << rows.value(0).constData();
    std::optional<QDateTime> first;
    int compared = 0;
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const QList<QByteArray> f = rows[i].trimmed().split(',');
        if (f.size() < 6) continue;
        QDateTime at = QDateTime::fromString(QString::fromLatin1(f[4] + ' ' + f[5]),
                                             QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        at.setTimeSpec(Qt::UTC);
        ASSERT_TRUE(at.isValid()) << rows[i].constData();
        if (!first) first = at;
        const qint64 offsetMs = first->msecsTo(at);
        ASSERT_EQ(offsetMs % log.SamplePeriod, 0) << rows[i].constData();
        const size_t sample = size_t(offsetMs / log.SamplePeriod);
        ASSERT_LT(sample, log.Samples.size());
        EXPECT_EQ(log.Samples[sample].Altitude, f[3].toDouble()) << rows[i].constData();
        ++compared;
    }
    EXPECT_EQ(compared, 7);
    EXPECT_EQ(log.Samples.size(), 26u);  // 75 s at 3 s
}
