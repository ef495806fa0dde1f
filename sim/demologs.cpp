#include "sim/demologs.h"

#include <algorithm>
#include <cmath>

#include "sim/democourse.h"
#include "sim/demorandom.h"

namespace {

// What the logger records besides the altitude: the noise of its sensor after its moving
// average, and the weather, which moves the pressure by up to about 2 hPa in a day.
constexpr double kSensorNoisePa = 1.5;
constexpr double kMaxWeatherDriftPaPerS = 0.006;
// The device's auto stop/start delay: it stops after this long without a change of altitude.
constexpr int kAutoStopDelayS = 30;

double standardPressurePa(double altitudeM) {
    const double base = 1.0 - altitudeM * 0.000022558;
    return base > 0 ? 1013.25 * std::pow(base, 1.0 / 0.19) * 100.0 : 0.0;
}

qint32 recordPressurePa(double pa) {
    return static_cast<qint32>(qBound<double>(kMinRecordPressurePa, std::round(pa), kMaxRecordPressurePa));
}

// The logger's pressure readings along a log, in whole pascals as the log stores them.
class Barometer {
public:
    Barometer(DemoRandom& random, quint16 periodMs)
        : m_random(random),
          m_periodS(periodMs / 1000.0),
          m_driftPaPerS(random.uniform(-kMaxWeatherDriftPaPerS, kMaxWeatherDriftPaPerS)) {
        m_log.periodMs = periodMs;
    }
    /// Records one sample at an altitude; the time moves on by one period.
    void record(double altitudeM) {
        const double pa = standardPressurePa(altitudeM) + m_driftPa + kSensorNoisePa * m_random.normal();
        m_log.samples.push_back({recordPressurePa(pa), 0});
        m_driftPa += m_driftPaPerS * m_periodS;
    }
    /// The logger stops by itself after the last sample for a time, as it does when the altitude
    /// stays the same for the auto stop/start delay; the weather goes on.
    void pause(int seconds) {
        m_log.samples.back().autoStopTime = seconds;
        m_driftPa += m_driftPaPerS * seconds;
    }
    void finalStop() { m_log.samples.back().autoStopTime = -1; }
    DeviceLog take() { return std::move(m_log); }

private:
    DemoRandom& m_random;
    DeviceLog m_log;
    double m_periodS;
    double m_driftPaPerS;
    double m_driftPa = 0;
};

// A sine of the phase (in turns) without library maths (Bhaskara's approximation, within 0.2%).
double wave(double turns) {
    const double p = turns - std::floor(turns);
    const double h = p < 0.5 ? 2 * p : 2 * p - 1;  // position in the half turn
    const double v = 16 * h * (1 - h) / (5 - 4 * h * (1 - h));
    return p < 0.5 ? v : -v;
}

// e^-x for 0 <= x <= 2 within 2%, without library maths.
double expMinus(double x) { return 1.0 / (1 + x + x * x / 2 + x * x * x / 6 + x * x * x * x / 24); }

// ---- The paraglider flight -------------------------------------------------------------------

// The glider's sink in still air at an airspeed, from a simple polar: 1.0 m/s at the
// minimum-sink speed, 1.1 m/s at the trim speed of 38 km/h, 2.2 m/s with the full speed bar.
constexpr double kMinSinkKmh = 32;
constexpr double kFullBarKmh = 52;
double polarSinkMps(double kmh) {
    const double d = kmh - kMinSinkKmh;
    return 1.0 + d * d / 324.0;
}

// Circling at the edge of a thermal before finding its core: the glider's sink in a turn.
constexpr double kCirclingSinkMps = 1.3;

struct Thermal {
    double climbMps;  // what a centred pilot climbs at in the core
    double topM;      // where it weakens to nothing, at or below the cloud base
    double centringS;
    double circleS;  // time for one turn
    double turn = 0;
    int ageS = 0;
    double averageMps = 0;  // what the pilot's vario averages over half a minute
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

    Wander airmass(0.35, 30);    // rising and sinking air between the thermals
    Wander gusts(0.3, 3);        // turbulence
    Wander coreChange(0.2, 40);  // a core's lift changes while the pilot climbs in it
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
        core = Thermal{};
        // Most thermals give 1 to 2 m/s, a few much more.
        const double u = random.uniform();
        core.climbMps = lowSave ? 0.8 + 0.7 * u : 0.7 + 2.8 * u * u;
        core.averageMps = core.climbMps;
        core.topM =
            std::min(baseM - random.uniform(0, 300), altM + random.uniform(lowSave ? 300 : 400, 1400));
        core.centringS = random.uniform(25, 70);
        core.circleS = random.uniform(18, 27);
        core.turn = random.uniform();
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
                const double airMps = -0.25 + airmass.next(random) + ridgeLiftMps;
                ridgeLiftMps *= 0.97;
                // Speed to fly: faster through sinking air, slower in rising air.
                const double kmh = std::clamp(glideKmh - 8 * airMps, kMinSinkKmh, kFullBarKmh);
                varioMps = -polarSinkMps(kmh) + airMps + gusts.next(random);
                if (--glideLeftS <= 0 || heightLeftM < 300) {
                    if (altM < cloudBaseM - 250)
                        startThermal(cloudBaseM, heightLeftM < 300);
                    else
                        startGlide(60, 200);  // already near the base: glide on
                }
                break;
            }
            case Phase::Thermal: {
                ++core.ageS;
                core.turn += 1.0 / core.circleS;
                // Now and then the pilot loses the core and has to centre again.
                if (core.ageS > core.centringS && random.chance(1.0 / 200))
                    core.ageS = int(core.centringS * 0.3);
                // Centring: from circling in sinking air at the edge to the climb of the core.
                const double centred = std::min(1.0, core.ageS / core.centringS);
                // The lift fades towards the top of the thermal.
                const double topM = std::min(core.topM, cloudBaseM);
                const double fade = std::clamp((topM - altM) / 250.0, 0.0, 1.0);
                const double climbMps = core.climbMps * fade * (1 + coreChange.next(random));
                // Off centre the pilot flies through the core once a turn: the climb surges and drops.
                const double swing = (0.3 * core.climbMps + 0.5) * (1.7 - centred);
                varioMps = centred * climbMps - (1 - centred) * kCirclingSinkMps + swing * wave(core.turn) +
                           (1 + 0.25 * core.climbMps) * gusts.next(random);
                core.averageMps += (varioMps - core.averageMps) / 30;
                if (timeToLand)
                    phase = Phase::FinalGlide;
                else if (altM >= topM - 30 || (core.ageS > core.centringS + 45 && core.averageMps < 0.25))
                    startGlide(90, 420);
                break;
            }
            case Phase::FinalGlide: {
                // The pilot flies the speed whose sink lands on time, with big ears when the full
                // speed bar does not sink enough; the air still lifts and sinks the glider.
                const double airMps = -0.15 + airmass.next(random);
                const double needMps = heightLeftM / std::max(1, touchdownS - t);
                const double kmh = kMinSinkKmh + std::sqrt(324.0 * std::max(0.0, needMps - 1.0));
                const double bigEarsMps = std::clamp(needMps - polarSinkMps(kFullBarKmh), 0.0, 2.5);
                varioMps =
                    -polarSinkMps(std::min(kmh, kFullBarKmh)) - bigEarsMps + airMps + gusts.next(random);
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

// ---- The bike ride ---------------------------------------------------------------------------

struct Stop {
    double atM;
    int seconds;
};

// The speed a rider holds on a grade with some power: power = speed * (weight * (grade + rolling
// resistance) + air drag), solved by bisection.
double ridingSpeedMps(double powerW, double grade) {
    constexpr double kMassKg = 85, kRollingResistance = 0.005, kDragKgPerM = 0.5 * 1.2 * 0.4;
    double lo = 0, hi = 30;
    for (int i = 0; i < 40; ++i) {
        const double v = (lo + hi) / 2;
        const double need = v * (kMassKg * 9.81 * (grade + kRollingResistance) + kDragKgPerM * v * v);
        (need < powerW ? lo : hi) = v;
    }
    return lo;
}

DeviceLog bikeRide(DemoRandom& random) {
    constexpr double kStepS = 2;
    Barometer baro(random, 2000);
    const double homeM = random.uniform(280, 420);
    DemoCourse course(homeM);
    std::vector<Stop> stops;
    const auto climb = [&](double heightM, double grade) {
        course.addLeg(random, heightM / grade, heightM, 0.025, 200, 900);
    };
    const auto descend = [&](double heightM, double grade) {
        course.addLeg(random, heightM / grade, -heightM, 0.02, 200, 700);
    };
    const auto flat = [&](double lengthM) { course.addLeg(random, lengthM, 0, 0.008, 300, 900); };

    // Out of town past a traffic light, over a hill, along the valley, up a pass with a break at
    // the top, down and back into town.
    flat(random.uniform(1500, 2500));
    stops.push_back({random.uniform(500, 1200), random.between(20, 60)});
    climb(random.uniform(150, 300), random.uniform(0.045, 0.07));
    course.addLeg(random, random.uniform(2500, 5000), random.uniform(-30, 30), 0.025, 200, 600);
    descend(random.uniform(120, 250), random.uniform(0.05, 0.08));
    flat(random.uniform(2000, 4000));
    if (random.chance(0.6))
        stops.push_back({course.length() - random.uniform(200, 800), random.between(20, 90)});
    // The pass: two ramps with a false flat between them.
    const double passM = random.uniform(300, 480), firstRampM = passM * random.uniform(0.4, 0.7);
    climb(firstRampM, random.uniform(0.05, 0.08));
    course.addLeg(random, random.uniform(600, 1500), random.uniform(-10, 20), 0.015, 200, 500);
    climb(passM - firstRampM, random.uniform(0.06, 0.09));
    stops.push_back({course.length(), random.between(120, 300)});
    const double toHomeM = course.endHeight() - homeM - random.uniform(5, 25);
    descend(toHomeM * 0.8, random.uniform(0.05, 0.075));
    course.addLeg(random, random.uniform(3000, 5000), -toHomeM * 0.2, 0.015, 300, 800);
    flat(random.uniform(1200, 2000));
    stops.push_back({course.length() - random.uniform(400, 900), random.between(20, 60)});
    course.finish(random, 150, 1.2);

    const double powerW = random.uniform(150, 200);
    Wander effort(0.15, 90);  // the rider's legs over minutes
    Wander bends(0.12, 10);   // how fast the road's bends allow downhill
    double distanceM = 0, speedMps = 0;
    size_t nextStop = 0;
    int standingS = random.between(20, 60);  // before setting off
    while (distanceM < course.length()) {
        if (standingS > 0) {
            standingS -= int(kStepS);
        } else {
            const double grade = course.gradeAt(distanceM);
            // Pushing on the climbs, coasting down the descents, braking for the bends.
            const double push = grade > 0.02 ? 1.2 : grade < -0.025 ? 0.0 : 1.0;
            double targetMps = ridingSpeedMps(powerW * push * (1 + effort.next(random)), grade);
            targetMps = std::min(targetMps, (grade < -0.04 ? std::max(6.0, 17 - 70 * -grade) : 15.0) *
                                                (1 + bends.next(random)));
            if (nextStop < stops.size()) {
                constexpr double kBrakingMps2 = 1.5;
                const double toStopM = std::max(0.0, stops[nextStop].atM - distanceM);
                targetMps = std::min(targetMps, std::sqrt(2 * kBrakingMps2 * toStopM));
            }
            const double lag = targetMps > speedMps ? 0.2 : 0.6;
            speedMps += (targetMps - speedMps) * lag;
            distanceM += speedMps * kStepS;
            if (nextStop < stops.size() && distanceM >= stops[nextStop].atM - 2) {
                distanceM = stops[nextStop].atM;
                speedMps = 0;
                standingS = stops[nextStop++].seconds;
            }
        }
        baro.record(course.heightAt(distanceM));
    }
    for (int i = random.between(10, 30); i > 0; --i) baro.record(course.heightAt(distanceM));
    return baro.take();
}

// ---- The hike --------------------------------------------------------------------------------

// A walker's speed on a grade (Tobler's hiking function): 6 km/h on a slight descent, about
// 2 km/h up a 25% slope.
double walkingSpeedMps(double grade) { return 6.0 / 3.6 * expMinus(3.5 * std::abs(grade + 0.05)); }

DeviceLog hike(DemoRandom& random) {
    constexpr int kStepS = 5;
    Barometer baro(random, kStepS * 1000);
    const double trailheadM = random.uniform(850, 1050);
    DemoCourse course(trailheadM);
    std::vector<Stop> rests;      // long enough for the logger to stop by itself
    std::vector<Stop> breathers;  // too short for that
    const auto trail = [&](double heightM, double grade) {
        course.addLeg(random, std::abs(heightM / grade), heightM, 0.07, 60, 250);
    };

    // Up a forest road and a steep path, over a meadow to a hut, up the summit ridge, down a
    // scree path, along a traverse to a rest, through the forest and back to the car.
    course.addLeg(random, random.uniform(800, 1600), random.uniform(30, 80), 0.02, 150, 400);
    trail(random.uniform(300, 450), random.uniform(0.14, 0.2));
    breathers.push_back({course.length() - random.uniform(100, 500), random.between(10, 25)});
    course.addLeg(random, random.uniform(800, 1500), random.uniform(20, 70), 0.04, 60, 200);
    rests.push_back({course.length(), random.between(12, 25) * 60});
    trail(random.uniform(350, 550), random.uniform(0.22, 0.32));
    breathers.push_back({course.length() - random.uniform(200, 600), random.between(10, 25)});
    rests.push_back({course.length(), random.between(30, 55) * 60});
    const double downM = course.endHeight() - trailheadM - random.uniform(40, 90);
    const double screeM = downM * random.uniform(0.3, 0.45);
    trail(-screeM, random.uniform(0.22, 0.3));
    const double traverseM = random.uniform(20, 60);
    course.addLeg(random, random.uniform(1000, 2000), -traverseM, 0.04, 60, 200);
    rests.push_back({course.length(), random.between(5, 15) * 60});
    trail(-(downM - screeM - traverseM), random.uniform(0.15, 0.2));
    course.addLeg(random, random.uniform(800, 1600), trailheadM - course.endHeight(), 0.02, 150, 400);
    course.finish(random, 30, 0.5);

    std::vector<Stop> stops = rests;
    stops.insert(stops.end(), breathers.begin(), breathers.end());
    std::sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) { return a.atM < b.atM; });

    const double pace = random.uniform(0.85, 1.0);
    Wander stride(0.12, 24);
    double distanceM = 0, walkedS = 0;
    const auto walkTo = [&](double endM) {
        while (distanceM < endM) {
            const double tired = 1 - 0.04 * walkedS / 3600;  // a little slower every hour
            const double mps =
                pace * tired * (1 + stride.next(random)) * walkingSpeedMps(course.gradeAt(distanceM));
            distanceM = std::min(endM, distanceM + kStepS * mps);
            walkedS += kStepS;
            baro.record(course.heightAt(distanceM));
        }
    };
    for (int i = random.between(2, 5); i > 0; --i) baro.record(trailheadM);
    for (const Stop& stop : stops) {
        walkTo(stop.atM);
        // Standing: the altitude stays; after the delay the logger stops until the walk goes on.
        const int standS = std::min(stop.seconds, kAutoStopDelayS);
        for (int s = 0; s < standS; s += kStepS) baro.record(course.heightAt(distanceM));
        if (stop.seconds > kAutoStopDelayS) baro.pause(stop.seconds - kAutoStopDelayS);
    }
    walkTo(course.length());
    // Back at the car: the logger stops for good.
    for (int s = 0; s < kAutoStopDelayS; s += kStepS) baro.record(course.heightAt(distanceM));
    baro.finalStop();
    return baro.take();
}

// The logger switched on and off again at once.
DeviceLog shortLog(DemoRandom& random) {
    Barometer baro(random, 1000);
    const double altM = random.uniform(300, 500);
    for (int i = random.between(2, 5); i > 0; --i) baro.record(altM);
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
