#include <gtest/gtest.h>

#include "support/units.h"

// Metres or feet: every figure converts with 1 ft = 0.3048 m exactly.
namespace {

TEST(Units, Conversions) {
    const DisplayUnits metric(UnitSystem::Metric), imperial(UnitSystem::Imperial);
    struct Case {
        double metres;
        double feet;
    };
    for (const Case c : {Case{0, 0}, Case{0.3048, 1}, Case{1000, 3280.839895013123}, Case{-30.48, -100}}) {
        EXPECT_DOUBLE_EQ(metric.altitude(c.metres), c.metres);
        EXPECT_DOUBLE_EQ(imperial.altitude(c.metres), c.feet);
        EXPECT_DOUBLE_EQ(imperial.altitudeToMetres(c.feet), c.metres);
    }
    // 1 m/s is 196.85 ft/min; 100 ft/min is 0.508 m/s.
    EXPECT_DOUBLE_EQ(imperial.rate(1.0), 196.85039370078738);
    EXPECT_DOUBLE_EQ(imperial.rate(0.508), 100);
    EXPECT_DOUBLE_EQ(metric.rate(2.5), 2.5);
    EXPECT_DOUBLE_EQ(imperial.histogramBinMs(), 0.508);
    EXPECT_EQ(imperial.altitudeUnit() + imperial.rateUnit(), QStringLiteral("ftft/min"));
    EXPECT_EQ(imperial.altitudeKeySuffix() + imperial.rateKeySuffix(), QStringLiteral("_ft_fpm"));
    EXPECT_EQ(metric.altitudeKeySuffix() + metric.rateKeySuffix(), QStringLiteral("_m_ms"));

    EXPECT_EQ(imperial.altitudeAxisTitle(), QStringLiteral("Altitude [ft]"));
    EXPECT_EQ(imperial.rateAxisTitle(), QStringLiteral("Climb / dive rate [ft/min]"));
    EXPECT_EQ(metric.altitudeAxisTitle(), QStringLiteral("Altitude [m]"));
    EXPECT_EQ(metric.rateAxisTitle(), QStringLiteral("Climb / dive rate [m/s]"));

    UnitSystem s = UnitSystem::Metric;
    EXPECT_TRUE(ParseUnitSystem(QStringLiteral(" Imperial"), &s));
    EXPECT_EQ(s, UnitSystem::Imperial);
    EXPECT_FALSE(ParseUnitSystem(QStringLiteral("feet"), &s));
    EXPECT_EQ(UnitSystemName(UnitSystem::Metric), QStringLiteral("metric"));
}

// The device reports its altitude in metres as text; metric shows the text as it came.
TEST(Units, LiveAltitudeText) {
    const DisplayUnits metric(UnitSystem::Metric), imperial(UnitSystem::Imperial);
    struct Case {
        const char* received;
        const char* metric;
        const char* imperial;
    } cases[] = {
        {"263.4", "263.4m", "864.2ft"},      // 263.4 / 0.3048 = 864.17
        {"-30.48", "-30.48m", "-100.0ft"},   //
        {"0", "0m", "0.0ft"},                //
        {"263.4\r", "263.4\rm", "864.2ft"},  // a line end the device sent along
        {"--", "--m", "--m"},                // no number: shown as it came, in metres
        {"", "m", "m"},                      //
        {"1e400", "1e400m", "1e400m"},       // beyond a double
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.received);
        EXPECT_EQ(LiveAltitudeText(QString::fromLatin1(c.received), metric), QString::fromLatin1(c.metric));
        EXPECT_EQ(LiveAltitudeText(QString::fromLatin1(c.received), imperial),
                  QString::fromLatin1(c.imperial));
    }
}

}  // namespace
