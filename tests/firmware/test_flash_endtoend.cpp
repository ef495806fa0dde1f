/*
 * Checks the firmware images built for the tests against the real tools: the HEX reader on each
 * image variant, the cabinet packer read back by an outside extractor, and the command-line flash
 * run against a simulator process over a pseudo-terminal. Every test begins with
 * REQUIRE_AVR_IMAGES, which skips it when the build gave no image folder. readImage loads and
 * parses an image from that folder, turning any failure into a test failure plus an empty result,
 * and flash prefixes the flash subcommand and passes 60000 as the run's limit.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "common/programs.h"
#include "files/cabinet.h"
#include "firmware/firmwarepackage.h"
#include "firmware/hexfile.h"
#include "firmware/parttable.h"
#include "support/textfiles.h"

// The firmware built from our AVR source, vuma-cli flash into vuma-sim over a pseudo-terminal.
namespace {

#ifdef VUMA_AVR_IMAGES
// Defined by the build as the folder holding the built images; the empty fallback below is what
// REQUIRE_AVR_IMAGES tests for.
const QString kImages = QStringLiteral(VUMA_AVR_IMAGES);
#else
const QString kImages;
#endif

// A bare if around GTEST_SKIP, which returns from the test body, so it has to stand as its own
// statement at the top of a test.
#define REQUIRE_AVR_IMAGES() \
    if (kImages.isEmpty()) GTEST_SKIP() << "gcc-avr, avr-libc or srecord is not installed (scripts/deps.sh)"

QByteArray readImage(const QString& name) {
    const auto text = LoadStringFromFile(kImages + QLatin1Char('/') + name);
    EXPECT_TRUE(text) << name.toStdString();
    QString error;
    // The largest application space is the limit, so an image fails here only when it fits no
    // part; EXPECT instead of ASSERT lets the caller still compare the empty result.
    const auto image = ParseHexImage(text.value_or(QByteArray()), kLargestApplicationSpace, &error);
    EXPECT_TRUE(image) << name.toStdString() << ": " << error.toStdString();
    return image.value_or(QByteArray());
}

TEST(AvrImage, TheSrecordVariantsReadAsTheSameFirmware) {
    REQUIRE_AVR_IMAGES();
    const QByteArray image = readImage(QStringLiteral("blink.hex"));
    ASSERT_GT(image.size(), 128);
    // The flash pattern of blink.c must appear byte for byte, including the 0x13 and 0xA5 values
    // the protocol escapes.
    EXPECT_TRUE(image.contains(QByteArray("\x13\xA5\x05\x13\xA5\xA5\x13\x20", 8)));  // the pattern
    EXPECT_EQ(readImage(QStringLiteral("blink_ext.hex")), image);                    // type 4, LF only
    QByteArray gap = image;
    // A same-size replace: the 64 bytes from offset 0x40 to 0x7F become 0xFF, the filler the gap
    // variant's missing range must read as.
    gap.replace(0x40, 0x40, QByteArray(0x40, char(0xFF)));
    EXPECT_EQ(readImage(QStringLiteral("blink_gap.hex")), gap);
}

TEST(AvrImage, OurPackageReadsWithCabextract) {
    REQUIRE_AVR_IMAGES();
    const auto hex = LoadStringFromFile(kImages + QStringLiteral("/blink.hex"));
    ASSERT_TRUE(hex);
    QString error;
    const auto cab =
        MakeCabinet({{QStringLiteral("blink.hex"), *hex}, {QStringLiteral("Blink2.hex"), *hex}}, &error);
    ASSERT_TRUE(cab) << error.toStdString();
    QTemporaryDir dir;
    ASSERT_TRUE(SaveStringToFile(dir.filePath(QStringLiteral("fw.vuf")), *cab));
    QProcess list;
    // The extracted members are compared with the input, so both the lower-case and the mixed-case
    // name must survive an outside reader unchanged.
    list.start(QStringLiteral("cabextract"), {QStringLiteral("-q"), QStringLiteral("-d"), dir.filePath("out"),
                                              dir.filePath(QStringLiteral("fw.vuf"))});
    ASSERT_TRUE(list.waitForFinished(10000));
    EXPECT_EQ(list.exitCode(), 0) << list.readAllStandardError().toStdString();
    EXPECT_EQ(LoadStringFromFile(dir.filePath(QStringLiteral("out/blink.hex"))), *hex);
    EXPECT_EQ(LoadStringFromFile(dir.filePath(QStringLiteral("out/Blink2.hex"))), *hex);
    const auto members = ReadFirmwarePackage(*cab, &error);
    ASSERT_TRUE(members);
    EXPECT_EQ(members->size(), 2);
}

CliResult flash(const QStringList& args) {
    return RunCli(QStringList{QStringLiteral("flash")} + args, 60000);
}

TEST(FlashEndToEnd, FlashThenVerifyTheAvrImage) {
    REQUIRE_AVR_IMAGES();
    QTemporaryDir dir;
    const QString flashFile = dir.filePath(QStringLiteral("flash.bin"));
    // The test later reads flashFile as the simulated flash, so it can check what the run actually
    // stored.
    SimProcess sim({QStringLiteral("--boot-echo"), QStringLiteral("--flash"), flashFile});
    ASSERT_FALSE(sim.path.isEmpty());
    const QString hex = kImages + QStringLiteral("/blink_ext.hex");

    CliResult r = flash({QStringLiteral("--port"), sim.path, hex});
    EXPECT_EQ(r.code, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("Flashing file ") + hex + "\nBootloader was connected\n"))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("\nFlashed\nVerified\n1 of 1 images flashed and verified\n")));
    EXPECT_TRUE(r.err.contains(QStringLiteral("(100%)")));
    const QByteArray image = readImage(QStringLiteral("blink.hex"));
    const auto stored = LoadStringFromFile(flashFile);
    ASSERT_TRUE(stored);
    // The stored flash spans the whole application space of 32254 bytes: the image at its start
    // and 0xFF in every byte after it.
    EXPECT_EQ(stored->size(), 32254);
    EXPECT_EQ(stored->left(image.size()), image);
    EXPECT_EQ(stored->mid(image.size()), QByteArray(32254 - image.size(), char(0xFF)));

    // A second run on the same simulator with --verify-only compares against the flash just
    // written, so it must end with the verified summary.
    r = flash({QStringLiteral("--port"), sim.path, hex, QStringLiteral("--verify-only")});
    EXPECT_EQ(r.code, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.endsWith(QStringLiteral("\nVerified\n1 of 1 images verified\n")))
        << r.out.toStdString();
}

TEST(FlashEndToEnd, ExitCodes) {
    REQUIRE_AVR_IMAGES();
    const QString hex = kImages + QStringLiteral("/blink.hex");
    {
        // Scoped so this simulator ends before the next one starts; with acknowledgements withheld
        // the write fails and the run exits with 5.
        SimProcess sim({QStringLiteral("--boot-fault"), QStringLiteral("no-ack")});
        const CliResult r = flash({QStringLiteral("--port"), sim.path, hex});
        EXPECT_EQ(r.code, 5) << r.out.toStdString() << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("\nFlash failed\n0 of 1 images flashed and verified\n")));
        EXPECT_TRUE(r.err.contains(QStringLiteral("no acknowledgement after byte")));
    }
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("bad.hex"));
    // A record cut short is refused as a wrong HEX file, with exit code 2.
    SaveStringToFile(bad, ":0100000001\n");
    SimProcess sim;
    CliResult r = flash({QStringLiteral("--port"), sim.path, bad});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Wrong HEX file."))) << r.err.toStdString();
    // Well-formed, but for a bootloader at 0x7E00: it does not fit the largest part.
    SaveStringToFile(bad, ":027E00000C94E0  \r\n:00000001FF\r\n");
    r = flash({QStringLiteral("--port"), sim.path, bad});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("There is not enought space."))) << r.err.toStdString();
    // Giving no file at all also exits with 2.
    r = flash({QStringLiteral("--port"), sim.path});
    EXPECT_EQ(r.code, 2);
}

TEST(FlashEndToEnd, ABootloaderThatDoesNotAnswer) {
    REQUIRE_AVR_IMAGES();
    // A bad frame leaves the revision unreadable after connecting; that device error exits with 3.
    SimProcess sim({QStringLiteral("--boot-fault"), QStringLiteral("bad-frame")});
    const CliResult r = flash({QStringLiteral("--port"), sim.path, kImages + QStringLiteral("/blink.hex")});
    EXPECT_EQ(r.code, 3);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Revision could not be read."))) << r.err.toStdString();
}

}  // namespace
