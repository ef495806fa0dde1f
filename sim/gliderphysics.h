#pragma once

#include "sim/demorandom.h"

// How a paraglider's altitude moves, one second at a time: the sink of its polar, the air it
// flies through, circling in a thermal. The demo flight and the test scenarios fly with it.

/// The glider's sink in still air at an airspeed, from a simple polar: 1.0 m/s at the
/// minimum-sink speed, 1.1 m/s at the trim speed of 38 km/h, 2.2 m/s with the full speed bar.
constexpr double kMinSinkKmh = 32;
constexpr double kFullBarKmh = 52;
double PolarSinkMps(double kmh);

/// Circling at the edge of a thermal before finding its core: the glider's sink in a turn.
constexpr double kCirclingSinkMps = 1.3;

/// A sine of the phase (in turns) without library maths (Bhaskara's approximation, within 0.2%).
double Wave(double turns);

/// The air between the thermals and inside them.
struct GliderAir {
    Wander airmass{0.35, 30};    // rising and sinking air between the thermals
    Wander gusts{0.3, 3};        // turbulence
    Wander coreChange{0.2, 40};  // a core's lift changes while the pilot climbs in it
};

struct Thermal {
    double climbMps;  // what a centred pilot climbs at in the core
    double topM;      // where it weakens to nothing, at or below the cloud base
    double centringS;
    double circleS;  // time for one turn
    double turn = 0;
    int ageS = 0;
    double averageMps = 0;  // what the pilot's vario averages over half a minute
};

/// A thermal found at altM under a cloud base; a low save is a weaker one found near the ground.
Thermal FindThermal(DemoRandom& random, double altM, double cloudBaseM, bool lowSave);

/// One second in a thermal: centring, the surges of flying through the core off centre, the
/// lift fading towards the top. Returns the vertical speed and updates the pilot's average.
double CircleInThermal(DemoRandom& random, GliderAir& air, Thermal& core, double altM, double cloudBaseM);

/// One second of gliding at a chosen speed in air that rises (or sinks, when negative) at
/// airMps: faster through sinking air, slower in rising air. Returns the vertical speed.
double GlideThrough(DemoRandom& random, GliderAir& air, double glideKmh, double airMps);

/// One second of the final glide with heightLeftM to lose in secondsLeft: the speed whose sink
/// lands on time, with big ears when the full speed bar does not sink enough.
double GlideToLanding(DemoRandom& random, GliderAir& air, double heightLeftM, int secondsLeft);
