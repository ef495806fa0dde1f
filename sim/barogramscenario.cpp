#include "sim/barogramscenario.h"

#include <algorithm>
#include <cmath>

#include "model/altitude.h"
#include "sim/altituderecorder.h"
#include "sim/demologs.h"
#include "sim/gliderphysics.h"
#include "sim/groundtrips.h"

namespace {

// A pilot who is this low above the landing field and finds no lift goes in to land.
constexpr double kGiveUpM = 50;
// Below this height above the field the pilot takes any thermal, a weak one included.
constexpr double kLowSaveM = 300;
// Thermals are not worked within this of the cloud base.
constexpr double kBelowBaseM = 250;
// No flight of a scenario lasts longer; a plan that never lands is cut here.
constexpr int kLongestFlightS = 12 * 3600;

}  // namespace

BarogramScenario::BarogramScenario(quint32 seed, double startM) : m_random(seed) {
    m_points.push_back({0, startM});
}

void BarogramScenario::step(double seconds, double altitudeM) {
    m_points.push_back({m_points.back().seconds + seconds, altitudeM});
}

double BarogramScenario::altitudeAt(double seconds) const {
    const auto after = std::upper_bound(m_points.begin(), m_points.end(), seconds,
                                        [](double s, const Point& p) { return s < p.seconds; });
    if (after == m_points.begin()) return m_points.front().altitudeM;
    if (after == m_points.end()) return m_points.back().altitudeM;
    const Point& a = *(after - 1);
    const Point& b = *after;
    return a.altitudeM + (b.altitudeM - a.altitudeM) * (seconds - a.seconds) / (b.seconds - a.seconds);
}

void BarogramScenario::stand(double seconds) {
    for (double left = seconds; left > 0; left -= 1) step(std::min(1.0, left), altitudeM());
}

void BarogramScenario::walk(double heightM, double verticalMps) {
    Wander stride(0.12, 24);
    Wander steepness(0.35, 120);  // the path: steeper and flatter pieces
    const double direction = heightM < 0 ? -1 : 1;
    const double startM = altitudeM();
    double done = 0;
    while (done < std::abs(heightM)) {
        const double change = (1 + stride.next(m_random)) * (1 + steepness.next(m_random));
        done = std::min(std::abs(heightM), done + verticalMps * std::max(0.2, change));
        step(1, startM + direction * done);
    }
}

void BarogramScenario::rideCableCar(double heightM, double verticalMps) {
    constexpr double kSpeedUpS = 10;
    constexpr double kSlowDownS = 8;
    constexpr double kTowerSwingM = 0.6;
    const double direction = heightM < 0 ? -1 : 1;
    const double height = std::abs(heightM);
    const double startM = altitudeM();
    double done = 0;
    for (int t = 1; done < height; ++t) {
        const double progress = done / height;
        // The rope sags between the stations: flatter near the lower one.
        double rate = verticalMps * (0.8 + 0.4 * (direction > 0 ? progress : 1 - progress));
        rate *= std::min(1.0, t / kSpeedUpS);
        rate = std::min(rate, std::max(0.2, (height - done) / kSlowDownS * 2));
        done = std::min(height, done + rate);
        // Over the towers at a third and two thirds of the way the cabin rises and dips a little.
        double swing = 0;
        for (const double tower : {1.0 / 3, 2.0 / 3}) {
            const double x = (done / height - tower) * 20;  // -1 .. 1 around the tower
            if (std::abs(x) < 1) swing += kTowerSwingM * Wave((x + 1) / 2);
        }
        step(1, startM + direction * done + swing);
    }
    step(1, startM + direction * height);
}

void BarogramScenario::autoStop(int seconds) {
    m_gaps.push_back({this->seconds(), seconds});
    step(seconds, altitudeM());
}

void BarogramScenario::rideBike() { runTrip(kRideStepS, RideBike); }

void BarogramScenario::hike() { runTrip(kHikeStepS, Hike); }

void BarogramScenario::runTrip(int stepS, void (*trip)(DemoRandom&, AltitudeRecorder&)) {
    // The trip's own heights, moved so that it starts where the day has got to.
    class Timeline : public AltitudeRecorder {
    public:
        Timeline(BarogramScenario& day, int stepS) : m_day(day), m_stepS(stepS) {}
        void record(double altitudeM) override {
            if (!m_started) m_offsetM = m_day.altitudeM() - altitudeM;
            m_started = true;
            m_day.step(m_stepS, altitudeM + m_offsetM);
        }
        void pause(int seconds) override { m_day.autoStop(seconds); }
        void finalStop() override {}

    private:
        BarogramScenario& m_day;
        int m_stepS;
        bool m_started = false;
        double m_offsetM = 0;
    };
    Timeline timeline(*this, stepS);
    trip(m_random, timeline);
}

void BarogramScenario::fly(const ScenarioFlight& plan) {
    const double takeoffS = seconds();
    const double launchM = altitudeM();
    GliderAir air;
    Wander rope(0.04, 20);  // the winch keeps the rope's pull nearly even
    enum class Phase { Tow, Glide, Thermal, FinalGlide } phase = Phase::Glide;
    double altM = launchM;
    double glideKmh = 38;
    int glideLeftS = 0;
    double ridgeLiftMps = 0;
    Thermal core{};
    const auto startGlide = [&](int minS, int maxS) {
        phase = Phase::Glide;
        glideKmh = m_random.uniform(35, 44);
        glideLeftS = m_random.between(minS, maxS);
    };
    if (plan.launch == ScenarioFlight::Launch::Winch) {
        phase = Phase::Tow;
    } else {
        startGlide(20, 80);
        ridgeLiftMps = plan.ridgeLiftMps;
    }

    for (int t = 1; t <= kLongestFlightS; ++t) {
        const double heightLeftM = altM - plan.landingM;
        const double timeLeftS = plan.airtimeS - t;
        const bool canClimb = altM < plan.cloudBaseM - kBelowBaseM;
        // Home on time with a normal glide, or too low to stay up (a top landing never gives up).
        const bool timeToLand = (heightLeftM > 0 && heightLeftM >= 1.4 * timeLeftS) ||
                                (!plan.topLanding && heightLeftM < kGiveUpM);
        double varioMps = 0;
        switch (phase) {
            case Phase::Tow:
                varioMps = plan.towClimbMps * std::min(1.0, t / 8.0) * (1 + rope.next(m_random));
                if (altM >= launchM + plan.towHeightM) startGlide(60, 200);
                break;
            case Phase::Glide: {
                if (timeToLand && heightLeftM > 0) {
                    phase = Phase::FinalGlide;
                    varioMps = GlideToLanding(m_random, air, heightLeftM, std::max(1, int(timeLeftS)));
                    break;
                }
                const double airMps = -0.25 + air.airmass.next(m_random) + ridgeLiftMps;
                ridgeLiftMps *= 0.97;
                varioMps = GlideThrough(m_random, air, glideKmh, airMps);
                if (--glideLeftS <= 0 || heightLeftM < kLowSaveM) {
                    if (canClimb) {
                        core = FindThermal(m_random, altM, plan.cloudBaseM, heightLeftM < kLowSaveM);
                        phase = Phase::Thermal;
                    } else {
                        startGlide(60, 200);
                    }
                }
                break;
            }
            case Phase::Thermal: {
                varioMps = CircleInThermal(m_random, air, core, altM, plan.cloudBaseM);
                const double topM = std::min(core.topM, plan.cloudBaseM);
                if (timeToLand && heightLeftM > 0)
                    phase = Phase::FinalGlide;
                else if (altM >= topM - 30 || (core.ageS > core.centringS + 45 && core.averageMps < 0.25))
                    startGlide(90, 420);
                break;
            }
            case Phase::FinalGlide:
                varioMps = GlideToLanding(m_random, air, heightLeftM, std::max(1, int(timeLeftS)));
                break;
        }
        altM += varioMps;
        if (phase == Phase::FinalGlide && altM <= plan.landingM) {
            step(1, plan.landingM);
            break;
        }
        step(1, altM);
    }
    m_flights.push_back({takeoffS, seconds()});
}

void BarogramScenario::recordFrom(double seconds) { m_onS = seconds; }

void BarogramScenario::recordUntil(double seconds) { m_offS = seconds; }

ScenarioLog BarogramScenario::record(const ScenarioLogger& logger) const {
    ScenarioLog out;
    TMeas& log = out.log;
    log.SamplePeriod = logger.periodMs;
    const double periodS = logger.periodMs / 1000.0;
    const double endS = m_offS < 0 ? seconds() : std::min(m_offS, seconds());
    DemoRandom noise(logger.noiseSeed);
    std::vector<double> times;  // of each sample on the day's timeline
    auto gap = m_gaps.begin();
    for (double t = m_onS; t <= endS + 1e-9;) {
        // The moving average of the readings before the sample, the weather, the sensor's noise,
        // whole pascals.
        double altitude = altitudeAt(t);
        if (logger.smoothingS > 0) {
            constexpr int kReadings = 8;
            altitude = 0;
            for (int i = 0; i < kReadings; ++i) altitude += altitudeAt(t - logger.smoothingS * i / kReadings);
            altitude /= kReadings;
        }
        altitude += logger.driftMps * (t - m_onS) + logger.noiseM * noise.normal();
        TLogSample sample;
        sample.Altitude = PressureToAltitude(AltitudeToPressurePa(altitude) / 100.0);
        double next = t + periodS;
        while (gap != m_gaps.end() && gap->fromS < t - 1e-9) ++gap;
        if (gap != m_gaps.end() && gap->fromS < next - 1e-9) {
            // Standing still: the logger stops after this sample and starts again, with a sample,
            // when the altitude moves at the pause's end.
            next = gap->fromS + gap->seconds;
            ++gap;
            if (next <= endS + 1e-9) {
                sample.AutoStop = 1;
                sample.AutoStopTime = std::max(1, int(std::lround(next - t - periodS)));
            }
        }
        log.Samples.push_back(sample);
        times.push_back(t);
        t = next;
    }
    log.BaseAlt = LowestAltitude(log);

    // The true moments on the log's clock: one period per sample, between samples in proportion.
    const auto clock = [&](double s) {
        if (s <= times.front()) return 0.0;
        if (s >= times.back()) return double(times.size() - 1) * periodS;
        const size_t k = size_t(std::upper_bound(times.begin(), times.end(), s) - times.begin()) - 1;
        return (double(k) + (s - times[k]) / (times[k + 1] - times[k])) * periodS;
    };
    for (const TrueFlight& f : m_flights) {
        if (f.landingS <= m_onS || f.takeoffS >= endS || times.empty()) continue;
        out.flights.push_back({clock(f.takeoffS), clock(f.landingS)});
    }
    return out;
}
