#include "glentry/entry.h"

#include <memory>

#include "glentry/asking.h"
#include "glentry/class_code.h"
#include "glentry/coverage_screen.h"
#include "glentry/policy_steps.h"
#include "glentry/screen_loop.h"
#include "glentry/statuses.h"
#include "glentry/ways_out.h"

namespace qv::glentry {
namespace {

// Nothing can be entered without classes. Opening a missing table has just created it, so it is removed again.
void OpenAndCheckClassTable(Session& session) {
  if (!OpenClassTable(session).IsEmpty()) return;
  session.Machine.Files.Remove(ClassTablePath(session.State));
  Tell(session, Field::NoClassTable);
  session.Screen.SetAnswer(KeyToken1);
  StepExit(session);
}

[[noreturn]] void EnterNewCoverage(Session& session) {
  PolicyStepSequence(session);
  GlSharedState& state = session.State;
  state.ControlIntegers.RateAll = state.ControlIntegers.Output = true;
  // Forcing would take away the rate just typed for the second chain of an owners and contractors line.
  state.ForceRecompute = !SublinesInForce(state).Has(Subline::OwnersContractors);
  ChainToRating(session);
}

// Whoever opens a coverage that is on the policy is first shown the factors that modify it.
void ReviewFactors(Session& session) {
  SetCoverageTitle(session);
  RunCoverageField(session, CoverageField::RatingOption);
  RunCoverageField(session, CoverageField::ModificationFactors);
  if (session.State.ControlIntegers.ChangeMask.Any()) RunCoverageField(session, CoverageField::Rate);
}

[[noreturn]] void GlEntryMainLine(Session& session) {
  GlSharedState& state = session.State;
  state.ForceRecompute = false;
  const bool on_policy = state.CoverageTable[state.HandOffIntegers.CoverageRow].OnPolicy();
  if (state.ControlIntegers.StartScreen == gl::EntryScreen::None) {
    on_policy ? ReviewFactors(session) : EnterNewCoverage(session);
  }

  const CoverageField last_field = on_policy ? CoverageField::Rate : CoverageField::ListLines;
  session.Screen.Tables.Row(Field::CoverageScreen).Count = static_cast<int>(last_field);
  session.Attempt(Step::ScreenLoop, [&] { EntryScreenLoop(session); });
  StepExit(session);
}

}  // namespace

void GlEntryStart(Machine& machine) {
  const auto session = std::make_unique<Session>(machine, "PBA");
  session->Attempt(Step::Multipliers, [&] { session->CheckMultipliers(); });
  session->Attempt(Step::ClassTable, [&] { OpenAndCheckClassTable(*session); });
  GlEntryMainLine(*session);
}

}  // namespace qv::glentry
