/*
 * Tests the conversion of logs to CSV and XML text and of CSV text back into a log. ExportCsv
 * writes one line per sample of one TMeas: time in ms, altitude, auto-stop flag and auto-stop
 * time. The number and list separators come from a NumberSeparators value. ExportXml writes
 * several logs with their names as an XML document declared as windows-1250. ImportCsv parses text
 * into a CsvImportResult holding a name, a log and an error. LoadCsvImport reads a file from disk
 * and must give what ImportCsv gives for the same text. Round trips and xmllint runs check that
 * each side accepts what the other makes.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>

#include "files/csvimport.h"
#include "files/fileerrors.h"
#include "files/logexport.h"
#include "logfixtures.h"
#include "model/logpalette.h"

namespace {
// Decimal point with a comma between fields; under these separators the Plain and Excel styles
// write the same bytes, as a later test checks.
const NumberSeparators kPoint{QLatin1Char('.'), QLatin1Char(',')};

// Three samples 1000 ms apart; only the third has auto-stop set, so only its flag field is "1" and
// its time field is 30, while the others get an empty flag and 0.
TMeas exampleLog() {
    TMeas log = logOf({412.371, 413.004, 415.1}, 1000);
    log.Samples[2].AutoStop = 1;
    log.Samples[2].AutoStopTime = 30;
    return log;
}
}  // namespace

TEST(CsvExport, PlainStyleLines) {
    EXPECT_EQ(ExportCsv(exampleLog(), CsvStyle::Plain, kPoint),
              QByteArray("0,412.37,,0\r\n1000,413,,0\r\n2000,415.1,1,30\r\n"));
}

TEST(CsvExport, AltitudesRoundToTwoDecimalsWithoutTrailingZeros) {
    struct Case {
        double altitude;
        const char* text;
    };
    // The edge cases: -0.001 must print as "0", not "-0"; 99.999 rounds up and carries to "100";
    // and negative values round away from zero (-3.456 gives -3.46).
    const Case cases[] = {{120, "120"},         {120.5, "120.5"},     {120.567, "120.57"}, {-3.456, "-3.46"},
                          {-0.001, "0"},        {0.004, "0"},         {1234.5, "1234.5"},  {99.999, "100"},
                          {8848.86, "8848.86"}, {-412.126, "-412.13"}};
    for (const Case& c : cases) {
        TMeas log = logOf({c.altitude});
        EXPECT_EQ(ExportCsv(log, CsvStyle::Plain, kPoint), QByteArray("0,") + c.text + ",,0\r\n")
            << c.altitude;
    }
}

TEST(CsvExport, DecimalCommaLocaleQuotesTheAltitude) {
    const NumberSeparators comma = NumberSeparators::fromLocale(QLocale(QLocale::Czech, QLocale::Czechia));
    EXPECT_EQ(comma.decimal, QLatin1Char(','));
    EXPECT_EQ(comma.list, QLatin1Char(';'));
    const TMeas log = exampleLog();
    // With a decimal comma each altitude is quoted, integers such as 413 too, so the comma is not
    // read as a field separator; Plain style still separates fields with ',' while Excel uses the
    // locale's ';'.
    EXPECT_EQ(ExportCsv(log, CsvStyle::Plain, comma),
              QByteArray("0,\"412,37\",,0\r\n1000,\"413\",,0\r\n2000,\"415,1\",1,30\r\n"));
    EXPECT_EQ(ExportCsv(log, CsvStyle::Excel, comma),
              QByteArray("0;\"412,37\";;0\r\n1000;\"413\";;0\r\n2000;\"415,1\";1;30\r\n"));
    const NumberSeparators point =
        NumberSeparators::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    // A US English locale yields a point and a comma, which makes its Excel output byte for byte
    // the Plain output under kPoint.
    EXPECT_EQ(ExportCsv(log, CsvStyle::Excel, point), ExportCsv(log, CsvStyle::Plain, kPoint));
}

TEST(CsvExport, TimeColumnFollowsThePeriod) {
    struct Case {
        qint32 period;
        const char* times;
    };
    // A period of zero or below cannot space the times, so the export falls back to 1000 ms steps,
    // as the 0 and -20 cases show.
    const Case cases[] = {{100, "0 100 200"}, {0, "0 1000 2000"}, {-20, "0 1000 2000"}, {250, "0 250 500"}};
    for (const Case& c : cases) {
        const QByteArray csv = ExportCsv(logOf({1, 2, 3}, c.period), CsvStyle::Plain, kPoint);
        QByteArrayList times;
        for (const QByteArray& line : csv.split('\n')) {
            // The time is the first comma-separated field; the empty piece after the final line
            // break is skipped.
            if (!line.isEmpty()) times.append(line.split(',').first());
        }
        EXPECT_EQ(times.join(' '), QByteArray(c.times)) << "period " << c.period;
    }
}

TEST(CsvExport, ProgressRunsToTheEnd) {
    QList<QPair<qint64, qint64>> calls;
    // The callback receives (done, total) in samples; it must be called once with 0 done before
    // any work and once with all 3 done at the end.
    ExportCsv(logOf({1, 2, 3}), CsvStyle::Plain, kPoint, [&calls](qint64 d, qint64 t) {
        calls.append({d, t});
    });
    ASSERT_FALSE(calls.isEmpty());
    EXPECT_EQ(calls.first(), qMakePair(qint64(0), qint64(3)));
    EXPECT_EQ(calls.last(), qMakePair(qint64(3), qint64(3)));
}

TEST(XmlExport, OneLogOfTwoSamplesIsSevenLines) {
    TMeas log = logOf({412.371, 20.5});
    log.Samples[1].AutoStop = 1;
    log.Samples[1].AutoStopTime = 20;
    // Unlike the CSV export, XML keeps the full altitude (412.371, not 412.37). A value without
    // auto-stop still gets the space after "value", and a set auto-stop puts its time into an
    // attribute.
    EXPECT_EQ(ExportXml({log}, {QStringLiteral("Log 1")}, kPoint),
              QByteArray("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n"
                         "<vuma>\r\n"
                         "\t<log name=\"Log 1\">\r\n"
                         "\t\t<value >412.371</value>\r\n"
                         "\t\t<value autostop=\"20\">20.5</value>\r\n"
                         "\t</log>\r\n"
                         "</vuma>\r\n"));
    // The decimal separator applies to XML values as well, so 1.25 is written as 1,25.
    const QByteArray comma =
        ExportXml({logOf({1.25})}, {QStringLiteral("L")}, {QLatin1Char(','), QLatin1Char(';')});
    EXPECT_TRUE(comma.contains("<value >1,25</value>"));
}

TEST(XmlExport, AnyNameGivesWellFormedXml) {
    const TData logs = {logOf({1.5, 2}), logOf({}), logOf({-3})};
    const QStringList names = {QStringLiteral("a&b<\"c\">"), QStringLiteral("Žďár – Ústí"),
                               QStringLiteral("plain")};
    // The first name needs all five XML escapes; the second holds characters outside ASCII that
    // must come out as single bytes in the declared code page, not as UTF-8; an empty log must
    // still give a log element.
    const QByteArray xml = ExportXml(logs, names, kPoint);
    EXPECT_TRUE(xml.contains("<log name=\"a&amp;b&lt;&quot;c&quot;&gt;\">"));
    EXPECT_TRUE(xml.contains("<log name=\"\x8E\xEF\xE1r \x96 \xDAst\xED\">"));
    EXPECT_TRUE(xml.contains("<log name=\"plain\">"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("logs.xml"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xml);
    f.close();
    QProcess lint;
    // xmllint with --noout prints nothing and exits with 0 only when the file parses, so the exit
    // code is the whole check.
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
    ASSERT_TRUE(lint.waitForFinished(30000));
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
}

// A name may hold any character a file or the list gave it; a control character made the XML
// a file no reader takes ("invalid character in attribute value"), and a tab or line break
// came back from a reader as a blank.
TEST(XmlExport, ControlCharactersInNamesKeepTheXmlWellFormed) {
    const QStringList names = {QStringLiteral("a\x1b]0;title\x07"
                                              "b"),
                               QStringLiteral("two\tcolumns\r\nlines")};
    const QByteArray xml = ExportXml({logOf({1}), logOf({2})}, names, kPoint);
    // Control characters that XML 1.0 cannot hold at all, here ESC and BEL, are replaced with '?'.
    EXPECT_TRUE(xml.contains("<log name=\"a?]0;title?b\">")) << xml.constData();
    // Tab, CR and LF are written as numeric character references, because a parser turns literal
    // ones in an attribute into spaces.
    EXPECT_TRUE(xml.contains("<log name=\"two&#9;columns&#13;&#10;lines\">")) << xml.constData();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("names.xml"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xml);
    f.close();
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
    ASSERT_TRUE(lint.waitForFinished(30000));
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
}

TEST(CsvImport, ExportedLogComesBack) {
    TMeas log = logOf({412.371, 413.004, 415.1, 380}, 250);
    log.Samples[2].AutoStop = 1;
    log.Samples[2].AutoStopTime = 30;
    log.Samples[3].AutoStop = 1;
    log.Samples[3].AutoStopTime = -1;
    const NumberSeparators comma{QLatin1Char(','), QLatin1Char(';')};
    // All three styles must import to the same log, the comma Plain one included, whose quoted
    // altitudes carry a decimal comma.
    const QByteArray exports[] = {ExportCsv(log, CsvStyle::Plain, kPoint),
                                  ExportCsv(log, CsvStyle::Excel, comma),
                                  ExportCsv(log, CsvStyle::Plain, comma)};
    for (const QByteArray& csv : exports) {
        SCOPED_TRACE(csv.toStdString());
        // The name is the file's base name without folder or extension. Altitudes come back at the
        // two decimals the export kept, so 412.371 returns as 412.37, and an auto-stop time of -1
        // survives the trip.
        const CsvImportResult r = ImportCsv(csv, QStringLiteral("/data/flight.csv"), {});
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.name, QStringLiteral("flight"));
        EXPECT_EQ(r.log.SamplePeriod, 250);
        ASSERT_EQ(r.log.Samples.size(), 4u);
        const double expected[] = {412.37, 413.0, 415.1, 380};
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(r.log.Samples[i].Altitude, expected[i]);
            EXPECT_EQ(r.log.Samples[i].AutoStop, log.Samples[i].AutoStop);
            EXPECT_EQ(r.log.Samples[i].AutoStopTime, log.Samples[i].AutoStopTime);
            EXPECT_EQ(r.log.Samples[i].SampleNo, double(i));
        }
        // Import also sets the view fields: ViewLast is the last index, 3; BaseAlt is 380, here
        // both the last and the lowest altitude; and the others take the fixed values checked
        // below.
        EXPECT_EQ(r.log.ViewLast, 3);
        EXPECT_EQ(r.log.BaseAlt, 380);
        EXPECT_EQ(r.log.LockZoom, 1);
        EXPECT_EQ(r.log.ImageLevel, 256);
        EXPECT_EQ(r.log.ZoomLevel, -1);
    }
}

TEST(CsvImport, TimesBeyondThirtyTwoBitsKeepThePeriod) {
    // 40,000 samples at one minute: 27.8 days, times past 2^31 ms in the export.
    TMeas log;
    log.SamplePeriod = 60000;
    log.Samples.resize(40000);
    // The last time is 39,999 × 60,000 = 2,399,940,000 ms, above 2^31 (2,147,483,648), so the
    // times must be parsed into 64 bits before the period is derived.
    const CsvImportResult r =
        ImportCsv(ExportCsv(log, CsvStyle::Plain, kPoint), QStringLiteral("long.csv"), {});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.log.SamplePeriod, 60000);

    // Saturated, never overflowing; a period longer than any recording's is refused.
    struct Case {
        const char* text;
        qint32 period;  // 0: refused
    };
    // In the first case the difference of 9×10^9 saturates to 2147483647 and is refused. In the
    // second, max followed by min saturates to the lowest 32-bit value, and in the third the
    // reverse saturates to the highest and is refused. The fifth case's times pass 32 bits, yet
    // their difference is a plain 1000.
    const Case cases[] = {
        {"0,1\n9000000000,1\n", 0},  // a period beyond 32 bits saturates, and is no recording's
        {"9223372036854775807,1\n-9223372036854775808,1\n", -2147483647 - 1},
        {"-9223372036854775808,1\n9223372036854775807,1\n", 0},
        {"99999999999999999999999,1\n0,1\n0,1\n", -2147483647 - 1},  // saturated text, no overflow
        {"4294967296000,1\n4294967297000,1\n", 1000},
    };
    for (const Case& c : cases) {
        const CsvImportResult k = ImportCsv(QByteArray(c.text), QStringLiteral("x.csv"), {});
        if (c.period == 0) {
            EXPECT_TRUE(k.error.contains(QStringLiteral("a sample period of 2147483647 ms"))) << c.text;
            continue;
        }
        ASSERT_TRUE(k.ok()) << c.text;
        EXPECT_EQ(k.log.SamplePeriod, c.period) << c.text;
    }
}

TEST(CsvImport, LinesAndFieldsTable) {
    struct Case {
        const char* what;
        QByteArray text;
        qint32 period;
        QList<double> altitudes;
        QList<int> stopTimes;
    };
    // The period is (last time − first time) / (lines − 1), truncated toward zero: in "period
    // truncates toward zero", (1001 − 0) / 2 gives 500, and falling times give a negative period.
    // A single line has no difference to take, so the period is 1000 ms.
    const Case cases[] = {
        {"one line", "5,10.5,,0", 1000, {10.5}, {0}},
        {"LF lines keep their last character", "0,1.5,1,30\n2000,2.5,1,45\n", 2000, {1.5, 2.5}, {30, 45}},
        {"last line without line end", "0,1,,0\r\n100,2,1,12", 100, {1, 2}, {0, 12}},
        {"a semicolon anywhere splits at semicolons", "'a;b',1\r\n0;7,5;;3\r\n", 0, {0, 7.5}, {0, 3}},
        {"quoted fields lose their quotes",
         "0,\"3,25\",\"1\",'9'\r\n300,'4.5',,\r\n",
         300,
         {3.25, 4.5},
         {9, 0}},
        {"escaped quote stays inside", "0,\"1\\\",5\",,7\r\n", 1000, {1}, {7}},
        {"missing fields read as zero", "0\r\nx\r\n1000,abc\r\n", 500, {0, 0, 0}, {0, 0, 0}},
        {"period truncates toward zero", "0,1\n1000,1\n1001,1\n", 500, {1, 1, 1}, {0, 0, 0}},
        {"falling times", "1000,1\n0,1\n", -1000, {1, 1}, {0, 0}},
    };
    for (const Case& c : cases) {
        const CsvImportResult r = ImportCsv(c.text, QStringLiteral("x.csv"), {});
        ASSERT_TRUE(r.ok()) << c.what;
        EXPECT_EQ(r.log.SamplePeriod, c.period) << c.what;
        ASSERT_EQ(r.log.Samples.size(), size_t(c.altitudes.size())) << c.what;
        for (qsizetype i = 0; i < c.altitudes.size(); ++i) {
            EXPECT_DOUBLE_EQ(r.log.Samples[size_t(i)].Altitude, c.altitudes[i]) << c.what << " line " << i;
            EXPECT_EQ(r.log.Samples[size_t(i)].AutoStopTime, c.stopTimes[i]) << c.what << " line " << i;
        }
    }
}

TEST(CsvImport, AutoStopOnlyForExactlyOne) {
    // Auto-stop is set only where the field, once its quotes are removed, is exactly "1"; "01" and
    // " 1" leave it at 0.
    const CsvImportResult r =
        ImportCsv("0,1,1,5\n1,1,01,5\n2,1, 1,5\n3,1,\"1\",5\n", QStringLiteral("a.csv"), {});
    ASSERT_EQ(r.log.Samples.size(), 4u);
    EXPECT_EQ(r.log.Samples[0].AutoStop, 1);
    EXPECT_EQ(r.log.Samples[1].AutoStop, 0);
    EXPECT_EQ(r.log.Samples[2].AutoStop, 0);
    EXPECT_EQ(r.log.Samples[3].AutoStop, 1);
}

// Times an hour and more apart, or altitudes beyond any, are no recording: refused, named.
TEST(CsvImport, ValuesNoRecordingHoldsAreRefused) {
    // 7,200,000 ms is two hours between samples and is refused with that period named; exactly one
    // hour (3,600,000 ms) is still accepted below.
    const CsvImportResult slow =
        ImportCsv(QByteArray("0,100\r\n7200000,101\r\n"), QStringLiteral("slow.csv"), {});
    EXPECT_TRUE(slow.error.contains(QStringLiteral("a sample period of 7200000 ms")))
        << slow.error.toStdString();
    // Samples are counted from 1 in the message, so the second line is "sample 2".
    const CsvImportResult high =
        ImportCsv(QByteArray("0,100\r\n1000,250000\r\n"), QStringLiteral("high.csv"), {});
    EXPECT_TRUE(high.error.contains(QStringLiteral("at sample 2 an altitude of 250000 m")))
        << high.error.toStdString();
    EXPECT_TRUE(ImportCsv(QByteArray("0,100\r\n3600000,101\r\n"), QStringLiteral("ok.csv"), {}).ok());
}

TEST(CsvImport, EmptyFileAddsNothing) {
    // Empty input yields no samples and the shared no-samples message as the error.
    const CsvImportResult r = ImportCsv(QByteArray(), QStringLiteral("a.csv"), {});
    EXPECT_EQ(r.error, NoSamplesText());
}

TEST(CsvImport, NameTakesTheFirstFreeSuffixAndNextPaletteColour) {
    const QStringList existing = {QStringLiteral("Log 1"), QStringLiteral("FLIGHT"),
                                  QStringLiteral("flight_1")};
    // Taken names are compared without regard to case, so "FLIGHT" blocks "flight" and "flight_1"
    // blocks the first suffix, leaving "flight_2". A Windows path is split at backslashes. With
    // three names listed, the colour is the palette's entry at index 3.
    const CsvImportResult r = ImportCsv("0,1\n", QStringLiteral("C:\\logs\\flight.csv"), existing);
    EXPECT_EQ(r.name, QStringLiteral("flight_2"));
    EXPECT_EQ(r.log.ChartColor, LogPalette(3));
}

TEST(CsvImport, ReadsFromDisk) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("trek.csv"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0,10\r\n100,20\r\n");
    f.close();
    const CsvImportResult r = LoadCsvImport(path, {});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.name, QStringLiteral("trek"));
    EXPECT_EQ(r.log.SamplePeriod, 100);
    // A file that does not exist gives a result that is not ok.
    EXPECT_FALSE(LoadCsvImport(dir.filePath(QStringLiteral("none.csv")), {}).ok());
}

// More lines than a log has samples are refused before any sample is made (16.7 million empty
// lines once became 700 MB of line views and samples); so is a line longer than any a log has.
TEST(CsvImport, TextNoLogCanHoldIsRefused) {
    // Every newline counts as a line, so one more newline than kLogMaxSamples is refused with a
    // count-based message, before any sample is built.
    EXPECT_EQ(ImportCsv(QByteArray(kLogMaxSamples + 1, '\n'), QStringLiteral("x.csv"), {}).error,
              QStringLiteral("The file has more than 16,777,216 lines, more samples than any log can have."));
    // The long field is the auto-stop time's, so the line's log is otherwise one a recording has.
    const QByteArray longLine = QByteArray("0,1,,0\n1000,1,,") + QByteArray(64 * 1024 + 1 - 8, '5') + "\n";
    EXPECT_EQ(ImportCsv(longLine, QStringLiteral("x.csv"), {}).error,
              QStringLiteral("Line 2 of the file is longer than 64 KiB, longer than any line of a log."));
    EXPECT_TRUE(ImportCsv(longLine.left(longLine.size() - 2), QStringLiteral("x.csv"), {}).ok());
}

// A file is read a line at a time in pieces: lines across the pieces' ends read as in memory.
TEST(CsvImport, AFileReadInPiecesGivesWhatTheTextGives) {
    TMeas log;
    log.SamplePeriod = 250;
    for (int i = 0; i < 20000; ++i) log.Samples.push_back(sample(1000 + i % 317 * 0.25, i % 999 == 5, i % 7));
    const QByteArray csv = ExportCsv(log, CsvStyle::Plain, kPoint);
    // The text must be large enough that the file is read in several pieces, so that some lines
    // cross from one piece into the next.
    ASSERT_GT(csv.size(), 4 * 64 * 1024);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("flight.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(csv);
    file.close();
    const CsvImportResult fromDisk = LoadCsvImport(path, {});
    const CsvImportResult fromText = ImportCsv(csv, path, {});
    ASSERT_TRUE(fromDisk.ok()) << fromDisk.error.toStdString();
    EXPECT_EQ(fromDisk.log.SamplePeriod, 250);
    ASSERT_EQ(fromDisk.log.Samples.size(), fromText.log.Samples.size());
    // The samples are compared byte for byte, so every field of TLogSample, even those no other
    // check reads, must match between the two paths.
    EXPECT_EQ(std::memcmp(fromDisk.log.Samples.data(), fromText.log.Samples.data(),
                          fromText.log.Samples.size() * sizeof(TLogSample)),
              0);
}
