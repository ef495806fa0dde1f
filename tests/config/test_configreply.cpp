/*
 * Checks ParseDeviceConfigReply against a table of reply bodies. Each case either fills MAFL, SD,
 * LR, LASS and CE and sets Valid, or returns false. Every case starts from a record with TCR 7 and
 * MAFL 55. A refused reply must leave that record equal to its copy, and an accepted one must
 * leave TCR alone.
 */
#include <gtest/gtest.h>

#include "config/configreply.h"

namespace {

// The five fields of a "cfg" reply body. SD and LR without a number, and numbers beyond 32
// bits, refuse the whole reply: the record is then left as it was.
TEST(ConfigReply, FieldsAreReadLenientlyAndBadRepliesRefused) {
    // Fields after ok default to zero, so refused cases list only a label, the body and false.
    struct Case {
        const char* what;
        QByteArray body;
        bool ok;
        qint32 mafl = 0, sd = 0, lr = 0, lass = 0;
        int ce = 0;
    };
    const Case cases[] = {
        {"five fields", "9 100 2 30 1", true, 9, 100, 2, 30, 1},
        {"CR LF after field 5 keeps compression on", "9 100 2 30 1\r\n", true, 9, 100, 2, 30, 1},
        {"blanks around every field", "\t9\r 100 2 30\n 1 ", true, 9, 100, 2, 30, 1},
        {"three fields", "9 100 2", true, 9, 100, 2, 0, 0},
        {"a trailing space opens no field", "9 100 2 30 ", true, 9, 100, 2, 30, 0},
        {"fields beyond the fifth", "9 100 2 30 1 7 8", true, 9, 100, 2, 30, 1},
        {"digits with letters", "9x 100ms 2a 30s 1", true, 9, 100, 2, 30, 1},
        {"MAFL and LASS without a number", "a 100 2 - 1", true, 0, 100, 2, 0, 1},
        {"negative numbers", "-3 100 2 -30 1", true, -3, 100, 2, -30, 1},
        {"field 1 empty", " 100 2 30 1", true, 0, 100, 2, 30, 1},
        {"CE other than 1", "9 100 2 30 11", true, 9, 100, 2, 30, 0},
        {"the 32-bit extremes", "2147483647 100 2 -2147483648 1", true, 2147483647, 100, 2, -2147483647 - 1,
         1},
        {"two spaces leave SD empty", "9  100 2 30 1", false},
        {"SD a word", "9 abc 2 30 1", false},
        {"LR a lone minus", "9 100 - 30 1", false},
        {"only two fields", "9 100", false},
        {"empty body", "", false},
        {"SD beyond 32 bits", "9 2147483648 2 30 1", false},
        {"MAFL beyond 32 bits", "99999999999999999999 100 2 30 1", false},
        {"LASS below 32 bits", "9 100 2 -2147483649 1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DeviceConfig config;
        // MAFL starts at 55 and not at 0, so a case such as "a 100 2 - 1", where MAFL is read as
        // 0, shows that the field was really written.
        config.TCR = 7;
        config.MAFL = 55;
        // The whole record is copied so that a refused reply that wrote any field, not just the
        // checked five, makes the comparison below fail.
        const DeviceConfig before = config;
        // ASSERT stops the whole test on a wrong verdict, because the field checks below only make
        // sense for the expected outcome.
        ASSERT_EQ(ParseDeviceConfigReply(c.body, config), c.ok);
        if (!c.ok) {
            EXPECT_EQ(config, before);
            continue;
        }
        EXPECT_EQ(config.MAFL, c.mafl);
        EXPECT_EQ(config.SD, c.sd);
        EXPECT_EQ(config.LR, c.lr);
        EXPECT_EQ(config.LASS, c.lass);
        EXPECT_EQ(int(config.CE), c.ce);
        // Valid becomes 1 on every accepted reply.
        EXPECT_EQ(int(config.Valid), 1);
        EXPECT_EQ(config.TCR, 7);  // never exchanged with the device
    }
}

}  // namespace
