#include "sim/gliderphysics.h"

#include <algorithm>
#include <cmath>

double PolarSinkMps(double kmh) {
    const double d = kmh - kMinSinkKmh;
    return 1.0 + d * d / 324.0;
}

double Wave(double turns) {
    const double p = turns - std::floor(turns);
    const double h = p < 0.5 ? 2 * p : 2 * p - 1;  // position in the half turn
    const double v = 16 * h * (1 - h) / (5 - 4 * h * (1 - h));
    return p < 0.5 ? v : -v;
}

Thermal FindThermal(DemoRandom& random, double altM, double cloudBaseM, bool lowSave) {
    Thermal core{};
    // Most thermals give 1 to 2 m/s, a few much more.
    const double u = random.uniform();
    core.climbMps = lowSave ? 0.8 + 0.7 * u : 0.7 + 2.8 * u * u;
    core.averageMps = core.climbMps;
    core.topM =
        std::min(cloudBaseM - random.uniform(0, 300), altM + random.uniform(lowSave ? 300 : 400, 1400));
    core.centringS = random.uniform(25, 70);
    core.circleS = random.uniform(18, 27);
    core.turn = random.uniform();
    return core;
}

double CircleInThermal(DemoRandom& random, GliderAir& air, Thermal& core, double altM, double cloudBaseM) {
    ++core.ageS;
    core.turn += 1.0 / core.circleS;
    // Now and then the pilot loses the core and has to centre again.
    if (core.ageS > core.centringS && random.chance(1.0 / 200)) core.ageS = int(core.centringS * 0.3);
    // Centring: from circling in sinking air at the edge to the climb of the core.
    const double centred = std::min(1.0, core.ageS / core.centringS);
    // The lift fades towards the top of the thermal.
    const double topM = std::min(core.topM, cloudBaseM);
    const double fade = std::clamp((topM - altM) / 250.0, 0.0, 1.0);
    const double climbMps = core.climbMps * fade * (1 + air.coreChange.next(random));
    // Off centre the pilot flies through the core once a turn: the climb surges and drops.
    const double swing = (0.3 * core.climbMps + 0.5) * (1.7 - centred);
    const double varioMps = centred * climbMps - (1 - centred) * kCirclingSinkMps + swing * Wave(core.turn) +
                            (1 + 0.25 * core.climbMps) * air.gusts.next(random);
    core.averageMps += (varioMps - core.averageMps) / 30;
    return varioMps;
}

double GlideThrough(DemoRandom& random, GliderAir& air, double glideKmh, double airMps) {
    const double kmh = std::clamp(glideKmh - 8 * airMps, kMinSinkKmh, kFullBarKmh);
    return -PolarSinkMps(kmh) + airMps + air.gusts.next(random);
}

double GlideToLanding(DemoRandom& random, GliderAir& air, double heightLeftM, int secondsLeft) {
    const double airMps = -0.15 + air.airmass.next(random);
    const double needMps = heightLeftM / std::max(1, secondsLeft);
    const double kmh = kMinSinkKmh + std::sqrt(324.0 * std::max(0.0, needMps - 1.0));
    const double bigEarsMps = std::clamp(needMps - PolarSinkMps(kFullBarKmh), 0.0, 2.5);
    return -PolarSinkMps(std::min(kmh, kFullBarKmh)) - bigEarsMps + airMps + air.gusts.next(random);
}
