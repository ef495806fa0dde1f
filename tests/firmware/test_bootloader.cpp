#include <gtest/gtest.h>

#include "firmware/bootloader.h"
#include "firmware/bytelog.h"
#include "firmware/valueframe.h"
#include "firmwaretestsupport.h"
#include "support/textfiles.h"

// The bootloader protocol against the simulated device, in virtual time.
namespace {

const QString kInfo328 = QStringLiteral(
    "Bootloader V1.2\r\nSignature: 0x1E950F - ATmega328p\r\nBuffer size: 128\r\nSize available: "
    "32256\r\n\r\n");

QByteArray sentBytes(const TBootLoader& boot) {
    QByteArray sent;
    for (const ByteLogEntry& e : boot.byteLog().entries()) sent += char(e.sent);
    return sent;
}

TEST(BootLoader, ConnectsWithAndWithoutEchoAndReadsItsInformation) {
    for (const bool echo : {false, true}) {
        SCOPED_TRACE(echo ? "echo" : "no echo");
        BootRig rig(BootOptions({.echo = echo}));
        TBootLoader boot(*rig.port, rig.clock);
        ASSERT_TRUE(boot.Connect());
        EXPECT_TRUE(boot.Connected);
        EXPECT_EQ(boot.EchoMode, echo);
        EXPECT_TRUE(rig.boot().active());
        EXPECT_EQ(rig.boot().commands().value(0), 0xA5);  // the sync after 0xA6
        EXPECT_EQ(boot.ReadInfo(), kInfo328);
        EXPECT_EQ(boot.Signature, 0x1E950Fu);
        EXPECT_EQ(boot.BufferSize, 128u);
        EXPECT_EQ(boot.AvailableFlash, 32256u);
        EXPECT_EQ(boot.ApplicationSpace, 32254);
        EXPECT_TRUE(boot.error().isEmpty());
    }
}

TEST(BootLoader, InformationTexts) {
    struct Case {
        SimBootOptions options;
        QString info;
    };
    const Case cases[] = {
        {{.revision = 0x010A},
         QStringLiteral("Bootloader V1.A\r\nSignature: 0x1E950F - ATmega328p\r\nBuffer size: "
                        "128\r\nSize available: 32256\r\n\r\n")},
        // Buffer 0 comes as a frame with N = 1; an unknown signature has no part name.
        {{.signature = 0x123456, .bufferSize = 0, .flashAvailable = 7680},
         QStringLiteral(
             "Bootloader V1.2\r\nSignature: 0x123456 - \r\nBuffer size: 0\r\nSize available: 7680\r\n\r\n")},
        {{.revision = 0x0B00, .signature = 0x1E9007},
         QStringLiteral(
             "Bootloader VB.0\r\nSignature: 0x1E9007 - ATtiny13\r\nBuffer size: 128\r\nSize available: "
             "32256\r\n\r\n")},
    };
    for (const Case& c : cases) {
        BootRig rig(BootOptions(c.options));
        TBootLoader boot(*rig.port, rig.clock);
        ASSERT_TRUE(boot.Connect());
        EXPECT_EQ(boot.ReadInfo(), c.info);
    }
}

TEST(BootLoader, ValueFrames) {
    struct Case {
        QByteArray bytes;
        std::optional<quint32> value;
    };
    const Case cases[] = {
        {QByteArray("\xA8\x03\x01\x02\xAA", 5), 0x0102},
        {QByteArray("\xA8\x01\xAA", 3), 0},  // N = 1
        {QByteArray("\xA8\x05\xFF\xFF\xFF\xFE\xAA", 7), 0xFFFFFFFE},
        {QByteArray("\xA9\x03\x01\x02\xAA", 5), std::nullopt},              // not 0xA8
        {QByteArray("\xA8\x03\x01\x02\xAB", 5), std::nullopt},              // not closed by 0xAA
        {QByteArray("\xA8\x00\xAA", 3), std::nullopt},                      // N = 0
        {QByteArray("\xA8\x06\x01\x02\x03\x04\x05\xAA", 8), std::nullopt},  // would not fit 32 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        ValueFrameReader reader;
        ValueFrameReader::State state = ValueFrameReader::State::NeedMore;
        for (char b : c.bytes) state = reader.feed(quint8(b));
        EXPECT_EQ(state == ValueFrameReader::State::Done, c.value.has_value());
        if (c.value) EXPECT_EQ(reader.value(), *c.value);
    }
}

TEST(BootLoader, AMalformedFrameIsAnError) {
    BootRig rig(BootOptions({.fault = BootFault::BadFrame}));
    TBootLoader boot(*rig.port, rig.clock);
    ASSERT_TRUE(boot.Connect());
    EXPECT_FALSE(boot.ReadInfo());
    EXPECT_EQ(boot.error(), RevisionUnreadableText());
}

TEST(BootLoader, NoAnswerToTheEntrySequenceGivesUpAfterTwentyRounds) {
    BootRig rig(BootOptions({.fault = BootFault::NoEntryAnswer}));
    TBootLoader boot(*rig.port, rig.clock);
    const quint64 t0 = rig.clock.now();
    EXPECT_FALSE(boot.Connect());
    const quint64 took = rig.clock.now() - t0;
    EXPECT_GE(took, 30000u);
    EXPECT_LE(took, 31000u);  // 100 bytes with 300 ms each, and the first drain
    EXPECT_TRUE(boot.error().isEmpty());
    EXPECT_FALSE(boot.Connected);
}

class TransferTest : public ::testing::Test {
protected:
    void start(SimBootOptions options, bool pace = false) {
        boot.reset();  // it holds the old rig's port
        rig.reset();   // its temporary home first
        rig = std::make_unique<BootRig>(BootOptions(options, pace));
        boot = std::make_unique<TBootLoader>(*rig->port, rig->clock);
        boot->OnProgress = [this](qint64 position, qint64 total) { progress.append({position, total}); };
        ASSERT_TRUE(boot->Connect());
        ASSERT_TRUE(boot->ReadInfo());
    }
    std::unique_ptr<BootRig> rig;
    std::unique_ptr<TBootLoader> boot;
    QList<std::pair<qint64, qint64>> progress;
};

TEST_F(TransferTest, WritesAndVerifiesWithEscapesCountedOnce) {
    for (const bool echo : {false, true}) {
        SCOPED_TRACE(echo ? "echo" : "no echo");
        progress.clear();
        start({.echo = echo, .bufferSize = 64});
        const QByteArray image = TestImage(130);
        ASSERT_TRUE(boot->Transfer(image, false)) << boot->transferProblem().toStdString();
        // The simulator drops a bare 0x13 as flow control: a wrong escape would show here.
        EXPECT_EQ(rig->boot().flash().left(130), image);
        EXPECT_EQ(rig->boot().flash().mid(130), QByteArray(32254 - 130, char(0xFF)));
        EXPECT_EQ(rig->boot().lastWriteBytes(), 130);
        // 0xA5 0x04, the data with 0x13 and 0xA5 escaped, 0xA5 0x80.
        const QByteArray sent = sentBytes(*boot);
        EXPECT_TRUE(sent.startsWith(QByteArray("\xA5\x04", 2)));
        EXPECT_EQ(sent.mid(2, 6).toHex(), QByteArray("0ba593a52580"));
        EXPECT_TRUE(sent.endsWith(QByteArray("\xA5\x80", 2)));
        const qsizetype escaped = image.count(char(0x13)) + image.count(char(0xA5));
        EXPECT_EQ(sent.size(), 2 + 130 + escaped + 2);
        ASSERT_EQ(progress.size(), 130);
        EXPECT_EQ(progress.first(), std::make_pair(qint64(1), qint64(130)));
        EXPECT_EQ(progress.last(), std::make_pair(qint64(130), qint64(130)));
        for (const ByteLogEntry& e : boot->byteLog().entries()) {
            EXPECT_EQ(e.echoRead, echo);
            if (echo) EXPECT_EQ(e.echo, e.sent);
        }

        EXPECT_TRUE(boot->Transfer(image, true)) << boot->transferProblem().toStdString();
        EXPECT_TRUE(sentBytes(*boot).startsWith(QByteArray("\xA5\x07", 2)));
        QByteArray other = image;
        other[129] = char(0x42);
        EXPECT_FALSE(boot->Transfer(other, true));
        EXPECT_EQ(boot->transferProblem(), QStringLiteral("final answer 0xAB"));
        EXPECT_TRUE(boot->error().isEmpty());
    }
}

TEST_F(TransferTest, WaitsForAnAcknowledgementAfterEachFullBlockOnly) {
    // Buffer 64 and 130 bytes: acknowledgements after bytes 64 and 128, none after 130. A device
    // that withholds one shows where the program waited.
    struct Case {
        qint64 withheldAt;
        bool ok;
        QString problem;
        qint64 bytesBeforeEnd;
    };
    const Case cases[] = {
        {10, false, QStringLiteral("no acknowledgement after byte 64"), 64},
        {100, false, QStringLiteral("no acknowledgement after byte 128"), 128},
        {130, true, QString(), 130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.withheldAt);
        start({.bufferSize = 64, .fault = BootFault::NoAck, .faultAtByte = c.withheldAt});
        EXPECT_EQ(boot->Transfer(TestImage(130), false), c.ok);
        EXPECT_EQ(boot->transferProblem(), c.problem);
        // The end command still went, and the device answered it with success: the missing
        // acknowledgement alone makes the failure.
        EXPECT_TRUE(sentBytes(*boot).endsWith(QByteArray("\xA5\x80", 2)));
        EXPECT_EQ(rig->boot().lastWriteBytes(), c.bytesBeforeEnd);
    }
}

TEST_F(TransferTest, BufferSizeZeroAwaitsNoAcknowledgement) {
    start({.bufferSize = 0});
    const quint64 t0 = rig->clock.now();
    EXPECT_TRUE(boot->Transfer(TestImage(300), false));
    EXPECT_LT(rig->clock.now() - t0, 1000u);  // the first drain only
    EXPECT_EQ(rig->boot().flash().left(300), TestImage(300));
}

TEST_F(TransferTest, TheImageMustFitThePartsSpace) {
    struct Case {
        quint32 signature;
        int size;
        bool fits;
    };
    const Case cases[] = {
        {0x1E950F, 32254, true},
        {0x1E9406, 7678, true},
        {0x1E9406, 7679, false},
        {0x123456, 1, false},  // unknown signature: no space at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        start({.signature = c.signature, .bufferSize = 0});
        const bool ok = boot->Transfer(TestImage(c.size), false);
        EXPECT_EQ(ok, c.fits);
        EXPECT_EQ(boot->error(), c.fits ? QString() : NotEnoughSpaceText());
    }
}

TEST_F(TransferTest, DeviceFaults) {
    struct Case {
        const char* name;
        SimBootOptions options;
        bool verify;
        QString problem;
        QString error;
    };
    const Case cases[] = {
        {"dropped echo",
         {.echo = true, .fault = BootFault::DropEcho},
         false,
         QStringLiteral("no echo for byte 100"),
         {}},
        {"garbled echo",
         {.echo = true, .fault = BootFault::GarbleEcho},
         false,
         QStringLiteral("1 echoes did not match"),
         {}},
        {"wrong final answer",
         {.fault = BootFault::WrongFinal},
         false,
         QStringLiteral("final answer 0xAB"),
         {}},
        {"no verify", {.fault = BootFault::NoVerify}, true, {}, VerifyNotAvailableText()},
        {"port vanishes", {.fault = BootFault::Vanish}, false, {}, BootLostConnectionText()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.options);
        EXPECT_FALSE(boot->Transfer(TestImage(200), c.verify));
        EXPECT_EQ(boot->transferProblem(), c.problem);
        EXPECT_EQ(boot->error(), c.error);
    }
    // A garbled echo fails the write although the flash took every byte and said so.
    start({.echo = true, .fault = BootFault::GarbleEcho});
    EXPECT_FALSE(boot->Transfer(TestImage(200), false));
    EXPECT_EQ(rig->boot().flash().left(200), TestImage(200));
}

TEST_F(TransferTest, ALargeImageBehindABufferedLineIsWrittenAndVerified) {
    // The line takes each write at once and delivers it at 38400 baud. Verify sends the whole
    // image without acknowledgements: its final answer comes 8.4 s after the last byte was
    // handed over, which must not count against the 4 s the answer is given.
    start({.bufferSize = 128}, true);
    const QByteArray image = TestImage(32254);
    const quint64 t0 = rig->clock.now();
    ASSERT_TRUE(boot->Transfer(image, false)) << boot->transferProblem().toStdString();
    const qint64 sentForWrite = qint64(boot->byteLog().entries().size());
    ASSERT_TRUE(boot->Transfer(image, true)) << boot->transferProblem().toStdString();
    const qint64 sent = sentForWrite + qint64(boot->byteLog().entries().size());
    EXPECT_EQ(rig->boot().flash(), image);
    // Little beyond the bytes' own wire time: two drains, the verify command's answer wait and
    // the acknowledgement round trips.
    const double wireMs = double(sent) * 1000.0 / 3840.0;
    EXPECT_LE(double(rig->clock.now() - t0), wireMs * 1.10);
}

TEST_F(TransferTest, ADeviceThatFallsSilentEndsTheTransferAtOnce) {
    // Echo mode waits for each byte's echo; after the first one that never comes, nothing more
    // can succeed. Without acknowledgements (verify, or a buffer size of 0) only the echo
    // tells, and 300 ms for each of 30,000 further bytes would be hours.
    struct Case {
        bool verify;
        quint32 bufferSize;
    };
    for (const Case c : {Case{true, 128}, Case{false, 0}, Case{false, 128}}) {
        SCOPED_TRACE(c.verify ? "verify" : "write");
        start({.echo = true, .bufferSize = c.bufferSize, .fault = BootFault::FallSilent, .faultAtByte = 100});
        const quint64 t0 = rig->clock.now();
        EXPECT_FALSE(boot->Transfer(TestImage(30000), c.verify));
        EXPECT_LT(rig->clock.now() - t0, 10000u);
        EXPECT_EQ(boot->transferProblem(), QStringLiteral("no echo for byte 100"));
        EXPECT_TRUE(boot->error().isEmpty());
        // No data after the silent byte; the end command still went.
        const QByteArray sent = sentBytes(*boot);
        EXPECT_TRUE(sent.endsWith(QByteArray("\xA5\x80", 2)));
        EXPECT_LT(sent.size(), 110);
    }
}

TEST(BootLoader, AChatteringLineIsGivenUpOn) {
    BootRig rig(BootOptions({.fault = BootFault::Chatter}));
    TBootLoader boot(*rig.port, rig.clock);
    const quint64 t0 = rig.clock.now();
    // Both drains give up after 3 s of noise; the answers, which come at once in
    // virtual time, are read in between.
    ASSERT_TRUE(boot.Connect());
    EXPECT_GE(rig.clock.now() - t0, 6000u);
    EXPECT_LT(rig.clock.now() - t0, 7000u);
    EXPECT_TRUE(boot.ReadInfo());
    EXPECT_LT(rig.clock.now() - t0, 20000u);
}

TEST(BootLoader, LeaveStartsTheApplication) {
    SimDeviceOptions options;
    BootRig rig(options);
    TBootLoader boot(*rig.port, rig.clock);
    ASSERT_TRUE(boot.Connect());
    boot.Leave();
    EXPECT_FALSE(rig.boot().active());
    EXPECT_EQ(rig.boot().commands(), (QList<quint8>{0xA5, 0x80, 0xA5, 0x05}));
    // The application answers its commands again.
    rig.port->write("csv c\n");
    rig.clock.advance(500);
    char buf[64] = {};
    rig.port->setReadTimeout(0);
    const qint64 n = rig.port->read(buf, sizeof buf);
    EXPECT_TRUE(QByteArray(buf, int(qMax<qint64>(0, n))).contains("VUMA altitude logger")) << n;
}

TEST(ByteLog, LineFormat) {
    ByteLogEntry e;
    e.sent = 0xA5;
    e.echo = 0x0B;
    e.echoRead = true;
    e.before = 12;
    e.afterWrite = 13;
    e.end = 317;
    EXPECT_EQ(ByteLog::line(e), QByteArray("0xA5 - 0x0B (0305 -   0012, 0317) - (0304 -    0013, 0317)\r\n"));
    // Only the last four digits of a longer number; no echo reads as 0x00.
    e = ByteLogEntry{0x04, 0, false, 123456, 123457, 124000};
    EXPECT_EQ(ByteLog::line(e), QByteArray("0x04 - 0x00 (0544 -   3456, 4000) - (0543 -    3457, 4000)\r\n"));
}

TEST(ByteLog, StopsAtItsCapacity) {
    ByteLog log;
    for (int i = 0; i < ByteLog::kCapacity; ++i) ASSERT_NE(log.add(), nullptr);
    EXPECT_EQ(log.add(), nullptr);
    EXPECT_EQ(log.entries().size(), size_t(ByteLog::kCapacity));
}

TEST_F(TransferTest, TheByteLogFileHasALinePerByteSent) {
    start({.echo = true, .bufferSize = 64});
    ASSERT_TRUE(boot->Transfer(TestImage(130), false));
    const auto text = LoadStringFromFile(rig->home.documentsFolder() + QStringLiteral("/vu.log"));
    ASSERT_TRUE(text);
    const QList<QByteArray> lines = text->split('\n');
    EXPECT_EQ(lines.size() - 1, qsizetype(boot->byteLog().entries().size()));
    EXPECT_TRUE(lines.first().startsWith("0xA5 - 0xA5 (")) << lines.first().toStdString();
    EXPECT_TRUE(lines[1].startsWith("0x04 - 0x04 ("));
    EXPECT_TRUE(text->endsWith("\r\n"));
}

}  // namespace
