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

    UnitSystem s = UnitSystem::Metric;
    EXPECT_TRUE(ParseUnitSystem(QStringLiteral(" Imperial"), &s));
    EXPECT_EQ(s, UnitSystem::Imperial);
    EXPECT_FALSE(ParseUnitSystem(QStringLiteral("feet"), &s));
    EXPECT_EQ(UnitSystemName(UnitSystem::Metric), QStringLiteral("metric"));
}

}  // namespace
