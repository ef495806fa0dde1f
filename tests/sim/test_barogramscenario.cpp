#include <gtest/gtest.h>

#include <cmath>

#include "sim/barogramscenario.h"

namespace {

// The scenario's true take-offs and landings are what the detection's table is measured
// against: the curve must stand before each take-off and after each landing, and move just
// after and just before them.
TEST(BarogramScenario, TrueMomentsSitWhereTheCurveLeavesAndReachesTheGround) {
    BarogramScenario day(7, 1000);
    day.stand(300);
    day.autoStop(600);  // standing on launch, the logger paused
    ScenarioFlight plan;
    plan.landingM = 400;
    day.fly(plan);
    day.stand(300);
    const ScenarioLog recorded = day.record({1000, 0, 0, 0, 1});
    const std::vector<TLogSample>& s = recorded.log.Samples;
    ASSERT_EQ(recorded.flights.size(), 1u);
    const TrueFlight f = recorded.flights[0];

    // The pause: the mark on the last sample before it, the next sample where the flight begins
    // (the logger starts again when the altitude moves).
    EXPECT_TRUE(s[300].AutoStop);
    EXPECT_EQ(s[300].AutoStopTime, 599);
    EXPECT_EQ(f.takeoffS, 301);

    const auto at = [&](double seconds) { return s[size_t(std::lround(seconds))].Altitude; };
    constexpr double kWholePascalM = 0.1;  // the log keeps whole pascals
    EXPECT_NEAR(at(f.takeoffS), 1000, kWholePascalM);
    EXPECT_LT(at(f.takeoffS + 30), 1000 - 3);
    EXPECT_NEAR(at(f.landingS), 400, kWholePascalM);
    EXPECT_GT(at(f.landingS - 10), 400 + 3);
    EXPECT_NEAR(s.back().Altitude, 400, kWholePascalM);
    EXPECT_NEAR(double(s.size() - 1), f.landingS + 300, 1);
}

// Switched on in the air and off before landing: the flight runs from the log's first sample
// to its last; times are on the log's clock at any period.
TEST(BarogramScenario, AWindowCutsTheFlightAtTheLogsEnds) {
    BarogramScenario day(8, 1500);
    day.stand(120);
    ScenarioFlight plan;
    plan.landingM = 500;
    day.fly(plan);
    day.stand(120);
    day.recordFrom(400);
    day.recordUntil(700);
    const ScenarioLog recorded = day.record({65000, 0.05, 10, 0, 1});
    ASSERT_EQ(recorded.flights.size(), 1u);
    EXPECT_EQ(recorded.log.SamplePeriod, 65000);
    EXPECT_EQ(recorded.log.Samples.size(), 5u);  // 400, 465, ..., 660 s
    EXPECT_EQ(recorded.flights[0].takeoffS, 0);
    EXPECT_EQ(recorded.flights[0].landingS, 4 * 65);
}

}  // namespace
