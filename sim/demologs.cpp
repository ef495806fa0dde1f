#include "sim/demologs.h"

#include <algorithm>
#include <cmath>

#include "sim/demorandom.h"
#include "sim/gliderphysics.h"
#include "sim/groundtrips.h"

namespace {

// What the logger records besides the altitude: the noise of its sensor after its moving
// average, and the weather, which moves the pressure by up to about 2 hPa in a day.
constexpr double kSensorNoisePa = 1.5;
constexpr double kMaxWeatherDriftPaPerS = 0.006;

double standardPressurePa(double altitudeM) {
    const double base = 1.0 - altitudeM * 0.000022558;
    return base > 0 ? 1013.25 * std::pow(base, 1.0 / 0.19) * 100.0 : 0.0;
}

qint32 recordPressurePa(double pa) {
    return static_cast<qint32>(qBound<double>(kMinRecordPressurePa, std::round(pa), kMaxRecordPressurePa));
}

// The logger's pressure readings along a log, in whole pascals as the log stores them.
class Barometer : public AltitudeRecorder {
public:
    Barometer(DemoRandom& random, quint16 periodMs)
        : m_random(random),
          m_periodS(periodMs / 1000.0),
          m_driftPaPerS(random.uniform(-kMaxWeatherDriftPaPerS, kMaxWeatherDriftPaPerS)) {
        m_log.periodMs = periodMs;
    }
    /// Records one sample at an altitude; the time moves on by one period.
    void record(double altitudeM) override {
        const double pa = standardPressurePa(altitudeM) + m_driftPa + kSensorNoisePa * m_random.normal();
        m_log.samples.push_back({recordPressurePa(pa), 0});
        m_driftPa += m_driftPaPerS * m_periodS;
    }
    /// The logger stops by itself after the last sample for a time, as it does when the altitude
    /// stays the same for the auto stop/start delay; the weather goes on.
    void pause(int seconds) override {
        m_log.samples.back().autoStopTime = seconds;
        m_driftPa += m_driftPaPerS * seconds;
    }
    void finalStop() override { m_log.samples.back().autoStopTime = -1; }
    DeviceLog take() { return std::move(m_log); }

private:
    DemoRandom& m_random;
    DeviceLog m_log;
    double m_periodS;
    double m_driftPaPerS;
    double m_driftPa = 0;
};

DeviceLog paragliderFlight(DemoRandom& random) {
    constexpr int kSeconds = 2 * 3600;
    Barometer baro(random, 1000);
    const double launchM = random.uniform(1450, 1750);
    const double landingM = launchM - random.uniform(950, 1150);
    const int takeoffS = random.between(60, 180);
    const int touchdownS = kSeconds - random.between(150, 300);
    // The cloud base, where every thermal ends, rises during the afternoon; the device's records
    // reach about 3500 m.
    const double baseAtStartM = random.uniform(2350, 2600);
    const double baseRiseMps = random.uniform(0, 350) / kSeconds;

    GliderAir air;
    enum class Phase { OnLaunch, Glide, Thermal, FinalGlide, Landed } phase = Phase::OnLaunch;
    double altM = launchM;
    double glideKmh = 38;
    int glideLeftS = 0;
    double ridgeLiftMps = 0;
    Thermal core{};

    const auto startGlide = [&](int minS, int maxS) {
        phase = Phase::Glide;
        glideKmh = random.uniform(35, 44);
        glideLeftS = random.between(minS, maxS);
    };
    const auto startThermal = [&](double baseM, bool lowSave) {
        core = FindThermal(random, altM, baseM, lowSave);
        phase = Phase::Thermal;
    };

    for (int t = 0; t < kSeconds; ++t) {
        const double cloudBaseM = baseAtStartM + baseRiseMps * t;
        const double heightLeftM = altM - landingM;
        // The pilot heads for the landing field once a normal glide from here takes all the time
        // that is left, or when no thermal was found in time.
        const bool timeToLand = heightLeftM >= 1.4 * (touchdownS - t) || heightLeftM < 50;
        double varioMps = 0;
        switch (phase) {
            case Phase::OnLaunch:
                if (t >= takeoffS) {
                    startGlide(20, 80);
                    ridgeLiftMps = random.uniform(0.6, 1.2);  // the wind up the slope
                }
                break;
            case Phase::Glide: {
                if (timeToLand) {
                    phase = Phase::FinalGlide;
                    break;
                }
                const double airMps = -0.25 + air.airmass.next(random) + ridgeLiftMps;
                ridgeLiftMps *= 0.97;
                varioMps = GlideThrough(random, air, glideKmh, airMps);
                if (--glideLeftS <= 0 || heightLeftM < 300) {
                    if (altM < cloudBaseM - 250)
                        startThermal(cloudBaseM, heightLeftM < 300);
                    else
                        startGlide(60, 200);  // already near the base: glide on
                }
                break;
            }
            case Phase::Thermal: {
                varioMps = CircleInThermal(random, air, core, altM, cloudBaseM);
                const double topM = std::min(core.topM, cloudBaseM);
                if (timeToLand)
                    phase = Phase::FinalGlide;
                else if (altM >= topM - 30 || (core.ageS > core.centringS + 45 && core.averageMps < 0.25))
                    startGlide(90, 420);
                break;
            }
            case Phase::FinalGlide: {
                varioMps = GlideToLanding(random, air, heightLeftM, touchdownS - t);
                break;
            }
            case Phase::Landed:
                break;
        }
        altM += varioMps;
        if (phase == Phase::FinalGlide && altM <= landingM) {
            altM = landingM;
            phase = Phase::Landed;
        }
        baro.record(altM);
    }
    return baro.take();
}

// The logger switched on and off again at once.
DeviceLog shortLog(DemoRandom& random) {
    Barometer baro(random, 1000);
    const double altM = random.uniform(300, 500);
    for (int i = random.between(2, 5); i > 0; --i) baro.record(altM);
    return baro.take();
}

DeviceLog bikeRide(DemoRandom& random) {
    Barometer baro(random, kRideStepS * 1000);
    RideBike(random, baro);
    return baro.take();
}

DeviceLog hike(DemoRandom& random) {
    Barometer baro(random, kHikeStepS * 1000);
    Hike(random, baro);
    return baro.take();
}

}  // namespace

qint32 AltitudeToPressurePa(double altitudeM, bool* clamped) {
    const double pa = std::round(standardPressurePa(altitudeM));
    const qint32 recorded = recordPressurePa(pa);
    if (clamped) *clamped = recorded != pa;
    return recorded;
}

std::vector<DeviceLog> MakeDemoLogs(quint32 seed) {
    // Each log draws from its own sequence, so that one changes without moving the others.
    DemoRandom seeds(seed);
    DemoRandom flightRandom(seeds.raw()), shortRandom(seeds.raw()), rideRandom(seeds.raw()),
        hikeRandom(seeds.raw());
    std::vector<DeviceLog> logs;
    logs.push_back(paragliderFlight(flightRandom));
    logs.push_back(shortLog(shortRandom));
    logs.push_back(bikeRide(rideRandom));
    logs.push_back(hike(hikeRandom));
    return logs;
}
