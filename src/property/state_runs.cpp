/*
 * Runs one coverage line through a list of states, keeping its place in the hand-off and the fire
 * line header, because each state's program starts the coordinator again. StartStateRun stores the
 * list and sets the position to 0, RunRemainingStates starts the program for that position, and
 * ResumeAfterState takes in the result and moves on by one. When the list is used up, FinishRun
 * totals the line, saves the policy and sees to follow-up and printing. Whole-policy, print and
 * cancel actions then go on to later pending lines through RunLaterLines, which ends in the shell.
 */
#include "property/state_runs.h"

#include "property/blanket_menus.h"
#include "property/launcher.h"
#include "property/lines.h"
#include "property/open_policy.h"
#include "property/state_revisions.h"
#include "property/totals_report.h"
#include "services/program_start.h"
#include "services/resident_calls.h"

namespace qv::property {
namespace {

bool RatesWholePolicy(const Coordinator& coordinator) {
  return coordinator.HasAny(Mode::RenewPolicy, Mode::RequotePolicy);
}

bool ChangesPremiums(const Coordinator& coordinator) {
  return coordinator.HasAny(Mode::Cancel, Mode::Endorse) && !coordinator.PrintsOnly();
}

bool HasFollowUp(Coverage line) {
  return HasBlankets(line) || line == Coverage::Crime || line == Coverage::GeneralLiability;
}

// General liability is cancelled for all states at once, by its follow-up program.
bool CancelsLiability(const Coordinator& coordinator) {
  return coordinator.Line() == Coverage::GeneralLiability && coordinator.Has(Mode::Cancel);
}

// StartStateRun and RunFollowUp can replace the run mode with plain rating. This puts back the
// starting mode that the fire line header holds.
void RestoreRunMode(Coordinator& coordinator) { coordinator.HandOff.RunMode = coordinator.Fire.Header.StartingRunMode; }

StateRunList BuildRunList(const Coordinator& coordinator) {
  const Coverage line = coordinator.Line();
  return StatesWhere([&](int state) {
    // A state that has the line but whose revision record is 0 is left out of the run without a
    // message.
    return coordinator.Fire.HasLine(state, line) && coordinator.States[state].Coverages[line].Revision.Record != 0;
  });
}

void DropStateWithoutLines(FireLineFile& fire, int state) {
  if (fire.HasAnyLine(state)) return;
  fire.UpdateState(state, [](StateSummaryRecord& summary) { summary.Type = FireRecordType::Unused; });
}

// Starts the state at the hand-off's position in the run list. A state whose start is given up stays as it was.
void RunRemainingStates(Coordinator& coordinator) {
  // The list is read back from the header rather than passed in, so that the first start and each
  // later return work from the same stored run.
  const StateRunList states = ParseStateList(coordinator.Fire.Header.StateRunList);
  // The position is a reference into the hand-off, so each step is kept there. With three states,
  // positions 0, 1 and 2 each start a program; position 3 is outside the list, which ends the loop
  // and finishes the run.
  for (std::int16_t& position = coordinator.HandOff.ListPosition; InTable(states, position); ++position) {
    const int state = At(states, position);
    // The policy holds one state at a time. A state that has no summary yet starts from an empty
    // one.
    TurnToState(coordinator.Policy, state, coordinator.Fire.FindState(state).value_or(StateSummaryRecord{}));
    MakeOnlyPending(coordinator.Policy.Coverages, coordinator.Line());
    StartProgram(coordinator, state);
    DropStateWithoutLines(coordinator.Fire, state);
  }
  FinishRun(coordinator);
}

void TakeInState(Coordinator& coordinator, int state) {
  const Coverage line = coordinator.Line();
  Policy& policy = coordinator.Policy;
  // The mark has to be set before take_result, which copies it into both the state's rows and its
  // summary.
  if (ChangesPremiums(coordinator)) policy.Coverages[line].ChangeMark = 1;
  const auto take_result = [&](CoverageEntry& entry) {
    entry.Rated = policy.Coverages[line].Rated;
    entry.ChangeMark = policy.Coverages[line].ChangeMark;
  };

  take_result(coordinator.States[state].Coverages[line]);
  coordinator.Fire.UpdateState(state, [&](StateSummaryRecord& summary) {
    CopySummaryAmounts(policy.Annual, summary.Annual);
    CopySummaryAmounts(policy.RpAp, summary.RpAp);
    take_result(summary.Coverages[line]);
  });
  // The line follows what the program left on the policy: if it is no longer there, the state
  // loses it too. This has to come before DropStateWithoutLines, which then finds whether that was
  // the state's last line.
  coordinator.Fire.SetLine(state, line, policy.Coverages.Has(line));
  coordinator.Fire.StoreHeader();
  DropStateWithoutLines(coordinator.Fire, state);
}

// Workers' compensation has no states here: its interface leaves the line's total in the policy file.
void TakeInCompensation(const Policy& policy, StateSummaryRecord& totals) {
  totals.Annual[Slot::WorkersCompensation] = policy.Annual[Slot::WorkersCompensation];
  totals.RpAp[Slot::WorkersCompensation] = policy.RpAp[Slot::WorkersCompensation];
  totals.Coverages[Coverage::WorkersCompensation] = policy.Coverages[Coverage::WorkersCompensation];
}

void TotalLine(Coordinator& coordinator) {
  const Coverage line = coordinator.Line();
  StateSummaryRecord totals = coordinator.Fire.Totals();
  if (line == Coverage::WorkersCompensation) {
    TakeInCompensation(coordinator.Policy, totals);
  } else if (!coordinator.PrintsOnly()) {
    // A print-only run skips the summing and does not store the totals, so printing leaves the
    // saved figures alone.
    SumStates(totals, coordinator.Fire.States(), line);
  }
  RecomputeTotal(totals.Annual);
  RecomputeTotal(totals.RpAp);
  totals.Coverages[line].Pending = RatingKind::None;
  if (!coordinator.PrintsOnly()) coordinator.Fire.StoreTotals(totals);
  // Up to here the policy may still hold the last state that was run. It is turned to the totals
  // in print-only runs too, because the report and the policy file are written from it.
  TurnToTotals(coordinator.Policy, totals);
}

bool WantsFollowUp(Coordinator& coordinator) {
  const Coverage line = coordinator.Line();
  if (!coordinator.Policy.Coverages.Has(line)) return false;
  // These two lines get their follow-up even on a cancellation. The test below turns a
  // cancellation away for the others.
  if (line == Coverage::GeneralLiability || line == Coverage::WorkersCompensation) return true;
  if (!HasFollowUp(line) || coordinator.Has(Mode::Cancel)) return false;
  // The menu of blanket methods comes last, so that the operator sees it only when everything else
  // speaks for a follow-up. A line without blankets, or an action on the whole policy, goes ahead
  // without asking.
  return !HasBlankets(line) || RatesWholePolicy(coordinator) || SelectBlanketMethods(coordinator);
}

void RunFollowUp(Coordinator& coordinator) {
  if (!WantsFollowUp(coordinator)) return;
  if (coordinator.HasAny(Mode::Endorse, Mode::RequoteCoverage, Mode::RenewCoverage, Mode::NewPolicyEntry)) {
    coordinator.HandOff.RunMode = RunMode::Rate;
  }
  // StartStateRun may have held the run to plain rating. The starting mode has to be back before
  // the follow-up program starts, as that program does the printing.
  if (RatesWholePolicy(coordinator)) RestoreRunMode(coordinator);
  StartProgram(coordinator, ActionCode::MultiStateReturn);
}

// A program that comes back from its follow-up has had it.
void FollowUpAndPrint(Coordinator& coordinator) {
  if (coordinator.HandOff.ActionCode != ActionCode::MultiStateReturn && !coordinator.PrintsOnly()) {
    RunFollowUp(coordinator);
  }
  // Control gets here in a print-only run, and also when the follow-up was not wanted, was given
  // up or has already been done.
  if (coordinator.PrintsOnly() || coordinator.HandOff.RunMode == RunMode::RateAndPrint) {
    PrintCoverageTotals(coordinator);
  }
}

[[noreturn]] void RunLaterLines(Coordinator& coordinator) {
  for (const Coverage line : RatedCoverageRows) {
    // Lines up to the current one have had their turn. SetLine moves that mark forward, so when
    // StartStateRun comes back here by way of FinishRun, the inner call goes on from the newer
    // line and no line is run twice.
    if (line <= coordinator.Line() || !coordinator.Policy.Coverages[line].IsPending()) continue;
    coordinator.SetLine(line);
    if (line == Coverage::WorkersCompensation) {
      RunFollowUp(coordinator);
    } else if (CancelsLiability(coordinator)) {
      FollowUpAndPrint(coordinator);
    } else {
      StartStateRun(coordinator, BuildRunList(coordinator));
    }
  }
  ExitToShell(coordinator);
}

// False when a line of the state has no revision to be run with.
bool PrepareState(Coordinator& coordinator, int state) {
  const StateRevisionList list = ScanStateRevisions(coordinator, state, coordinator.HandOff.RepickRevisions);
  CoverageTable& rows = coordinator.States[state].Coverages;
  // For the check, every rated line that the state has on file gets its rated kind as pending, so
  // that a missing revision of a later line is found before the first program starts. Afterwards
  // only the current line stays pending.
  for (const Coverage line : RatedCoverageRows) {
    rows[line].Pending = coordinator.Fire.HasLine(state, line) ? rows[line].Rated : RatingKind::None;
  }
  const bool ready = CheckStateRevisions(coordinator, state, list);
  ClearOtherPending(rows, coordinator.Line());
  return ready;
}

}  // namespace

void StartStateRun(Coordinator& coordinator, const StateRunList& states) {
  const Coverage line = coordinator.Line();
  FireLineFile& fire = coordinator.Fire;
  StateSummaryRecord totals = fire.Totals();
  // The totals carry the pending marks through the run, since RunRemainingStates leaves only the
  // current line pending on the policy. RunLaterLines needs the other marks again at the end.
  for (const Coverage row : RatedCoverageRows) {
    totals.Coverages[row].Pending = coordinator.Policy.Coverages[row].Pending;
  }
  fire.StoreTotals(totals);
  fire.Header.StateRunList = StateListText(states);
  fire.StoreHeader();
  // The rows of all states are stored, not just those of the run, because what is held in memory
  // ends with this run of the program.
  for (int state = 0; state < StateCount; ++state) fire.StoreRows(state, coordinator.States[state]);

  coordinator.HandOff.ListPosition = 0;
  // This code and the position must be in the hand-off before a program starts: they tell the next
  // run of the coordinator where to go on.
  coordinator.HandOff.ActionCode = ActionCode::StateReturn;
  // The follow-up program does the printing, once it has all states.
  if (RatesWholePolicy(coordinator) && HasFollowUp(line)) coordinator.HandOff.RunMode = RunMode::Rate;

  if (line == Coverage::WorkersCompensation) {
    StartProgram(coordinator, ActionCode::MultiStateReturn);
    FinishRun(coordinator);
  } else if (CancelsLiability(coordinator)) {
    // No state program is started here. FinishRun leads straight to the follow-up program.
    FinishRun(coordinator);
  } else {
    RunRemainingStates(coordinator);
  }
}

void ResumeAfterState(Coordinator& coordinator) {
  SendKeyRecorderCommand(coordinator.Machine.Residents,
                         PlanLaunchCode(static_cast<char>(coordinator.Policy.Texts.RatingPlan)));
  const std::optional<int> state = FindState(coordinator.Policy.Texts.StateCode);
  // A state without a summary takes nothing in, and the run goes on: stopping would start this return for ever.
  if (state && state != MultiStateIndex && coordinator.Fire.FindState(*state)) TakeInState(coordinator, *state);
  // The step is taken on the return and not before the start, so that the position points at the
  // state in hand while its program runs.
  ++coordinator.HandOff.ListPosition;
  RunRemainingStates(coordinator);
}

void ResumeAfterFollowUp(Coordinator& coordinator) {
  // The mode has to be back before FinishRun, which prints the totals only when it finds rating
  // with printing.
  RestoreRunMode(coordinator);
  if (coordinator.Line() == Coverage::WorkersCompensation && ChangesPremiums(coordinator)) {
    // Compensation never passes through TakeInState, so its mark is set here, before TotalLine
    // copies it into the totals.
    coordinator.Policy.Coverages[Coverage::WorkersCompensation].ChangeMark = 1;
  }
  FinishRun(coordinator);
}

void FinishRun(Coordinator& coordinator) {
  coordinator.HandOff.ListPosition = 0;
  coordinator.Fire.Header.StateRunList.clear();
  coordinator.Fire.StoreHeader();
  TotalLine(coordinator);
  // The policy is saved after TotalLine has turned it to the totals and before a follow-up program
  // can take over.
  WritePolicyFile(coordinator);
  FollowUpAndPrint(coordinator);
  if (coordinator.HasAny(Mode::PrintCoverage, Mode::PrintEntirePolicy, Mode::Cancel) || RatesWholePolicy(coordinator)) {
    RunLaterLines(coordinator);
  }
  coordinator.HandOff.ActionCode = ActionCode::MultiState;
}

void RunWholePolicy(Coordinator& coordinator) {
  SettleRatesKind(coordinator);
  bool ready = true;
  for (int state = 0; state < StateCount; ++state) {
    if (!coordinator.RevisionHeader.HasState(StateAt(state).PostalCode) || !coordinator.Fire.HasAnyLine(state)) {
      continue;
    }
    // The result is gathered without stopping at the first failure, so that the operator is told
    // of the gaps in all states at once.
    ready &= PrepareState(coordinator, state);
  }
  // An action that names no line has nothing to run, and goes straight back to the shell.
  if (ready && coordinator.Line() != Coverage::PolicyLevel) {
    // The request is dropped only when every state is ready, since by then the fresh choices are
    // in the rows that StartStateRun stores.
    coordinator.HandOff.RepickRevisions = false;
    StartStateRun(coordinator, BuildRunList(coordinator));
  }
  ExitToShell(coordinator);
}

}  // namespace qv::property
