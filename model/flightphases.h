#pragma once

// Flight phases from the altitude curve alone, as a pilot reads a barogram: the logger has no
// GPS. One pure function; every threshold is a named constant below with its unit and reason.
//
// How a log is read:
//  1. The log is cut into runs at its auto stops: the device paused there, so the samples on
//     both sides are not continuous in time, and a pause is never part of a flight.
//  2. The altitude is smoothed over kSmoothingS (a centred mean), which takes the sensor's noise
//     and the swing of a circle down to what the thresholds can judge at every preset.
//  3. Rest: wherever the smoothed altitude stays within kRestBandM (widened by the noise the
//     log shows) for kRestS, the logger stands, sits or moves on level ground. The rest of each
//     run falls into moving stretches.
//  4. A moving stretch is a flight when it shows what no walker, rider or cable car shows:
//     a glide, a descent of kGlideSinkMs or more held for kGlideS; or a thermal, a climb of
//     kThermalClimbMs held for kThermalS together with a descent of kFlightDescentMs held for
//     kThermalS (or the log ending before it could come down: memory full in a climb). A
//     stretch that only climbs (a cable car, a chairlift, a car up a pass) is ground, however
//     fast; so is one that only falls faster than kLiftSinkMs (a cable car going down).
//  5. Take-off is the last sample still at the rest's level (within kTouchM) before the curve
//     leaves it for good, landing the first sample back at the level of the rest after it; of
//     that sample and its neighbour in the air, the one nearer to where the curve meets the
//     level (a sample is a long time at long periods). A flight at the start or the end of a
//     run has no rest there: the level is that of its first (last) samples, kEdgeTouchM close,
//     so a log switched on late or cut by a full memory takes off at its start or lands at its
//     end unless the logger stood still there.
//  6. Climbs of a flight: rising legs of a zig-zag with kClimbTurnM turns over the smoothed
//     altitude that gain kClimbMinGainM at kClimbMinRateMs or more. Ascents and descents of the
//     ground: the flight summary's zig-zag (turns under 3 m ignored) over the altitude itself.
//
// Times are on the log's own clock, one period per sample (the time of an auto stop is not on
// it), as the chart's time axis and vuma-cli stats count them.

#include <QtGlobal>
#include <vector>

#include "model/logmodel.h"

/// The thresholds of the detection, in one place.
namespace PhaseRules {

/// Smoothing: a centred mean over this many seconds. Long enough to average away the noise of
/// the raw preset (0.5 m a sample) and half a thermalling circle; short enough that a take-off
/// or a landing stays sharp to a few seconds.
constexpr double kSmoothingS = 10;
/// Rest: the smoothed altitude stays this close for kRestS. A glider in the air moves by more
/// within a minute (gusts, circles, sink); someone standing, or walking on the flat, does not.
constexpr double kRestBandM = 2.0;
/// Rest: how long the altitude must stay within the band (and at least two periods). A glider
/// can hover at the top of a weak thermal for a minute; a pilot lays out the wing, a tow
/// hooks in, a pilot who landed packs for longer.
constexpr double kRestS = 120;
/// Noise: the sensor's noise widens the band by this many standard deviations of the smoothed
/// altitude. It is measured where the curve is about level, from kNoiseMinSamples samples at
/// least, and capped at the raw preset's 0.5 m: more is the curve moving, not noise.
constexpr double kNoiseBands = 4;
constexpr int kNoiseMinSamples = 10;
constexpr double kMaxNoiseM = 0.5;
/// Glide: a paraglider sinks 1.0 m/s at its best in still air, 1.1 to 2 m/s when gliding; a
/// bike coasting down a pass holds 0.6 to 0.85 m/s for minutes, a walker under 0.6 m/s.
constexpr double kGlideSinkMs = 1.0;
/// Glide: held this long. A bike's steepest minute reaches 1 m/s; its steepest three do not.
constexpr double kGlideS = 180;
/// Thermal: a climb no walker or rider holds for a minute (they stay under 0.35 m/s)...
constexpr double kThermalClimbMs = 0.5;
constexpr double kThermalS = 60;
/// ...together with a descent faster than walking down, as between thermals and on the way
/// down to land.
constexpr double kFlightDescentMs = 0.8;
/// A stretch that only falls, faster than this on average, is a cable car going down: a
/// paraglider flies down from take-off to landing at 1 to 2 m/s.
constexpr double kLiftSinkMs = 2.5;
/// Take-off and landing: the curve is at the rest's level while within this (or three
/// standard deviations of the smoothed altitude's noise, if more).
constexpr double kTouchM = 1.0;
/// The rest's level: the median of the smoothed altitude over this much of it, next to the
/// flight.
constexpr double kLevelS = 30;
/// A log that starts or ends with a flight shows no rest: the level is the median of the
/// altitude over this much of its first (last) samples, and the curve is on the ground while
/// within kEdgeTouchM of it: standing still, not hovering at the top of a thermal.
constexpr double kEdgeLevelS = 5;
constexpr double kEdgeTouchM = 0.5;
/// Climbs of a flight: turns of the zig-zag; a thermal's dips of less stay in its climb.
constexpr double kClimbTurnM = 15;
/// Climbs of a flight: what counts as one.
constexpr double kClimbMinGainM = 30;
constexpr double kClimbMinRateMs = 0.2;
/// Ascents and descents of the ground: the flight summary's turns.
constexpr double kGroundTurnM = 3.0;

}  // namespace PhaseRules

enum class LogKind {
    Ground,  // a hike, a ride: no flight in the log
    Flight,  // at least one flight
};

enum class PhaseKind {
    Ground,   // before, between and after flights, or the whole run of a hike or a ride
    Flight,   // from take-off to landing
    Pause,    // an auto stop: from the sample before it to the sample after it
    Climb,    // within a flight
    Ascent,   // within a ground phase: a rising leg of the 3 m zig-zag
    Descent,  // within a ground phase: a falling leg
};

struct FlightPhase {
    PhaseKind kind = PhaseKind::Ground;
    qint64 firstSample = 0;
    qint64 lastSample = 0;  // a phase ends on the sample the next one starts on
    /// Altitude at the last sample less that at the first (smoothed for a climb).
    double gain_m = 0;
    /// gain_m over the phase's time; for a pause over the time the device paused, one period
    /// included; 0 for a phase of a single sample.
    double meanRate_ms = 0;
};

/// A climb's figures; all 0 when a log has none.
struct ClimbFigures {
    double gain_m = 0;
    double duration_s = 0;
    double meanRate_ms = 0;
};

struct FlightPhases {
    LogKind kind = LogKind::Ground;
    /// In time order; the top-level phases (ground, flight, pause) cover the log end to end,
    /// each followed by the phases within it (a flight's climbs, a ground phase's ascents and
    /// descents).
    std::vector<FlightPhase> phases;

    int flights = 0;
    qint64 firstTakeoff = -1;  // sample; -1 without a flight
    qint64 lastLanding = -1;
    double airtime_s = 0;  // the flights' durations added
    int climbs = 0;
    ClimbFigures bestClimb;  // the climb of the largest gain

    /// Over the ground phases' ascents and descents (the walk up of a hike-and-fly day too).
    double ascent_m = 0;
    double descent_m = 0;  // positive
    double ascent_s = 0;
    double descent_s = 0;
    /// Metres an hour while ascending and descending; not a number without such a stretch.
    double ascentRate_m_per_h = 0;
    double descentRate_m_per_h = 0;
};

/// The flights, climbs, ascents and descents of a log. Pure; linear in the samples.
FlightPhases DetectFlightPhases(const TMeas& log);
