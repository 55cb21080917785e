/*
 * Rates the whole line file in two sweeps over its batches, since a subline's premium can be
 * chosen only when the lines of every batch have been added up. The limits and deductibles are
 * looked up and the sums cleared before the first sweep, and the totals follow the second. Both
 * sweeps save their lines.
 */
#include "glrating/rate_all.h"

#include "glrating/batches.h"
#include "glrating/library/limits.h"
#include "glrating/line_rating.h"
#include "glrating/progress.h"
#include "glrating/totals.h"

namespace qv::gl {
namespace {

// Looks only within the batch, and returns null for a partner that is not there. The pointer is to
// a row of that batch.
ClassLine* PartnerOf(const ClassLine& line, Batch batch) {
  const LineIntegers& integers = line.BatchIntegers;
  if (integers.Subline != Subline::Premises || integers.PairingState != PairingState::Paired) return nullptr;
  for (ClassLine& other : batch) {
    if (other.BatchIntegers.LineNumber == integers.Partner) return &other;
  }
  return nullptr;
}

void SaveBatch(RatingRun& run, Batch batch) {
  ShowActionHeading(run);
  for (ClassLine& line : batch) {
    run.Attempt(RatingStep::SaveLine, [&] {
      // The line index decides, not the line's own record.
      const bool gone = IsLineEmpty(run.State.LineIndex[line.BatchIntegers.LineNumber].Status);
      gone ? run.Lines.DeleteLine(line.BatchIntegers.LineNumber, batch, PairingState::Broken) : SaveLine(run, line);
      ShowLineAction(run.Screen, gone ? LineAction::Deleting : LineAction::Saving, line);
    });
  }
}

// Lets emptied lines through too, so that SaveBatch meets them and deletes them.
bool AnyStatus(LineStatus /*status*/) { return true; }

void RateLines(RatingRun& run) {
  // Read once, so every line is rated with the same setting.
  const Rating rating{run.State, run.Build, run.Rates, run.Screen.Back()};
  ForEachBatch(run, AnyStatus, Progress::Shown, [&](Batch batch) {
    for (ClassLine& line : batch) {
      run.Attempt(RatingStep::RateLine, [&] { RateLine(rating, line, PartnerOf(line, batch)); });
    }
    SaveBatch(run, batch);
  });
}

void SettleLines(RatingRun& run) {
  GlSharedState& state = run.State;
  ForEachBatch(run, AnyStatus, Progress::Quiet, [&](Batch batch) {
    for (ClassLine& line : batch) {
      run.Attempt(RatingStep::SettleLine, [&] {
        // Leaves this line only; it stays as the first sweep saved it.
        if (!IsLineInUse(state.PolicyIntegers.SublineStatus[line.BatchIntegers.Subline])) return;
        SettleLine(state, line);
        SaveLine(run, line);
      });
    }
  });
  // A choice of minimum thus holds for one rating, and must last until the lines are settled.
  for (SublineMinimum& minimum : state.SublineMinimumTable) minimum.Choice = MinimumChoice::Automatic;
}

}  // namespace

void RateAllLines(RatingRun& run) {
  GlSharedState& state = run.State;
  run.Attempt(RatingStep::IncreasedLimits, [&] { LookUpIncreasedLimits(state); });
  run.Attempt(RatingStep::Deductibles, [&] { LookUpDeductibles(state); });
  ClearSublinePremiums(state.PremiumSummary);
  run.Attempt(RatingStep::BatchLoop, [&] { RateLines(run); });
  ChooseSublinePremiums(state);
  run.Attempt(RatingStep::BatchLoop, [&] { SettleLines(run); });
  run.Attempt(RatingStep::Totals, [&] { PolicyTotals(state, run.Build); });
  HeaderCodes(state);
}

}  // namespace qv::gl
