#pragma once

#include <QtGlobal>
#include <vector>

#include "model/logmodel.h"
#include "sim/demorandom.h"

class AltitudeRecorder;

// A day out as the altitude logger sees it, put together from the simulator's models (the
// paraglider's physics, the demo's ride and hike, walking, a cable car), with the true moment of
// every take-off and landing: logs whose answers are known, for the tests of the flight-phase
// detection. The day is kept as true altitudes over time; record() turns it into a log as a
// device with some period, noise and smoothing would have written it.

/// How the glider gets into the air and how long the pilot means to stay up.
struct ScenarioFlight {
    enum class Launch {
        Foot,   // runs off a slope: the wind up the slope carries it first, then it glides
        Winch,  // a tow on flat land: a fast steady climb to the release height, then it glides
    };
    Launch launch = Launch::Foot;
    double landingM = 0;        // the landing field's altitude
    bool topLanding = false;    // lands back at landingM near the launch: never gives up low
    double airtimeS = 3600;     // what the pilot means to fly when there is lift
    double cloudBaseM = 0;      // thermals end below it; below the launch: a sled ride down
    double ridgeLiftMps = 0.9;  // foot launch: the wind up the slope just after take-off
    double towHeightM = 400;    // winch: the release height above the field
    double towClimbMps = 2.0;   // winch: the climb on the rope
};

/// How the device writes what it measures.
struct ScenarioLogger {
    qint32 periodMs = 1000;
    double noiseM = 0.12;   // standard deviation of each logged altitude's noise
    double smoothingS = 0;  // the device's moving average: the seconds each sample averages
    double driftMps = 0;    // the weather moving the barometer
    quint32 noiseSeed = 1;
};

/// A take-off and a landing on the log's own clock: seconds from its first sample, counting
/// one period per sample (the time of an auto stop is not on that clock).
struct TrueFlight {
    double takeoffS = 0;
    double landingS = 0;
};

struct ScenarioLog {
    TMeas log;
    std::vector<TrueFlight> flights;  // in the recorded window, in order
};

class BarogramScenario {
public:
    BarogramScenario(quint32 seed, double startM);

    double altitudeM() const { return m_points.back().altitudeM; }
    double seconds() const { return m_points.back().seconds; }

    /// Standing, sitting, laying out the wing: the altitude stays.
    void stand(double seconds);
    /// On foot, up (heightM > 0) or down, at about verticalMps with the stride and the path's
    /// steepness changing.
    void walk(double heightM, double verticalMps);
    /// A cable car: it speeds up, runs smoothly at about verticalMps (faster where the rope is
    /// steeper, a small swing over each tower) and slows into the station.
    void rideCableCar(double heightM, double verticalMps);
    /// The demo's bike ride and hike (its auto stops included), starting from here.
    void rideBike();
    void hike();
    /// A flight from here to plan.landingM; the take-off and the landing are kept as true.
    void fly(const ScenarioFlight& plan);
    /// The logger stops by itself for a time (stand for its delay before) and starts again with
    /// a sample when the time is up: where the altitude moves again.
    void autoStop(int seconds);

    /// The log starts at a time of the day (the device was switched on late) or ends at one
    /// (its memory was full); seconds as seconds() gives them.
    void recordFrom(double seconds);
    void recordUntil(double seconds);

    ScenarioLog record(const ScenarioLogger& logger) const;

private:
    struct Point {
        double seconds;
        double altitudeM;
    };
    struct Gap {
        double fromS;  // the last sample before it is taken here
        int seconds;
    };
    void step(double seconds, double altitudeM);
    void runTrip(int stepS, void (*trip)(DemoRandom&, AltitudeRecorder&));
    double altitudeAt(double seconds) const;

    DemoRandom m_random;
    std::vector<Point> m_points;  // piecewise linear in time
    std::vector<Gap> m_gaps;
    std::vector<TrueFlight> m_flights;  // on the timeline's seconds
    double m_onS = 0;
    double m_offS = -1;  // -1: to the end
};
