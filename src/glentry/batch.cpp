/*
 * Moves class lines between the line file, the rows of the batch and the one work copy in Current.
 * A load fills rows from the file, CopyLineIn brings one row into the work copy, CopyLineOut
 * returns it, and a save writes the rows. Edits therefore reach the file only if the work copy was
 * put back before the save. CopyLineIn and the save go by the status in the line index, which
 * CopyLineOut brings into step with the row.
 */
#include "glentry/batch.h"

#include "common/checked.h"
#include "glentry/statuses.h"
#include "glrating/library/rules.h"

namespace qv::glentry {
namespace {

// The rest of the singles serve the transition bounds alone.
void DropUnusedSingles(const gl::LineIntegers& integers, gl::LineSingles& singles) {
  if (integers.BoundSwitch != YesNo::Yes) singles = {.ClassCode = singles.ClassCode, .Exposure = singles.Exposure};
}

void PutBack(const gl::CurrentLine& work, ClassLine& row) {
  row.BatchIntegers = work.CurrentIntegers;
  row.BatchTexts = work.CurrentTexts;
  row.BatchSingles = work.CurrentSingles;
  DropUnusedSingles(row.BatchIntegers, row.BatchSingles);
  row.PremiumChain.Premium.Rate = work.Rate;
  row.PremiumChain.Minimum.Rate = work.MinimumRate;
  row.PremiumChain.Premium.RateDeduction = work.RateDeduction;
  row.PremiumChain.Premium.RateAdjustment = work.RateAdjustment;
}

}  // namespace

void ClearBatchLines(GlSharedState& state) {
  for (ClassLine& row : state.Batch) {
    row.BatchIntegers = {};
    row.BatchTexts = {};
    row.BatchSingles = {};
    row.PremiumChain.Premium = row.PremiumChain.Minimum = {};
    row.LineLimitFactors = {};
    row.IsTerritoryClass = false;
    row.TerritoryClassPosition = 0;
  }
}

void ClearCurrentLine(GlSharedState& state) { state.Current = {}; }

void LoadLineRecords(Session& session) {
  for (ClassLine& row : session.State.Batch) {
    const int number = row.BatchIntegers.LineNumber;
    if (number != 0 && session.State.LineIndex[number].LineRecord != 0) session.Lines.LoadLine(number, row);
  }
}

ClassLine& LoadOneLine(Session& session, int number) {
  ClearBatchLines(session.State);
  ClassLine& row = session.State.Batch.front();
  session.Lines.LoadLine(number, row);
  return row;
}

void SaveLineRecords(Session& session) {
  GlSharedState& state = session.State;
  // Deletions come first, so that a partner in the batch is written as it is left by them.
  for (ClassLine& row : state.Batch) {
    const int number = row.BatchIntegers.LineNumber;
    if (number == 0 || !IsLineEmpty(state.LineIndex[number].Status)) continue;
    session.Lines.DeleteLine(number, state.Batch, gl::PairingState::None);
    // The emptied row has no line number, so the second loop does not write the deleted line
    // again.
    row.BatchIntegers = {};
  }
  for (ClassLine& row : state.Batch) {
    if (row.BatchIntegers.LineNumber != 0) session.Lines.WriteLine(row);
  }
  RecountLines(state);
}

void CopyLineIn(GlSharedState& state, ClassLine& row) {
  gl::LineIntegers& stored = row.BatchIntegers;
  gl::LineIntegers& work = state.Current.CurrentIntegers;
  stored.Status = state.LineIndex[stored.LineNumber].Status;
  if (IsLineEmpty(stored.Status)) {
    work.LineNumber = stored.LineNumber;
    work.Status = LineStatus::None;
    work.DirtyWord = {};
    work.Carried20 = 0;
    return;
  }
  gl::TestTerritoryClass(state, row);
  state.Current = gl::CurrentLineOf(row);
  // The reference `work` points into Current, so after the assignment above it already reads the
  // new line's BoundSwitch.
  DropUnusedSingles(work, state.Current.CurrentSingles);
}

void CopyLineOut(GlSharedState& state, ClassLine& row) {
  PutBack(state.Current, row);
  // PutBack has replaced the row's integers, so this number is the work copy's own; with another
  // line in the work copy, that line's index entry would change.
  gl::LineIndexRow& index = state.LineIndex[row.BatchIntegers.LineNumber];
  index.Status = row.BatchIntegers.Status;
  index.Subline = row.BatchIntegers.Subline;
}

// Binds references and copies nothing, so CopyLineIn has to bring the row in separately. Members
// are initialised in the order of their declaration, which must keep State before Row and Work,
// and Work before the three that refer into it.
OpenLine::OpenLine(gl::Session& session, int batch_row)
    : Session(session),
      State(session.State),
      BatchRow(batch_row),
      Row(At(State.Batch, batch_row)),
      Work(State.Current),
      Integers(Work.CurrentIntegers),
      Texts(Work.CurrentTexts),
      Singles(Work.CurrentSingles) {}

ClassLine OpenLine::Whole() const {
  ClassLine line = Row;
  PutBack(Work, line);
  return line;
}

void OpenLine::Restore(const ClassLine& line) const {
  Row = line;
  Work = gl::CurrentLineOf(line);
}

bool OpenLine::HasPublishedRate() const {
  return Integers.ClassState != Lookup::Missing && Integers.RateState != Lookup::Missing;
}

}  // namespace qv::glentry
