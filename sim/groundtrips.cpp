#include "sim/groundtrips.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "sim/democourse.h"
#include "sim/demorandom.h"

namespace {

// e^-x for 0 <= x <= 2 within 2%, without library maths.
double expMinus(double x) { return 1.0 / (1 + x + x * x / 2 + x * x * x / 6 + x * x * x * x / 24); }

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

// A walker's speed on a grade (Tobler's hiking function): 6 km/h on a slight descent, about
// 2 km/h up a 25% slope.
double walkingSpeedMps(double grade) { return 6.0 / 3.6 * expMinus(3.5 * std::abs(grade + 0.05)); }

}  // namespace

void RideBike(DemoRandom& random, AltitudeRecorder& baro) {
    constexpr double kStepS = kRideStepS;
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
}
void Hike(DemoRandom& random, AltitudeRecorder& baro) {
    constexpr int kStepS = kHikeStepS;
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
}
