/*
 * Tests ParseHexImage, which turns Intel HEX text into one flat byte image or refuses it with an
 * error text. One helper builds records with correct checksums, and another runs the parser and
 * checks the error text whenever nothing comes back. Most cases sit in one table of input text,
 * expected image or refusal, and expected error. Two further tests pin the widely published sample
 * record and the exact size limit. Gaps between records come back as 0xFF. A file that does not
 * fit is refused with NotEnoughSpaceText only when it is well formed in every other way.
 */
#include <gtest/gtest.h>

#include "firmware/hexfile.h"
#include "firmware/parttable.h"

// Intel HEX images: line ends, checks, placement by address, the size limit.
namespace {

// A record line with its checksum (the two's complement of the byte sum).
QByteArray record(int type, quint16 address, const QByteArray& data) {
    // The record is count, address high byte, address low byte, type, then data. For data(0,
    // "\x01\x02") the bytes are 02 00 00 00 01 02, which sum to 0x05, so the checksum is 0x100 -
    // 0x05 = 0xFB and the line reads :020000000102FB.
    QByteArray bytes;
    bytes += char(data.size());
    bytes += char(address >> 8);
    bytes += char(address & 0xFF);
    bytes += char(type);
    bytes += data;
    quint8 sum = 0;
    // The sum is kept in eight bits, so carries out of the byte are dropped, as the format
    // requires.
    for (char c : bytes) sum = quint8(sum + quint8(c));
    bytes += char(quint8(-sum));
    return ':' + bytes.toHex().toUpper();
}
// Type 0 is a data record; kEnd is the end-of-file record, type 1 with no data and checksum FF.
QByteArray data(quint16 address, const QByteArray& bytes) { return record(0, address, bytes); }
const QByteArray kEnd = ":00000001FF";

// The error text is compared only when the parser refuses; on success it is not looked at.
std::optional<QByteArray> parse(const QByteArray& text, qint64 limit = kLargestApplicationSpace,
                                const QString& expectedError = WrongHexFileText()) {
    QString error;
    const auto image = ParseHexImage(text, limit, &error);
    if (!image) EXPECT_EQ(error, expectedError);
    return image;
}

struct Case {
    const char* name;
    QByteArray text;
    std::optional<QByteArray> image;  // nothing: refused with the error
    QString error = WrongHexFileText();
};

TEST(HexFile, ReadsRecordsByAddressAndRefusesWhatIsWrong) {
    const QByteArray ab = data(0, "\x01\x02"), cd = data(2, "\x03\x04");
    const QByteArray image4 = QByteArray("\x01\x02\x03\x04", 4);
    // Index 9 is the first digit of the first data byte, since ':' takes index 0 and count,
    // address and type take 1 to 8.
    QByteArray badDigit = ab;
    badDigit[9] = 'G';
    QByteArray badSum = ab;
    // The last digit of :020000000102FB is B, so it becomes 0 and the bytes no longer sum to zero;
    // the ternary covers a last digit that already is 0.
    badSum[badSum.size() - 1] = badSum.back() == '0' ? '1' : '0';
    // A segment record 0x0001 moves later data to 0x0001 × 16 = 16, so one byte at offset 0 lands
    // after 16 fill bytes. A linear record 0x0001 moves it to 0x10000, past the space.
    const Case cases[] = {
        {"LF", ab + "\n" + cd + "\n" + kEnd + "\n", image4},
        {"CR LF", ab + "\r\n" + cd + "\r\n" + kEnd + "\r\n", image4},
        {"CR", ab + "\r" + cd + "\r" + kEnd + "\r", image4},
        {"no final line end", ab + "\n" + cd + "\n" + kEnd, image4},
        {"lower-case digits", ab.toLower() + "\n" + cd + "\n" + kEnd, image4},
        {"blank lines, text after the end", ab + "\n\n  \n" + cd + "\n" + kEnd + "\nanything", image4},
        {"out of order", cd + "\n" + ab + "\n" + kEnd, image4},
        {"gap filled with 0xFF", ab + "\n" + data(6, "\x07") + "\n" + kEnd,
         QByteArray("\x01\x02\xFF\xFF\xFF\xFF\x07", 7)},
        {"start address records ignored",
         record(3, 0, QByteArray(4, 0)) + "\n" + ab + "\n" + record(5, 0, QByteArray(4, 0)) + "\n" + kEnd,
         QByteArray("\x01\x02", 2)},
        {"segment record", record(2, 0, QByteArray("\x00\x01", 2)) + "\n" + data(0, "\x09") + "\n" + kEnd,
         QByteArray(16, char(0xFF)) + "\x09"},
        {"linear record 0", record(4, 0, QByteArray(2, 0)) + "\n" + ab + "\n" + kEnd,
         QByteArray("\x01\x02", 2)},
        {"blanks after records", ab + " \t\n" + cd + "\t\r\n" + kEnd + "  \r\n", image4},
        // Well-formed files for something else do not fit: a bootloader at 0x7E00, an image for a
        // part whose flash starts at 0x08000000. Nothing is allocated for the far addresses.
        {"linear record 1: beyond the space",
         record(4, 0, QByteArray("\x00\x01", 2)) + "\n" + ab + "\n" + kEnd, std::nullopt,
         NotEnoughSpaceText()},
        {"bootloader at 0x7E00", data(0x7E00, "\x0C\x94") + "\n" + kEnd, std::nullopt, NotEnoughSpaceText()},
        {"an application and a bootloader", ab + "\n" + data(0x7E00, "\x0C\x94") + "\n" + kEnd, std::nullopt,
         NotEnoughSpaceText()},
        {"flash at 0x08000000", record(4, 0, QByteArray("\x08\x00", 2)) + "\n" + ab + "\n" + kEnd,
         std::nullopt, NotEnoughSpaceText()},
        // Beyond the space is told only for a file that is right in every other way.
        {"beyond the space, then a bad checksum", data(0x7E00, "\x0C") + "\n" + badSum + "\n" + kEnd,
         std::nullopt},
        {"beyond the space, no end record", data(0x7E00, "\x0C") + "\n", std::nullopt},
        {"bad digit", badDigit + "\n" + kEnd, std::nullopt},
        {"bad checksum", badSum + "\n" + kEnd, std::nullopt},
        {"no end record", ab + "\n" + cd + "\n", std::nullopt},
        {"truncated line", ab.left(ab.size() - 4) + "\n" + kEnd, std::nullopt},
        {"longer than its count", ab + "00\n" + kEnd, std::nullopt},
        {"overlapping records", ab + "\n" + data(1, "\x05") + "\n" + kEnd, std::nullopt},
        {"the same record twice", ab + "\n" + ab + "\n" + kEnd, std::nullopt},
        {"no colon", "x" + ab.mid(1) + "\n" + kEnd, std::nullopt},
        {"unknown record type", record(6, 0, "\x01") + "\n" + ab + "\n" + kEnd, std::nullopt},
        {"no data at all", kEnd, std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE labels any failure below with the case name.
        SCOPED_TRACE(c.name);
        const auto image = parse(c.text, kLargestApplicationSpace, c.error);
        EXPECT_EQ(image.has_value(), c.image.has_value());
        // Both images are compared as hex text, which gtest prints in readable digits on a
        // mismatch.
        if (image && c.image) EXPECT_EQ(image->toHex(), c.image->toHex());
    }
}

TEST(HexFile, ReadsTheClassicExampleRecord) {
    // The widely published example record: 16 bytes at 0x0100.
    const auto image = parse(":10010000214601360121470136007EFE09D2190140\n:00000001FF\n");
    // Sixteen bytes at 0x0100 make an image of 0x110 bytes, and the first 0x100 of them are fill.
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), 0x110);
    EXPECT_EQ(image->left(0x100), QByteArray(0x100, char(0xFF)));
    EXPECT_EQ(image->mid(0x100).toHex(), QByteArray("214601360121470136007efe09d21901"));
}

TEST(HexFile, TheLargestSpaceIsTheLimit) {
    // 32254 bytes in records of 32, the last one shorter: accepted; one byte more is refused.
    auto build = [](int size) {
        QByteArray text;
        // 32254 = 1007 × 32 + 30, so build(32254) writes 1007 full records and a last one of 30
        // bytes. build(32255) makes that last record 31 bytes, one past the default limit.
        for (int at = 0; at < size; at += 32)
            text += data(quint16(at), QByteArray(qMin(32, size - at), char(at / 32))) + "\r\n";
        return text + kEnd + "\r\n";
    };
    const auto fits = parse(build(32254));
    ASSERT_TRUE(fits);
    EXPECT_EQ(fits->size(), 32254);
    EXPECT_FALSE(parse(build(32255), kLargestApplicationSpace, NotEnoughSpaceText()));
    // The limit is the caller's.
    EXPECT_FALSE(parse(data(0, "\x01\x02") + "\n" + kEnd, 1, NotEnoughSpaceText()));
}

}  // namespace
