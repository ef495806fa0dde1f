#pragma once

/// Where a model of a trip puts the altitude it reaches at each of its steps: the demo's
/// barometer (pressure, noise and weather) or a scenario's timeline of true altitudes.
class AltitudeRecorder {
public:
    virtual ~AltitudeRecorder() = default;
    /// One model step later, the altitude in metres.
    virtual void record(double altitudeM) = 0;
    /// The logger stops by itself after the last step for a time (standing still past its
    /// auto stop/start delay) and starts again when the altitude moves.
    virtual void pause(int seconds) = 0;
    /// The logger stops for good after the last step.
    virtual void finalStop() = 0;
};
