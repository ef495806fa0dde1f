#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/logfixtures.h"
#include "files/fileerrors.h"
#include "files/logfile.h"
#include "files/logwriter.h"
#include "model/altitudereference.h"
#include "support/textfiles.h"

// WriteLogs picks the writer by the extension for the window and every vuma-cli command alike.

namespace {

const NumberSeparators kPoint{QLatin1Char('.'), QLatin1Char(',')};
const NumberSeparators kComma{QLatin1Char(','), QLatin1Char(';')};

// A climb from a hut: without a reference it shows heights above its lowest point.
TMeas climb() { return LogOfAltitudes({535.38, 600.5, 735.38}); }

// The same climb with the hut (sample 1) at 1200 m.
TMeas referencedClimb() {
    TMeas log = climb();
    log.BaseAlt = *ReferenceForElevation(log, 0, 1200);
    return log;
}

class WriteLogsTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QByteArray bytes(const char* name) const {
        return LoadStringFromFile(path(name)).value_or(QByteArray("(nothing)"));
    }
    WriteLogsOptions options(int log = 0) const {
        WriteLogsOptions o;
        o.log = log;
        o.separators = kPoint;
        return o;
    }
    QTemporaryDir dir;
    const TData logs = {climb(), referencedClimb()};
    const QStringList names = {QStringLiteral("Hut"), QStringLiteral("Hut at 1200 m")};
};

}  // namespace

// Every extension gets its writer: the log files every log with the configuration and the notes,
// the XML every log, the CSV and text files the chosen log, plain or in spreadsheet style.
TEST_F(WriteLogsTest, TheExtensionChoosesTheWriter) {
    WriteLogsOptions withNotes = options();
    withNotes.config.SD = 700;
    withNotes.notes = QStringLiteral("calm\nno wind");
    for (const char* name : {"all.vul", "all.VUC"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(WriteLogs(path(name), logs, names, withNotes), QString());
        const LogFileResult back = LoadLogFile(path(name), LogFileReadContext());
        ASSERT_TRUE(back.ok()) << back.error.toStdString();
        EXPECT_EQ(back.content.names, names);
        EXPECT_EQ(back.content.notes, withNotes.notes);
        EXPECT_EQ(back.content.config.SD, 700);
        // The log files keep the stored altitudes and the reference.
        EXPECT_EQ(back.content.logs[1].Samples[0].Altitude, 535.38);
        EXPECT_EQ(back.content.logs[1].BaseAlt, logs[1].BaseAlt);
    }
    EXPECT_TRUE(bytes("all.VUC").startsWith(QByteArray("Vuc\0", 4)));

    ASSERT_EQ(WriteLogs(path("all.xml"), logs, names, options()), QString());
    EXPECT_EQ(bytes("all.xml"), ExportXml(logs, names, kPoint, {}, ExportHeights::Shown));
    ASSERT_EQ(WriteLogs(path("second.csv"), logs, names, options(1)), QString());
    EXPECT_EQ(bytes("second.csv"), QByteArray("0,1200,,0\r\n1000,1265.12,,0\r\n2000,1400,,0\r\n"));
    ASSERT_EQ(WriteLogs(path("first.txt"), logs, names, options(0)), QString());
    EXPECT_EQ(bytes("first.txt"), QByteArray("0,535.38,,0\r\n1000,600.5,,0\r\n2000,735.38,,0\r\n"));
    WriteLogsOptions sheet = options(0);
    sheet.csvStyle = CsvStyle::Excel;
    sheet.separators = kComma;
    ASSERT_EQ(WriteLogs(path("sheet.csv"), logs, names, sheet), QString());
    EXPECT_EQ(bytes("sheet.csv"),
              QByteArray("0;\"535,38\";;0\r\n1000;\"600,5\";;0\r\n2000;\"735,38\";;0\r\n"));
}

// The window used to write a CSV for any other extension while vuma-cli refused it; a one-log
// format without a log to take writes nothing either.
TEST_F(WriteLogsTest, RefusalsWriteNothing) {
    const struct {
        const char* name;
        int log;
        QString reason;
    } cases[] = {
        {"flight.dat", 0, UnsupportedFormatText()}, {"flight.pdf", 0, UnsupportedFormatText()},
        {"flight", 0, UnsupportedFormatText()},     {"flight.csv.bak", 0, UnsupportedFormatText()},
        {"none.csv", -1, NoLogSelectedText()},      {"third.txt", 2, NoLogSelectedText()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WriteLogs(path(c.name), logs, names, options(c.log)), c.reason);
        EXPECT_FALSE(QFile::exists(path(c.name)));
    }
}

// A log with an altitude reference is exported in the heights the chart shows (the hut at
// 1200 m), unless the stored ones are asked for; a log without one is written byte for byte as
// before, either way.
TEST_F(WriteLogsTest, ExportsWriteTheHeightsTheUserSet) {
    const TMeas& shown = logs[1];
    const QByteArray stored = "0,535.38,,0\r\n1000,600.5,,0\r\n2000,735.38,,0\r\n";
    WriteLogsOptions asStored = options(1);
    asStored.heights = ExportHeights::Stored;
    ASSERT_EQ(WriteLogs(path("stored.csv"), logs, names, asStored), QString());
    EXPECT_EQ(bytes("stored.csv"), stored);
    EXPECT_EQ(ExportCsv(shown, CsvStyle::Plain, kPoint), stored);

    ASSERT_EQ(WriteLogs(path("shown.xml"), {shown}, {names[1]}, options()), QString());
    EXPECT_TRUE(bytes("shown.xml")
                    .contains("\t\t<value >1200</value>\r\n\t\t<value >1265.12</value>\r\n"
                              "\t\t<value >1400</value>\r\n"))
        << bytes("shown.xml").constData();
    ASSERT_EQ(WriteLogs(path("stored.xml"), {shown}, {names[1]}, asStored), QString());
    EXPECT_TRUE(bytes("stored.xml").contains("<value >535.38</value>")) << bytes("stored.xml").constData();

    for (const ExportHeights heights : {ExportHeights::Shown, ExportHeights::Stored}) {
        WriteLogsOptions o = options(0);
        o.heights = heights;
        ASSERT_EQ(WriteLogs(path("plain.csv"), logs, names, o), QString());
        EXPECT_EQ(bytes("plain.csv"), stored);
        ASSERT_EQ(WriteLogs(path("plain.xml"), {logs[0]}, {names[0]}, o), QString());
        EXPECT_EQ(bytes("plain.xml"), ExportXml({logs[0]}, {names[0]}, kPoint));
    }
}
