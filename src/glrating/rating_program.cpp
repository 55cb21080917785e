/*
 * Carries out the requests found in the shared control block in a fixed order: multiplier check,
 * rating, overrides, hand-priced coverages and output, then saving and leaving. Control passes
 * from GlRatingStart to GlRatingDriver and does not come back, because both ways out hand over
 * elsewhere. A step wrapped in Attempt can fail without stopping those after it.
 */
#include "glrating/rating_program.h"

#include <utility>

#include "glrating/library/step_exit.h"
#include "glrating/misc_coverages.h"
#include "glrating/output_menu.h"
#include "glrating/rate_all.h"
#include "glrating/rate_override.h"
#include "glrating/save.h"

namespace qv::gl {
namespace {

// A row without an entry in CoverageTable counts as new and reopens the coverage screen even when
// nothing was changed.
bool ReopensCoverageScreen(const RatingRun& run) {
  const GlSharedState& state = run.State;
  const std::optional<Coverage> row = CoverageOfRow(RowNumber(state.HandOffIntegers.CoverageRow));
  const bool is_new = !row || !state.CoverageTable.Has(*row);
  return is_new || (run.Screen.Done() && state.ControlIntegers.ChangeMask.Any());
}

[[noreturn]] void ChainToEntry(RatingRun& run) {
  ControlIntegers& control = run.State.ControlIntegers;
  // This must come before ChangeMask is cleared, because ReopensCoverageScreen reads it. A start
  // screen that is already set wins.
  if (control.StartScreen == EntryScreen::None && ReopensCoverageScreen(run))
    control.StartScreen = EntryScreen::Coverage;
  control.ChangeMask = {};
  control.Output = false;
  control.GlobalRecompute = {};
  run.HandOverTo(run.State.ProgramNames.EntryProgram);
}

[[noreturn]] void GlRatingDriver(RatingRun& run) {
  ControlIntegers& control = run.State.ControlIntegers;
  const RunMode mode = run.State.HandOffIntegers.RunMode;

  // The flag is lowered before the step runs, so a step that fails is not asked for again.
  if (std::exchange(control.RateAll, false)) RateAllLines(run);
  if (std::exchange(control.RateOverride, false)) run.Attempt(RatingStep::RateOverride, [&] { RateOverride(run); });
  // What was priced by hand has to be returned or reinstated by hand.
  if (run.State.TransactionKind >= TransactionCode::Cancellation && mode != RunMode::PrintOnly) {
    run.Attempt(RatingStep::MiscCoverages, [&] { EditMiscCoverages(run); });
  }
  if (control.Output) run.Attempt(RatingStep::OutputMenu, [&] { OutputMenu(run); });
  SaveAll(run);

  if (mode > RunMode::Interactive) GlStepExit(run);
  ChainToEntry(run);
}

}  // namespace

void GlRatingStart(Machine& machine, const RatingBuild& build) {
  RatingRun run(machine, build);
  run.Attempt(RatingStep::CheckMultipliers, [&] { run.CheckMultipliers(); });
  GlRatingDriver(run);
}

}  // namespace qv::gl
