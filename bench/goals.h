// Each piece of work is measured beside its floor in the same run, and held against its goal.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>

namespace qv::bench {

// Times only `work`; `prepare` runs before each round of it.
void Measure(benchmark::State& state, auto work, auto prepare) {
  for ([[maybe_unused]] const auto round : state) {
    prepare();
    const auto start = std::chrono::steady_clock::now();
    work();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

void Measure(benchmark::State& state, auto work) {
  Measure(state, work, [] {});
}

// Adds the peak memory of the suite's program of this name, which must be running, to the benchmark's counters.
void CountPeakMemory(benchmark::State& state, const std::string& program);

// The usual lines, and then the table of goals.
class GoalReporter : public benchmark::ConsoleReporter {
 public:
  GoalReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  std::map<std::string, double> milliseconds_;
  std::map<std::string, double> megabytes_;
};

}  // namespace qv::bench

#define QUORVANTA_BENCHMARK(name, rounds)                                                             \
  BENCHMARK(name)->UseManualTime()->Iterations(rounds)->Repetitions(5)->ReportAggregatesOnly()->Unit( \
      benchmark::kMillisecond)
