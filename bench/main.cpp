/*
 * Runs the registered benchmarks and exits with 1 after a failure.
 */
#include "goals.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  qv::bench::GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return reporter.Failed() ? 1 : 0;
}
