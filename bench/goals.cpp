/*
 * Gathers the results of the benchmarks as they finish, then prints each time beside its floor and
 * goal, and reads the peak memory of running programs from /proc. ReportRuns fills the maps of
 * times and peaks and the list of failures; Finalize, which the library calls after the last
 * benchmark, prints from them. Times are kept by the name of the benchmark's function, so a
 * benchmark that is renamed must be renamed in PrintGoals too.
 */
#include "goals.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace qv::bench {
namespace {

namespace fs = std::filesystem;

constexpr double MostMegabytes = 16;

// 0 stands for no floor, and for no limit.
void PrintGoal(const char* work, double milliseconds, double floor, double most_times, double most_milliseconds) {
  if (milliseconds <= 0) return;  // Left out of this run.
  const double times = floor > 0 ? milliseconds / floor : 0;
  // The ratio may equal its limit, but the milliseconds must stay below theirs. A key that takes
  // 1.2 ms over a floor of 0.5 ms is 2.4 times the floor, within 3, yet falls short of a goal of 1
  // ms.
  const bool met =
      (most_times == 0 || times <= most_times) && (most_milliseconds == 0 || milliseconds < most_milliseconds);
  std::printf("%-46s %8.3f ms", work, milliseconds);
  if (floor > 0) std::printf("  floor %8.3f ms  %5.2f x (goal %g x)", floor, times, most_times);
  if (most_milliseconds > 0) std::printf("  (goal %g ms)", most_milliseconds);
  std::printf("  %s\n", met ? "met" : "SHORT");
}

}  // namespace

void CountPeakMemory(benchmark::State& state, const std::string& program) {
  // The exe links in /proc hold resolved paths, so links in the program folder must be resolved
  // too before the two can be equal.
  const fs::path executable = fs::canonical(fs::path(QUORVANTA_PROGRAM_FOLDER) / program);
  for (const fs::directory_entry& process : fs::directory_iterator("/proc")) {
    std::error_code not_ours;
    // Entries that are no process, and processes whose link may not be read, set the error code
    // and give an empty path, which differs from the executable's.
    if (fs::read_symlink(process.path() / "exe", not_ours) != executable) continue;
    std::ifstream status(process.path() / "status");
    double kilobytes = 0;
    // Skips word by word to the label of the peak resident size; the number after it is in
    // kilobytes. If the process has ended, the stream fails and the size stays 0.
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    status >> kilobytes;
    // The larger value stays, since several processes may run the same program and a benchmark may
    // count more than once.
    state.counters[program] = std::max<double>(state.counters[program], kilobytes / 1024);
  }
}

bool OnceEach() { return std::getenv("QUORVANTA_BENCH_ONCE") != nullptr; }

// Every repeat comes here, so that one that failed is seen; the goals take the medians.
void GoalReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (run.error_occurred) failures_.push_back(run.benchmark_name() + ": " + run.error_message);
    // The library adds a median just where a benchmark is repeated, so a run with one round each
    // leaves both maps empty.
    const bool median = run.aggregate_name == "median";
    if (median) {
      // The time comes in the unit of the benchmark, which QUORVANTA_BENCHMARK sets to
      // milliseconds.
      milliseconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
      for (const auto& [program, peak] : run.counters) megabytes_[program] = std::max(megabytes_[program], peak.value);
    }
    if (median || run.error_occurred || OnceEach()) ConsoleReporter::ReportRuns({run});
  }
}

void GoalReporter::Finalize() {
  GetOutputStream() << std::endl;
  if (!OnceEach()) PrintGoals();
  for (const std::string& failure : failures_) std::printf("FAILED %s\n", failure.c_str());
  if (OnceEach() && !Failed()) std::printf("Every benchmark ran once; the timings of such a run mean nothing.\n");
}

void GoalReporter::PrintGoals() {
  // Looking up a benchmark that a filter left out adds it with 0, which PrintGoal takes for no
  // line to print or no floor.
  auto& time = milliseconds_;
  PrintGoal("A key to its paint", time["KeyToPaint"], time["EchoAByte"], 3, 1);
  PrintGoal("Shell start to banner", time["ShellStart"], time["EmptyProgramStart"], 3, 10);
  PrintGoal("F3 hand-over to the rating program", time["HandOver"], time["EmptyProgramStart"], 3, 30);
  // Net of the hand-over, which five runs of 41 lines would otherwise count five times.
  PrintGoal("Rate and save 205 lines, against 5 x 41", time["Rate205Lines"] - time["HandOver"],
            5 * (time["Rate41Lines"] - time["HandOver"]), 1.2, 0);
  PrintGoal("The same with the hand-over", time["Rate205Lines"], 0, 0, 20);
  PrintGoal("An experience modification to its screen", time["ExperienceCalculation"], 0, 0, 20);
  PrintGoal("Search 30,000 policies without index", time["SearchWithoutIndex"], time["ReadTheCatalog"], 3, 0);
  PrintGoal("A page of an indexed search of them", time["IndexedPage"], 0, 0, 5);
  PrintGoal("Select from 30,000 policies, locking off", time["SelectAlone"], time["ReadEveryPolicy"], 2, 0);
  PrintGoal("The same with locking on", time["SelectWithLocking"], time["ReadEveryPolicy"], 2, 0);
  for (const auto& [program, peak] : megabytes_) {
    std::printf("Peak memory of %-31s %8.1f MB  (goal %g MB)  %s\n", program.c_str(), peak, MostMegabytes,
                peak < MostMegabytes ? "met" : "SHORT");
  }
}

}  // namespace qv::bench
