#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/flightphases.h"
#include "model/logstreamdecoder.h"
#include "sim/barogramscenario.h"
#include "sim/demologs.h"
#include "sim/logstreamencoder.h"

namespace {

// ---- Logs drawn by hand ------------------------------------------------------------------------

// A log of straight pieces between corners (seconds, metres), sampled at a period, with a
// little noise of its own.
TMeas drawnLog(qint32 periodMs, double noiseM, const std::vector<std::pair<double, double>>& corners,
               quint32 seed = 1) {
    TMeas log;
    log.SamplePeriod = periodMs;
    DemoRandom noise(seed);
    const double endS = corners.back().first;
    size_t piece = 0;
    for (qint64 k = 0; k * periodMs <= qint64(endS * 1000); ++k) {
        const double t = double(k * periodMs) / 1000;
        while (piece + 2 < corners.size() && t > corners[piece + 1].first) ++piece;
        const auto [t0, a0] = corners[piece];
        const auto [t1, a1] = corners[piece + 1];
        TLogSample s;
        s.Altitude = a0 + (a1 - a0) * (t - t0) / (t1 - t0) + noiseM * noise.normal();
        log.Samples.push_back(s);
    }
    return log;
}

std::vector<FlightPhase> phasesOf(const FlightPhases& p, PhaseKind kind) {
    std::vector<FlightPhase> out;
    for (const FlightPhase& phase : p.phases)
        if (phase.kind == kind) out.push_back(phase);
    return out;
}

bool topLevel(PhaseKind k) {
    return k == PhaseKind::Ground || k == PhaseKind::Flight || k == PhaseKind::Pause;
}

// What the window and the command line rely on: the ground, flight and pause phases follow each
// other from the first sample to the last, each sharing its last sample with the next one's
// first (a pause spans the two samples around the device's stop); climbs lie within their
// flight, ascents and descents within their ground phase.
void expectPhasesCoverTheLog(const FlightPhases& p, const TMeas& log) {
    const qint64 n = qint64(log.Samples.size());
    qint64 next = 0;
    const FlightPhase* parent = nullptr;
    for (const FlightPhase& phase : p.phases) {
        EXPECT_LE(phase.firstSample, phase.lastSample);
        if (topLevel(phase.kind)) {
            EXPECT_EQ(phase.firstSample, next) << "phases leave a hole or overlap";
            next = phase.lastSample;
            parent = &phase;
            if (phase.kind == PhaseKind::Pause) {
                EXPECT_EQ(phase.lastSample, phase.firstSample + 1);
                EXPECT_TRUE(log.Samples[size_t(phase.firstSample)].AutoStop);
            }
            continue;
        }
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(parent->kind, phase.kind == PhaseKind::Climb ? PhaseKind::Flight : PhaseKind::Ground);
        EXPECT_GE(phase.firstSample, parent->firstSample);
        EXPECT_LE(phase.lastSample, parent->lastSample);
    }
    if (n > 0) EXPECT_EQ(next, n - 1);
    // A flight never spans an auto stop.
    for (const FlightPhase& f : phasesOf(p, PhaseKind::Flight)) {
        for (qint64 i = f.firstSample; i < f.lastSample; ++i)
            EXPECT_FALSE(log.Samples[size_t(i)].AutoStop) << "a flight across the auto stop on sample " << i;
    }
}

// ---- The table ---------------------------------------------------------------------------------

// How the device writes: its period, the noise left in a sample and its moving average, from
// the raw preset to strongly smoothed long-term logging.
struct Preset {
    const char* name;
    qint32 periodMs;
    double noiseM;
    double smoothingS;
};
constexpr Preset kRaw{"raw 0.2 s", 200, 0.5, 0};
constexpr Preset kResponsive{"responsive 0.2 s", 200, 0.25, 0.5};
constexpr Preset kRawSecond{"raw 1 s", 1000, 0.5, 0};
constexpr Preset kSecond{"1 s", 1000, 0.12, 1};
constexpr Preset kBiking{"2 s", 2000, 0.1, 4};
constexpr Preset kFive{"5 s", 5000, 0.1, 6};
constexpr Preset kTrekking{"10 s", 10000, 0.08, 6.5};
constexpr Preset kHalfMinute{"30 s", 30000, 0.05, 10};
constexpr Preset kLongest{"65 s", 65000, 0.05, 10};

using DayBuilder = std::function<void(BarogramScenario&, DemoRandom&)>;

// A day of the simulator's physics, recorded once for each preset (each with its own seed).
struct SimulatedDay {
    const char* name;
    double startM;
    DayBuilder build;
    std::vector<Preset> presets;
};

ScenarioFlight thermalFlight(double landingM, double airtimeS) {
    ScenarioFlight f;
    f.landingM = landingM;
    f.airtimeS = airtimeS;
    f.cloudBaseM = 2600;
    return f;
}
ScenarioFlight sledRide(double landingM) {
    ScenarioFlight f;
    f.landingM = landingM;
    f.cloudBaseM = 0;  // no thermal: straight down
    return f;
}

std::vector<SimulatedDay> simulatedDays() {
    using Launch = ScenarioFlight::Launch;
    return {
        {"hill launch, thermals",
         1600,
         [](BarogramScenario& s, DemoRandom& r) {
             s.stand(r.uniform(120, 600));
             ScenarioFlight f = thermalFlight(1600 - r.uniform(900, 1100), r.uniform(3600, 3 * 3600));
             f.ridgeLiftMps = r.uniform(0.6, 1.2);
             s.fly(f);
             s.stand(r.uniform(300, 900));
         },
         {kRaw, kSecond, kFive, kTrekking, kLongest}},
        {"hill launch, sled ride",
         1400,
         [](BarogramScenario& s, DemoRandom& r) {
             s.stand(r.uniform(120, 600));
             ScenarioFlight f = sledRide(1400 - r.uniform(500, 1000));
             f.ridgeLiftMps = r.uniform(0.3, 1.0);
             s.fly(f);
             s.stand(r.uniform(300, 900));
         },
         {kRaw, kResponsive, kRawSecond, kBiking, kTrekking}},
        {"winch launch, glide",
         110,
         [](BarogramScenario& s, DemoRandom& r) {
             s.stand(r.uniform(120, 600));
             ScenarioFlight f = sledRide(110);
             f.launch = Launch::Winch;
             f.towHeightM = r.uniform(300, 600);
             f.towClimbMps = r.uniform(1.5, 3);
             s.fly(f);
             s.stand(r.uniform(300, 900));
         },
         {kRaw, kSecond, kFive, kTrekking}},
        {"winch launch, thermals",
         110,
         [](BarogramScenario& s, DemoRandom& r) {
             s.stand(r.uniform(120, 600));
             ScenarioFlight f = thermalFlight(110, r.uniform(3600, 7200));
             f.launch = Launch::Winch;
             f.towHeightM = r.uniform(300, 600);
             f.cloudBaseM = 1600;
             s.fly(f);
             s.stand(r.uniform(300, 900));
         },
         {kSecond, kBiking, kHalfMinute}},
        {"top landing",
         1200,
         [](BarogramScenario& s, DemoRandom& r) {
             s.stand(r.uniform(120, 600));
             ScenarioFlight f = thermalFlight(1200, r.uniform(3000, 5400));
             f.topLanding = true;
             s.fly(f);
             s.stand(r.uniform(300, 900));
         },
         {kRawSecond, kFive, kTrekking, kHalfMinute}},
        {"switched on in the air",
         1600,
         [](BarogramScenario& s, DemoRandom& r) {
             s.stand(300);
             const double takeoffS = s.seconds();
             s.fly(thermalFlight(650, r.uniform(3600, 7200)));
             s.stand(600);
             s.recordFrom(takeoffS + r.uniform(300, 1800));
         },
         {kSecond, kBiking, kTrekking}},
        {"memory full in the air",
         1600,
         [](BarogramScenario& s, DemoRandom& r) {
             s.stand(r.uniform(120, 600));
             const double takeoffS = s.seconds();
             s.fly(thermalFlight(650, r.uniform(3600, 7200)));
             s.recordUntil(takeoffS + r.uniform(1200, 3000));
         },
         {kRaw, kSecond, kFive}},
        {"switched on just before take-off, off after landing",
         1500,
         [](BarogramScenario& s, DemoRandom& r) {
             s.stand(600);
             s.recordFrom(s.seconds() - r.uniform(15, 90));
             s.fly(thermalFlight(700, r.uniform(1800, 5400)));
             s.stand(r.uniform(10, 90));
             s.recordUntil(s.seconds());
         },
         {kRaw, kSecond, kBiking}},
        {"three flights, cable car up between",
         600,
         [](BarogramScenario& s, DemoRandom& r) {
             for (int i = 0; i < 3; ++i) {
                 s.stand(r.uniform(300, 900));
                 s.rideCableCar(1000, r.uniform(2.5, 5));
                 s.stand(r.uniform(120, 400));
                 s.walk(r.uniform(20, 60), 0.2);
                 s.stand(r.uniform(300, 900));
                 s.fly(sledRide(600));
             }
             s.stand(600);
         },
         {kRawSecond, kSecond, kBiking, kFive, kTrekking}},
        {"hike and fly",
         800,
         [](BarogramScenario& s, DemoRandom& r) {
             s.stand(60);
             s.walk(r.uniform(800, 1300), r.uniform(0.12, 0.25));
             s.stand(r.uniform(300, 1200));
             ScenarioFlight f = thermalFlight(800, r.uniform(1800, 3600));
             f.cloudBaseM = 3000;
             s.fly(f);
             s.stand(r.uniform(120, 900));
         },
         {kSecond, kFive, kTrekking, kHalfMinute}},
        {"auto stops on launch and after landing",
         1500,
         [](BarogramScenario& s, DemoRandom& r) {
             s.stand(r.uniform(200, 400));
             s.autoStop(r.between(300, 1500));
             s.fly(thermalFlight(700, r.uniform(1800, 5400)));
             s.stand(30);
             s.autoStop(r.between(300, 900));
             s.walk(-15, 0.1);
             s.stand(40);
         },
         {kSecond, kFive, kTrekking}},
        {"ground: bike ride",
         300,
         [](BarogramScenario& s, DemoRandom&) {
             s.stand(30);
             s.rideBike();
             s.stand(60);
         },
         {kSecond, kBiking, kFive, kTrekking}},
        {"ground: hike with auto stops",
         900,
         [](BarogramScenario& s, DemoRandom&) {
             s.stand(30);
             s.hike();
         },
         {kSecond, kFive, kTrekking, kHalfMinute, kLongest}},
        {"ground: cable car up, a walk, down again",
         900,
         [](BarogramScenario& s, DemoRandom& r) {
             s.stand(300);
             s.walk(30, 0.15);
             s.stand(r.uniform(120, 600));
             s.rideCableCar(r.uniform(500, 1500), r.uniform(2, 6));
             s.stand(r.uniform(120, 900));
             s.walk(r.uniform(50, 200), 0.2);
             s.stand(600);
             s.walk(-r.uniform(50, 200), 0.3);
             s.stand(r.uniform(300, 900));
             s.rideCableCar(-r.uniform(400, 1200), r.uniform(3, 6));
             s.stand(300);
         },
         {kRaw, kSecond, kBiking, kTrekking, kHalfMinute, kLongest}},
    };
}

// A case of the table: a log and its true flights (none for a hike, a ride, a cable car).
struct TableCase {
    std::string name;
    std::string preset;
    TMeas log;
    std::vector<TrueFlight> flights;
    bool ground;
};

std::vector<TableCase> drawnCases() {
    std::vector<TableCase> out;
    // Down from a hill at 1.25 m/s.
    out.push_back({"drawn: sled ride",
                   "1 s, 0.15 m",
                   drawnLog(1000, 0.15, {{0, 1000}, {300, 1000}, {780, 400}, {1380, 400}}),
                   {{300, 780}},
                   false});
    // 2.5 m/s up the rope to 500 m, gliding down at 1.1 m/s.
    out.push_back({"drawn: winch launch",
                   "0.5 s, 0.3 m",
                   drawnLog(500, 0.3, {{0, 100}, {200, 100}, {360, 500}, {724, 100}, {1100, 100}}),
                   {{200, 724}},
                   false});
    // Thermals of 1.5 m/s and glides of 1.2 m/s, back on the launch at 1200 m.
    out.push_back({"drawn: thermals, top landing",
                   "2 s, 0.1 m",
                   drawnLog(2000, 0.1,
                            {{0, 1200},
                             {400, 1200},
                             {600, 1500},
                             {850, 1200},
                             {1050, 1500},
                             {1300, 1200},
                             {1500, 1500},
                             {1750, 1200},
                             {2500, 1200}}),
                   {{400, 1750}},
                   false});
    // A long afternoon at 65 s: up 1200 m in thermals, down in long glides.
    out.push_back(
        {"drawn: thermals at 65 s",
         "65 s, 0.05 m",
         drawnLog(
             65000, 0.05,
             {{0, 900}, {1300, 900}, {2100, 1700}, {3500, 1100}, {4500, 2100}, {6400, 300}, {8000, 300}}),
         {{1300, 6400}},
         false});
    // The log starts 10 minutes into a flight, gliding.
    out.push_back({"drawn: switched on in the air",
                   "1 s, 0.2 m",
                   drawnLog(1000, 0.2, {{0, 1500}, {600, 900}, {900, 1200}, {1700, 300}, {2300, 300}}),
                   {{0, 1700}},
                   false});
    // Walking up at 0.2 m/s, resting on top, down at 0.5 m/s.
    out.push_back(
        {"drawn ground: walk up and down",
         "10 s, 0.1 m",
         drawnLog(10000, 0.1, {{0, 500}, {300, 500}, {4300, 1300}, {5500, 1300}, {7100, 500}, {7700, 500}}),
         {},
         true});
    // Up at 0.3 m/s, down a pass at 0.8 m/s for ten minutes.
    out.push_back(
        {"drawn ground: ride over a pass",
         "2 s, 0.1 m",
         drawnLog(2000, 0.1, {{0, 300}, {120, 300}, {2120, 900}, {2420, 900}, {3170, 300}, {3600, 300}}),
         {},
         true});
    // A cable car: 4 m/s up, a wait, 4 m/s down; a chairlift at 1.5 m/s.
    out.push_back({"drawn ground: cable car and chairlift",
                   "1 s, 0.2 m",
                   drawnLog(1000, 0.2,
                            {{0, 900},
                             {300, 900},
                             {500, 1700},
                             {1700, 1700},
                             {1900, 900},
                             {2500, 900},
                             {2900, 1500},
                             {3500, 1500}}),
                   {},
                   true});
    return out;
}

std::vector<TableCase> tableCases() {
    std::vector<TableCase> out;
    quint32 seed = 1000;
    for (const SimulatedDay& day : simulatedDays()) {
        for (const Preset& preset : day.presets) {
            ++seed;
            DemoRandom random(seed);
            BarogramScenario scenario(seed * 7919, day.startM);
            day.build(scenario, random);
            ScenarioLogger logger{preset.periodMs, preset.noiseM, preset.smoothingS,
                                  random.uniform(-5e-4, 5e-4), seed};
            ScenarioLog recorded = scenario.record(logger);
            const bool ground = std::string(day.name).rfind("ground:", 0) == 0;
            out.push_back({day.name, preset.name, std::move(recorded.log), recorded.flights, ground});
        }
    }
    for (TableCase& drawn : drawnCases()) out.push_back(std::move(drawn));
    return out;
}

// The most a take-off or a landing may be off: 30 s, or 2% of the flight's duration.
double toleranceS(const TrueFlight& f) { return std::max(30.0, 0.02 * (f.landingS - f.takeoffS)); }

std::string flightsText(const std::vector<std::pair<double, double>>& flights) {
    if (flights.empty()) return "-";
    std::string text;
    for (const auto& [takeoff, landing] : flights) {
        if (!text.empty()) text += ", ";
        text += std::to_string(std::lround(takeoff)) + "-" + std::to_string(std::lround(landing));
    }
    return text;
}

// The table of the closing note: for each case the true and the detected take-offs and
// landings (seconds on the log's clock) and the largest error.
TEST(FlightPhasesAccuracy, TableOfTrueTakeoffsAndLandings) {
    const std::vector<TableCase> cases = tableCases();
    int wrong = 0;
    std::printf("%-52s %-17s %-33s %-33s %s\n", "case", "preset", "true (s)", "detected (s)", "error (s)");
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.name + ", " + c.preset);
        const FlightPhases p = DetectFlightPhases(c.log);
        expectPhasesCoverTheLog(p, c.log);
        const double periodS = c.log.SamplePeriod / 1000.0;
        std::vector<std::pair<double, double>> detected, truth;
        for (const FlightPhase& f : phasesOf(p, PhaseKind::Flight))
            detected.push_back({double(f.firstSample) * periodS, double(f.lastSample) * periodS});
        for (const TrueFlight& f : c.flights) truth.push_back({f.takeoffS, f.landingS});

        bool right = detected.size() == truth.size();
        double error = 0;
        for (size_t i = 0; right && i < truth.size(); ++i) {
            const double e = std::max(std::abs(detected[i].first - truth[i].first),
                                      std::abs(detected[i].second - truth[i].second));
            error = std::max(error, e);
            right = e <= toleranceS(c.flights[i]);
        }
        if (c.ground) EXPECT_TRUE(detected.empty()) << "a flight in a ground activity";
        if (!right) ++wrong;
        const std::string errorText = detected.size() != truth.size() ? "flights differ"
                                      : truth.empty()                 ? "-"
                                                                      : std::to_string(std::lround(error));
        std::printf("%-52s %-17s %-33s %-33s %s%s\n", c.name.c_str(), c.preset.c_str(),
                    flightsText(truth).c_str(), flightsText(detected).c_str(), errorText.c_str(),
                    right ? "" : "  WRONG");
    }
    std::printf("%d of %zu cases wrong\n", wrong, cases.size());
    EXPECT_LE(wrong * 20, int(cases.size())) << "more than one case in twenty";
}

// ---- Behaviours --------------------------------------------------------------------------------

// The demo logs as the program downloads them: one flight in the paraglider's log, none in the
// ride, the hike or the short log; the ride and the hike have their ascent rates.
TEST(FlightPhases, DemoLogsAreAFlightARideAndAHike) {
    for (const quint32 seed : {1u, 2u, 3u, 42u}) {
        SCOPED_TRACE(seed);
        const LogStreamDecodeResult decoded = DecodeLogStream(EncodeLogStream(MakeDemoLogs(seed)));
        ASSERT_EQ(decoded.logs.size(), 4);
        const FlightPhases flight = DetectFlightPhases(decoded.logs[0]);
        EXPECT_EQ(flight.kind, LogKind::Flight);
        EXPECT_EQ(flight.flights, 1);
        EXPECT_GE(flight.climbs, 3);
        for (const int i : {1, 2, 3}) {
            const FlightPhases ground = DetectFlightPhases(decoded.logs[i]);
            EXPECT_EQ(ground.kind, LogKind::Ground) << "log " << i;
            EXPECT_EQ(ground.flights, 0) << "log " << i;
        }
        for (const int i : {2, 3}) {
            const FlightPhases trip = DetectFlightPhases(decoded.logs[i]);
            // A rider climbs 500 to 1800 m an hour, a walker 200 to 700.
            EXPECT_GT(trip.ascentRate_m_per_h, 150) << "log " << i;
            EXPECT_LT(trip.ascentRate_m_per_h, 1800) << "log " << i;
            EXPECT_GT(trip.ascent_m, 300) << "log " << i;
        }
    }
}

// A thermal of 300 m at 1.5 m/s is a climb; a bump of 20 m and a climb of 40 m at 0.1 m/s are not.
TEST(FlightPhases, ClimbsGainThirtyMetresAtTwoTenthsAMetreASecond) {
    const TMeas log = drawnLog(1000, 0.1,
                               {{0, 1500},
                                {300, 1500},
                                {540, 1212},   // glide at 1.2 m/s
                                {740, 1512},   // thermal: 300 m in 200 s
                                {1040, 1152},  // glide
                                {1060, 1172},  // a bump of 20 m
                                {1160, 1052},  // glide
                                {1560, 1092},  // zero sink: 40 m in 400 s
                                {2290, 216},   // final glide
                                {2900, 216}});
    const FlightPhases p = DetectFlightPhases(log);
    ASSERT_EQ(p.flights, 1);
    const std::vector<FlightPhase> climbs = phasesOf(p, PhaseKind::Climb);
    ASSERT_EQ(climbs.size(), 1u);
    EXPECT_EQ(p.climbs, 1);
    EXPECT_NEAR(climbs[0].gain_m, 300, 8);
    EXPECT_NEAR(climbs[0].meanRate_ms, 1.5, 0.08);
    EXPECT_NEAR(double(climbs[0].firstSample), 540, 8);
    EXPECT_NEAR(double(climbs[0].lastSample), 740, 8);
    EXPECT_DOUBLE_EQ(p.bestClimb.gain_m, climbs[0].gain_m);
    EXPECT_NEAR(p.bestClimb.duration_s, 200, 10);
    EXPECT_DOUBLE_EQ(p.bestClimb.meanRate_ms, climbs[0].meanRate_ms);
}

// Two flights in a log: the first take-off, the last landing, the time in the air of both.
TEST(FlightPhases, FiguresOfSeveralFlights) {
    const TMeas log = drawnLog(2000, 0.1,
                               {{0, 1000},
                                {300, 1000},
                                {780, 400},  // first flight: 480 s
                                {1500, 400},
                                {1700, 1000},  // a cable car back up
                                {2400, 1000},
                                {3000, 250},  // second flight: 600 s
                                {3600, 250}});
    const FlightPhases p = DetectFlightPhases(log);
    expectPhasesCoverTheLog(p, log);
    EXPECT_EQ(p.kind, LogKind::Flight);
    ASSERT_EQ(p.flights, 2);
    EXPECT_NEAR(double(p.firstTakeoff) * 2, 300, 6);
    EXPECT_NEAR(double(p.lastLanding) * 2, 3000, 6);
    EXPECT_NEAR(p.airtime_s, 480 + 600, 12);
    const std::vector<FlightPhase> flights = phasesOf(p, PhaseKind::Flight);
    EXPECT_DOUBLE_EQ(p.airtime_s, double(flights[0].lastSample - flights[0].firstSample +
                                         flights[1].lastSample - flights[1].firstSample) *
                                      2);
    EXPECT_NEAR(flights[0].meanRate_ms, -1.25, 0.05);
    // The ground between them holds the cable car's ascent of 600 m, ending at its highest
    // sample at the top station (where the noise put it).
    EXPECT_NEAR(p.ascent_m, 600, 2);
    const std::vector<FlightPhase> ascents = phasesOf(p, PhaseKind::Ascent);
    ASSERT_EQ(ascents.size(), 1u);
    EXPECT_GE(double(ascents[0].lastSample) * 2, 1700);
    EXPECT_LE(double(ascents[0].lastSample) * 2, 2400);
}

// At long periods a sample is a long time: take-off and landing are the samples nearer to where
// the curve leaves and meets the ground's level, not the last and first samples on it.
TEST(FlightPhases, AtLongPeriodsTheNearerSampleTakesOffAndLands) {
    // Off at 1015 s, down at 1.5 m/s, landed at 2195 s; samples every 30 s.
    const TMeas log = drawnLog(30000, 0.02, {{0, 2000}, {1015, 2000}, {2195, 230}, {3000, 230}});
    const FlightPhases p = DetectFlightPhases(log);
    ASSERT_EQ(p.flights, 1);
    EXPECT_EQ(p.firstTakeoff * 30, 1020);  // 7.5 m down at 1020 s; on the ground at 990 s
    EXPECT_EQ(p.lastLanding * 30, 2190);   // 7.5 m up at 2190 s; on the ground at 2220 s
}

// The device paused (its auto stop): the samples on both sides are not continuous in time, so
// no flight reaches across, whatever the curve does around it.
TEST(FlightPhases, AnAutoStopIsAPauseNeverPartOfAFlight) {
    TMeas log = drawnLog(1000, 0.1, {{0, 1500}, {300, 1500}, {800, 900}, {1300, 300}, {1800, 300}});
    log.Samples[800].AutoStop = 1;
    log.Samples[800].AutoStopTime = 600;
    const FlightPhases p = DetectFlightPhases(log);
    expectPhasesCoverTheLog(p, log);
    const std::vector<FlightPhase> pauses = phasesOf(p, PhaseKind::Pause);
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(pauses[0].firstSample, 800);
    EXPECT_EQ(pauses[0].lastSample, 801);
    // Its rate is over the time the device stood: one period and the 600 s of the mark.
    EXPECT_NEAR(pauses[0].meanRate_ms, (log.Samples[801].Altitude - log.Samples[800].Altitude) / 601, 1e-9);
    EXPECT_EQ(p.flights, 2);
}

// The ascents and descents of the ground are the flight summary's legs (turns under 3 m
// ignored), and their rates are metres an hour over them.
TEST(FlightPhases, GroundAscentAndDescentPerHour) {
    // Up 300 m in an hour and down in half an hour, at 10 s without noise.
    const TMeas log = drawnLog(10000, 0, {{0, 800}, {60, 800}, {3660, 1100}, {5460, 800}, {6000, 800}});
    const FlightPhases p = DetectFlightPhases(log);
    expectPhasesCoverTheLog(p, log);
    EXPECT_EQ(p.kind, LogKind::Ground);
    EXPECT_NEAR(p.ascent_m, 300, 1e-9);
    EXPECT_NEAR(p.descent_m, 300, 1e-9);
    EXPECT_NEAR(p.ascent_s, 3600, 1e-9);
    EXPECT_NEAR(p.descent_s, 1800, 1e-9);
    EXPECT_NEAR(p.ascentRate_m_per_h, 300, 1e-9);
    EXPECT_NEAR(p.descentRate_m_per_h, 600, 1e-9);
    ASSERT_EQ(phasesOf(p, PhaseKind::Ascent).size(), 1u);
    ASSERT_EQ(phasesOf(p, PhaseKind::Descent).size(), 1u);
    EXPECT_NEAR(phasesOf(p, PhaseKind::Descent)[0].meanRate_ms, -300 / 1800.0, 1e-9);

    // No ascent at all: the rate is not a number, not a speed of zero.
    const FlightPhases flat = DetectFlightPhases(drawnLog(1000, 0, {{0, 500}, {600, 500}}));
    EXPECT_TRUE(std::isnan(flat.ascentRate_m_per_h));
    EXPECT_TRUE(std::isnan(flat.descentRate_m_per_h));
}

TEST(FlightPhases, EmptyTinyAndDamagedLogs) {
    TMeas empty;
    const FlightPhases none = DetectFlightPhases(empty);
    EXPECT_EQ(none.kind, LogKind::Ground);
    EXPECT_TRUE(none.phases.empty());
    EXPECT_EQ(none.firstTakeoff, -1);
    EXPECT_EQ(none.lastLanding, -1);

    TMeas one;
    one.Samples.resize(1);
    const FlightPhases single = DetectFlightPhases(one);
    ASSERT_EQ(single.phases.size(), 1u);
    EXPECT_EQ(single.phases[0].kind, PhaseKind::Ground);
    EXPECT_EQ(single.phases[0].lastSample, 0);
    EXPECT_EQ(single.phases[0].meanRate_ms, 0);

    // A period that is not positive counts as a second, as everywhere else.
    TMeas noPeriod = drawnLog(1000, 0.1, {{0, 1000}, {300, 1000}, {780, 400}, {1380, 400}});
    noPeriod.SamplePeriod = 0;
    const FlightPhases p = DetectFlightPhases(noPeriod);
    EXPECT_EQ(p.flights, 1);
    expectPhasesCoverTheLog(p, noPeriod);

    // Auto stops on every sample: every run is one sample long.
    TMeas stops = drawnLog(1000, 0, {{0, 100}, {5, 100}});
    for (TLogSample& s : stops.Samples) {
        s.AutoStop = 1;
        s.AutoStopTime = 30;
    }
    stops.Samples.back().AutoStopTime = -1;
    const FlightPhases s = DetectFlightPhases(stops);
    expectPhasesCoverTheLog(s, stops);
    EXPECT_EQ(phasesOf(s, PhaseKind::Pause).size(), stops.Samples.size() - 1);
}

}  // namespace
