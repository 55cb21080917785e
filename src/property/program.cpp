#include "property/program.h"

#include <algorithm>

#include "common/number_text.h"
#include "policystore/desk_leavings.h"
#include "policystore/loss_cost_revisions.h"
#include "property/launcher.h"
#include "property/line_menu.h"
#include "property/open_policy.h"
#include "property/screens.h"
#include "property/section_premiums.h"
#include "property/state_runs.h"
#include "property/step_numbers.h"
#include "services/desk.h"

namespace qv::property {
namespace {

void ReadInstallation(Coordinator& coordinator) {
  const FileSystem& files = coordinator.Machine.Files;
  const std::string work_drive = RequireWorkDrive(coordinator.Machine.Environment);
  const WorkRecord work =
      coordinator.Errors.WithRetry(Step::ReadWorkFile, [&] { return ReadWorkFile(files, work_drive); });
  coordinator.Screen.Tables.TakeLookFrom(work);
  coordinator.Errors.UseScreenTables();
  ShowStandby(coordinator.Screen, ProgramTitle);
  coordinator.Installation = AtStep(Step::ReadInstallationRecord, [&] { return ReadInstallationRecord(files, work); });
}

void CheckLossCostLogin(Coordinator& coordinator) {
  coordinator.LossCostStatus = ReadLossCostStatus(coordinator.Machine.Files, coordinator.Installation.Drives.Program,
                                                  coordinator.HandOff.OperatorId);
  if (!coordinator.LossCostStatus.empty()) return;
  ShowLossCostRefusal(coordinator.Screen);
  ReadKeyOrToken(coordinator.Screen.Console());
}

void ReadStates(Coordinator& coordinator) {
  const HandOff& hand_off = coordinator.HandOff;
  FireLineFile& fire = coordinator.Fire;
  coordinator.Errors.WithRetry(Step::OpenFireLineFile, [&] {
    fire.OpenFireLineFile(coordinator.Machine.Files, coordinator.Installation.Drives.PolicyWork, hand_off.StorageId,
                          coordinator.Policy);
  });
  const bool selecting = hand_off.ActionCode == ActionCode::MultiState;
  if (selecting) {
    fire.Header.StartingRunMode = hand_off.RunMode;
    fire.StoreHeader();
  }
  coordinator.States = fire.ReadFireLineFile(/*drop_idle=*/selecting);
}

void StartUp(Coordinator& coordinator) {
  ReadInstallation(coordinator);
  // Beyond the steps of a start: started on a desk that is in use, the program ends here, having touched nothing; and
  // at a fresh start, what the desk's killed programs left goes.
  const DeskStart desk = HoldDesk(coordinator.Machine, coordinator.Screen, coordinator.Installation.Drives.Work);
  coordinator.HandOff = coordinator.Errors.WithRetry(Step::ReadHandOff, [&] {
    return ReadParameterFile(coordinator.Machine.Files, coordinator.Installation.Drives.Work);
  });
  if (desk == DeskStart::Fresh) ClearDeskLeavings(coordinator.Machine, coordinator.Installation, coordinator.HandOff);
  CheckLossCostLogin(coordinator);
  LoadCoordinatorPolicy(coordinator);
  ReadStates(coordinator);
}

// Such a policy takes the minimum premiums of the revisions that it is now rated with.
bool TakesNewMinimums(const Coordinator& coordinator) {
  return coordinator.HasAny(Mode::NewPolicy, Mode::RenewCoverage, Mode::RenewPolicy);
}

// The section minimums are kept, not zeroed for a new or renewed policy: a visit that runs no state would quote it
// below them. A state's run reads them afresh.
void PrepareSelection(Coordinator& coordinator) {
  coordinator.HandOff.RepickRevisions = true;
  if (coordinator.PrintsOnly()) return;

  const Policy& policy = coordinator.Policy;
  const bool transaction_under_way =
      policy.Texts.HasRpAp() &&
      std::ranges::any_of(RatedCoverageRows, [&](Coverage line) { return policy.Coverages[line].ChangeMark != 0; });
  if (!transaction_under_way) coordinator.Fire.ClearChangeAmounts(coordinator.States, coordinator.Policy.Coverages);
}

[[noreturn]] void RunSelection(Coordinator& coordinator) {
  const bool by_menu =
      coordinator.HasAny(Mode::NewPolicyEntry, Mode::RequoteCoverage, Mode::RenewCoverage, Mode::PrintCoverage,
                         Mode::Endorse, Mode::Audit, Mode::CancellationAudit, Mode::RetrospectiveAdjustment);
  const bool whole_policy =
      coordinator.HasAny(Mode::RequotePolicy, Mode::RenewPolicy, Mode::PrintEntirePolicy, Mode::Cancel);
  for (;;) {
    RefreshRevisionHeader(coordinator);
    coordinator.HandOff.RunMode = coordinator.Fire.Header.StartingRunMode;
    if (by_menu) {
      ChooseLinesAndStates(coordinator);
    } else if (whole_policy) {
      RunWholePolicy(coordinator);
    } else {
      ExitToShell(coordinator);
    }
  }
}

[[noreturn]] void RefuseActionCode(Coordinator& coordinator) {
  Console& console = coordinator.Screen.Console();
  console.PrintLine("INVALID RETURN CODE " + PrintedNumber(static_cast<int>(coordinator.HandOff.ActionCode)) +
                    " OR INVALID O% SET");
  console.Print("Press Enter to Continue");
  ReadPlainLine(console);
  EndRun(coordinator);
}

[[noreturn]] void RunPhases(Coordinator& coordinator) {
  if (coordinator.Policy.Texts.RatingPlan != RatingPlan::Simplified) {
    Tell(coordinator.Screen, Field::NotSimplified);
    // With a scope the shell would offer its print menu, from which F1 leads straight back here.
    coordinator.HandOff.CoverageScope = CoverageScope::None;
    ExitToShell(coordinator);
  }

  // A program that comes back for no line has nothing to be taken in.
  const bool has_line = coordinator.Line() != Coverage::PolicyLevel;
  switch (coordinator.HandOff.ActionCode) {
    case ActionCode::MultiState:
      PrepareSelection(coordinator);
      break;
    case ActionCode::MultiStateReturn:
      if (has_line) AtStep(Step::MultiStateReturn, [&] { ResumeAfterFollowUp(coordinator); });
      break;
    case ActionCode::StateReturn:
      if (TakesNewMinimums(coordinator)) ReadProgramParameters(coordinator);
      if (has_line) AtStep(Step::StateReturn, [&] { ResumeAfterState(coordinator); });
      break;
    default:
      RefuseActionCode(coordinator);
  }
  RunSelection(coordinator);
}

void RunGuarded(Coordinator& coordinator) {
  try {
    AtStep(Step::StartUp, [&] { StartUp(coordinator); });
    AtStep(Step::Selection, [&] { RunPhases(coordinator); });
  } catch (const RunError& error) {
    coordinator.Errors.Show(error);
  }
}

}  // namespace

void MultiStateMain(Machine& machine) {
  Coordinator coordinator(machine);
  try {
    RunGuarded(coordinator);
  } catch (const Interrupted&) {
    // The locks and the hand-off file stay, as after any other error: the shell's next start takes them up.
  }
  throw ProgramEnd{.Status = 1};
}

}  // namespace qv::property
