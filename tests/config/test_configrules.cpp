/*
 * Tests the pure rules of the configuration dialog on DeviceConfig records built in memory. These
 * cover preset lookup by SD, LR, MAFL and LASS, raising to the dialog's minimums and rounding to
 * its steps, the derived rate and maximum log time texts, carrying the unshown fields on save, and
 * checking device names. No device or link is involved.
 */
#include <gtest/gtest.h>

#include "config/configrules.h"

namespace {

// Sets only the four fields that presets are matched on; every other field keeps its DeviceConfig
// default.
DeviceConfig record(qint32 sd, qint32 lr, qint32 mafl, qint32 lass) {
    DeviceConfig c;
    c.SD = sd;
    c.LR = lr;
    c.MAFL = mafl;
    c.LASS = lass;
    return c;
}

TEST(ConfigRules, PresetsAreFoundByTheirNumbers) {
    // The names are pinned exactly, including the blank after "Even", and kCustomPreset indexes
    // the row after the last real preset.
    EXPECT_STREQ(kFrequencies[4].Name, "Even ");
    EXPECT_STREQ(kFrequencies[kCustomPreset].Name, "Custom ...");
    struct Case {
        DeviceConfig config;
        int preset;
    };
    // FindPreset returns the row index, or -1 when no row has these SD, LR, MAFL and LASS.
    const Case cases[] = {
        {record(100, 2, 9, 30), 2},   // Fast
        {record(100, 2, 9, 0), 2},    // LASS off matches every row with the three numbers
        {record(100, 2, 9, 60), -1},  // Fast with another delay
        {record(100, 1, 0, 0), 0},    // Raw
        {record(100, 1, 0, 30), -1},  // Raw offers no auto stop
        {record(100, 3, 9, 30), 3},   // Medium
        {record(100, 3, 14, 60), 4},  // Even
        {record(500, 20, 13, 480), 7}, {record(300, 5, 7, 90), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindPreset(c.config), c.preset) << c.config.SD << "/" << c.config.LR;
}

// SD below 100 is raised to 100 and LR below 1 to 1, while values already above, such as SD 300,
// stay as they are.
TEST(ConfigRules, RaisingAndRoundingToTheDialogsSteps) {
    DeviceConfig c = record(50, 0, 3, 0);
    RaiseToDialogMinimums(c);
    EXPECT_EQ(c.SD, 100);
    EXPECT_EQ(c.LR, 1);
    c = record(300, -2, 3, 0);
    RaiseToDialogMinimums(c);
    EXPECT_EQ(c.SD, 300);
    EXPECT_EQ(c.LR, 1);

    // Each triple is value, step, expected result. Halves go to the even multiple: 250/100 = 2.5
    // gives 200, 150 gives 200, 350 gives 400, 75/30 = 2.5 gives 60, and -45/30 = -1.5 gives -60.
    // Other values go to the nearest multiple: 44/30 = 1.47 gives 30.
    const std::array<qint32, 3> cases[] = {
        {250, 100, 200}, {150, 100, 200}, {350, 100, 400}, {40, 100, 0}, {1000, 100, 1000},
        {45, 30, 60},    {75, 30, 60},    {100, 30, 90},   {15, 30, 0},  {44, 30, 30},
        {0, 30, 0},      {-45, 30, -60},  {899, 30, 900},
    };
    for (const auto& [value, step, rounded] : cases) EXPECT_EQ(RoundToStep(value, step), rounded) << value;
}

TEST(ConfigRules, DerivedRateAndLogTimeOfEveryPreset) {
    // One pair for each preset row before kCustomPreset, in table order. The rate is 1000/(SD·LR)
    // per second, so Raw's 100·1 gives 10.00/s. The log time grows with SD·LR, so Fast's 200
    // doubles Raw's 3h 34min 5s to 7h 8min 10s.
    const std::pair<const char*, const char*> shown[] = {
        {"10.00/s", "3h 34min 5s"},     {"10.00/s", "3h 34min 5s"},     {"5.00/s", "7h 8min 10s"},
        {"3.33/s", "10h 42min 15s"},    {"3.33/s", "10h 42min 15s"},    {"1.00/s", "35h 40min 50s"},
        {"30.00/min", "71h 21min 41s"}, {"6.00/min", "356h 48min 25s"},
    };
    for (int i = 0; i < kCustomPreset; ++i) {
        const auto d = DeriveDisplays(kFrequencies[i].SD, kFrequencies[i].LR, QLatin1Char('.'));
        ASSERT_TRUE(d);
        EXPECT_EQ(d->rate, QLatin1String(shown[i].first)) << kFrequencies[i].Name;
        EXPECT_EQ(d->maxLogTime, QLatin1String(shown[i].second)) << kFrequencies[i].Name;
    }
    // A comma separator is used in the rate text, and SD·LR = 60000 ms gives one sample per
    // minute.
    const auto slowest = DeriveDisplays(1000, 60, QLatin1Char(','));
    ASSERT_TRUE(slowest);
    EXPECT_EQ(slowest->rate, QStringLiteral("1,00/min"));
    EXPECT_EQ(slowest->maxLogTime, QStringLiteral("2140h 50min 33s"));
    // Zero or negative SD or LR gives no texts. So does a pair whose product is far beyond 32
    // bits, while the largest qint32 SD with LR 1 still gives texts.
    EXPECT_FALSE(DeriveDisplays(0, 10, QLatin1Char('.')));
    EXPECT_FALSE(DeriveDisplays(100, 0, QLatin1Char('.')));
    EXPECT_FALSE(DeriveDisplays(-100, 10, QLatin1Char('.')));
    EXPECT_FALSE(DeriveDisplays(2147483009, 47483009, QLatin1Char('.')));  // a device's nonsense
    EXPECT_TRUE(DeriveDisplays(2147483647, 1, QLatin1Char('.')));
}

// Save carries the fields the dialog does not show by the rules of their hidden controls.
TEST(ConfigRules, HiddenFieldsAreCarriedThroughTheirControlsRules) {
    // The fields TCR, CE, LE and DP before CarryHiddenFields, then their expected values. TCR is
    // held to 1..255, any nonzero CE or LE becomes 1, and DP 0 becomes '.' while any other
    // character is kept.
    struct Case {
        qint32 tcr;
        quint8 ce, le;
        char dp;
        qint32 tcrAfter;
        quint8 ceAfter, leAfter;
        char dpAfter;
    } cases[] = {
        {0, 0, 0, 0, 1, 0, 0, '.'},  // TCR below its field, no decimal point
        {-7, 1, 1, ',', 1, 1, 1, ','},    {1, 2, 255, '.', 1, 1, 1, '.'},  // flags are check marks
        {255, 0, 1, ';', 255, 0, 1, ';'},                                  // another character stays
        {256, 1, 0, ',', 255, 1, 0, ','}, {2000000, 0, 0, 0, 255, 0, 0, '.'},
    };
    for (const Case& c : cases) {
        DeviceConfig config = record(100, 2, 9, 30);
        config.TCR = c.tcr, config.CE = c.ce, config.LE = c.le, config.DP = c.dp;
        // The reserved bytes and SD are set to marked values so the checks below show that
        // CarryHiddenFields leaves them untouched.
        config.Reserved1[1] = 0x5A;
        config.Reserved2 = 0xA5;
        CarryHiddenFields(config);
        EXPECT_EQ(config.TCR, c.tcrAfter) << c.tcr;
        EXPECT_EQ(config.CE, c.ceAfter) << int(c.ce);
        EXPECT_EQ(config.LE, c.leAfter) << int(c.le);
        EXPECT_EQ(config.DP, c.dpAfter) << int(c.dp);
        EXPECT_EQ(config.Reserved1[1], 0x5A);
        EXPECT_EQ(config.Reserved2, 0xA5);
        EXPECT_EQ(config.SD, 100);
    }
}

// DeviceNameProblem returns an empty string for a name it accepts. Empty, padded, 20-character and
// accented Czech names pass. Otherwise the message states the reason or quotes the first character
// it refuses; ñ, CJK and emoji are refused.
TEST(ConfigRules, NamesTheDeviceCannotHoldAreRefused) {
    const QString fits[] = {QStringLiteral("Nový 2"), QStringLiteral("Šščř žluťoučký"),
                            QString(20, QLatin1Char('x')), QString(), QStringLiteral(" padded ")};
    for (const QString& name : fits) EXPECT_EQ(DeviceNameProblem(name), QString()) << name.toStdString();
    const std::pair<QString, const char*> refused[] = {
        {QString(21, QLatin1Char('x')), "at most 20 characters"},
        {QStringLiteral("a>b"), "\">\""},
        {QStringLiteral("a\tb"), "control characters"},
        {QStringLiteral("a\u0085b"), "control characters"},
        {QStringLiteral("Año"), "\"ñ\""},
        {QStringLiteral("日本"), "\"日\""},
        {QStringLiteral("x😀"), "\"😀\""},
    };
    // Reasons are given as UTF-8 literals and converted with fromUtf8, so quoted characters such
    // as "ñ" match the message text.
    for (const auto& [name, reason] : refused)
        EXPECT_TRUE(DeviceNameProblem(name).contains(QString::fromUtf8(reason)))
            << name.toStdString() << ": " << DeviceNameProblem(name).toStdString();
}

}  // namespace
