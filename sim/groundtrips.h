#pragma once

#include "sim/altituderecorder.h"

class DemoRandom;

// Trips on the ground as the demo logs hold them, each recording the true altitude at its own
// step: the demo's barometer records them, and so do the test scenarios.

/// Seconds between two steps of the ride and of the hike.
constexpr int kRideStepS = 2;
constexpr int kHikeStepS = 5;
/// The device's auto stop/start delay: it stops after this long without a change of altitude.
constexpr int kAutoStopDelayS = 30;

/// A bike ride out of town and home again: a hill, a valley, a pass with a break at the top,
/// short stops at traffic lights. It starts at a home height of 280 to 420 m.
void RideBike(DemoRandom& random, AltitudeRecorder& recorder);

/// A hike up to a summit and back to the car from a trailhead at 850 to 1050 m, the logger
/// stopping by itself at each long rest and for good at the end.
void Hike(DemoRandom& random, AltitudeRecorder& recorder);
