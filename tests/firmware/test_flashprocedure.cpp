/*
 * Runs RunFirmwareUpdate over a DeviceLink against the simulated bootloader and checks its
 * outcome, transcript lines, the simulated flash and the commands the device received. Lines
 * gathers the transcript and the last progress pair, and NullObserver keeps the text of a lost
 * connection. FlashProcedureTest::start must come before writeFile, writePackage or run, since
 * they all use the rig it builds; it drops the rig's own port so that the link opens "SIM" itself.
 * Packages are built with MakeCabinet, and tempEntries snapshots the system temporary folder so a
 * test can show that unpacking leaves nothing behind.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "files/cabinet.h"
#include "firmware/bootloader.h"
#include "firmware/firmwarepackage.h"
#include "firmware/flashprocedure.h"
#include "firmware/hexfile.h"
#include "firmwaretestsupport.h"
#include "link/devicelink.h"
#include "support/textfiles.h"

// The whole update over the device link: files, packages, the transcript, stopping on failure.
namespace {

// Keeps every transcript line in order but only the latest progress pair, which stays {0, 0} until
// the first progress call.
class Lines : public FlashObserver {
public:
    void appendLine(const QString& line) override { lines << line; }
    void progress(qint64 position, qint64 total) override { last = {position, total}; }
    QStringList lines;
    std::pair<qint64, qint64> last{0, 0};
};

// Keeps only the text of the latest lost connection; the port name argument is ignored.
class NullObserver : public LinkObserver {
public:
    void connectionLost(const QString&, const QString& text) override { lost = text; }
    QString lost;
};

// The info text as transcript lines; the trailing empty string stands for the blank line that ends
// the bootloader's information.
const QStringList kInfoLines = {
    QStringLiteral("Bootloader V1.2"), QStringLiteral("Signature: 0x1E950F - ATmega328p"),
    QStringLiteral("Buffer size: 128"), QStringLiteral("Size available: 32256"), QString()};

class FlashProcedureTest : public ::testing::Test {
protected:
    void start(SimBootOptions options = {}) {
        // The old link closes its port and goes before the rig whose ports and clock it uses is
        // destroyed.
        if (link) link->closePort();
        link.reset();
        rig.reset();  // its temporary home first
        rig = std::make_unique<BootRig>(BootOptions(options));
        rig->port.reset();  // the link opens its own
        link = std::make_unique<DeviceLink>(rig->clock, rig->ports, observer);
        // openPort returns an empty string on success.
        ASSERT_TRUE(link->openPort(QStringLiteral("SIM")).isEmpty());
    }
    // Closes the port before the fixture's members are destroyed; by declaration order the link
    // would go before the rig and observer anyway.
    void TearDown() override {
        if (link) link->closePort();
        link.reset();
    }
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = rig->home.path() + QLatin1Char('/') + name;
        EXPECT_TRUE(SaveStringToFile(path, bytes));
        return path;
    }
    QString writePackage(const QString& name, const QList<CabinetMember>& members) {
        QString error;
        const auto cab = MakeCabinet(members, &error);
        EXPECT_TRUE(cab) << error.toStdString();
        return writeFile(name, cab.value_or(QByteArray()));
    }
    QStringList tempEntries() const {
        // Hidden entries are listed too, so a dot-named folder left behind would still show up.
        return QDir(QDir::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    FlashOutcome run(const QString& path, bool verifyOnly = false) {
        return RunFirmwareUpdate(*link, path, verifyOnly, lines);
    }

    std::unique_ptr<BootRig> rig;
    NullObserver observer;
    std::unique_ptr<DeviceLink> link;
    Lines lines;
};

TEST_F(FlashProcedureTest, WritesAndVerifiesAHexFile) {
    start();
    const QByteArray image = TestImage(300);
    const QString path = writeFile(QStringLiteral("fw.HEX"), HexText(image));  // capitals count as hex
    const FlashOutcome outcome = run(path);
    EXPECT_EQ(outcome.result, FlashResult::Ok)
        << outcome.error.toStdString() << outcome.problem.toStdString();
    // The expected transcript: the file line, the connection line, the five info lines, then
    // Flashed, Verified and the summary, since a plain run verifies after writing.
    const QStringList expected = QStringList{"Flashing file " + path, "Bootloader was connected"} +
                                 kInfoLines +
                                 QStringList{"Flashed", "Verified", "1 of 1 images flashed and verified"};
    EXPECT_EQ(lines.lines, expected);
    EXPECT_EQ(rig->boot().flash().left(300), image);
    // The last progress pair is position 300 of total 300, the image size.
    EXPECT_EQ(lines.last, std::make_pair(qint64(300), qint64(300)));
    // The receive loop stayed off; the caller starts it again. The device runs its application.
    EXPECT_FALSE(link->Timer1.isActive());
    EXPECT_FALSE(link->tmCurrMeas.isActive());
    EXPECT_FALSE(rig->boot().active());
}

TEST_F(FlashProcedureTest, VerifyOnlyNeverWrites) {
    start();
    const QByteArray image = TestImage(300);
    QByteArray flash = image;
    // The flash already holds the image, so verification can pass without any write.
    rig->boot().setFlash(flash);
    const QString path = writeFile(QStringLiteral("fw.hex"), HexText(image));
    EXPECT_EQ(run(path, true).result, FlashResult::Ok);
    EXPECT_EQ(lines.lines.mid(2, 6), kInfoLines + QStringList{"Verified"});
    EXPECT_EQ(lines.lines.last(), QStringLiteral("1 of 1 images verified"));
    // 0x04 is the command a write starts with in the bootloader tests; a verify-only run must
    // never send it.
    EXPECT_FALSE(rig->boot().commands().contains(0x04));

    lines.lines.clear();
    // Inverting one stored byte makes the same file fail verification.
    flash[5] = char(~flash[5]);
    rig->boot().setFlash(flash);
    const FlashOutcome outcome = run(path, true);
    EXPECT_EQ(outcome.result, FlashResult::VerifyFailed);
    EXPECT_EQ(lines.lines.mid(7), (QStringList{"Verification failed", "0 of 1 images verified"}));
}

TEST_F(FlashProcedureTest, AFailedWriteIsNotVerifiedAndEndsTheList) {
    // The first acknowledgement is withheld; the problem text shows it was awaited after the first
    // full 128-byte block.
    start({.fault = BootFault::NoAck, .faultAtByte = 1});
    const QString path = writePackage(
        QStringLiteral("two.vuf"), {{"a.hex", HexText(TestImage(300))}, {"b.hex", HexText(TestImage(200))}});
    const FlashOutcome outcome = run(path);
    EXPECT_EQ(outcome.result, FlashResult::FlashFailed);
    EXPECT_EQ(outcome.problem, QStringLiteral("no acknowledgement after byte 128"));
    // A failed write is not followed by verification or by b.hex: only one file line appears.
    EXPECT_EQ(lines.lines.filter(QStringLiteral("Flashing file ")).size(), 1);
    EXPECT_EQ(lines.lines.mid(lines.lines.size() - 2),
              (QStringList{"Flash failed", "0 of 2 images flashed and verified"}));
}

TEST_F(FlashProcedureTest, APackageIsFlashedInNameOrderFromAPrivateFolderThatGoes) {
    start();
    const QStringList before = tempEntries();
    const QByteArray a = TestImage(150), b = TestImage(260);
    // Given as B then a, yet a.hex is flashed first, so the name order ignores case; a plain byte
    // order would put B first.
    const QString path =
        writePackage(QStringLiteral("fw.vuf"), {{"B.hex", HexText(b)}, {"a.hex", HexText(a)}});
    const FlashOutcome outcome = run(path);
    EXPECT_EQ(outcome.result, FlashResult::Ok);
    const QStringList flashing = lines.lines.filter(QStringLiteral("Flashing file "));
    ASSERT_EQ(flashing.size(), 2);
    EXPECT_TRUE(flashing[0].endsWith(QStringLiteral("/a.hex")));
    EXPECT_TRUE(flashing[1].endsWith(QStringLiteral("/B.hex")));
    // Each member is flashed from a path under the system temporary folder.
    EXPECT_TRUE(flashing[0].startsWith(QStringLiteral("Flashing file ") + QDir::tempPath()));
    EXPECT_EQ(lines.lines.last(), QStringLiteral("2 of 2 images flashed and verified"));
    // b, 260 bytes, went last and covers the 150 bytes of a.
    EXPECT_EQ(rig->boot().flash().left(260), b);  // the last one written
    // The temporary folder lists the same entries as before the run, so the unpacking folder was
    // removed.
    EXPECT_EQ(tempEntries(), before);
}

TEST_F(FlashProcedureTest, NothingIsFlashedFromAPackageWithABadEntry) {
    struct Case {
        const char* name;
        QList<CabinetMember> members;
        QString error;
    };
    const QByteArray hex = HexText(TestImage(100));
    // Each package is refused as a file error: a climbing name, a non-HEX member, an image one
    // byte over 32254, and a name repeated in other case.
    const Case cases[] = {
        {"climbing name", {{"a.hex", hex}, {"../x.hex", hex}}, {}},
        {"not a HEX file", {{"a.hex", hex}, {"readme.txt", "Version 2\r\n"}}, WrongHexFileText()},
        {"image too large", {{"a.hex", HexText(TestImage(32255))}}, NotEnoughSpaceText()},
        {"same name twice", {{"a.hex", hex}, {"A.HEX", hex}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        lines.lines.clear();
        const QString path = writePackage(QStringLiteral("bad.vuf"), c.members);
        const QStringList before = tempEntries();
        const FlashOutcome outcome = run(path);
        EXPECT_EQ(outcome.result, FlashResult::FileError);
        // An empty expected error accepts any text, but some error text must always be given.
        if (!c.error.isEmpty()) EXPECT_EQ(outcome.error, c.error);
        EXPECT_FALSE(outcome.error.isEmpty());
        // No command reached the simulated device, so the refusal came before any talk with it.
        EXPECT_TRUE(rig->boot().commands().isEmpty());  // the bootloader was never woken
        EXPECT_EQ(lines.lines.filter(QStringLiteral("Flashing file ")).size(), 0);
        EXPECT_EQ(tempEntries(), before);
    }
}

TEST_F(FlashProcedureTest, TheDeviceLeavesItsBootloaderOnEveryWayOut) {
    // Once the bootloader answered, the device is taken out of it and restarted, also when
    // nothing was written: otherwise it sits in its bootloader until someone pulls its battery.
    struct Case {
        const char* name;
        SimBootOptions options;
        bool verifyOnly;
        FlashResult result;
        QString error;
    };
    // The 8000-byte image exceeds the 7678 bytes the bootloader tests allow for this signature,
    // which gives the DoesNotFit case.
    const Case cases[] = {
        {"image larger than the part",
         {.signature = 0x1E9406},
         false,
         FlashResult::DoesNotFit,
         NotEnoughSpaceText()},
        {"information unreadable",
         {.fault = BootFault::BadFrame},
         false,
         FlashResult::DeviceError,
         RevisionUnreadableText()},
        {"verify not available",
         {.fault = BootFault::NoVerify},
         true,
         FlashResult::VerifyFailed,
         VerifyNotAvailableText()},
        {"verify not available after the write",
         {.fault = BootFault::NoVerify},
         false,
         FlashResult::VerifyFailed,
         VerifyNotAvailableText()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.options);
        lines.lines.clear();
        const FlashOutcome outcome =
            run(writeFile(QStringLiteral("fw.hex"), HexText(TestImage(8000))), c.verifyOnly);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.error, c.error);
        EXPECT_FALSE(rig->boot().active());
        const QList<quint8> commands = rig->boot().commands();
        ASSERT_GE(commands.size(), 3);
        // The command log ends with 0x80, 0xA5, 0x05, the same tail Leave sends in the bootloader
        // test.
        EXPECT_EQ(commands.mid(commands.size() - 3), (QList<quint8>{0x80, 0xA5, 0x05}));
        // On each of these ways out the summary counts 0 of 1, worded for write or verify-only by
        // the third argument.
        EXPECT_EQ(lines.lines.last(), FlashSummaryText(0, 1, c.verifyOnly));
    }
}

TEST_F(FlashProcedureTest, OtherFilesAreNotFirmware) {
    start();
    const QString path = writeFile(QStringLiteral("fw.bin"), HexText(TestImage(10)));
    // A .bin file is not firmware even with HEX content inside, and no transcript line is written;
    // a .vuf file that is no cabinet is a file error instead.
    EXPECT_EQ(run(path).result, FlashResult::NotFirmware);
    EXPECT_TRUE(lines.lines.isEmpty());
    EXPECT_EQ(run(writeFile(QStringLiteral("x.vuf"), "not a cabinet")).result, FlashResult::FileError);
}

// A firmware file larger than any of its kind is refused before it is read (a 3 GB .hex used to be
// read whole before "Wrong HEX file.").
TEST_F(FlashProcedureTest, FirmwareFilesLargerThanAnyOfTheirKindAreRefusedUnread) {
    struct Case {
        const char* name;
        QString error;
    };
    const Case cases[] = {
        {"fw.hex", QStringLiteral("The file is larger than any HEX image can be (limit 1 MiB).")},
        {"fw.vuf", QStringLiteral("The file is larger than any firmware package can be (limit 17 MiB).")},
    };
    for (const Case& c : cases) {
        start();
        const QString path = rig->home.path() + QLatin1Char('/') + QLatin1String(c.name);
        QFile sparse(path);
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        // A 3 GiB size set by resize, without writing data, so the refusal can come from the size
        // alone.
        ASSERT_TRUE(sparse.resize(qint64(3) << 30));
        sparse.close();
        const FlashOutcome outcome = run(path);
        EXPECT_EQ(outcome.result, FlashResult::FileError) << c.name;
        EXPECT_EQ(outcome.error, c.error);
        // The device was never contacted.
        EXPECT_TRUE(rig->boot().commands().isEmpty());
    }
}

TEST_F(FlashProcedureTest, AnUnansweredEntryStopsTheList) {
    start({.fault = BootFault::NoEntryAnswer});
    const QByteArray hex = HexText(TestImage(100));
    const FlashOutcome outcome =
        run(writePackage(QStringLiteral("fw.vuf"), {{"a.hex", hex}, {"b.hex", hex}}));
    EXPECT_EQ(outcome.result, FlashResult::NotConnected);
    // After the file line come only the not-connected line and the summary; b.hex is never tried.
    EXPECT_EQ(lines.lines.mid(1),
              (QStringList{"Bootloader wasn't connected.", "0 of 2 images flashed and verified"}));
}

TEST_F(FlashProcedureTest, AVanishedPortEndsTheUpdateAndTheLinkLetsItGo) {
    // The port vanishes at byte 50, which the update reports as a lost connection.
    start({.fault = BootFault::Vanish, .faultAtByte = 50});
    const FlashOutcome outcome = run(writeFile(QStringLiteral("fw.hex"), HexText(TestImage(300))));
    EXPECT_EQ(outcome.result, FlashResult::LostConnection);
    EXPECT_EQ(outcome.error, QStringLiteral("Lost connection with VUMA device."));
    EXPECT_EQ(lines.lines.last(), QStringLiteral("0 of 1 images flashed and verified"));
    // Started again, the receive loop finds the port gone and closes it.
    link->Timer1.start();
    rig->clock.advance(300);
    EXPECT_FALSE(link->isPortOpen());
    EXPECT_EQ(observer.lost, ConnectionLostText(QStringLiteral("SIM")));
}

TEST(FirmwarePackage, ReadsEntriesAndRefusesUnsafeOnes) {
    EXPECT_TRUE(IsPlainEntryName(QStringLiteral("vuma_1.0.hex")));
    // Refused: an empty name, dot names, separators of either kind, a drive prefix, and even
    // x..hex, whose double dot is no path part.
    for (const char* name : {"", ".", "..", "../x.hex", "a/b.hex", "a\\b.hex", "c:x.hex", "x..hex"})
        EXPECT_FALSE(IsPlainEntryName(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(IsPlainEntryName(QStringLiteral("a") + QChar(0) + QStringLiteral(".hex")));

    QString error;
    QList<CabinetMember> many;
    // Seventeen members are refused and sixteen accepted; an entry of 1 MiB is accepted and one of
    // a byte more refused.
    for (int i = 0; i < 17; ++i) many.append({QStringLiteral("f%1.hex").arg(i), "x"});
    EXPECT_FALSE(ReadFirmwarePackage(*MakeCabinet(many, &error), &error));
    many.removeLast();
    EXPECT_TRUE(ReadFirmwarePackage(*MakeCabinet(many, &error), &error));
    EXPECT_FALSE(
        ReadFirmwarePackage(*MakeCabinet({{"big.hex", QByteArray((1 << 20) + 1, 'x')}}, &error), &error));
    EXPECT_TRUE(ReadFirmwarePackage(*MakeCabinet({{"big.hex", QByteArray(1 << 20, 'x')}}, &error), &error));
    // Bytes that start with the cabinet signature and hold nothing else are refused.
    EXPECT_FALSE(ReadFirmwarePackage(QByteArray("MSCF and nothing else"), &error));
}

// Names a packer wrote in its own code page (no UTF flag) stay apart: three such names used to
// read as one, and the package was refused as holding a file twice.
TEST(FirmwarePackage, NamesInTheWritersCodePageStayApart) {
    QString error;
    // The third character of each name is patched in place with a distinct byte above 0x7F.
    QByteArray package = *MakeCabinet({{"fwA.hex", "1"}, {"fwB.hex", "2"}, {"fwC.hex", "3"}}, &error);
    package[package.indexOf("fwA.hex") + 2] = char(0xE9);
    package[package.indexOf("fwB.hex") + 2] = char(0xE8);
    package[package.indexOf("fwC.hex") + 2] = char(0xEA);
    const std::optional<QList<CabinetMember>> members = ReadFirmwarePackage(package, &error);
    ASSERT_TRUE(members.has_value()) << error.toStdString();
    ASSERT_EQ(members->size(), 3);
    // Each byte maps to its own character, so the three names stay apart and no duplicate is
    // reported.
    EXPECT_EQ((*members)[0].name, QStringLiteral("fwé.hex"));
    EXPECT_EQ((*members)[1].name, QStringLiteral("fwč.hex"));
    EXPECT_EQ((*members)[2].name, QStringLiteral("fwę.hex"));
}

// An entry beyond the limit is named as such from the table, before anything is unpacked (one of
// 17 MiB was "damaged or incomplete").
TEST(FirmwarePackage, AnEntryBeyondTheLimitIsToldSo) {
    QString error;
    // One entry of 17 MiB: the error must name the entry and the 1 MiB limit, read from the table
    // before unpacking.
    const QByteArray package = *MakeCabinet({{"big.hex", QByteArray(17 << 20, 'x')}}, &error);
    EXPECT_FALSE(ReadFirmwarePackage(package, &error).has_value());
    EXPECT_EQ(error, QStringLiteral("The firmware package file \"big.hex\" is larger than 1 MiB."));
}

}  // namespace
