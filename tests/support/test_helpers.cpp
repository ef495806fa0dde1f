#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <limits>
#include <thread>

#include "common/czechlanguage.h"
#include "support/cp1250.h"
#include "support/fileversion.h"
#include "support/keystate.h"
#include "support/lenientparse.h"
#include "support/textfiles.h"
#include "support/tokens.h"

TEST(Tokens, FieldsFollowTheSplittingRules) {
    struct Case {
        const char* text;
        int n;
        const char* field;
    };
    const Case cases[] = {
        {"a;b;c", 1, "a"}, {"a;b;c", 3, "c"}, {"a;b;c", 4, ""}, {"a;;c", 2, ""}, {"a;;c", 3, "c"},
        {";a", 1, ""},     {";a", 2, "a"},    {"a;", 1, "a"},   {"a;", 2, ""},   {" a ; b", 2, " b"},
        {"abc", 1, "abc"}, {"", 1, ""},       {"a;b", 0, ""},   {"a;b", -1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetToken(QString::fromLatin1(c.text), c.n, QLatin1Char(';')), QString::fromLatin1(c.field))
            << c.text << " field " << c.n;
    }
}

TEST(Tokens, CountMatchesTheFieldsThatExist) {
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"a", 1}, {"a;b", 2}, {"a;", 1}, {";", 1}, {";;", 2}, {";a", 2}, {"a;;b;", 3},
    };
    for (const auto& [text, count] : cases) {
        EXPECT_EQ(CountTokens(QString::fromLatin1(text), QLatin1Char(';')), count) << text;
    }
}

TEST(LenientParse, IntegersTakeTheLeadingRun) {
    const std::pair<QString, qint32> cases[] = {
        {"42", 42},
        {"  42  ", 42},
        {"\t\r\n17\x01", 17},
        {"-5", -5},
        {"-", 0},
        {"", 0},
        {"abc", 0},
        {"12abc", 12},
        {"12 34", 12},
        {"+3", 0},
        {"--3", 0},
        {"3-4", 3},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(ParseIntLenient(text), value) << qPrintable(text);
}

TEST(LenientParse, SixtyFourBitIntegersSaturateAtTheirLimits) {
    const std::pair<QString, qint64> cases[] = {
        {"2399940000", 2399940000},
        {" -4294967296 ", -4294967296},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"9223372036854775808", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"-99999999999999999999999", std::numeric_limits<qint64>::min()},
        {"12abc", 12},
        {"-", 0},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(ParseInt64Lenient(text), value) << qPrintable(text);
}

TEST(LenientParse, FloatsAcceptPointOrComma) {
    const std::pair<QString, double> cases[] = {
        {"1.5", 1.5},   {"1,5", 1.5},    {" -2.25 ", -2.25}, {"1.5.6", 1.5},
        {"1,5,6", 1.5}, {"1.5,6", 1.5},  {".5", 0.5},        {"-.5", -0.5},
        {"5.", 5.0},    {"-", 0.0},      {".", 0.0},         {"", 0.0},
        {"x1", 0.0},    {"23hPa", 23.0}, {"1e3", 1.0},       {"1013.25", 1013.25},
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(ParseFloatLenient(text), value) << qPrintable(text);
}

TEST(FileVersion, BuildNumberIsTheLastPart) {
    EXPECT_EQ(FileVersionString(), QStringLiteral("1.0.0.93"));
    EXPECT_EQ(FileVersionString(1), QStringLiteral("93"));
}

TEST(KeyState, NoKeyIsDownWithoutAProvider) {
    SetKeyStateProvider({});
    EXPECT_FALSE(IsKeyDown(kVkControl));
    SetKeyStateProvider([](int vk) { return vk == kVkEscape; });
    EXPECT_TRUE(IsKeyDown(kVkEscape));
    EXPECT_FALSE(IsKeyDown(kVkShift));
    SetKeyStateProvider({});
}

TEST(TextFiles, AppendLogLineCreatesFolderAndEndsLinesWithCrLf) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/a/b/scan.log";
    ASSERT_TRUE(AppendLogLine(path, QStringLiteral("first"), false));
    ASSERT_TRUE(AppendLogLine(path, QStringLiteral("second"), true));
    const QByteArray bytes = *LoadStringFromFile(path);
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "first\r");
    EXPECT_TRUE(lines[1].endsWith(" - second\r")) << lines[1].constData();
    EXPECT_GT(lines[1].size(), QByteArray(" - second\r").size() + 6);  // a date and a time stand before it
    EXPECT_EQ(lines[2], "");
}

TEST(TextFiles, SaveAndLoadKeepEveryByte) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/bytes.bin";
    QByteArray bytes;
    for (int i = 0; i < 256; ++i) bytes += char(i);
    ASSERT_TRUE(SaveStringToFile(path, bytes));
    EXPECT_EQ(*LoadStringFromFile(path), bytes);
    ASSERT_TRUE(SaveStringToFile(path, "short"));
    EXPECT_EQ(*LoadStringFromFile(path), QByteArray("short"));
}

TEST(TextFiles, FailuresAreReportedWithAReason) {
    QTemporaryDir dir;
    const QString blocker = dir.path() + "/plainfile";
    ASSERT_TRUE(SaveStringToFile(blocker, "x"));
    QString error;
    EXPECT_FALSE(SaveStringToFile(blocker + "/inside.bin", "y", &error));  // parent is a file
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(*LoadStringFromFile(blocker), QByteArray("x"));
    EXPECT_FALSE(LoadStringFromFile(dir.path() + "/missing.bin").has_value());
    EXPECT_TRUE(ForceFolder(dir.path() + "/x/y/z"));
    EXPECT_TRUE(QDir(dir.path() + "/x/y/z").exists());
    EXPECT_FALSE(ForceFolder(blocker + "/sub"));
}

// A write that the system refuses half-way (a full disk, a file size limit) keeps the old file
// and tells the system's reason, not "Unknown error".
void expectRefusedWriteTellsItsReason() {
    QTemporaryDir dir;
    const QString path = dir.path() + "/flight.vul";
    ASSERT_TRUE(SaveStringToFile(path, "old"));
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64 * 1024;  // the write below fails like one on a full disk
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool saved1 = SaveStringToFile(path, QByteArray(1024 * 1024, 'x'), &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved1);
    EXPECT_EQ(error, QString::fromLocal8Bit(std::strerror(EFBIG))) << error.toStdString();
    EXPECT_EQ(*LoadStringFromFile(path), QByteArray("old"));
}

TEST(TextFiles, AWriteTheSystemRefusesTellsItsReason) { expectRefusedWriteTellsItsReason(); }

// Qt's "Unknown error" is Czech under Czech translations; it was taken for a reason there.
TEST(TextFiles, AWriteTheSystemRefusesTellsItsReasonInCzech) {
    CzechLanguage czech;
    ASSERT_TRUE(czech.loaded());
    ASSERT_NE(QFile().errorString(), QStringLiteral("Unknown error"));  // Qt's own texts are Czech
    expectRefusedWriteTellsItsReason();
}

// Saving to a pipe (or a device) writes into it and leaves it what it was; the atomic way would
// have renamed a plain file over it.
TEST(TextFiles, APipeIsWrittenInPlaceNotReplaced) {
    QTemporaryDir dir;
    const QString fifo = dir.path() + "/out.pipe";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    QString error;
    EXPECT_TRUE(SaveStringToFile(fifo, "logged", &error)) << error.toStdString();
    char buffer[16] = {};
    EXPECT_EQ(::read(reader, buffer, sizeof buffer), 6);
    ::close(reader);
    EXPECT_EQ(QByteArray(buffer), QByteArray("logged"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// Saving into a pipe that nobody reads used to wait in open() for ever (a log file, the settings at
// exit, the download's dump). Should it wait, the test becomes the reader after a while, so a
// failure shows as a failure and not as a test that never ends.
TEST(TextFiles, APipeWithoutAReaderIsRefusedAtOnce) {
    QTemporaryDir dir;
    const QString fifo = dir.path() + "/out.pipe";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    std::atomic<bool> done{false};
    bool saved = true;
    QString error;
    std::thread writer([&] {
        saved = SaveStringToFile(fifo, "saved", &error);
        done = true;
    });
    for (int i = 0; i < 500 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const bool waited = !done;
    const int reader = waited ? ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK) : -1;
    writer.join();  // the reader stays open until the writer is done: no SIGPIPE
    if (reader >= 0) ::close(reader);
    EXPECT_FALSE(waited) << "the save waited for a reader";
    EXPECT_FALSE(saved);
    EXPECT_EQ(error, NoPipeReaderText());
}

// The limit is checked on the size before anything is read, and kept while reading: a file that
// says it is empty but grows (as those in /proc do) is cut off at the limit, not read to its end.
TEST(TextFiles, AFileBeyondItsKindsLimitIsNotRead) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/image.hex";
    constexpr FileSizeLimit kLimit{1 << 20, "HEX image"};
    QFile sparse(path);
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
    ASSERT_TRUE(sparse.resize(qint64(3) << 30));  // 3 GB that take no room on the disk
    sparse.close();
    QString error;
    EXPECT_FALSE(LoadStringFromFile(path, kLimit, &error).has_value());
    EXPECT_EQ(error, QStringLiteral("The file is larger than any HEX image can be (limit 1 MiB)."));

    ASSERT_TRUE(QFile::resize(path, kLimit.maxBytes));
    const std::optional<QByteArray> whole = LoadStringFromFile(path, kLimit, &error);
    ASSERT_TRUE(whole.has_value()) << error.toStdString();
    EXPECT_EQ(whole->size(), kLimit.maxBytes);

    ASSERT_EQ(QFileInfo(QStringLiteral("/proc/self/status")).size(), 0);
    EXPECT_FALSE(LoadStringFromFile(QStringLiteral("/proc/self/status"), {64, "status"}, &error).has_value());
    EXPECT_EQ(error, QStringLiteral("The file is larger than any status can be (limit 64 bytes)."));
    EXPECT_TRUE(LoadStringFromFile(QStringLiteral("/proc/self/status"), {1 << 20, "status"}).has_value());
}

TEST(Cp1250, EveryByteSurvivesARoundTrip) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(char(b));
    const QString text = FromCp1250(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(ToCp1250(text), all);
    EXPECT_EQ(FromCp1250("\x8A\x9E\xB9\xFE\x80"), QStringLiteral("Šžąţ€"));
    // Characters the code page lacks become one "?" each, also outside the basic plane.
    EXPECT_EQ(ToCp1250(QStringLiteral("añ日😀b")), QByteArray("a??\x3F"
                                                             "b"));
    EXPECT_TRUE(IsCp1250Char(QChar(u'Ř')));
    EXPECT_TRUE(IsCp1250Char(QChar(u'?')));
    EXPECT_TRUE(IsCp1250Char(QChar(0x81)));  // an undefined byte, kept as its C1 control
    EXPECT_FALSE(IsCp1250Char(QChar(u'ñ')));
    EXPECT_FALSE(IsCp1250Char(QChar(0x65E5)));
}
