// Cost of a log's flight summary against log length: it runs on every selection change while
// the summary window is open, so it must stay far below what a user would notice.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "logs/logsummary.h"

namespace {

/// A flight-like altitude profile: climbs and descents with sensor noise, 1 s per sample.
TMeas makeFlight(int samples) {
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
    double lowest = 2147483647.0;
    for (const auto& s : log.Samples) lowest = std::min(lowest, s.Altitude);
    log.BaseAlt = lowest;
    return log;
}

void BM_SummarizeLog(benchmark::State& state) {
    const TMeas log = makeFlight(int(state.range(0)));
    for (auto _ : state) {
        LogSummary s = SummarizeLog(log);
        benchmark::DoNotOptimize(s);
    }
    state.SetComplexityN(state.range(0));
}
// 1,200 samples: 20 minutes at 1 s; 131,000: about what a full device memory holds.
BENCHMARK(BM_SummarizeLog)->Arg(1200)->Arg(131000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
