#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "sim/demologs.h"
#include "sim/logstreamencoder.h"
#include "model/altitude.h"

namespace {

constexpr qsizetype kDeviceMemoryBytes = 131072;
enum DemoLog { kFlight, kShort, kRide, kHike };

std::vector<double> altitudes(const DeviceLog& log) {
    std::vector<double> alt;
    for (const DeviceLogSample& s : log.samples) alt.push_back(PressureToAltitude(s.pressurePa / 100.0));
    return alt;
}

// A rise or a fall between two turning points of the altitude.
struct Leg {
    int from;
    int to;
    double heightM;  // > 0 for a rise
};

// Splits the altitude into alternating rises and falls of at least thresholdM each, so that
// noise, gusts and the swings of circling do not count as climbs or descents.
std::vector<Leg> legsOf(const std::vector<double>& alt, double thresholdM) {
    std::vector<Leg> legs;
    int turn = 0, extreme = 0, low = 0, high = 0, direction = 0;
    const auto close = [&](int next) {
        legs.push_back({turn, extreme, alt[size_t(extreme)] - alt[size_t(turn)]});
        turn = extreme;
        extreme = next;
        direction = -direction;
    };
    for (int i = 1; i < int(alt.size()); ++i) {
        const double a = alt[size_t(i)];
        if (direction == 0) {
            if (a < alt[size_t(low)]) low = i;
            if (a > alt[size_t(high)]) high = i;
            if (a - alt[size_t(low)] >= thresholdM) direction = 1, turn = low, extreme = i;
            if (alt[size_t(high)] - a >= thresholdM) direction = -1, turn = high, extreme = i;
        } else if ((a - alt[size_t(extreme)]) * direction >= 0) {
            extreme = i;
        } else if ((alt[size_t(extreme)] - a) * direction >= thresholdM) {
            close(i);
        }
    }
    if (direction != 0) legs.push_back({turn, extreme, alt[size_t(extreme)] - alt[size_t(turn)]});
    return legs;
}

double rangeOf(const std::vector<double>& alt, int from, int to) {
    const auto [lo, hi] = std::minmax_element(alt.begin() + from, alt.begin() + to);
    return *hi - *lo;
}

// Stretches of at least minSamples where the altitude stays within a metre: the logger standing.
int flatStretches(const std::vector<double>& alt, int minSamples) {
    int count = 0;
    for (int start = 0; start < int(alt.size());) {
        int end = start + 1;
        double lo = alt[size_t(start)], hi = lo;
        while (end < int(alt.size())) {
            lo = std::min(lo, alt[size_t(end)]);
            hi = std::max(hi, alt[size_t(end)]);
            if (hi - lo > 1.0) break;
            ++end;
        }
        if (end - start >= minSamples) ++count;
        start = end;
    }
    return count;
}

double standardDeviation(const std::vector<double>& v) {
    double mean = 0, square = 0;
    for (const double x : v) mean += x / double(v.size());
    for (const double x : v) square += (x - mean) * (x - mean) / double(v.size());
    return std::sqrt(square);
}

class DemoLogsBySeed : public ::testing::TestWithParam<quint32> {};

// The set the demo promises, stored as the device stores it, within its memory.
TEST_P(DemoLogsBySeed, SetFitsTheDevice) {
    const std::vector<DeviceLog> logs = MakeDemoLogs(GetParam());
    ASSERT_EQ(logs.size(), 4u);
    EXPECT_EQ(logs[kFlight].periodMs, 1000);
    EXPECT_EQ(logs[kFlight].samples.size(), 7200u);  // two hours
    EXPECT_GE(logs[kShort].samples.size(), 1u);
    EXPECT_LT(logs[kShort].samples.size(), 6u);  // too short to chart
    EXPECT_EQ(logs[kRide].periodMs, 2000);
    EXPECT_EQ(logs[kHike].periodMs, 5000);
    QString error;
    const QByteArray stream = EncodeLogStream(logs, &error);
    ASSERT_FALSE(stream.isEmpty()) << error.toStdString();
    EXPECT_LE(stream.size() - 4, kDeviceMemoryBytes);
}

// Launch, several thermals whose climb is noisy and differs from core to core, glides between
// them at the glider's sink, a landing well below the launch, standing still at both ends.
TEST_P(DemoLogsBySeed, FlightClimbsInThermalsAndGlidesBetweenThem) {
    const std::vector<double> alt = altitudes(MakeDemoLogs(GetParam())[kFlight]);
    const int n = int(alt.size());
    EXPECT_LT(rangeOf(alt, 0, 60), 1.5) << "on launch";
    EXPECT_LT(rangeOf(alt, n - 120, n), 1.5) << "landed";
    EXPECT_LT(alt.back(), alt.front() - 500);
    EXPECT_LT(*std::max_element(alt.begin(), alt.end()), 3100);

    const std::vector<Leg> legs = legsOf(alt, 100);
    std::vector<double> climbRates;
    for (size_t i = 0; i < legs.size(); ++i) {
        const Leg& leg = legs[i];
        const double rate = leg.heightM / (leg.to - leg.from);
        if (leg.heightM > 0) {
            climbRates.push_back(rate);
            // The rate over 5 s, as the chart draws it, surges and drops in every thermal.
            std::vector<double> vario;
            for (int j = leg.from + 5; j <= leg.to; ++j)
                vario.push_back((alt[size_t(j)] - alt[size_t(j - 5)]) / 5);
            EXPECT_GT(standardDeviation(vario), 0.4) << "climb " << i;
        } else if (i + 1 < legs.size()) {
            // Between thermals, not the final glide: about the polar's sink, in air that moves.
            EXPECT_GT(-rate, 0.6) << "glide " << i;
            EXPECT_LT(-rate, 2.8) << "glide " << i;
        }
    }
    EXPECT_GE(climbRates.size(), 4u);
    const auto [weakest, strongest] = std::minmax_element(climbRates.begin(), climbRates.end());
    EXPECT_GT(*strongest - *weakest, 0.5);
    EXPECT_LT(legs.back().heightM, -500) << "the final glide";
}

// Out and home over hills: climbs at what a rider can push, descents that gravity makes faster,
// stops standing still.
TEST_P(DemoLogsBySeed, RideGoesOverHillsWithShortStops) {
    const DeviceLog ride = MakeDemoLogs(GetParam())[kRide];
    const std::vector<double> alt = altitudes(ride);
    const double sampleS = ride.periodMs / 1000.0;
    EXPECT_NEAR(alt.back(), alt.front(), 40) << "back home";

    int climbs = 0, descents = 0;
    double climbed = 0;
    for (const Leg& leg : legsOf(alt, 60)) {
        (leg.heightM > 0 ? climbs : descents) += 1;
        climbed += std::max(0.0, leg.heightM);
    }
    EXPECT_GE(climbs, 2);
    EXPECT_GE(descents, 2);
    EXPECT_GT(climbed, 300);

    const int minute = int(60 / sampleS);
    double fastestUp = 0, fastestDown = 0;
    for (size_t i = size_t(minute); i < alt.size(); ++i) {
        const double rate = (alt[i] - alt[i - size_t(minute)]) / 60;
        fastestUp = std::max(fastestUp, rate);
        fastestDown = std::max(fastestDown, -rate);
    }
    EXPECT_GT(fastestUp, 0.15);  // 540 to 1800 m/h
    EXPECT_LT(fastestUp, 0.5);
    EXPECT_GT(fastestDown, 2 * fastestUp);
    EXPECT_GE(flatStretches(alt, int(20 / sampleS)), 3);
}

// Up to a summit and back, the logger stopping by itself at each rest after standing for its
// delay, and for good at the end.
TEST_P(DemoLogsBySeed, HikeStopsByItselfAndEndsWithTheFinalStop) {
    const DeviceLog hike = MakeDemoLogs(GetParam())[kHike];
    const std::vector<double> alt = altitudes(hike);
    const int n = int(alt.size());
    const int standing = 30 * 1000 / hike.periodMs;  // the device's auto stop/start delay
    int stops = 0;
    for (int i = 0; i < n; ++i) {
        const qint32 mark = hike.samples[size_t(i)].autoStopTime;
        if (mark == 0) continue;
        ASSERT_GE(i + 1, standing);
        EXPECT_LT(rangeOf(alt, i + 1 - standing, i + 1), 1.0) << "standing before the mark on sample " << i;
        if (i + 1 == n) {
            EXPECT_EQ(mark, -1);
        } else {
            EXPECT_GE(mark, 60) << "sample " << i;
            ++stops;
        }
    }
    EXPECT_EQ(hike.samples.back().autoStopTime, -1);
    EXPECT_GE(stops, 2);

    const auto summit = std::max_element(alt.begin(), alt.end());
    EXPECT_GT(*summit - alt.front(), 500);
    const double summitAt = double(summit - alt.begin()) / n;
    EXPECT_GT(summitAt, 0.25);
    EXPECT_LT(summitAt, 0.75);
    EXPECT_NEAR(alt.back(), alt.front(), 40) << "back at the car";
}

INSTANTIATE_TEST_SUITE_P(Seeds, DemoLogsBySeed,
                         ::testing::Values(1u, 2u, 3u, 5u, 7u, 42u, 1234u, 4000000000u));

bool sameSamples(const DeviceLog& a, const DeviceLog& b) {
    return a.periodMs == b.periodMs && a.samples.size() == b.samples.size() &&
           std::equal(a.samples.begin(), a.samples.end(), b.samples.begin(),
                      [](const DeviceLogSample& x, const DeviceLogSample& y) {
                          return x.pressurePa == y.pressurePa && x.autoStopTime == y.autoStopTime;
                      });
}

TEST(DemoLogs, TheSeedDecidesTheLogs) {
    const std::vector<DeviceLog> a = MakeDemoLogs(11), again = MakeDemoLogs(11), b = MakeDemoLogs(12);
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_TRUE(sameSamples(a[i], again[i])) << "log " << i;
        EXPECT_FALSE(sameSamples(a[i], b[i])) << "log " << i;
    }
}

}  // namespace
