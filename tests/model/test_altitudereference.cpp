#include <gtest/gtest.h>

#include <cmath>

#include "common/logfixtures.h"
#include "model/altitude.h"
#include "model/altitudereference.h"

// Heights above sea level from a known elevation or a QNH, and drift correction, against
// values worked out by hand (elevations) and once with another tool (the QNH altitudes).
namespace {

double shown(const TMeas& log, qsizetype i, double baseAlt) {
    return log.Samples[size_t(i)].Altitude - baseAlt;
}

TEST(AltitudeReference, AKnownElevationAtASample) {
    const TMeas hill = LogOfAltitudes({100, 300, 800, 400, 200});
    const TMeas belowZero = LogOfAltitudes({-50, -20, -30});  // the chart's highest point is then 0
    const TMeas deep = LogOfAltitudes({0, 2000});             // a 2 km descent into a valley
    struct Case {
        const char* name;
        const TMeas& log;
        qsizetype sample;
        double elevation;
        std::optional<double> baseAlt;  // nothing: refused
    };
    const Case cases[] = {
        {"take-off at 450 m", hill, 0, 450, -350},
        {"summit at 1500 m", hill, 2, 1500, -700},
        {"summit at sea level: the reference is the highest point", hill, 2, 0, 800},
        {"summit below sea level", hill, 2, -1, std::nullopt},
        {"take-off below the summit's sea level", hill, 0, -701, std::nullopt},
        {"no such sample", hill, 5, 100, std::nullopt},
        {"negative altitudes, reference 0", belowZero, 0, -50, 0},
        {"negative altitudes, reference above 0", belowZero, 0, -60, std::nullopt},
        // Elevations beyond the land's (a typing mistake, feet typed as metres) are refused.
        {"the lowest elevation taken", deep, 0, -1000, 1000},
        {"below the lowest elevation", deep, 0, -1000.5, std::nullopt},
        {"the highest elevation taken", hill, 2, 10000, -9200},
        {"above the highest elevation", hill, 2, 10000.5, std::nullopt},
        {"not a number", hill, 2, std::nan(""), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString why;
        const std::optional<double> base = ReferenceForElevation(c.log, c.sample, c.elevation, &why);
        ASSERT_EQ(base.has_value(), c.baseAlt.has_value()) << why.toStdString();
        if (base) {
            EXPECT_DOUBLE_EQ(*base, *c.baseAlt);
            EXPECT_DOUBLE_EQ(shown(c.log, c.sample, *base), c.elevation);
        } else {
            EXPECT_FALSE(why.isEmpty());
        }
    }
    QString why;
    ReferenceForElevation(hill, 2, -1, &why);
    EXPECT_TRUE(why.contains(QStringLiteral("too low"))) << why.toStdString();
    ReferenceForElevation(deep, 0, -1001, &why);
    EXPECT_EQ(why, QStringLiteral("An elevation lies between -1000 and 10000 m."));

    TMeas referenced = hill;
    EXPECT_FALSE(HasAltitudeReference(referenced));
    referenced.BaseAlt = -350;
    EXPECT_TRUE(HasAltitudeReference(referenced));
}

TEST(AltitudeReference, AQnhGivesTheFirstSamplesElevation) {
    // Samples from pressures of 1000, 950, 900, 850 and 980 hPa. Expected values from Python's
    // double arithmetic on the same formula.
    TMeas log;
    for (const double p : {1000.0, 950.0, 900.0, 850.0, 980.0}) {
        TLogSample s;
        s.Altitude = PressureToAltitude(p);
        log.Samples.push_back(s);
    }
    log.BaseAlt = LowestAltitude(log);
    struct Case {
        double qnh;
        double firstElevation;
        double baseAlt;
        double largestDifference;
    };
    const Case cases[] = {
        {1013.25, 110.72979104917206, 0.0, 0.0},  // the standard atmosphere: nothing changes
        {1030.0, 248.2680739329186, -137.53828288374655, 4.182088353031304},
        {990.0, -84.7321655382655, 195.46195658743756, 5.943357405410779},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qnh);
        const std::optional<QnhReference> r = ReferenceForQnh(log, c.qnh);
        ASSERT_TRUE(r);
        EXPECT_NEAR(r->firstElevationM, c.firstElevation, 1e-6);
        EXPECT_NEAR(r->baseAlt, c.baseAlt, 1e-6);
        EXPECT_NEAR(r->largestDifferenceM, c.largestDifference, 1e-6);
        EXPECT_NEAR(shown(log, 0, r->baseAlt), c.firstElevation, 1e-9);
    }
    for (const double p : {1000.0, 500.0, 1.0})
        EXPECT_NEAR(*PressureOfAltitude(PressureToAltitude(p)), p, 1e-9);
    EXPECT_FALSE(PressureOfAltitude(44331));
    EXPECT_FALSE(ReferenceForQnh(log, 500));
    EXPECT_FALSE(ReferenceForQnh(TMeas{}, 1013.25));
}

TEST(AltitudeReference, DriftIsCorrectedLinearlyBetweenTwoKnownPoints) {
    // A round trip from a hut at 500 m: the weather raised the barometer's altitude by 20 m over
    // ten samples. The corrected copy shows 500 m at both ends.
    const TMeas trip = LogOfAltitudes({100, 150, 250, 300, 280, 260, 240, 200, 160, 130, 120});
    const std::optional<TMeas> c = CorrectDrift(trip, {0, 500}, {10, 500});
    ASSERT_TRUE(c);
    EXPECT_DOUBLE_EQ(c->BaseAlt, -400);
    EXPECT_DOUBLE_EQ(shown(*c, 0, c->BaseAlt), 500);
    EXPECT_DOUBLE_EQ(shown(*c, 10, c->BaseAlt), 500);
    EXPECT_DOUBLE_EQ(shown(*c, 5, c->BaseAlt), 260 - 10 + 400);  // half the drift
    EXPECT_EQ(trip.Samples[10].Altitude, 120);                   // the original is not changed

    // Points inside the log: the correction is constant before the first and after the second.
    const std::optional<TMeas> inner = CorrectDrift(trip, {8, 600}, {2, 700});
    ASSERT_TRUE(inner);
    const double drift = (600 - 700) - (160 - 250);  // -10 m from sample 2 to sample 8
    EXPECT_DOUBLE_EQ(shown(*inner, 2, inner->BaseAlt), 700);
    EXPECT_DOUBLE_EQ(shown(*inner, 8, inner->BaseAlt), 600);
    EXPECT_DOUBLE_EQ(inner->Samples[0].Altitude, 100);
    EXPECT_DOUBLE_EQ(inner->Samples[1].Altitude, 150);
    EXPECT_DOUBLE_EQ(inner->Samples[5].Altitude, 260 + drift * 0.5);
    EXPECT_DOUBLE_EQ(inner->Samples[9].Altitude, 130 + drift);
    EXPECT_DOUBLE_EQ(inner->Samples[10].Altitude, 120 + drift);

    EXPECT_FALSE(CorrectDrift(trip, {3, 500}, {3, 500}));
    EXPECT_FALSE(CorrectDrift(trip, {0, 500}, {11, 500}));
    EXPECT_FALSE(CorrectDrift(trip, {0, -1000}, {10, -1000}));  // the top would be below sea level
    EXPECT_FALSE(CorrectDrift(trip, {0, 500}, {10, 10001}));    // beyond the elevations taken
    EXPECT_EQ(CorrectedLogName(QStringLiteral("Log 1")), QStringLiteral("c - Log 1"));
    EXPECT_EQ(CorrectedLogName(QString(40, QLatin1Char('x'))).size(), 29);
}

}  // namespace
