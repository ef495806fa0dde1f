/*
 * Checks the naming and format-choice functions: names for device logs, split pieces and imported
 * files, the open and save formats chosen from a path's extension and the dialog filter, and
 * proposed save names. It also checks the device configuration record's 27-byte layout and its
 * logged-point interval. Each case is a fixed input against a fixed result, except SaveNameRule,
 * whose calls depend on the earlier ones in the same test.
 */
#include <gtest/gtest.h>

#include "model/deviceconfig.h"
#include "files/fileformat.h"
#include "logfixtures.h"
#include "model/lognaming.h"

TEST(LogNaming, DeviceLogsAndSplitPieces) {
    EXPECT_EQ(DeviceLogName(3, 5), QStringLiteral("-- empty log --"));
    EXPECT_EQ(DeviceLogName(3, 6), QStringLiteral("Log 3"));
    // A split piece is named by a letter for its number (1 gives a, 3 gives c) followed by " - ".
    EXPECT_EQ(SplitPieceName(1, QStringLiteral("Log 2")), QStringLiteral("a - Log 2"));
    EXPECT_EQ(SplitPieceName(3, QStringLiteral("Log 2")), QStringLiteral("c - Log 2"));
    // After the 4-character prefix the 40-character name is cut to 25 characters, 29 in all.
    const QString longName = SplitPieceName(2, QString(40, QLatin1Char('z')));
    EXPECT_EQ(longName, QStringLiteral("b - ") + QString(25, QLatin1Char('z')));
}

// An imported name is the file name without its extension. If that name is already in the list,
// compared without regard to case, it gets the first free suffix _1, _2 and so on. So "FLIGHT"
// forces flight_1, "flight" with "Flight_1" forces flight_2, and flight_1 alone leaves "flight"
// free.
TEST(LogNaming, ImportedNames) {
    struct Case {
        const char* path;
        QStringList existing;
        const char* name;
    };
    const Case cases[] = {
        {"/home/u/flight.csv", {}, "flight"},
        {"C:\\logs\\Flight.CSV", {QStringLiteral("other")}, "Flight"},
        {"flight.csv", {QStringLiteral("FLIGHT")}, "flight_1"},
        {"flight.csv", {QStringLiteral("flight"), QStringLiteral("Flight_1")}, "flight_2"},
        {"flight.csv", {QStringLiteral("flight_1")}, "flight"},
        {"a.c", {}, ""},  // shorter than an extension: nothing is left
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImportedLogName(QString::fromLatin1(c.path), c.existing), QString::fromLatin1(c.name))
            << c.path;
    }
}

// Open formats follow the extension alone, in any case. A bare "vul" with no dot has no extension.
TEST(FileFormat, OpenAndSaveFormatsByExtension) {
    EXPECT_EQ(OpenFormatForPath(QStringLiteral("/a/b.vul")), OpenFormat::LogFile);
    EXPECT_EQ(OpenFormatForPath(QStringLiteral("B.VUC")), OpenFormat::LogFile);
    EXPECT_EQ(OpenFormatForPath(QStringLiteral("x.Csv")), OpenFormat::CsvImport);
    EXPECT_EQ(OpenFormatForPath(QStringLiteral("x.txt")), OpenFormat::Unsupported);
    EXPECT_EQ(OpenFormatForPath(QStringLiteral("vul")), OpenFormat::Unsupported);

    struct Case {
        const char* path;
        int filter;
        SaveFormat format;
    };
    // A known extension wins over the chosen filter: xml under the vul filter stays XML, and vul
    // under the CSV filter stays plain. A .csv file follows the filter between plain and Excel
    // CSV. A .txt or unknown extension gives plain CSV here, and a name without an extension takes
    // the filter's format.
    const Case cases[] = {
        {"flight.xml", kFilterVul, SaveFormat::Xml},      {"a.vul", kFilterCsv, SaveFormat::Plain},
        {"a.VUC", kFilterAll, SaveFormat::Compressed},    {"a.csv", kFilterCsv, SaveFormat::Csv},
        {"a.csv", kFilterCsvExcel, SaveFormat::CsvExcel}, {"a.txt", kFilterText, SaveFormat::Csv},
        {"a.dat", kFilterAll, SaveFormat::Csv},           {"noext", kFilterCsvExcel, SaveFormat::CsvExcel},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaveFormatForPath(QString::fromLatin1(c.path), c.filter), c.format) << c.path;
    }
}

// Without a current path the name is built from the given time, to the minute. With a path, its
// extension is replaced by .vul, and a dot in a directory name is not taken for an extension.
TEST(FileFormat, ProposedSaveName) {
    const QDateTime now(QDate(2012, 5, 25), QTime(14, 3, 59));
    EXPECT_EQ(DefaultSaveName(QString(), now), QStringLiteral("2012-05-25 14-03 fly.vul"));
    EXPECT_EQ(DefaultSaveName(QStringLiteral("C:\\logs\\a.vuc"), now), QStringLiteral("C:\\logs\\a.vul"));
    EXPECT_EQ(DefaultSaveName(QStringLiteral("/home/u/my.logs/a"), now),
              QStringLiteral("/home/u/my.logs/a.vul"));
}

// SaveNameRule remembers the name last typed for a non-text type, so these calls must run in this
// order. Switching to CSV replaces the name with the selected log's, and switching between text
// types keeps it. The next non-text type brings back "fly" with that type's extension.
TEST(FileFormat, NameFollowsTheChosenFileType) {
    SaveNameRule rule;
    EXPECT_EQ(rule.onFilterChanged(kFilterVuc, QStringLiteral("fly.vul"), QStringLiteral("Log 2")),
              QStringLiteral("fly.vuc"));
    // A text type names the file after the selected log and remembers the typed name ...
    EXPECT_EQ(rule.onFilterChanged(kFilterCsv, QStringLiteral("fly.vuc"), QStringLiteral("Log 2")),
              QStringLiteral("Log 2.csv"));
    EXPECT_EQ(rule.onFilterChanged(kFilterText, QStringLiteral("Log 2.csv"), QStringLiteral("Log 2")),
              QStringLiteral("Log 2.txt"));
    // ... which comes back with the next other type.
    EXPECT_EQ(rule.onFilterChanged(kFilterXml, QStringLiteral("Log 2.txt"), QStringLiteral("Log 2")),
              QStringLiteral("fly.xml"));
    EXPECT_EQ(rule.onFilterChanged(kFilterAll, QStringLiteral("fly.xml"), QString()),
              QStringLiteral("fly.xml"));
    // Without a selected log a text type only changes the extension.
    EXPECT_EQ(rule.onFilterChanged(kFilterCsvExcel, QStringLiteral("fly.xml"), QString()),
              QStringLiteral("fly.csv"));
}

TEST(FileFormat, TagAndImageChecks) {
    // The tag check needs the tag's three bytes, so "Vu" is too short.
    EXPECT_TRUE(HasCompressedTag(fileHeader("Vuc", kLogFileVersion, 0)));
    EXPECT_FALSE(HasCompressedTag(fileHeader("Vul", kLogFileVersion, 0)));
    EXPECT_FALSE(HasCompressedTag("Vu"));
    TData logs = {logOf({1}), logOf({2})};
    EXPECT_FALSE(HasImageReference(logs));
    // A path of blanks only does not count as an image reference.
    logs[1].ImageFile = QStringLiteral("   ");
    EXPECT_FALSE(HasImageReference(logs));
    logs[1].ImageFile = QStringLiteral(" bg.png");
    EXPECT_TRUE(HasImageReference(logs));
}

TEST(DeviceConfigRecord, BytesAndIntervals) {
    DeviceConfig c;
    c.Valid = 1;
    c.SD = 0x01020304;
    c.DP = '.';
    const QByteArray b = c.toBytes();
    // The record is little-endian: SD at bytes 5 to 8 stores 0x01020304 as 04 03 02 01.
    ASSERT_EQ(b.size(), 27);
    EXPECT_EQ(b.mid(5, 4), QByteArray("\x04\x03\x02\x01"));
    EXPECT_EQ(b.at(26), '.');
    EXPECT_EQ(DeviceConfig::fromBytes(b), c);

    // Every stored byte lands in its field and comes back at its place.
    QByteArray stored(27, '\0');
    // Filling the bytes with 0x10 upward pins each field to its offset: flag 0, MAFL 1 to 4, SD 5
    // to 8, LR 9 to 12, TCR 13 to 16, reserved 17 and 18, LASS 19 to 22, then CE, the second
    // reserved byte, LE and DP at 23 to 26.
    for (int i = 0; i < stored.size(); ++i) stored[i] = char(0x10 + i);
    const DeviceConfig f = DeviceConfig::fromBytes(stored);
    EXPECT_EQ(f.toBytes(), stored);
    EXPECT_EQ(int(f.Valid), 0x10);
    EXPECT_EQ(qint32(f.MAFL), 0x14131211);
    EXPECT_EQ(qint32(f.SD), 0x18171615);
    EXPECT_EQ(qint32(f.LR), 0x1C1B1A19);
    EXPECT_EQ(qint32(f.TCR), 0x201F1E1D);
    EXPECT_EQ(int(f.Reserved1[0]), 0x21);
    EXPECT_EQ(int(f.Reserved1[1]), 0x22);
    EXPECT_EQ(qint32(f.LASS), 0x26252423);
    EXPECT_EQ(int(f.CE), 0x27);
    EXPECT_EQ(int(f.Reserved2), 0x28);
    EXPECT_EQ(int(f.LE), 0x29);
    EXPECT_EQ(int(f.DP), 0x2A);

    struct Case {
        qint32 sd, lr, interval;
    };
    // The interval is SD times LR, and 1000 when either is zero or negative (-100 times -10 would
    // give 1000 as well). A product beyond 32 bits, such as 0x40000000 × 4, also gives 1000, while
    // 0x7FFFFFFF × 1 is kept as it is.
    const Case cases[] = {
        {100, 10, 1000},
        {200, 5, 1000},
        {250, 2, 500},
        {250, 0, 1000},
        {250, -3, 1000},
        {0, 10, 1000},
        {-100, 10, 1000},
        {-100, -10, 1000},
        {0x40000000, 4, 1000},  // beyond 32 bits
        {0x7FFFFFFF, 1, 0x7FFFFFFF},
    };
    for (const Case& k : cases) {
        DeviceConfig d;
        d.SD = k.sd;
        d.LR = k.lr;
        EXPECT_EQ(d.loggedPointInterval(), k.interval) << k.sd << " x " << k.lr;
    }
}
