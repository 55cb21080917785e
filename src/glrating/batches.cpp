/*
 * Reads the wanted lines in number order into the rows of State.Batch and passes them on batch by
 * batch. The rows are shared: the next load overwrites them, and LoadLine takes the first, so
 * `work` must save what it changed before it returns or loads another line. A batch can be empty.
 */
#include "glrating/batches.h"

#include <algorithm>

#include "common/checked.h"
#include "glrating/progress.h"

namespace qv::gl {
namespace {

bool AwaitsPartner(const LineIntegers& line) {
  return line.Subline == Subline::Premises && line.PairingState == PairingState::Paired;
}

// A batch has room for a pair at the least.
int BatchSize(const PolicyIntegers& policy) { return std::clamp(policy.LastBatchRow + 1, 2, BatchRows); }

// Fills the batch from line `next` on, and leaves `next` at the first line of the batch after.
Batch LoadBatch(RatingRun& run, const std::function<bool(LineStatus)>& wanted, Progress progress, int& next) {
  GlSharedState& state = run.State;
  const bool shown = progress == Progress::Shown;
  // With a single row, a premises line awaiting its partner would break off at row 0 without
  // moving `next`, and ForEachBatch would go round without end.
  const int batch_size = BatchSize(state.PolicyIntegers);
  if (shown) ShowActionHeading(run);
  int rows = 0;
  for (; rows < batch_size && next <= state.PolicyIntegers.HighestLine; ++next) {
    const LineIndexRow& indexed = state.LineIndex[next];
    if (indexed.LineRecord == 0 || !wanted(indexed.Status)) continue;
    ClassLine& line = At(state.Batch, rows);
    if (!run.Attempt(RatingStep::LoadLine, [&] { run.Lines.LoadLine(next, line, run.Build.TrimsContinuation); }))
      continue;
    if (shown) ShowLineAction(run.Screen, LineAction::Loading, line);
    // The break skips both increments: with a batch size of six and five rows filled, five are
    // returned, and this line is read again as the first of the next batch.
    if (rows == batch_size - 1 && AwaitsPartner(line.BatchIntegers)) break;
    ++rows;
  }
  if (shown) run.Machine.Console.Show();
  return Batch(state.Batch).first(static_cast<std::size_t>(rows));
}

}  // namespace

void ForEachBatch(RatingRun& run, const std::function<bool(LineStatus)>& wanted, Progress progress,
                  const std::function<void(Batch)>& work) {
  for (int next = 1; next <= run.State.PolicyIntegers.HighestLine;) work(LoadBatch(run, wanted, progress, next));
}

ClassLine& LoadLine(RatingRun& run, int number) {
  ClassLine& line = run.State.Batch.front();
  run.Lines.LoadLine(number, line, run.Build.TrimsContinuation);
  return line;
}

void SaveLine(RatingRun& run, ClassLine& line) {
  // The status comes from LineIndex; an Unchanged line keeps the revision it had.
  if (HasCurrentRates(run.State.LineIndex[line.BatchIntegers.LineNumber].Status)) {
    line.BatchTexts.Revision = run.State.ProgramNames.RevisionMonthYear();
  }
  run.Lines.WriteLine(line);
}

bool HasCurrentRates(LineStatus status) { return IsInForce(status) && status != LineStatus::Unchanged; }

}  // namespace qv::gl
