// For figures that take a process or seconds a round: each run is one
// round timed by the benchmark itself, five runs, reported as their mean,
// median and spread. Use as BENCHMARK(...)->Apply(FiveTimedRuns).
#pragma once

#include <benchmark/benchmark.h>

inline void FiveTimedRuns(benchmark::internal::Benchmark* b) {
  b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
}
