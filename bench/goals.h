// Each piece of work is measured beside its floor in the same run, and held against its goal.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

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

// Set by QUORVANTA_BENCH_ONCE: each benchmark runs one round, once, to show that its journey still runs. Such a run
// measures nothing worth reading.
bool OnceEach();

// Adds the peak memory of the suite's program of this name, which must be running, to the benchmark's counters.
void CountPeakMemory(benchmark::State& state, const std::string& program);

// The usual lines, and then the table of goals, or only whether every benchmark ran.
class GoalReporter : public benchmark::ConsoleReporter {
 public:
  GoalReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;
  bool Failed() const { return !failures_.empty(); }

 private:
  void PrintGoals();

  std::map<std::string, double> milliseconds_;
  std::map<std::string, double> megabytes_;
  std::vector<std::string> failures_;
};

}  // namespace qv::bench

#define QUORVANTA_BENCHMARK(name, rounds)                \
  BENCHMARK(name)                                        \
      ->UseManualTime()                                  \
      ->Iterations(qv::bench::OnceEach() ? 1 : (rounds)) \
      ->Repetitions(qv::bench::OnceEach() ? 1 : 5)       \
      ->Unit(benchmark::kMillisecond)
