/*
 * These tests pin down how IniFile reads and writes profile text and how WriteIniText and save
 * treat files on disk. Lookups match section and key names whatever their case, parse integers in
 * decimal, "0x" and "$" hex, and fall back to the given default on text that is no number. Writing
 * one key keeps every other byte of the text, reuses the file's line end and places new keys at
 * the end of their section and new sections at the end of the text. A file over the size limit
 * loads as empty and makes every later save fail.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/inifile.h"
#include "support/textfiles.h"

// Expectations: "0x1F" reads as 31, "$10" as 16, and "abc" gives the default; a bool that is no
// number, such as "yes", returns whatever default the caller passes.
TEST(IniFile, ReadsValuesWithProfileRules) {
    const IniFile ini(
        "; comment\r\n"
        "[Main]\r\n"
        "Width = 800 \r\n"
        "height=abc\r\n"
        "hex=0x1F\r\n"
        "dollar=$10\r\n"
        "neg=-12\r\n"
        "quoted=\"C:\\a b\\\"\r\n"
        "flag=2\r\n"
        "off=0\r\n"
        "junkbool=yes\r\n"
        "[files]\r\n"
        "file1=C:\\logs\\a b.vul\r\n");
    // The trailing space before the CRLF does not stop "800" from parsing.
    EXPECT_EQ(ini.readInt("main", "width", 1024), 800);
    EXPECT_EQ(ini.readInt("main", "height", 768), 768);  // not a number: default
    EXPECT_EQ(ini.readInt("main", "hex", 0), 31);
    EXPECT_EQ(ini.readInt("main", "dollar", 0), 16);
    EXPECT_EQ(ini.readInt("main", "neg", 0), -12);
    EXPECT_EQ(ini.readInt("main", "missing", 7), 7);
    // The surrounding quotes are dropped, while the backslash just before the closing quote stays
    // as part of the value.
    EXPECT_EQ(ini.readString("MAIN", "QUOTED", ""), QStringLiteral("C:\\a b\\"));
    EXPECT_TRUE(ini.readBool("main", "flag", false));
    EXPECT_FALSE(ini.readBool("main", "off", true));
    EXPECT_TRUE(ini.readBool("main", "junkbool", true));
    EXPECT_FALSE(ini.readBool("main", "junkbool", false));
    EXPECT_EQ(ini.readString("files", "file1", ""), QStringLiteral("C:\\logs\\a b.vul"));
    EXPECT_EQ(ini.readString("nosection", "file1", "dflt"), QStringLiteral("dflt"));
}

TEST(IniFile, WritingAKeyLeavesEveryOtherByteAlone) {
    const QByteArray original =
        "[other]\r\n"
        "  odd line without equals\r\n"
        "Key=Value with  spaces \r\n"
        "\r\n"
        "[files]\r\n"
        "File1=C:\\logs\\a b.vul\r\n"
        "\r\n"
        "[main]\r\n"
        "width=1\r\n";
    IniFile ini(original);
    // The stored value already equals the new one under a differently cased key, so the text must
    // stay byte for byte the same.
    ini.writeString("files", "file1", "C:\\logs\\a b.vul");  // same value, key spelled otherwise
    EXPECT_EQ(ini.toBytes(), original);

    ini.writeInt("main", "width", 1024);
    ini.writeString("files", "file2", "/home/u/x y.vuc");
    ini.writeBool("main", "maximized", false);
    ini.writeString("messages", "dont_show_again", "1");
    // file2 lands after File1 and before the blank line, maximized follows width, and [messages]
    // is appended at the end, each with the file's CRLF.
    EXPECT_EQ(ini.toBytes(), QByteArray("[other]\r\n"
                                        "  odd line without equals\r\n"
                                        "Key=Value with  spaces \r\n"
                                        "\r\n"
                                        "[files]\r\n"
                                        "File1=C:\\logs\\a b.vul\r\n"
                                        "file2=/home/u/x y.vuc\r\n"
                                        "\r\n"
                                        "[main]\r\n"
                                        "width=1024\r\n"
                                        "maximized=0\r\n"
                                        "[messages]\r\n"
                                        "dont_show_again=1\r\n"));
}

TEST(IniFile, NewFileAndFileWithoutFinalLineEnd) {
    IniFile empty;
    empty.writeString("main", "port", "COM1");
    // With no text to copy a line end from, a plain "\n" is used.
    EXPECT_EQ(empty.toBytes(), QByteArray("[main]\nport=COM1\n"));

    IniFile unterminated(QByteArray("[main]\nport=COM3"));
    unterminated.writeString("main", "ScanPorts", "1");
    // A line end is first added after "COM3" so that the new key starts on a line of its own, and
    // the old value still reads back without it.
    EXPECT_EQ(unterminated.toBytes(), QByteArray("[main]\nport=COM3\nScanPorts=1\n"));
    EXPECT_EQ(unterminated.readString("main", "port", ""), QStringLiteral("COM3"));
}

TEST(IniFile, WriteIniTextCreatesAndUpdatesTheFile) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/vu.ini";
    ASSERT_TRUE(WriteIniText(path, "main", "port", "/dev/ttyUSB0"));
    ASSERT_TRUE(WriteIniText(path, "main", "port", "/dev/pts/3"));
    EXPECT_EQ(IniFile::load(path).readString("main", "port", ""), QStringLiteral("/dev/pts/3"));
    // A file that is not there loads as empty, so every read returns its default.
    EXPECT_EQ(IniFile::load(dir.path() + "/none.ini").readInt("main", "width", 1024), 1024);
}

// Settings beyond the limit are no settings (50 MB of empty lines once took 5.9 GB and 49 s):
// they read as empty, and nothing the program saves may replace the file it could not read.
TEST(IniFile, AFileThatCannotBeReadIsNeverWrittenOver) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/vu.ini";
    const QByteArray start = "[main]\nwidth=800\n";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(start);
    // The file is padded with zero bytes to 50 << 20 = 52428800 bytes, far over the 1 MiB limit,
    // while its first bytes stay a valid profile.
    ASSERT_TRUE(file.resize(50 << 20));
    file.close();

    IniFile ini = IniFile::load(path);
    EXPECT_EQ(ini.loadError(),
              QStringLiteral("The file is larger than any settings file can be (limit 1 MiB)."));
    EXPECT_EQ(ini.readInt("main", "width", 1024), 1024);
    ini.writeInt("main", "width", 900);
    QString error;
    // The error text from save has to contain the load error, so the user learns why nothing was
    // written.
    EXPECT_FALSE(ini.save(path, &error));
    EXPECT_TRUE(error.contains(ini.loadError())) << error.toStdString();
    EXPECT_FALSE(WriteIniText(path, "main", "port", "ttyUSB1"));
    // The size and the first bytes are checked to prove that neither save nor WriteIniText touched
    // the oversized file.
    EXPECT_EQ(QFileInfo(path).size(), 50 << 20);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(start.size()), start);

    // A missing file is no error: it is made on the first save.
    const QString fresh = dir.path() + "/new.ini";
    EXPECT_TRUE(IniFile::load(fresh).loadError().isEmpty());
    EXPECT_TRUE(WriteIniText(fresh, "main", "port", "ttyUSB1"));
}
