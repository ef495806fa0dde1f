// Cost of the flight-phase detection against log length: the summary window, the chart's ticks
// and vuma-cli stats run it on every log they show, so a full device's log must take well under
// 20 ms.
#include <benchmark/benchmark.h>

#include "bench/benchlogs.h"
#include "model/flightphases.h"
#include "sim/barogramscenario.h"

namespace {

void BM_DetectFlightPhases(benchmark::State& state) {
    const TMeas log = MakeBenchFlight(int(state.range(0)));
    for (auto _ : state) {
        FlightPhases p = DetectFlightPhases(log);
        benchmark::DoNotOptimize(p);
    }
    state.SetComplexityN(state.range(0));
}
// 1,200 samples: 20 minutes at 1 s; 131,000: about what a full device memory holds.
BENCHMARK(BM_DetectFlightPhases)->Arg(1200)->Arg(131000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// A full memory of the raw preset (131,000 samples at 0.2 s, 7.3 hours): a walk up, a rest on
// launch, a three-hour flight in thermals, a walk out.
TMeas hikeAndFlyDay() {
    BarogramScenario day(3, 700);
    day.stand(600);
    day.walk(1200, 0.2);
    day.stand(900);
    ScenarioFlight flight;
    flight.landingM = 650;
    flight.airtimeS = 3 * 3600;
    flight.cloudBaseM = 2800;
    day.fly(flight);
    day.stand(600);
    day.walk(-30, 0.1);
    day.stand(5 * 3600);
    TMeas log = day.record({200, 0.5, 0, 0.0003, 1}).log;
    log.Samples.resize(131000);
    return log;
}

void BM_DetectFlightPhasesRawDay(benchmark::State& state) {
    const TMeas log = hikeAndFlyDay();
    for (auto _ : state) {
        FlightPhases p = DetectFlightPhases(log);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_DetectFlightPhasesRawDay)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
