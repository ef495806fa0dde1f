/*
 * Top is the highest sample altitude, at least 0; the base altitude, clamped to that top, is floor
 * and zero level.
 */
#include "logs/altituderange.h"

AltitudeRange ComputeAltitudeRange(const TMeas& log) {
    AltitudeRange r;
    for (const TLogSample& s : log.Samples) {
        if (s.Altitude > r.max) r.max = s.Altitude;
    }
    r.min = log.Samples.empty() ? 0.0 : log.BaseAlt;
    r.reference = log.BaseAlt;
    if (r.reference > r.max) r.reference = r.max;
    if (r.min > r.max) r.min = r.max;
    return r;
}
