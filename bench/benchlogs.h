#pragma once

#include <algorithm>
#include <random>

#include "model/altitude.h"
#include "model/logmodel.h"

/// A flight-like altitude profile for the benchmarks: climbs and descents with sensor noise,
/// 1 s per sample, an auto stop every 5000 samples. The same samples on every run.
inline TMeas MakeBenchFlight(int samples) {
    TMeas log;
    log.SamplePeriod = 1000;
    log.Samples.resize(size_t(samples));
    std::mt19937 rng(42);
    std::normal_distribution<double> noise(0.0, 0.4);
    double altitude = 300;
    double climb = 0;
    for (int i = 0; i < samples; ++i) {
        if (i % 600 == 0) climb = std::uniform_real_distribution<double>(-1.5, 2.0)(rng);
        altitude = std::max(0.0, altitude + climb + noise(rng));
        log.Samples[size_t(i)].Altitude = altitude;
        if (i % 5000 == 4999) {
            log.Samples[size_t(i)].AutoStop = 1;
            log.Samples[size_t(i)].AutoStopTime = 30;
        }
    }
    log.BaseAlt = LowestAltitude(log);
    return log;
}
