// What an operator waits for, on the real programs. The harness's terminal is in every figure, the floors' too.
#include <optional>

#include "goals.h"
#include "policystore/gl_coverage.h"
#include "support/liability_steps.h"
#include "support/office.h"
#include "support/shell_steps.h"

namespace qv::bench {
namespace {

Operator StartFloor() { return Operator({{QUORVANTA_PROGRAM_FOLDER "/bench_floor"}}); }

void TypeAndErase(benchmark::State& state, Operator& clerk) {
  bool typed = false;
  Measure(state, [&] { clerk.Press((typed = !typed) ? "a" : Backspace); });
}

void EchoAByte(benchmark::State& state) {
  Operator clerk = StartFloor();
  TypeAndErase(state, clerk);
}
QUORVANTA_BENCHMARK(EchoAByte, 2000);

void KeyToPaint(benchmark::State& state) {
  Office office;
  Operator clerk = office.StartShell();
  clerk.Choose("New Policy");
  TypeAndErase(state, clerk);
  CountPeakMemory(state, "TALVEN31");
}
QUORVANTA_BENCHMARK(KeyToPaint, 2000);

void EmptyProgramStart(benchmark::State& state) {
  std::optional<Operator> clerk;
  Measure(
      state, [&] { clerk.emplace(StartFloor()); }, [&] { clerk.reset(); });
}
QUORVANTA_BENCHMARK(EmptyProgramStart, 100);

void ShellStart(benchmark::State& state) {
  Office office;
  office.Install();
  std::optional<Operator> clerk;
  Measure(
      state, [&] { clerk.emplace(office.StartWithoutHost("TALVEN31")); }, [&] { clerk.reset(); });
  clerk->See("Q U O R V A N T A");
}
QUORVANTA_BENCHMARK(ShellStart, 100);

// To the coverage screen, with so many pairs of lines and one more.
Operator Quote(Office& office, int pairs) {
  Operator clerk = office.StartShell();
  StartNewPolicy(clerk);
  ChooseLiability(clerk);
  PassCoverageQuestions(clerk);
  StartPremises(clerk);
  for (int pair = 0; pair < pairs; ++pair) EnterClass(clerk);
  EnterClass(clerk, {.Code = "61510", .OffersProducts = false});  // Offices have no products.
  // A line that fills the coverage ends its entry at once.
  if (2 * pairs + 1 < gl::MaxLines) clerk.Press("Code Number or Search Key", F2);
  clerk.Press("Sublines", F2);
  clerk.Press("Print to Printer", F2);
  return clerk;
}

// From F3 to the rating program's menu, with every factor of every line worked out afresh.
void Rate(benchmark::State& state, int pairs) {
  Office office;
  Operator clerk = Quote(office, pairs);
  const auto ask_for_everything = [&] {
    if (HoldsText(clerk.Screen(), "Print to Printer")) {
      CountPeakMemory(state, "KESTNY18");
      clerk.Press(F2);
    }
    CountPeakMemory(state, "KESTNYEN");
    clerk.Choose("Recalculate without Overrides");
    clerk.Press("Are you sure?", F3);
    clerk.See("see the Worksheet");
  };
  Measure(
      state, [&] { clerk.Press(F3); }, ask_for_everything);
  clerk.See("Print to Printer");
}

void HandOver(benchmark::State& state) { Rate(state, 0); }
QUORVANTA_BENCHMARK(HandOver, 20);

void Rate41Lines(benchmark::State& state) { Rate(state, 20); }
QUORVANTA_BENCHMARK(Rate41Lines, 20);

void Rate205Lines(benchmark::State& state) { Rate(state, 102); }
QUORVANTA_BENCHMARK(Rate205Lines, 20);

void CoordinatorMemory(benchmark::State& state) {
  Office office;
  Operator clerk = office.StartShell();
  StartNewPolicy(clerk, {.State = "Multi-state"});
  Measure(state, [&] { clerk.Choose("Property"); });
  CountPeakMemory(state, "MORDAK31");
}
QUORVANTA_BENCHMARK(CoordinatorMemory, 1);

// One experience year, with the premiums taken in from 205 lines.
void ExperienceCalculation(benchmark::State& state) {
  Office office;
  Operator clerk = Quote(office, 102);
  clerk.Press("Target Premium", F2);
  for (const char* item : {"Experience", "General Liability", "Enter", "Experience", "Standard", "Latest"})
    clerk.Choose(item);
  clerk.Press("Inception Date", Return);
  for (const char* item : {"Occurrence", "No", "No"}) clerk.Choose(item);
  clerk.Press(F2 + F2);
  const auto ask = [&] {
    clerk.Press("Experience Modification", Return);
    clerk.Choose("Calculate");
  };
  Measure(
      state, [&] { clerk.Press("1"); }, ask);
  CountPeakMemory(state, "BRENTA01");
}
QUORVANTA_BENCHMARK(ExperienceCalculation, 20);

}  // namespace
}  // namespace qv::bench
