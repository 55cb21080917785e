/*
 * Prepares the chosen action for its start and cleans up when the start comes back. Utilities and
 * plain functions go straight to LaunchProgram, while rating first passes the checks on state,
 * endorsement options and revisions and has the policy saved. A failed check shows its message and
 * returns without launching; some also set Launch.Failed. The multi-state coordinator has its own
 * path, which starts the program directly and does not go through LaunchProgram.
 */
#include "shell/launcher.h"

#include <utility>

#include "policystore/revision_list.h"
#include "shell/coverage_step.h"
#include "shell/function_capture.h"
#include "shell/launch_program.h"
#include "shell/policy_storage.h"
#include "shell/revisions.h"
#include "shell/screens.h"
#include "shell/session_locks.h"
#include "shell/shell.h"
#include "shell/shell_exit.h"

namespace qv::shell {
namespace {

void AnnounceStart(Screen& screen, HandOff& hand_off, std::string_view label, std::string_view title) {
  screen.Tables.MarkupText(Insert::ProgramName) = label;
  // The title being replaced is kept in the hand-off, and so has to be set aside before the launch
  // writes that file.
  hand_off.SavedTitle = std::exchange(screen.State.ScreenTitle, std::string(title));
  ShowStandby(screen);
}

void AnnounceStart(Screen& screen, HandOff& hand_off, std::string_view label) {
  AnnounceStart(screen, hand_off, label, label);
}

std::string_view CoverageTitle(const Revisions& revisions, const Policy& policy, Coverage coverage) {
  if (!HasFacilityRevisions(coverage)) return CoverageName(coverage);
  // One sign is enough: a facility revision is in use, the policy names one, or the coverage has
  // no ISO revision listed. Commercial Auto without an ISO revision is thus titled "Commercial
  // Auto Facility" even when the policy names no revision yet.
  const bool facility = revisions.UsesFacility(coverage) || IsFacilityRevision(policy.RevisionIds[coverage]) ||
                        !revisions.List.HasIso(coverage);
  if (coverage == Coverage::CommercialAuto) return facility ? "Commercial Auto Facility" : CoverageName(coverage);
  // The kind in use has the last word here: with Iso in use the plain name stays, even if the
  // policy's stored revision is a facility one.
  return facility && revisions.KindInUse[coverage] != FacilityKind::Iso ? "Garage Facility" : CoverageName(coverage);
}

const RevisionEntry& ChosenRevision(const Shell& shell, Coverage coverage) {
  return shell.Revisions.Chosen(shell.Policy.Coverages, coverage);
}

bool CheckStateIsInstalled(Screen& screen, const RevisionHeaderRecord& header, const PolicyTexts& texts) {
  if (header.HasState(texts.StateCode)) return true;
  screen.Tables.MarkupText(Insert::WithoutRevision) =
      texts.StateDescription.substr(0, texts.StateDescription.find('('));
  Tell(screen, Field::NoRevisionsLoaded);
  screen.SetAnswer(KeyToken1);
  return false;
}

// A coverage once rated in the endorsement format must stay in it, and a cancellation needs that format throughout.
bool NeedsEndorsementOption(const CoverageEntry& entry, bool cancelling) {
  using enum CoverageStatus;
  using Status = Flags<CoverageStatus>;
  if (entry.Rated == RatingKind::NonSimplified) {
    // The status must match exactly. One more flag beside these two means that the option is not
    // needed, unless the policy is being cancelled.
    return cancelling || entry.Status == Status{Started, NonSimplifiedEndorsable};
  }
  if (entry.Rated != RatingKind::Simplified) return false;
  // NonSimplifiedEndorsable is masked out before the comparison, so it may be set or not. Any
  // other additional flag still makes the match fail.
  return cancelling || (entry.Status & ~Status{NonSimplifiedEndorsable}) == Status{Started, SimplifiedEndorsable};
}

bool CheckEndorsementOptions(Shell& shell) {
  const bool cancelling = shell.Has(Mode::Cancel);
  // Goes through all rated coverages, not just the one being started, and stops at the first that
  // lacks the option it needs.
  for (const Coverage coverage : RatedCoverageRows) {
    CoverageEntry& entry = shell.Policy.Coverages[coverage];
    if (!NeedsEndorsementOption(entry, cancelling)) continue;
    if (HasEndorsementOption(coverage, entry.Rated, ChosenRevision(shell, coverage).Program)) continue;

    PolicyTexts& texts = shell.Policy.Texts;
    if (cancelling) {
      texts.TransactionCode = texts.IsCancelled() ? TransactionCode::Reinstatement : TransactionCode::Cancellation;
    }
    shell.Launch.Failed = true;
    // The coverage no longer counts as pending, so the refused rating is not left marked to be
    // run.
    entry.Pending = RatingKind::None;
    shell.Screen.Tables.MarkupText(Insert::Coverage) = CoverageName(coverage);
    Tell(shell.Screen, Field::NeedsEndorsementOption);
    return false;
  }
  return true;
}

// The rating programs find their revision in the coverage's own row, so a facility revision has to move there.
void BringFacilityForward(CoverageTable& table, const Revisions& revisions, Coverage coverage) {
  if (!HasFacilityRevisions(coverage) || table.Has(coverage) || !revisions.UsesFacility(coverage)) return;
  // Swapped rather than copied, so that the revision that stood in the coverage's row is kept as
  // the alternative.
  std::swap(table[coverage].Revision, table.Alternative(coverage));
}

// A coverage's own program, the workers' compensation interface or experience rating.
void LaunchRatingProgram(Shell& shell) {
  const ActionCode action = shell.HandOff.ActionCode;
  // Spare stands in when the row names no coverage, so that the lookups below still have a valid
  // index.
  const Coverage coverage = CoverageOfRow(shell.HandOff.CoverageRow).value_or(Coverage::Spare);
  // Experience rating is announced under its action and skips the check that the state is
  // installed. The endorsement check below applies to it as well.
  if (action == ActionCode::ExperienceRating) {
    AnnounceStart(shell.Screen, shell.HandOff, ActionLabel(action));
  } else {
    if (!CheckStateIsInstalled(shell.Screen, shell.RevisionHeader, shell.Policy.Texts)) return;
    AnnounceStart(shell.Screen, shell.HandOff, CoverageName(coverage),
                  CoverageTitle(shell.Revisions, shell.Policy, coverage));
  }

  if (!CheckEndorsementOptions(shell)) return;
  PrepareMarkedCoverages(shell);
  if (shell.Launch.Failed) return;
  BringFacilityForward(shell.Policy.Coverages, shell.Revisions, coverage);
  // Saved after the last change to the coverage table, because the rating program looks for its
  // revision there, and before the launch, because a successful start does not return here.
  SavePolicyAndCatalog(shell);

  const std::string program = action == ActionCode::RateCoverage
                                  ? ChosenRevision(shell, coverage).Program
                                  : FindFunctionProgram(ReadFunctionRecords(shell), action).Text;
  // The data files are those of the policy-level revision, whichever coverage is rated.
  LaunchProgram(shell, {program, ChosenRevision(shell, Coverage::PolicyLevel).DataFileNames});
}

void LaunchAction(Shell& shell) {
  const ActionCode action = shell.HandOff.ActionCode;
  if (IsUtility(action)) {
    AnnounceStart(shell.Screen, shell.HandOff, shell.Launch.Utility.MenuText);
    // A utility keeps the data file names that the hand-off already holds, since no revision is
    // looked up for it.
    LaunchProgram(shell, {shell.Launch.Utility.Program, shell.HandOff.DataFileNames});
  } else if (ResumesAtCoverageStep(action)) {
    LaunchRatingProgram(shell);
  } else {
    AnnounceStart(shell.Screen, shell.HandOff, ActionLabel(action));
    LaunchProgram(shell, FindFunctionProgram(ReadFunctionRecords(shell), action));
  }
}

// What the menus take for a function is given back by its program, or when the shell is started again.
void ReleaseFunction(Shell& shell) {
  if (shell.HandOff.ActionCode == ActionCode::InstallSystem) ReleaseInstallLock(shell.Machine, shell.Installation);
  ReleaseFormsLock(shell.Machine, shell.Installation, shell.HandOff.ActionCode);
  EndFunctionCapture(shell);
}

}  // namespace

void LaunchCoverageProgram(Shell& shell) {
  // Cleared for each launch, so that an earlier refusal does not stop this one after
  // PrepareMarkedCoverages.
  shell.Launch.Failed = false;
  // Kept here because AnnounceStart puts the program's title on the screen.
  const std::string title = shell.Screen.State.ScreenTitle;
  OnBreakdown([&] { LaunchAction(shell); }, [&] { ReleaseFunction(shell); });
  // Reached when the action came back without leaving the shell, for example after a refused check
  // or when the operator gave up. The locks and the capture taken for it are then given back, as
  // they are on a breakdown.
  ReleaseFunction(shell);
  shell.Screen.State.ScreenTitle = title;
}

void LaunchMultiStateProgram(Shell& shell) {
  if (shell.Policy.Texts.IsZozadureDuveza()) return;
  HandOff& hand_off = shell.HandOff;
  hand_off.ActionCode = ActionCode::MultiState;
  // Set before AnnounceStart, which saves the title it finds. The hand-off therefore keeps the
  // multi-state label as its saved title, not the one shown before.
  shell.Screen.State.ScreenTitle = ActionLabel(hand_off.ActionCode);
  AnnounceStart(shell.Screen, hand_off, ActionLabel(hand_off.ActionCode));
  // Needs the action code set above, since both the hand-off file and the log entry take it from
  // the hand-off.
  RecordLaunch(shell);
  SavePolicyAndCatalog(shell);

  const std::string& drive = shell.Installation.Drives.Program;
  const auto record = ReadRevisionRecord(shell.Machine.Files, drive, shell.RevisionHeader.MultiStateRecord);
  try {
    // Without a record the path is the bare drive, which names no program, so the start fails and
    // the operator gets the same message as for a missing file.
    shell.Machine.StartProgram(drive + (record ? record->FileName(NameColumn::Program) : ""));
  } catch (const RunError&) {
    Tell(shell.Screen, Field::ProgramNotFound);
  }
}

}  // namespace qv::shell
