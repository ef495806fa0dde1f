#pragma once
// Logs made up in a line for the tests: altitudes only, the base at the lowest point as a log
// has it before any altitude reference.

#include <initializer_list>

#include "model/altitude.h"
#include "model/logmodel.h"

inline TMeas LogOfAltitudes(std::initializer_list<double> altitudes) {
    TMeas log;
    for (const double a : altitudes) {
        TLogSample s;
        s.Altitude = a;
        log.Samples.push_back(s);
    }
    log.BaseAlt = LowestAltitude(log);
    return log;
}
