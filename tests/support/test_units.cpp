#include <gtest/gtest.h>

#include <QLocale>
#include <limits>

#include "logbook/logbooktotals.h"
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

// One formatter per quantity: heights and rates at the decimals of each unit and precision.
TEST(Figures, DecimalsFollowTheUnitAndThePrecision) {
    const DisplayUnits metric(UnitSystem::Metric), imperial(UnitSystem::Imperial);
    const FigureStyle reading{NumberStyle::Script, Precision::Reading};
    const FigureStyle fine{NumberStyle::Script, Precision::Fine, UnitShown::None};
    const FigureStyle tenths{NumberStyle::Script, Precision::Tenths, UnitShown::Attached};
    const FigureStyle whole{NumberStyle::Script, Precision::Whole};
    struct Case {
        FigureStyle style;
        const char* metres;    // HeightText(1234.567 m)
        const char* feet;      // 1234.567 m = 4050.42 ft
        const char* metresPs;  // RateText(2.468 m/s)
        const char* feetPm;    // 2.468 m/s = 485.83 ft/min
    } cases[] = {
        {reading, "1234.6 m", "4050 ft", "2.5 m/s", "486 ft/min"},
        {fine, "1234.57", "4050.4", "2.47", "486"},
        {tenths, "1234.6m", "4050.4ft", "2.5m/s", "485.8ft/min"},
        {whole, "1235 m", "4050 ft", "2 m/s", "486 ft/min"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metres);
        EXPECT_EQ(HeightText(1234.567, metric, c.style), QString::fromLatin1(c.metres));
        EXPECT_EQ(HeightText(1234.567, imperial, c.style), QString::fromLatin1(c.feet));
        EXPECT_EQ(RateText(2.468, metric, c.style), QString::fromLatin1(c.metresPs));
        EXPECT_EQ(RateText(2.468, imperial, c.style), QString::fromLatin1(c.feetPm));
    }
    EXPECT_EQ(TemperatureText(21.54, {NumberStyle::Script, Precision::Reading, UnitShown::Attached}),
              QStringLiteral("21.5\u00B0C"));
    EXPECT_EQ(PressureText(985.2, {NumberStyle::Script}), QStringLiteral("985.20 hPa"));
}

// The window writes the decimal sign of the user's language and no digit grouping; scripts get
// the point in every language.
TEST(Figures, TheWindowTakesTheLanguagesDecimalSignScriptsThePoint) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    const DisplayUnits metric(UnitSystem::Metric);
    EXPECT_EQ(HeightText(12345.67, metric), QStringLiteral("12345,7 m"));
    EXPECT_EQ(RateText(-2.25, metric, {NumberStyle::Script, Precision::Fine}), QStringLiteral("-2.25 m/s"));
    EXPECT_EQ(LiveAltitudeText(QStringLiteral("4000"), DisplayUnits(UnitSystem::Imperial)),
              QStringLiteral("13123,4ft"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The live altitude grouped its digits ("13,123.4ft") where nothing else in the window does.
    EXPECT_EQ(LiveAltitudeText(QStringLiteral("4000"), DisplayUnits(UnitSystem::Imperial)),
              QStringLiteral("13123.4ft"));
    QLocale::setDefault(before);
}

// A value that rounds to zero has no sign: the logbook, the summary and the histogram showed
// "-0 ft" and "-0.0 m/s" for a log that only just sank.
TEST(Figures, NeverMinusZero) {
    const DisplayUnits metric(UnitSystem::Metric), imperial(UnitSystem::Imperial);
    EXPECT_EQ(LogbookRateText(-0.01, metric), QStringLiteral("0.0 m/s"));
    EXPECT_EQ(LogbookHeightText(-0.1, imperial), QStringLiteral("0 ft"));  // -0.33 ft
    EXPECT_EQ(LogbookRateText(-0.002, imperial), QStringLiteral("0 ft/min"));
    EXPECT_EQ(HeightText(-0.004, metric, {NumberStyle::Window, Precision::Fine}), QStringLiteral("0.00 m"));
    EXPECT_EQ(RateText(-0.06, metric), QStringLiteral("-0.1 m/s"));
    // A plus sign only where the figure is not zero.
    FigureStyle signedRate;
    signedRate.unit = UnitShown::None;
    signedRate.plusSign = true;
    EXPECT_EQ(RateText(0.04, metric, signedRate), QStringLiteral("0.0"));
    EXPECT_EQ(RateText(-0.04, metric, signedRate), QStringLiteral("0.0"));
    EXPECT_EQ(RateText(0.06, metric, signedRate), QStringLiteral("+0.1"));
    EXPECT_EQ(RateText(0.508, imperial, signedRate), QStringLiteral("+100"));
}

// Any double gives a sane text: "--" for what is no figure of any log, never "nan", "inf" or a
// 300-digit number.
TEST(Figures, AnyDoubleGivesASaneText) {
    const DisplayUnits metric(UnitSystem::Metric), imperial(UnitSystem::Imperial);
    const double inf = std::numeric_limits<double>::infinity();
    for (const double v : {std::numeric_limits<double>::quiet_NaN(), inf, -inf, 1e300, -1e308}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(HeightText(v, metric), QStringLiteral("--"));
        EXPECT_EQ(RateText(v, imperial, {NumberStyle::Script, Precision::Fine, UnitShown::None}),
                  QStringLiteral("--"));
        EXPECT_EQ(TemperatureText(v), QStringLiteral("--"));
        EXPECT_EQ(DurationText(v, DurationStyle::Clock), QStringLiteral("--"));
        EXPECT_EQ(DurationText(v, DurationStyle::Running), QStringLiteral("0s"));
    }
    EXPECT_EQ(HeightText(999999999999.0, metric), QStringLiteral("999999999999.0 m"));
    EXPECT_EQ(HeightText(1e12, metric), QStringLiteral("--"));
}

// A table's duration is H:MM:SS; the logbook's overflowed to "-2562047788015215:-30:-8" for a
// damaged figure of 1e308 s.
TEST(Figures, DurationsOfATableAndOfRunningText) {
    const struct {
        double seconds;
        const char* clock;
        const char* running;
    } cases[] = {
        {0, "0:00:00", "0s"},           {425, "0:07:05", "7m 5s"},
        {3599.6, "1:00:00", "59m 59s"}, {472800, "131:20:00", "131h 20m 0s"},
        {-90, "0:00:00", "-1m 30s"},    {1e15, "277777777777:46:40", "277777777777h 46m 40s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(DurationText(c.seconds, DurationStyle::Clock), QString::fromLatin1(c.clock));
        EXPECT_EQ(DurationText(c.seconds, DurationStyle::Running), QString::fromLatin1(c.running));
    }
    EXPECT_EQ(LogbookDurationText(1e308), QStringLiteral("--"));
    EXPECT_EQ(LogbookDurationText(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("--"));
}

}  // namespace
