#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "files/cabinet.h"
#include "files/compressedlogfile.h"
#include "files/fileerrors.h"
#include "files/logfile.h"
#include "logfixtures.h"

namespace {

LogFileContent someLogs() {
    LogFileContent c;
    c.config.SD = 100;
    c.config.LR = 10;
    c.config.Valid = 1;
    TMeas a;
    for (int i = 0; i < 5000; ++i) a.Samples.push_back(sample(300 + (i % 97) * 0.25, i % 1000 == 999, 20));
    a.ChartColor = 0x00FF00;
    TMeas b = logOf({1, 2, 3});
    c.logs = {a, b};
    c.names = {QStringLiteral("Flight"), QStringLiteral("Kopec")};
    c.notes = QStringLiteral("windy");
    return c;
}

QByteArray bytesOf(const LogFileContent& c, bool compressed) {
    QString error;
    const std::optional<QByteArray> b = LogFileBytes(c, compressed, &error);
    EXPECT_TRUE(b.has_value()) << error.toStdString();
    return b.value_or(QByteArray());
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A compressed file whose one log claims sampleCount samples, its member padded with zeros to
// `blocks` blocks of 32 KiB. Our writer packs the first block and one block of zeros; the zero
// block is then repeated (a block of MSZIP stands on its own), so a member of gigabytes takes a
// few megabytes to make.
QByteArray paddedLogFile(qint32 sampleCount, int blocks) {
    constexpr qsizetype kBlock = 32768;
    RecordFields record;
    record.sampleCount = sampleCount;
    record.name = "long";
    QByteArray start = DeviceConfig().toBytes() + le32(kLogRecordSize) + recordBytes(record);
    start.append(QByteArray(2 * kBlock - start.size(), '\0'));
    QString error;
    const QByteArray cab = MakeCabinet({{CompressedLogMemberName(), start}}, &error).value();
    const qsizetype filesAt = qFromLittleEndian<quint32>(cab.constData() + 16);
    const qsizetype dataAt = qFromLittleEndian<quint32>(cab.constData() + 36);
    auto blockAt = [&cab](qsizetype at) {
        return cab.mid(at, 8 + qFromLittleEndian<quint16>(cab.constData() + at + 4));
    };
    const QByteArray first = blockAt(dataAt);
    const QByteArray zeros = blockAt(dataAt + first.size());
    QByteArray out = cab.left(dataAt) + first;
    out.reserve(out.size() + (blocks - 1) * zeros.size());
    for (int i = 1; i < blocks; ++i) out += zeros;
    qToLittleEndian<quint16>(quint16(blocks), out.data() + 36 + 4);
    qToLittleEndian<quint32>(quint32(blocks * kBlock), out.data() + filesAt);
    qToLittleEndian<quint32>(quint32(out.size()), out.data() + 8);
    return fileHeader("Vuc", kLogFileVersion, 1) + out;
}

}  // namespace

TEST(CompressedLogFile, MemberIsThePlainBodyAndAnIndependentReaderAgrees) {
    const LogFileContent c = someLogs();
    const QByteArray plain = bytesOf(c, false);
    const QByteArray packed = bytesOf(c, true);
    const QByteArray body = plain.mid(kLogFileHeaderSize);

    EXPECT_EQ(packed.left(kLogFileHeaderSize), fileHeader("Vuc", kLogFileVersion, 2));
    const QByteArray cab = packed.mid(kLogFileHeaderSize);
    EXPECT_EQ(cab.left(4), QByteArray("MSCF"));
    EXPECT_EQ(qFromLittleEndian<quint16>(cab.constData() + 32), kCabinetSetId);
    EXPECT_LT(cab.size(), body.size());

    QString error;
    EXPECT_EQ(ListCabinet(cab, &error), QStringList({QStringLiteral("vuma.tmp")}));
    EXPECT_EQ(UncompressLogBody(cab, &error), std::optional<QByteArray>(body));

    QTemporaryDir dir;
    const QString cabPath = dir.filePath(QStringLiteral("x.cab"));
    writeFile(cabPath, cab);
    QProcess list;
    list.start(QStringLiteral("/usr/bin/cabextract"), {QStringLiteral("-l"), cabPath});
    ASSERT_TRUE(list.waitForFinished(30000));
    EXPECT_EQ(list.exitCode(), 0) << list.readAllStandardError().toStdString();
    const QString listing = QString::fromUtf8(list.readAllStandardOutput());
    // The table's heading line and exactly one member line.
    const QStringList rows = listing.split(QLatin1Char('\n')).filter(QStringLiteral(" | "));
    ASSERT_EQ(rows.size(), 2) << listing.toStdString();
    EXPECT_TRUE(rows[1].endsWith(QStringLiteral("| vuma.tmp"))) << listing.toStdString();

    const QString out = dir.filePath(QStringLiteral("out"));
    QProcess extract;
    extract.start(QStringLiteral("/usr/bin/cabextract"),
                  {QStringLiteral("-q"), QStringLiteral("-d"), out, cabPath});
    ASSERT_TRUE(extract.waitForFinished(30000));
    EXPECT_EQ(extract.exitCode(), 0) << extract.readAllStandardError().toStdString();
    EXPECT_EQ(QDir(out).entryList(QDir::Files), QStringList({QStringLiteral("vuma.tmp")}));
    EXPECT_EQ(readFile(QDir(out).filePath(QStringLiteral("vuma.tmp"))), body);
}

// Data blocks without a checksum (0: "not computed", as some writers leave it, and cabextract
// takes them) are read; a folder packed with LZX or Quantum is named, not called damaged.
TEST(CompressedLogFile, BlocksWithoutChecksumAreReadAndOtherMethodsNamed) {
    const LogFileContent c = someLogs();
    const QByteArray packed = bytesOf(c, true);
    const qsizetype cab = kLogFileHeaderSize;
    const qsizetype folder = cab + 36;
    QByteArray unchecked = packed;
    qsizetype block = cab + qFromLittleEndian<quint32>(packed.constData() + folder);
    const quint16 blocks = qFromLittleEndian<quint16>(packed.constData() + folder + 4);
    ASSERT_GE(blocks, 2);
    for (quint16 b = 0; b < blocks; ++b) {
        unchecked.replace(block, 4, le32(0));
        block += 8 + qFromLittleEndian<quint16>(packed.constData() + block + 4);
    }
    const LogFileResult read = ParseLogFile(unchecked, LogFileReadContext());
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.content.names, c.names);
    EXPECT_EQ(read.content.logs[0].Samples.size(), c.logs[0].Samples.size());
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("x.cab")), unchecked.mid(cab));
    QProcess test;
    test.start(QStringLiteral("/usr/bin/cabextract"),
               {QStringLiteral("-t"), dir.filePath(QStringLiteral("x.cab"))});
    ASSERT_TRUE(test.waitForFinished(30000));
    EXPECT_EQ(test.exitCode(), 0) << "cabextract takes them too";

    for (const auto& [type, method] : {std::pair<quint16, const char*>{0x1503, "LZX"}, {0x0F02, "Quantum"}}) {
        QByteArray other = packed;
        other.replace(folder + 6, 2, QByteArray(reinterpret_cast<const char*>(&type), 2));
        EXPECT_EQ(ParseLogFile(other, LogFileReadContext()).error,
                  QStringLiteral("The data is compressed with %1, a method this program does not read.")
                      .arg(QLatin1String(method)));
    }
}

TEST(CompressedLogFile, EmptyListHoldsOnlyTheConfiguration) {
    LogFileContent c;
    c.config.SD = 321;
    const QByteArray packed = bytesOf(c, true);
    EXPECT_EQ(packed.left(kLogFileHeaderSize), fileHeader("Vuc", kLogFileVersion, 0));
    QString error;
    EXPECT_EQ(UncompressLogBody(packed.mid(kLogFileHeaderSize), &error),
              std::optional<QByteArray>(c.config.toBytes()));
}

TEST(CompressedLogFile, TheTagDecidesNotTheName) {
    QTemporaryDir dir;
    const LogFileContent c = someLogs();
    const QString packedAsVul = dir.filePath(QStringLiteral("packed.vul"));
    const QString plainAsVuc = dir.filePath(QStringLiteral("plain.vuc"));
    writeFile(packedAsVul, bytesOf(c, true));
    writeFile(plainAsVuc, bytesOf(c, false));
    for (const QString& path : {packedAsVul, plainAsVuc}) {
        const LogFileResult r = LoadLogFile(path, LogFileReadContext());
        ASSERT_TRUE(r.ok()) << path.toStdString() << ": " << r.error.toStdString();
        EXPECT_EQ(r.content.names, c.names);
        EXPECT_EQ(r.content.notes, c.notes);
        EXPECT_EQ(r.content.logs[0].Samples.size(), 5000u);
    }
}

TEST(CompressedLogFile, DamagedContainersGiveAnErrorNotLogs) {
    const QByteArray packed = bytesOf(someLogs(), true);
    const QByteArray header = packed.left(kLogFileHeaderSize);
    const QByteArray cab = packed.mid(kLogFileHeaderSize);

    QByteArray flipped = cab;
    flipped[cab.size() - 10] = char(flipped[cab.size() - 10] ^ 0x55);
    QByteArray hugeClaim = cab;  // the member claims 4 GB in a tiny cabinet
    const quint32 filesAt = qFromLittleEndian<quint32>(cab.constData() + 16);
    qToLittleEndian<quint32>(0xFFFFFFF0u, hugeClaim.data() + filesAt);

    QByteArray extraBlocks = cab;  // the folder claims far more blocks than its member fills
    const qsizetype folderAt = 36;
    qToLittleEndian<quint16>(60000, extraBlocks.data() + folderAt + 4);

    const LogFileContent other = someLogs();
    QString error;
    const QByteArray wrongMember =
        MakeCabinet({CabinetMember{QStringLiteral("other.bin"), bytesOf(other, false).mid(12)}}, &error)
            .value();

    struct Case {
        const char* what;
        QByteArray rest;
    };
    const Case cases[] = {
        {"no cabinet at all", QByteArray("this is not a cabinet, only some text")},
        {"nothing after the header", QByteArray()},
        {"half a cabinet", cab.left(cab.size() / 2)},
        {"cabinet tables only", cab.left(60)},
        {"a damaged block", flipped},
        {"a member larger than its blocks", hugeClaim},
        {"more blocks than the member fills", extraBlocks},
        {"no member vuma.tmp", wrongMember},
    };
    for (const Case& c : cases) {
        const LogFileResult r = ParseLogFile(header + c.rest, LogFileReadContext());
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_FALSE(r.error.isEmpty()) << c.what;
        EXPECT_TRUE(r.content.logs.isEmpty()) << c.what;
    }
}

TEST(Cabinet, SeveralMembersListAndExtractInOrder) {
    QString error;
    const QList<CabinetMember> members = {{QStringLiteral("fw.hex"), QByteArray(70000, 'h')},
                                          {QStringLiteral("readme.txt"), QByteArray("hello")},
                                          {QStringLiteral("empty"), QByteArray()}};
    const std::optional<QByteArray> cab = MakeCabinet(members, &error);
    ASSERT_TRUE(cab.has_value()) << error.toStdString();
    EXPECT_EQ(ListCabinet(*cab, &error),
              QStringList({QStringLiteral("fw.hex"), QStringLiteral("readme.txt"), QStringLiteral("empty")}));
    const std::optional<QList<CabinetMember>> out = ExtractCabinet(*cab, &error);
    ASSERT_TRUE(out.has_value()) << error.toStdString();
    ASSERT_EQ(out->size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ((*out)[i].name, members[i].name);
        EXPECT_EQ((*out)[i].data, members[i].data);
    }

    QTemporaryDir dir;
    ASSERT_TRUE(ExtractCabinetToFolder(*cab, dir.path(), &error)) << error.toStdString();
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("readme.txt"))), QByteArray("hello"));

    // A stored name with a folder part must not escape the target folder.
    const std::optional<QByteArray> climbing =
        MakeCabinet({{QStringLiteral("../evil"), QByteArray("x")}}, &error);
    ASSERT_TRUE(climbing.has_value());
    QTemporaryDir target;
    EXPECT_FALSE(ExtractCabinetToFolder(*climbing, target.filePath(QStringLiteral("sub")), &error));
    EXPECT_FALSE(QFile::exists(target.filePath(QStringLiteral("evil"))));
}

// Every compressed file the program writes, it reads back, also beyond the sizes a single
// download gives (a 290 MB list once failed to open after saving).
TEST(CompressedLogFile, ALargeListReadsBackAfterItIsSaved) {
    constexpr qsizetype kSamples = qsizetype(270) * 1000 * 1000 / 24;  // over 256 MiB of samples
    LogFileContent big;
    TMeas log;
    log.Samples.resize(size_t(kSamples));
    for (qsizetype i = 0; i < kSamples; i += 4096) log.Samples[size_t(i)].Altitude = double(i % 977);
    big.logs = {std::move(log)};
    big.names = {QStringLiteral("Long")};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.vuc"));
    ASSERT_EQ(SaveLogFile(path, big, true), QString());
    big = LogFileContent();  // keep the peak memory down
    const LogFileResult back = LoadLogFile(path, LogFileReadContext());
    ASSERT_TRUE(back.ok()) << back.error.toStdString();
    ASSERT_EQ(back.content.logs.size(), 1);
    ASSERT_EQ(qsizetype(back.content.logs[0].Samples.size()), kSamples);
    EXPECT_EQ(back.content.logs[0].Samples[size_t(4096 * 7)].Altitude, double(4096 * 7 % 977));
}

TEST(Cabinet, TheWriterRefusesWhatNoCabinetCanHoldAndTheReaderTakesWhatItMakes) {
    // One byte over the limit is refused before anything is compressed.
    QString error;
    const QByteArray tooMuch(qsizetype(kCabinetMaxUnpackedBytes) + 1, Qt::Uninitialized);
    EXPECT_FALSE(MakeCabinet({{QStringLiteral("vuma.tmp"), tooMuch}}, &error).has_value());
    EXPECT_TRUE(error.contains(QStringLiteral("too large"))) << error.toStdString();

    // A cap below the data refuses it cleanly (how a memory-bounded reader is used).
    const std::optional<QByteArray> cab =
        MakeCabinet({{QStringLiteral("a"), QByteArray(100000, 'x')}}, &error);
    ASSERT_TRUE(cab.has_value());
    EXPECT_FALSE(VisitCabinetMembers(
        *cab, &error, [](const QString&, QByteArrayView) { return true; }, 99999));
    EXPECT_TRUE(VisitCabinetMembers(
        *cab, &error, [](const QString&, QByteArrayView) { return true; }, 100000));
}

// Counts no log can have stop a compressed file before its member is unpacked: a 3.6 MB file that
// claimed 89 million samples in 65,535 blocks took 4 GB to read (9.8 GB to draw).
TEST(CompressedLogFile, CountsNoLogCanHaveAreRefusedBeforeTheMemberIsUnpacked) {
    struct Case {
        const char* what;
        qint32 samples;
        int blocks;
        QString error;
    };
    const Case cases[] = {
        {"89 million samples in 65,535 blocks", 89000000, 65535,
         QStringLiteral("The compressed file unpacks to more than any log file can be (limit 512 MiB).")},
        {"one sample more than any log has", qint32(kLogMaxSamples) + 1, 12289, TooManySamplesText()},
        {"a million samples", 1000000, 733, QString()},  // the same padding, within the limits
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.vuc"));
    for (const Case& c : cases) {
        writeFile(path, paddedLogFile(c.samples, c.blocks));
        const LogFileResult r = LoadLogFile(path, LogFileReadContext());
        EXPECT_EQ(r.error, c.error) << c.what;
        EXPECT_EQ(r.content.logs.size(), c.error.isEmpty() ? 1 : 0) << c.what;
        if (r.ok()) EXPECT_EQ(r.content.logs[0].Samples.size(), size_t(c.samples));
    }
}

// Names are UTF-8 only where the member's attribute says so; the others are in the code page they
// were written in, ours being Windows-1250. Three such names once all read as U+FFFD.
TEST(Cabinet, NamesAreUtf8OnlyWhereTheMemberSaysSo) {
    const QString czech = QStringLiteral("Příliš žluťoučký kůň.hex");
    QString error;
    const QByteArray ours = MakeCabinet({{czech, "1"},
                                         {QStringLiteral("cafA.hex"), "2"},
                                         {QStringLiteral("cafB.hex"), "3"},
                                         {QStringLiteral("cafC.hex"), "4"}},
                                        &error)
                                .value();
    QByteArray legacy = ours;  // as a packer writes names in its own code page, without the flag
    legacy[legacy.indexOf("cafA.hex") + 3] = char(0xE9);
    legacy[legacy.indexOf("cafB.hex") + 3] = char(0xE8);
    legacy[legacy.indexOf("cafC.hex") + 3] = char(0xEA);
    const QStringList names = {czech, QStringLiteral("café.hex"), QStringLiteral("cafč.hex"),
                               QStringLiteral("cafę.hex")};
    EXPECT_EQ(ListCabinet(legacy, &error), std::optional<QStringList>(names));
    const std::optional<QList<CabinetMember>> members = ExtractCabinet(legacy, &error);
    ASSERT_TRUE(members.has_value()) << error.toStdString();
    ASSERT_EQ(members->size(), 4);
    EXPECT_EQ((*members)[2].name, names[2]);
    EXPECT_EQ((*members)[2].data, QByteArray("3"));

    // A name marked UTF-8 that is no UTF-8 is a damaged table.
    QByteArray broken = ours;
    broken[broken.indexOf(czech.toUtf8()) + 1] = char(0xFF);
    EXPECT_FALSE(ListCabinet(broken, &error).has_value());
    EXPECT_EQ(error, QStringLiteral("The compressed data is damaged or incomplete."));

    // Our writer marks the names it stores as UTF-8: an independent reader sees them as meant.
    QTemporaryDir dir;
    const QString cabPath = dir.filePath(QStringLiteral("names.cab"));
    writeFile(cabPath, ours);
    QProcess list;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    list.setProcessEnvironment(env);
    list.start(QStringLiteral("/usr/bin/cabextract"), {QStringLiteral("-l"), cabPath});
    ASSERT_TRUE(list.waitForFinished(30000));
    const QString listing = QString::fromUtf8(list.readAllStandardOutput());
    EXPECT_TRUE(listing.contains(QStringLiteral("| ") + czech + QLatin1Char('\n'))) << listing.toStdString();
}

// The tables are checked where the library reads them: a header that pointed at a harmless copy
// of the files' table had the unpacking believe a member's claim of 3.5 GB from the real one.
TEST(Cabinet, TheFilesTableIsCheckedWhereTheLibraryReadsIt) {
    QString error;
    const QByteArray cab = MakeCabinet({{QStringLiteral("a"), QByteArray("hello")}}, &error).value();
    const qsizetype filesAt = qFromLittleEndian<quint32>(cab.constData() + 16);
    QByteArray elsewhere = cab + cab.mid(filesAt, 16 + 2);  // the one entry: 16 bytes and "a"
    qToLittleEndian<quint32>(quint32(cab.size()), elsewhere.data() + 16);
    qToLittleEndian<quint32>(0xD2000000u, elsewhere.data() + filesAt);
    qToLittleEndian<quint32>(quint32(elsewhere.size()), elsewhere.data() + 8);
    EXPECT_FALSE(ListCabinet(elsewhere, &error).has_value());
    EXPECT_EQ(error, QStringLiteral("The compressed data is damaged or incomplete."));
    EXPECT_FALSE(ExtractCabinet(elsewhere, &error).has_value());
}

// A member's claim is believed only as far as its blocks are there: a file cut after its first
// block, whose log claims 16 million samples, took room for them before it found the cut.
TEST(CompressedLogFile, ClaimsOfBlocksThatAreNotThereAreNotBelieved) {
    const QByteArray whole = paddedLogFile(16000000, 11719);
    const QByteArray cab = whole.mid(kLogFileHeaderSize);
    const qsizetype dataAt = qFromLittleEndian<quint32>(cab.constData() + 36);
    QByteArray cut = cab.left(dataAt + 8 + qFromLittleEndian<quint16>(cab.constData() + dataAt + 4));
    qToLittleEndian<quint32>(quint32(cut.size()), cut.data() + 8);
    QString error;
    EXPECT_FALSE(ListCabinet(cut, &error).has_value());
    const LogFileResult r = ParseLogFile(whole.left(kLogFileHeaderSize) + cut, LogFileReadContext());
    EXPECT_EQ(r.error, QStringLiteral("The compressed data is damaged or incomplete."));
}
