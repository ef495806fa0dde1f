// Cost of a log's flight summary against log length: it runs on every selection change while
// the summary window is open, so it must stay far below what a user would notice.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "bench/benchlogs.h"
#include "model/logsummary.h"

namespace {

void BM_SummarizeLog(benchmark::State& state) {
    const TMeas log = MakeBenchFlight(int(state.range(0)));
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
