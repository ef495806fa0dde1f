/*
 * Computes a log's chart extent in one pass. max starts at 0, and BaseAlt is clamped to max. For
 * example, BaseAlt 500 with samples from 200 to 400 gives reference 400, min 400 and lowest 200.
 */
#include "model/altituderange.h"

AltitudeRange ComputeAltitudeRange(const TMeas& log) {
    AltitudeRange r;
    // As LowestAltitude: the scan starts from 2147483647.0 and takes only smaller values.
    double lowest = 2147483647.0;
    for (const TLogSample& s : log.Samples) {
        if (s.Altitude > r.max) r.max = s.Altitude;
        if (s.Altitude < lowest) lowest = s.Altitude;
    }
    r.min = log.Samples.empty() ? 0.0 : log.BaseAlt;
    r.reference = log.BaseAlt;
    if (r.reference > r.max) r.reference = r.max;
    if (r.min > r.max) r.min = r.max;
    r.lowest = log.Samples.empty() ? 0.0 : lowest;
    return r;
}
