// GPS recordings read as logs: IGC files and GPX tracks against expectations worked out by hand
// (a sample between two fixes lies on the straight line between them), and damaged files refused.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "files/fileerrors.h"
#include "files/gpximport.h"
#include "files/igcimport.h"

namespace {

// A B record: time HHMMSS, validity, pressure and GPS altitude; the position does not matter.
QByteArray b(const QByteArray& hhmmss, int pressureM, int gpsM, char validity = 'A') {
    auto altitude = [](int m) {
        return m < 0 ? "-" + QByteArray::number(-m).rightJustified(4, '0')
                     : QByteArray::number(m).rightJustified(5, '0');
    };
    return QByteArray("B") + hhmmss + "4612345N01234567E" + validity + altitude(pressureM) + altitude(gpsM) +
           "\r\n";
}

std::vector<double> altitudes(const TMeas& log) {
    std::vector<double> out;
    for (const TLogSample& s : log.Samples) out.push_back(s.Altitude);
    return out;
}

// A track point: elevation and time as they stand in the file (nullptr: the element is missing).
QByteArray pt(const char* ele, const char* time) {
    QByteArray p = "<trkpt lat=\"46.1\" lon=\"14.2\">";
    if (ele) p += QByteArray("<ele>") + ele + "</ele>";
    if (time) p += QByteArray("<time>") + time + "</time>";
    return p + "</trkpt>\n";
}

QByteArray gpx(const QByteArray& inner) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gpx version=\"1.1\" creator=\"test\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n" +
           inner + "</gpx>\n";
}

QByteArray trk(const QByteArray& name, const QList<QByteArray>& segments) {
    QByteArray t = "<trk>";
    if (!name.isEmpty()) t += "<name>" + name + "</name>";
    for (const QByteArray& s : segments) t += "<trkseg>\n" + s + "</trkseg>";
    return t + "</trk>\n";
}

}  // namespace

// One log of each file: the period is the usual step in whole seconds; a sample between fixes
// lies on the line between them, so gaps keep their length; midnight does not restart the log.
TEST(IgcImport, FixesBecomeALogAtTheirUsualStep) {
    const struct {
        const char* name;
        QByteArray text;
        qint32 periodMs;
        std::vector<double> altitudes;
        QString logName;
        int notes;
    } cases[] = {
        {"pressure altitudes",
         "AXCT001\r\nHFDTEDATE:010724,01\r\nHFPLTPILOTINCHARGE:Jan Novak\r\n" + b("100000", 1500, 1550) +
             b("100001", 1502, 1560) + b("100002", 1505, 1570) + "LXCT done\r\n",
         1000,
         {1500, 1502, 1505},
         "Jan Novak 2024-07-01",
         0},
        // gpsbabel and phones write no barometer: the GPS altitude, fixes without a 3D fix left out.
        {"no pressure altitude",
         "AXXX\nHFDTE010724\n" + b("100000", 0, 1000) + b("100002", 0, 0, 'V') + b("100004", 0, 1010) +
             b("100006", 0, 1020),
         2000,
         {1000, 1005, 1010, 1020},
         "flight 2024-07-01",
         2},
        {"over midnight, below sea level",
         "AXXX\nHFDTE311224\nHFPLTEva\n" + b("235958", -12, 0) + b("235959", -11, 0) + b("000000", -10, 0) +
             b("000001", 3, 0),
         1000,
         {-12, -11, -10, 3},
         "Eva 2024-12-31",
         0},
        // Twelve seconds of log: the eight without fixes on the line from 1002 to 1100.
        {"a gap",
         "AXXX\n" + b("120000", 1000, 0) + b("120001", 1001, 0) + b("120002", 1002, 0) +
             b("120010", 1100, 0) + b("120011", 1101, 0),
         1000,
         {1000, 1001, 1002, 1014.25, 1026.5, 1038.75, 1051, 1063.25, 1075.5, 1087.75, 1100, 1101},
         "flight",
         0},
        // Hours back within a day is no midnight: that fix is left out, as are a repeated second and
        // records that cannot be read (a minute 61, a cut line).
        {"a clock running back",
         "AXXX\nHFPLTPILOT:\n" + b("120000", 1000, 0) + b("120001", 1001, 0) + b("090000", 1500, 0) +
             b("120001", 1700, 0) + b("126100", 1600, 0) + "B120002461\n" + b("120002", 1002, 0),
         1000,
         {1000, 1001, 1002},
         "flight",
         2},
        {"fixes every 3 s, one missed",
         "AXXX\n" + b("100000", 100, 0) + b("100003", 103, 0) + b("100006", 106, 0) + b("100012", 112, 0) +
             b("100015", 109, 0),
         3000,
         {100, 103, 106, 109, 112, 109},
         "flight",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GpsImportResult r = ImportIgc(c.text, QStringLiteral("/tracks/flight.igc"), {});
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        ASSERT_EQ(r.logs.size(), 1);
        const TMeas& log = r.logs[0];
        EXPECT_EQ(log.SamplePeriod, c.periodMs);
        EXPECT_EQ(altitudes(log), c.altitudes);
        EXPECT_EQ(log.BaseAlt, *std::min_element(c.altitudes.begin(), c.altitudes.end()));
        EXPECT_EQ(log.ViewLast, int(c.altitudes.size()) - 1);
        EXPECT_EQ(r.names, QStringList{c.logName});
        EXPECT_EQ(r.notes.size(), c.notes) << r.notes.join(QLatin1Char('|')).toStdString();
    }
}

TEST(IgcImport, NotesSayWhatWasLeftOut) {
    const GpsImportResult r = ImportIgc(
        "AXXX\n" + b("120000", 1000, 0) + b("090000", 1500, 0) + b("126100", 1600, 0) + b("120001", 1001, 0),
        QStringLiteral("f.igc"), {});
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.notes, (QStringList{"Fixes whose clock ran back left out: 1.",
                                    "B records that could not be read left out: 1."}));
}

// Each flight is a log of its own in the list: a second one of the same pilot and day is told
// apart, and a long pilot's name leaves the date whole within what a log file keeps.
TEST(IgcImport, NamesStayUniqueAndKeepTheDate) {
    const QByteArray fixes = b("100000", 100, 0) + b("100001", 101, 0);
    GpsImportResult r = ImportIgc("HFDTE010724\nHFPLTPILOTINCHARGE:Jan Novak\n" + fixes, "a.igc",
                                  {QStringLiteral("jan novak 2024-07-01")});
    EXPECT_EQ(r.names, QStringList{"Jan Novak 2024-07-01_1"});
    r = ImportIgc("HFDTE010724\nHFPLTPILOT:Maximilian Alexander von Brandenburg\n" + fixes, "a.igc", {});
    EXPECT_EQ(r.names, QStringList{"Maximilian Alexand 2024-07-01"});
    // The format asks for ASCII; a recorder writing the pilot's code page is read as Windows-1250.
    r = ImportIgc("HFDTE010724\nHFPLTPILOT:Ji\xf8\xed \x8a\x9d\x61stn\xfd\n" + fixes, "a.igc", {});
    EXPECT_EQ(r.names, QStringList{QString::fromUtf8("Jiří Šťastný 2024-07-01")});
    r = ImportIgc("HFPLTPILOT:Ji\xc5\x99\xc3\xad\n" + fixes, "a.igc", {});
    EXPECT_EQ(r.names, QStringList{QString::fromUtf8("Jiří")});
}

TEST(IgcImport, FilesThatAreNoFlightAreRefused) {
    // Eight days of fixes every 90 minutes, each midnight passed within two hours.
    QByteArray week = "AXXX\n";
    for (int i = 0; i <= 8 * 16; ++i) {
        const int minutes = (i * 90) % (24 * 60);
        week += b(QStringLiteral("%1%2%3")
                      .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                      .arg(minutes % 60, 2, 10, QLatin1Char('0'))
                      .arg(0, 2, 10, QLatin1Char('0'))
                      .toLatin1(),
                  100, 0);
    }
    const struct {
        const char* name;
        QByteArray text;
        const char* error;
    } cases[] = {
        {"empty", "", "The IGC file holds no fixes."},
        {"headers only", "AXXX\nHFDTE010724\nHFPLTPILOT:Eva\n", "The IGC file holds no fixes."},
        {"binary", QByteArray("\x00\xff\x42\x13\x37", 5), "The IGC file holds no fixes."},
        {"only fixes without a GPS altitude", "AXXX\n" + b("100000", 0, 0, 'V') + b("100001", 0, 0, 'V'),
         "The IGC file holds no fixes."},
        {"a week and a day", week, "The recording spans 8.0 days, more than the 7 days"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GpsImportResult r = ImportIgc(c.text, QStringLiteral("f.igc"), {});
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.logs.isEmpty());
        EXPECT_TRUE(r.error.startsWith(QLatin1String(c.error))) << r.error.toStdString();
    }
}

TEST(GpxImport, TracksBecomeLogs) {
    const struct {
        const char* name;
        QByteArray text;
        qint32 periodMs;
        std::vector<double> altitudes;
        QString logName;
        QStringList notes;
    } cases[] = {
        // The time between two segments is kept: the samples of the gap lie on the line from 102 to 110.
        {"segments with a gap",
         gpx(trk("Ridge", {pt("100", "2024-07-01T10:00:00Z") + pt("101", "2024-07-01T10:00:01Z") +
                               pt("102", "2024-07-01T10:00:02Z"),
                           pt("110", "2024-07-01T10:00:10Z") + pt("111.5", "2024-07-01T10:00:11Z")})),
         1000,
         {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111.5},
         "Ridge 2024-07-01",
         {}},
        {"no times: a point a second",
         gpx("<metadata><name>Planned</name><time>2024-06-30T18:00:00Z</time></metadata>" +
             trk("", {pt("5", nullptr) + pt("7.5", nullptr) + pt("9", nullptr)})),
         1000,
         {5, 7.5, 9},
         "Planned 2024-06-30",
         {"Track 1 holds no times: its points are taken one second apart."}},
        {"points without time or elevation, a time running back",
         gpx(trk("Walk", {pt("100", "2024-07-01T10:00:00Z") + pt("200", nullptr) +
                          pt(nullptr, "2024-07-01T10:00:01Z") + pt("102", "2024-07-01T10:00:02Z") +
                          pt("500", "2024-07-01T10:00:01.500Z") + pt("103", "2024-07-01T10:00:03Z") +
                          pt("104", "2024-07-01T10:00:03Z")})),
         1000,
         {100, 101, 102, 103},
         "Walk 2024-07-01",
         {"Track 1: points without an elevation left out: 1.", "Track 1: points without a time left out: 1.",
          "Track 1: points whose time ran back left out: 1."}},
        // Five fixes a second are sampled every second, the shortest period of a log.
        {"fixes at 0.5 s",
         gpx(trk("Fast", {pt("0", "2024-07-01T10:00:00Z") + pt("1", "2024-07-01T10:00:00.5Z") +
                          pt("2", "2024-07-01T10:00:01Z") + pt("3", "2024-07-01T10:00:01.5Z") +
                          pt("4", "2024-07-01T10:00:02Z")})),
         1000,
         {0, 2, 4},
         "Fast 2024-07-01",
         {}},
        // Fixes every two minutes are sampled every 65 s, the longest period of a log.
        {"fixes every 2 minutes",
         gpx(trk("Slow", {pt("0", "2024-07-01T10:00:00Z") + pt("120", "2024-07-01T10:02:00Z") +
                          pt("240", "2024-07-01T10:04:00Z")})),
         65000,
         {0, 65, 130, 195},
         "Slow 2024-07-01",
         {}},
        // Times with an offset are moments; a time without a zone is UTC, as GPX times are, and the
        // date is the first point's in UTC.
        {"zones",
         gpx(trk("Night", {pt("10", "2024-07-02T01:00:00+02:00") + pt("12", "2024-07-01T23:00:02") +
                           pt("13", "2024-07-01T23:00:03.000Z")})),
         1000,
         {10, 11, 12, 13},
         "Night 2024-07-01",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GpsImportResult r = ImportGpx(c.text, QStringLiteral("/tracks/day.gpx"), {});
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        ASSERT_EQ(r.logs.size(), 1);
        EXPECT_EQ(r.logs[0].SamplePeriod, c.periodMs);
        EXPECT_EQ(altitudes(r.logs[0]), c.altitudes);
        EXPECT_EQ(r.names, QStringList{c.logName});
        EXPECT_EQ(r.notes, c.notes);
    }
}

// Every track is a log, named by itself, else by the file (GPX 1.1 metadata or GPX 1.0), else by
// the file's name; a track without elevations gives none and is told. Routes, waypoints and
// extensions are no track points.
TEST(GpxImport, EveryTrackIsALogOfItsOwn) {
    const QByteArray text =
        gpx("<metadata><name>Alps</name></metadata>\n"
            "<wpt lat=\"1\" lon=\"2\"><ele>3000</ele><time>2024-07-01T09:00:00Z</time></wpt>\n"
            "<rte><rtept lat=\"1\" lon=\"2\"><ele>2000</ele></rtept></rte>\n" +
            trk("Ridge",
                {pt("1000", "2024-07-01T10:00:00Z") +
                 "<trkpt lat=\"1\" lon=\"2\"><ele>1001</ele><time>2024-07-01T10:00:01Z</time>"
                 "<extensions><x:TrackPointExtension xmlns:x=\"urn:x\"><x:ele>9999</x:ele>"
                 "<x:time>2020-01-01T00:00:00Z</x:time></x:TrackPointExtension></extensions></trkpt>\n"}) +
            trk("", {pt(nullptr, "2024-07-02T10:00:00Z")}) +
            trk("", {pt("500", "2024-07-02T10:00:00Z") + pt("501", "2024-07-02T10:00:01Z")}));
    const GpsImportResult r = ImportGpx(text, QStringLiteral("/t/alps.gpx"), {QStringLiteral("Log 1")});
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    ASSERT_EQ(r.logs.size(), 2);
    EXPECT_EQ(r.names, (QStringList{"Ridge 2024-07-01", "Alps 2024-07-02"}));
    EXPECT_EQ(altitudes(r.logs[0]), (std::vector<double>{1000, 1001}));
    EXPECT_EQ(altitudes(r.logs[1]), (std::vector<double>{500, 501}));
    EXPECT_EQ(r.logs[1].BaseAlt, 500);
    EXPECT_EQ(r.notes, QStringList{"Track 2 holds no point with an elevation: it gives no log."});

    const QByteArray v10 =
        "<gpx version=\"1.0\" xmlns=\"http://www.topografix.com/GPX/1/0\"><name>Walk</name>"
        "<time>2023-05-05T05:05:05Z</time><trk><trkseg>" +
        pt("100", nullptr) + "</trkseg></trk><trk><trkseg>" + pt("7", nullptr) + "</trkseg></trk></gpx>";
    const GpsImportResult old = ImportGpx(v10, QStringLiteral("/t/walk.gpx"), {});
    ASSERT_TRUE(old.ok()) << old.error.toStdString();
    EXPECT_EQ(old.names, (QStringList{"Walk 2023-05-05", "Walk 2023-05-05_1"}));

    const GpsImportResult bare =
        ImportGpx(gpx(trk("", {pt("1", nullptr)})), QStringLiteral("/t/my hike.gpx"), {});
    EXPECT_EQ(bare.names, QStringList{"my hike"});
}

TEST(GpxImport, DamagedAndHostileFilesAreRefused) {
    QByteArray deep = "<gpx>";
    for (int i = 0; i < 100000; ++i) deep += "<a>";
    QByteArray manyTracks = "<gpx>";
    for (int i = 0; i <= kLogFileMaxLogs; ++i) manyTracks += "<trk/>";
    manyTracks += "</gpx>";
    // 28 tracks of a week at one fix a second take more samples than one log can have.
    QByteArray weeks;
    for (int i = 0; i < 28; ++i)
        weeks += trk("", {pt("1", "2024-07-01T00:00:00Z") + pt("2", "2024-07-01T00:00:01Z") +
                          pt("3", "2024-07-08T00:00:00Z")});
    const QByteArray laughs =
        "<?xml version=\"1.0\"?><!DOCTYPE gpx [<!ENTITY a \"aaaaaaaaaa\">"
        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
        "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
        "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\"><!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">]>"
        "<gpx><trk><name>&g;</name><trkseg><trkpt><ele>1</ele></trkpt></trkseg></trk></gpx>";
    const struct {
        const char* name;
        QByteArray text;
        QString error;  // the start of the reason
    } cases[] = {
        {"empty", "", "The GPX file is damaged at line 1"},
        {"no XML", "hello", "The GPX file is damaged at line 1"},
        {"another XML", "<kml><Document/></kml>", "This is no GPX file."},
        {"cut short", "<gpx><trk><trkseg><trkpt><ele>1</ele>", "The GPX file is damaged at line 1"},
        {"nested 100,000 deep", deep, "The file nests its elements deeper than 32 levels"},
        {"entities expanding to a million characters", laughs, "The GPX file is damaged at line 1"},
        {"no track", gpx("<wpt lat=\"1\" lon=\"2\"><ele>5</ele></wpt>"), "The GPX file holds no track."},
        {"no elevations", gpx(trk("x", {pt(nullptr, "2024-07-01T10:00:00Z")})),
         "The GPX file holds no track with elevations."},
        {"a number too large for a double", gpx(trk("x", {pt("1e400", nullptr)})),
         "Line 4: the elevation \"1e400\" is no number."},
        {"an elevation no log holds", gpx(trk("x", {pt("1e300", nullptr)})),
         "Line 4: an elevation of 1e300 m, beyond any altitude (-20000 to 100000 m)."},
        {"not a number", gpx(trk("x", {pt("nan", nullptr)})), "Line 4: an elevation of nan m"},
        {"no time", gpx(trk("x", {pt("1", "yesterday")})), "Line 4: the time \"yesterday\" is no time."},
        {"a month between two points",
         gpx(trk("x", {pt("1", "2024-07-01T10:00:00Z") + pt("2", "2024-07-31T10:00:00Z")})),
         "Track 1: The recording spans 30.0 days, more than the 7 days"},
        {"more tracks than a list holds", manyTracks, TooManyLogsText()},
        {"more samples than a log holds", gpx(weeks),
         "The file's recordings take more than 16,777,216 samples"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GpsImportResult r = ImportGpx(c.text, QStringLiteral("f.gpx"), {});
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.logs.isEmpty());
        EXPECT_TRUE(r.error.startsWith(c.error)) << r.error.toStdString();
    }
}

// A file larger than any recording of its kind is refused before it is read.
TEST(GpsImport, FilesLargerThanTheirKindAreRefusedUnread) {
    QTemporaryDir dir;
    const struct {
        const char* name;
        FileSizeLimit limit;
    } cases[] = {{"big.igc", kIgcFileLimit}, {"big.GPX", kGpxFileLimit}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(dir.filePath(QString::fromLatin1(c.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(c.limit.maxBytes + 1));  // sparse: nothing is written
        file.close();
        const GpsImportResult r = LoadGpsImport(file.fileName(), {});
        EXPECT_EQ(r.error, FileTooLargeText(c.limit));
    }
    const GpsImportResult missing = LoadGpsImport(dir.filePath(QStringLiteral("gone.igc")), {});
    EXPECT_FALSE(missing.ok());
}
