/*
 * Checks the log-file writer and reader against byte layouts built by hand from the fixtures'
 * le32, recordBytes and sampleBytes helpers. A file here is a header, a 27-byte configuration
 * record, then for each log a 4-byte length prefix, a 293-byte record and 24-byte samples;
 * versions 6 and later may end with a notes block. Most tests write content through writePlain and
 * read it back through parse, so a fault in one direction shows in the other. Older versions are
 * built by oldFileBytes, which cuts a current record short. LogBodyReader is fed the body in
 * pieces and must give the same logs as ParseLogFile on the whole file.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>

#include "files/fileerrors.h"
#include "files/logbodyreader.h"
#include "files/logfile.h"
#include "logfixtures.h"
#include "model/logpalette.h"
#include "support/cp1250.h"

namespace {

// Every field, the reserved bytes included, gets a distinct non-default value, so a field written
// at the wrong place or left out shows up in the byte comparison and in the round trip.
DeviceConfig sampleConfig() {
    DeviceConfig c;
    c.Valid = 1;
    c.MAFL = 4;
    c.SD = 250;
    c.LR = 4;
    c.TCR = -7;
    c.Reserved1[0] = 0xAA;
    c.Reserved1[1] = 0xBB;
    c.LASS = 60;
    c.CE = 1;
    c.Reserved2 = 0xCC;
    c.LE = 1;
    c.DP = ',';
    return c;
}

// The configuration record as the file stores it, built field by field.
QByteArray sampleConfigBytes() {
    // Order and widths follow the stored layout: a 1-byte flag, four 32-bit little-endian
    // integers, two reserved bytes, one more integer, then four single bytes, 1 + 16 + 2 + 4 + 4 =
    // 27 bytes.
    return QByteArray(1, 1) + le32(4) + le32(250) + le32(4) + le32(-7) + QByteArray("\xAA\xBB", 2) +
           le32(60) + QByteArray(1, 1) + QByteArray(1, char(0xCC)) + QByteArray(1, 1) + QByteArray(1, ',');
}

// Two logs of 3 and 0 samples with every stored field set.
LogFileContent twoLogs() {
    LogFileContent c;
    c.config = sampleConfig();
    // Log a gets a stop flag and time on its second sample and a sample number on its third, so
    // the sample bytes are checked beyond the altitude. Log b keeps no samples, so its record is
    // followed by no sample bytes.
    TMeas a = logOf({100.5, 101.25, 99.0}, 500);
    a.Samples[1].AutoStop = 1;
    a.Samples[1].AutoStopTime = 30;
    a.Samples[2].SampleNo = 2;
    a.ChartColor = 0x123456;
    a.BackColor = 0x654321;
    a.ImageFile = QStringLiteral("/tmp/bg.png");
    a.ImageLevel = 256;
    a.ZoomRect[0] = 1;
    a.ZoomRect[1] = 2;
    a.ZoomRect[2] = 3;
    a.ZoomRect[3] = 4;
    a.LockZoom = 1;
    a.ZoomLevel = 5;
    a.ViewFirst = 6;
    a.ViewLast = 7;
    a.ChartType = 1;
    a.BaseAlt = 99.0;
    TMeas b;
    b.SamplePeriod = 1000;
    b.ChartColor = 0xFFFFFF;
    c.logs = {a, b};
    c.names = {QStringLiteral("Alpha"), QStringLiteral("Beta")};
    return c;
}

// This is the file twoLogs should produce: each record is preceded by its length 293, and log a's
// three samples follow its record. Log b's record is expected to carry zoom level -1, although
// twoLogs leaves b's zoom untouched.
QByteArray twoLogsExpected() {
    RecordFields a;
    a.index = 0;
    a.sampleCount = 3;
    a.name = "Alpha";
    a.period = 500;
    a.chartColor = 0x123456;
    a.backColor = 0x654321;
    a.imageFile = "/tmp/bg.png";
    a.imageLevel = 256;
    a.zoomRect[0] = 1;
    a.zoomRect[1] = 2;
    a.zoomRect[2] = 3;
    a.zoomRect[3] = 4;
    a.lockZoom = 1;
    a.zoomLevel = 5;
    a.viewFirst = 6;
    a.viewLast = 7;
    a.chartType = 1;
    a.baseAlt = 99.0;
    RecordFields b;
    b.index = 1;
    b.name = "Beta";
    b.chartColor = 0xFFFFFF;
    b.zoomLevel = -1;
    // With the 12-byte header this adds up to 12 + 27 + 4 + 293 + 3 × 24 + 4 + 293 = 705 bytes,
    // the size the first write test checks.
    return fileHeader("Vul", kLogFileVersion, 2) + sampleConfigBytes() + le32(293) + recordBytes(a) +
           sampleBytes(100.5) + sampleBytes(101.25, true, 30) + sampleBytes(99.0, false, 0, 2) + le32(293) +
           recordBytes(b);
}

// If LogFileBytes refuses the content, the calling test fails and prints the reason. An empty
// array is then returned so the caller's own checks still run.
QByteArray writePlain(const LogFileContent& c) {
    QString error;
    const std::optional<QByteArray> bytes = LogFileBytes(c, false, &error);
    EXPECT_TRUE(bytes.has_value()) << error.toStdString();
    return bytes.value_or(QByteArray());
}

// Only existingCount and config of the read context are set. The tests below use existingCount for
// version-1 names and colours, and config for what a file without its own configuration keeps.
LogFileResult parse(const QByteArray& bytes, int existingCount = 0, DeviceConfig config = DeviceConfig()) {
    LogFileReadContext context;
    context.existingCount = existingCount;
    context.config = config;
    return ParseLogFile(bytes, context);
}

}  // namespace

TEST(LogFileWrite, TwoLogsAreByteExact) {
    const QByteArray bytes = writePlain(twoLogs());
    EXPECT_EQ(bytes.size(), 705);
    EXPECT_EQ(bytes, twoLogsExpected());
}

// The notes block is a 32-bit marker 1, a 32-bit byte length and the text, with each line feed
// stored as CR LF. "first", newline, "second" becomes 13 bytes, so the file grows by 8 + 13 = 21.
TEST(LogFileWrite, NotesAddMarkerLengthAndCrLfText) {
    LogFileContent c = twoLogs();
    c.notes = QStringLiteral("first\nsecond");
    const QByteArray bytes = writePlain(c);
    const QByteArray notes = "first\r\nsecond";
    EXPECT_EQ(bytes.size(), 705 + 8 + notes.size());
    EXPECT_EQ(bytes, twoLogsExpected() + le32(1) + le32(qint32(notes.size())) + notes);
}

// The name field starts 8 bytes into the record and holds 30 bytes, so a 35-character name keeps
// 29 characters and a terminating zero. The image path starts at offset 50 and keeps 200 of 250
// characters plus the zero. The second name is stored as one byte per character.
TEST(LogFileWrite, NamesAndPathsAreCutAndStoredInWindows1250) {
    LogFileContent c;
    TMeas log;
    log.ImageFile = QString(250, QLatin1Char('p'));
    c.logs = {log, log};
    c.names = {QString(35, QLatin1Char('n')), QStringLiteral("Žďár")};
    const QByteArray bytes = writePlain(c);
    // This points past the header, the configuration and the first length prefix, at the record
    // itself.
    const qsizetype record0 = kLogFileHeaderSize + DeviceConfig::kSize + 4;
    EXPECT_EQ(bytes.mid(record0 + 8, 30), QByteArray(29, 'n') + QByteArray(1, '\0'));
    EXPECT_EQ(bytes.mid(record0 + 50, 201), QByteArray(200, 'p') + QByteArray(1, '\0'));
    // The second record starts after the first record's 293 bytes and its own 4-byte prefix; the
    // first log has no samples in between.
    const qsizetype record1 = record0 + 293 + 4;
    EXPECT_EQ(bytes.mid(record1 + 8, 5), QByteArray("\x8E\xEF\xE1r\0", 5));
}

// The second log gets a sample with non-zero padding, and the names get a 35-character name and
// Windows-1250 letters. Samples must come back bit for bit, padding included, through memcmp. The
// long name comes back cut to 29 characters.
TEST(LogFileRead, RoundTripKeepsWhatFilesCarry) {
    LogFileContent c = twoLogs();
    c.logs[1].Samples.push_back(sample(-12.75, true, -1));
    c.logs[1].Samples[0].Padding[1] = 9;
    c.names = {QString(35, QLatin1Char('x')), QStringLiteral("Žilina – Ústí")};
    c.notes = QStringLiteral("Line one\nŘádek dva\n");
    // The default configuration is passed, so the config compared below can only have come from
    // the file.
    const LogFileResult r = parse(writePlain(c), 0, DeviceConfig());
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.content.names, QStringList({QString(29, QLatin1Char('x')), QStringLiteral("Žilina – Ústí")}));
    EXPECT_EQ(r.content.notes, c.notes);
    EXPECT_EQ(r.content.config, c.config);
    ASSERT_EQ(r.content.logs.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const TMeas& in = c.logs[i];
        const TMeas& out = r.content.logs[i];
        EXPECT_EQ(out.SamplePeriod, in.SamplePeriod);
        EXPECT_EQ(out.ChartColor, in.ChartColor);
        EXPECT_EQ(out.BackColor, in.BackColor);
        EXPECT_EQ(out.ImageFile, in.ImageFile);
        EXPECT_EQ(out.ImageLevel, in.ImageLevel);
        EXPECT_EQ(out.LockZoom, in.LockZoom);
        EXPECT_EQ(out.ChartType, in.ChartType);
        EXPECT_EQ(out.BaseAlt, in.BaseAlt);
        ASSERT_EQ(out.Samples.size(), in.Samples.size());
        EXPECT_EQ(std::memcmp(out.Samples.data(), in.Samples.data(), in.Samples.size() * sizeof(TLogSample)),
                  0);
        // The saved view is not restored.
        EXPECT_EQ(out.ZoomLevel, -1);
        EXPECT_EQ(out.ViewFirst, 0);
        EXPECT_EQ(out.ViewLast, 0);
        for (qint32 z : out.ZoomRect) EXPECT_EQ(z, 0);
    }
}

// The versions these tests read are 1 to 7. Versions 8 and 0 under the right tag, and the version
// word 0x00020007 under "Vuc", are reported as not implemented. A wrong tag, a wrongly cased tag,
// a four-letter tag, a header cut to 7 bytes and empty input all count as the wrong file format.
TEST(LogFileRead, HeaderErrors) {
    struct Case {
        QByteArray bytes;
        QString error;
    };
    const Case cases[] = {
        {fileHeader("Vul", 0x00010008, 0), VersionNotImplementedText()},
        {fileHeader("Vul", 0x00010000, 0), VersionNotImplementedText()},
        {fileHeader("Vuc", 0x00020007, 0), VersionNotImplementedText()},
        {fileHeader("Vux", kLogFileVersion, 0), WrongFileFormatText()},
        {fileHeader("Vul1", kLogFileVersion, 0), WrongFileFormatText()},
        {fileHeader("vul", kLogFileVersion, 0), WrongFileFormatText()},
        {QByteArray("Vul\0\x07\x00\x01", 7), WrongFileFormatText()},
        {QByteArray(), WrongFileFormatText()},
    };
    for (const Case& c : cases) {
        const LogFileResult r = parse(c.bytes);
        EXPECT_EQ(r.error, c.error) << c.bytes.toHex().toStdString();
    }
}

namespace {
// A one-log file of an older version: samples at 120 m and 100 m, stored name "Old", stored chart
// colour 0xABCDEF and base altitude 55 where the version has them.
struct OldFile {
    // This is the minor version, added to 0x00010000 in the header. It also decides how much of
    // the current record is kept.
    int version;
    // The cases pass false only for versions 1 and 2, which store no configuration record.
    bool withConfig;
    qint32 sd, lr;  // of the stored configuration
    qint32 rate;    // versions 4 to 6: points per minute; version 7: the period
    qint32 prefix;  // versions 5 to 7: the record's length prefix
};

// The body is built from the current record, cut at the length each older version stores: 8 bytes
// (index and sample count) for version 1, 38 (through the name) for versions 2 and 3, and 42
// (through the rate) for version 4. From version 5 the record has a length prefix. A prefix above
// 293 adds filler bytes the reader must skip; one below 293 cuts the record shorter.
QByteArray oldFileBytes(const OldFile& f) {
    QByteArray body;
    if (f.withConfig) {
        DeviceConfig c;
        c.SD = f.sd;
        c.LR = f.lr;
        // MAFL 3 differs from the context's 9, so the MAFL check shows whether the stored record
        // replaced the whole configuration.
        c.MAFL = 3;
        body += c.toBytes();
    }
    RecordFields r;
    r.sampleCount = 2;
    r.name = "Old";
    r.period = f.rate;
    r.chartColor = 0xABCDEF;
    r.imageLevel = 77;
    r.lockZoom = 1;
    r.chartType = 1;
    r.baseAlt = 55;
    QByteArray record = recordBytes(r);
    switch (f.version) {
        case 1:
            record = record.left(8);
            break;
        case 2:
        case 3:
            record = record.left(38);
            break;
        case 4:
            record = record.left(42);
            break;
        default:
            record = record.left(f.prefix) + QByteArray(qMax(0, f.prefix - 293), '\x5A');
            body += le32(f.prefix);
    }
    body += record + sampleBytes(120) + sampleBytes(100);
    // Versions 6 and 7 end with a notes block: marker 1, length 2, text "hi".
    if (f.version >= 6) body += le32(1) + le32(2) + QByteArray("hi");
    return fileHeader("Vul", 0x00010000 + quint32(f.version), 1) + body;
}
}  // namespace

TEST(LogFileRead, OlderVersionsFollowTheirPeriodAndBaseRules) {
    struct Case {
        OldFile file;
        qint32 period;
        double baseAlt;
        const char* name;
    };
    // Version 3 takes the period as the configuration's SD times LR (100 × 10 = 1000, 250 × 2 =
    // 500) and uses 1000 when that is 0. Versions 4 to 6 divide 60000 ms by the stored points per
    // minute (60 gives 1000, 7 gives 8571, 30 gives 2000, 120 gives 500) and use 1000 for 0.
    // Version 7 stores the period itself. Versions 1 and 2 have no configuration and come out at
    // 1000. Up to version 5 the base altitude is 100, taken from the samples rather than the
    // stored 55.
    const Case cases[] = {
        {{1, false, 0, 0, 0, 0}, 1000, 100, "Log 4"},
        {{2, false, 0, 0, 0, 0}, 1000, 100, "Old"},
        {{3, true, 100, 10, 0, 0}, 1000, 100, "Old"},
        {{3, true, 200, 5, 0, 0}, 1000, 100, "Old"},
        {{3, true, 250, 2, 0, 0}, 500, 100, "Old"},
        {{3, true, 250, 0, 0, 0}, 1000, 100, "Old"},
        {{4, true, 250, 2, 60, 0}, 1000, 100, "Old"},
        {{4, true, 250, 2, 7, 0}, 8571, 100, "Old"},
        {{4, true, 250, 2, 0, 0}, 1000, 100, "Old"},  // no rate stored: no division by zero
        {{5, true, 250, 2, 30, 285}, 2000, 100, "Old"},
        {{5, true, 250, 2, 30, 293}, 2000, 100, "Old"},
        {{6, true, 250, 2, 120, 293}, 500, 55, "Old"},
        {{6, true, 250, 2, 0, 293}, 1000, 55, "Old"},
        {{7, true, 250, 2, 120, 293}, 120, 55, "Old"},
        {{7, true, 250, 2, 40, 300}, 40, 55, "Old"},  // a longer record: the rest is skipped
    };
    // Files without their own configuration must keep MAFL and LASS from this context, while SD
    // and LR are set to 100 and 10.
    DeviceConfig current;
    current.MAFL = 9;
    current.LASS = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.file.version << " rate " << c.file.rate);
        // With existingCount 3, a version-1 log becomes the fourth in the list, so it is named
        // "Log 4" and coloured LogPalette(3).
        const LogFileResult r = parse(oldFileBytes(c.file), 3, current);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        ASSERT_EQ(r.content.logs.size(), 1);
        const TMeas& log = r.content.logs[0];
        EXPECT_EQ(log.SamplePeriod, c.period);
        EXPECT_EQ(log.BaseAlt, c.baseAlt);
        EXPECT_EQ(r.content.names.value(0), QString::fromLatin1(c.name));
        EXPECT_EQ(log.Samples.size(), 2u);
        EXPECT_EQ(r.content.notes, c.file.version >= 6 ? QStringLiteral("hi") : QString());
        // Versions up to 4 store no colour, image level, lock or chart type, so these come from
        // the list position and the defaults. From version 5 the stored values are read.
        if (c.file.version <= 4) {
            EXPECT_EQ(log.ChartColor, LogPalette(3));
            EXPECT_EQ(log.ImageLevel, 256);
            EXPECT_EQ(log.LockZoom, 0);
            EXPECT_EQ(log.ChartType, 0);
        } else {
            EXPECT_EQ(log.ChartColor, 0xABCDEFu);
            EXPECT_EQ(log.ImageLevel, 77);
            EXPECT_EQ(log.LockZoom, 1);
            EXPECT_EQ(log.ChartType, 1);
        }
        if (c.file.withConfig) {
            EXPECT_EQ(r.content.config.SD, c.file.sd);
            EXPECT_EQ(r.content.config.MAFL, 3);  // the file's snapshot replaces the whole record
        } else {
            EXPECT_EQ(r.content.config.SD, 100);
            EXPECT_EQ(r.content.config.LR, 10);
            EXPECT_EQ(r.content.config.MAFL, 9);  // versions 1 and 2 only set SD and LR
            EXPECT_EQ(r.content.config.LASS, 11);
        }
    }
}

// Every cut length from the end of the header on is tried. Only a cut right after the last log
// (705 bytes, before the notes) reads as a whole file without notes. A cut anywhere else, inside a
// record, a sample or the notes block, is damaged and yields no logs at all.
TEST(LogFileRead, FileEndingAfterLastLogIsWholeAnyEarlierEndIsDamaged) {
    LogFileContent c = twoLogs();
    c.notes = QStringLiteral("note");
    const QByteArray full = writePlain(c);
    const qsizetype endOfLogs = 705;
    for (qsizetype cut = kLogFileHeaderSize; cut < full.size(); ++cut) {
        const LogFileResult r = parse(full.left(cut));
        if (cut == endOfLogs) {
            ASSERT_TRUE(r.ok()) << r.error.toStdString();
            EXPECT_EQ(r.content.notes, QString());
            EXPECT_EQ(r.content.logs.size(), 2);
        } else {
            EXPECT_EQ(r.error, DamagedFileText()) << "cut at " << cut;
            EXPECT_TRUE(r.content.logs.isEmpty());
        }
    }
    // Version 3 has no notes block: its end is the end of the last log.
    const QByteArray v3 = oldFileBytes({3, true, 100, 10, 0, 0});
    EXPECT_TRUE(parse(v3).ok());
    for (qsizetype cut = kLogFileHeaderSize; cut < v3.size(); ++cut) {
        EXPECT_EQ(parse(v3.left(cut)).error, DamagedFileText()) << "cut at " << cut;
    }
}

// Each case changes one count or length in an otherwise good file. Offset 8 holds the log count;
// the sample count sits 4 bytes into the first record, after its prefix. A count only one above
// what the bytes hold is as damaged as a huge or negative one. A version 5 prefix is accepted down
// to 285, a version 6 prefix only down to 293.
TEST(LogFileRead, CountsThatCannotFitAreDamagedBeforeAnyAllocation) {
    const QByteArray good = writePlain(twoLogs());
    const qsizetype record0 = kLogFileHeaderSize + DeviceConfig::kSize;  // at the length prefix
    auto patched = [&good](qsizetype at, QByteArray bytes) {
        QByteArray b = good;
        b.replace(at, bytes.size(), bytes);
        return b;
    };
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"huge log count", patched(8, le32(0x7FFFFFFF))},
        {"negative log count", patched(8, le32(-1))},
        {"one log too many", patched(8, le32(3))},
        {"huge sample count", patched(record0 + 4 + 4, le32(0x7FFFFFFF))},
        {"negative sample count", patched(record0 + 4 + 4, le32(-5))},
        {"sample count one too many", patched(record0 + 4 + 4, le32(4))},
        {"short record prefix", patched(record0, le32(292))},
        {"negative record prefix", patched(record0, le32(-293))},
        {"huge record prefix", patched(record0, le32(0x7FFFFFFF))},
        {"version 5 prefix below 285", oldFileBytes({5, true, 250, 2, 30, 284})},
        {"version 6 prefix below 293", oldFileBytes({6, true, 250, 2, 30, 292})},
        {"notes longer than the file", good + le32(1) + le32(1000) + QByteArray("abc")},
        {"negative notes length", good + le32(1) + le32(-1)},
        {"part of a notes marker", good + QByteArray(2, '\1')},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse(c.bytes).error, DamagedFileText()) << c.what;
    }
}

// Values no recording holds (a damaged or made-up file) are refused with the log and the field
// named; the writer refuses what the reader would.
TEST(LogFileRead, ValuesNoRecordingHoldsAreRefused) {
    struct Case {
        const char* what;
        std::vector<double> altitudes;
        qint32 period;
        const char* error;  // empty: read
    } cases[] = {
        {"an altitude of -7e270 m",
         {100, -6.99e270, 100},
         1000,
         "The file is damaged: log 1 holds at sample 2 an altitude of -6.99e+270 m, beyond any altitude "
         "(-20000 to 100000 m)."},
        {"not a number", {100, 101, std::nan("")}, 1000, "at sample 3 an altitude of nan m"},
        {"a sample every eleven days",
         {100, 101},
         978120960,
         "The file is damaged: log 1 holds a sample period of 978120960 ms, longer than any recording "
         "takes (at most 3600000 ms)."},
        {"the highest and the lowest there are", {-20000, 100000}, 3600000, ""},
        {"a period of 0 stands for 1000 ms", {100, 101}, 0, ""},
    };
    for (const Case& c : cases) {
        LogFileContent content;
        content.logs.append(logOf(c.altitudes, c.period));
        content.names << QStringLiteral("Log 1");
        QString why;
        const bool written = LogFileBytes(content, false, &why).has_value();
        // The file as a damaged or foreign one would be: a good file with the values put in.
        LogFileContent good = content;
        // A good file is written with harmless values, and the values under test are patched in
        // afterwards, because LogFileBytes itself refuses them.
        good.logs[0] = logOf(std::vector<double>(c.altitudes.size(), 100), 1000);
        QByteArray bytes = writePlain(good);
        const qsizetype record = kLogFileHeaderSize + DeviceConfig::kSize + 4;
        bytes.replace(record + 38, 4, le32(c.period));
        for (size_t i = 0; i < c.altitudes.size(); ++i) {
            // The period sits at record offset 38. Each altitude lies 8 bytes into its 24-byte
            // sample, and the samples start right after the 293-byte record.
            bytes.replace(record + kLogRecordSize + qsizetype(i) * 24 + 8, 8, leDouble(c.altitudes[i]));
        }
        const LogFileResult r = parse(bytes);
        // An empty expected error means both writer and reader accept the values. The limits
        // -20000 m, 100000 m and 3600000 ms are inclusive, and a period of 0 is allowed.
        if (*c.error == 0) {
            EXPECT_TRUE(r.ok()) << c.what << ": " << r.error.toStdString();
            EXPECT_TRUE(written) << c.what;
        } else {
            EXPECT_TRUE(r.error.contains(QString::fromLatin1(c.error)))
                << c.what << ": " << r.error.toStdString();
            EXPECT_FALSE(written) << c.what;
            // The writer's reason uses the log's name, where the reader's uses the log's position.
            EXPECT_TRUE(why.startsWith(QStringLiteral("Log 1 holds "))) << why.toStdString();
        }
    }
}

TEST(LogFileRead, OtherNotesMarkerMeansNoNotes) {
    // A marker other than 1 after the last log is read as no notes rather than as damage.
    const LogFileResult r = parse(writePlain(twoLogs()) + le32(0) + le32(3) + QByteArray("abc"));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.content.notes, QString());
}

TEST(LogFileRead, VersionOneNamesAndColoursFollowTheListPosition) {
    // Version 1 stores only two integers per log before its samples: 0 and then one sample of 5 m,
    // and 1 and then no samples. This file has no configuration.
    const QByteArray v1 =
        fileHeader("Vul", 0x00010001, 2) + le32(0) + le32(1) + sampleBytes(5) + le32(1) + le32(0);
    // existingCount 30 puts the two logs at list positions 31 and 32.
    const LogFileResult r = parse(v1, 30);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.content.names, QStringList({QStringLiteral("Log 31"), QStringLiteral("Log 32")}));
    EXPECT_EQ(r.content.logs[0].ChartColor, LogPalette(0));  // the 31st item wraps to the first colour
    EXPECT_EQ(r.content.logs[1].ChartColor, LogPalette(1));
    EXPECT_EQ(r.content.logs[0].BaseAlt, 5.0);
    // A log with no samples gets base altitude 0; the one-sample log takes its only altitude.
    EXPECT_EQ(r.content.logs[1].BaseAlt, 0.0);
}

// The file is saved to disk and read back twice: by path through LoadLogFile and from an open
// QFile through ReadLogFile.
TEST(LogFileStore, SaveAndLoadThroughDisk) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.vul"));
    EXPECT_EQ(SaveLogFile(path, twoLogs(), false), QString());
    const LogFileResult r = LoadLogFile(path, LogFileReadContext());
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.content.names, twoLogs().names);
    QFile device(path);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    EXPECT_EQ(ReadLogFile(device, LogFileReadContext()).content.names, twoLogs().names);

    // A failed save reports the system's reason and creates nothing.
    const QString unwritable = dir.filePath(QStringLiteral("missing/b.vul"));
    EXPECT_NE(SaveLogFile(unwritable, twoLogs(), false), QString());
    EXPECT_FALSE(QFile::exists(unwritable));
    EXPECT_FALSE(LoadLogFile(unwritable, LogFileReadContext()).ok());
}

// A body is read in the pieces a file or a cabinet hands out: wherever a piece ends (inside a
// record, a sample, a skipped record tail or the notes), the same logs come out.
TEST(LogFileRead, PiecesOfAnySizeGiveTheSameLogs) {
    LogFileContent withNotes = twoLogs();
    withNotes.notes = QStringLiteral("calm\nthen windy");
    // This covers a current file with notes, and older files with no prefix, with a 285-byte
    // prefix and with a 300-byte prefix whose tail is skipped.
    const QByteArray files[] = {
        writePlain(withNotes),
        oldFileBytes({1, false, 0, 0, 0, 0}),
        oldFileBytes({4, true, 250, 2, 60, 0}),
        oldFileBytes({5, true, 250, 2, 30, 285}),
        oldFileBytes({7, true, 250, 2, 40, 300}),  // a longer record, whose tail is passed over
    };
    for (const QByteArray& file : files) {
        const LogFileResult whole = parse(file);
        ASSERT_TRUE(whole.ok()) << whole.error.toStdString();
        const std::optional<LogFileHeader> header = ParseLogFileHeader(file, nullptr);
        ASSERT_TRUE(header.has_value());
        const QByteArrayView body = QByteArrayView(file).sliced(kLogFileHeaderSize);
        // The piece sizes fall on and around the 24-byte sample and the 293-byte record. A
        // 4096-byte piece hands each of these bodies over at once.
        for (const qsizetype piece : {1, 3, 23, 24, 25, 293, 4096}) {
            SCOPED_TRACE(testing::Message()
                         << "version " << (header->version & 0xFF) << ", pieces of " << piece);
            // The header is parsed separately and the body's total size is given up front, so only
            // the bytes after the header are fed.
            LogBodyReader reader(*header, LogFileReadContext(), body.size());
            for (qsizetype at = 0; at < body.size(); at += piece)
                ASSERT_TRUE(reader.feed(body.sliced(at, std::min(piece, body.size() - at))));
            const LogFileResult r = reader.takeResult();
            ASSERT_TRUE(r.ok()) << r.error.toStdString();
            EXPECT_EQ(r.content.names, whole.content.names);
            // Comparing the rewritten bytes compares every field the writer stores without listing
            // them one by one.
            EXPECT_EQ(writePlain(r.content), writePlain(whole.content));
        }
    }
}

// A list longer than any list to show is refused before its logs are made (a version-1 file
// spends 8 bytes a log, the list about 200), and the writer does not make what the reader refuses.
TEST(LogFileRead, MoreLogsThanAnyListHasAreRefused) {
    // At 8 bytes a log, 65,537 logs take about 512 KiB, so it is the count limit, not the file
    // size, that refuses them.
    auto versionOne = [](qint32 count) {
        QByteArray bytes = fileHeader("Vul", 0x00010001, count);
        for (qint32 i = 0; i < count; ++i) bytes += le32(i) + le32(0);
        return bytes;
    };
    EXPECT_TRUE(parse(versionOne(kLogFileMaxLogs)).ok());
    const LogFileResult over = parse(versionOne(kLogFileMaxLogs + 1));
    EXPECT_EQ(over.error,
              QStringLiteral("The file holds more than 65,536 logs, more than any log list can have."));
    EXPECT_TRUE(over.content.logs.isEmpty());

    LogFileContent many;
    // 65,537 empty logs: the writer refuses them by count and names the same limit as the reader.
    many.logs.resize(kLogFileMaxLogs + 1);
    QString error;
    EXPECT_FALSE(LogFileBytes(many, true, &error).has_value());
    EXPECT_TRUE(error.contains(QStringLiteral("65,536"))) << error.toStdString();
}
