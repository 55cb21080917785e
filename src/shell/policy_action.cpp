#include "shell/policy_action.h"

#include <utility>

#include "screen/steps.h"
#include "shell/action_programs.h"
#include "shell/coverage_menu.h"
#include "shell/coverage_step.h"
#include "shell/launcher.h"
#include "shell/policy_dates.h"
#include "shell/policy_information.h"
#include "shell/policy_memory.h"
#include "shell/policy_menu.h"
#include "shell/policy_output.h"
#include "shell/policy_storage.h"
#include "shell/print_options.h"
#include "shell/revisions.h"
#include "shell/shell.h"
#include "shell/term_factor.h"
#include "shell/transaction.h"

namespace qv::shell {
namespace {

// The steps of WalkFrom, in their order.
enum class Stage { Information, Dates, TermFactor, PrintOptions, Coverages, Revisions, CoverageMenu, Rating };

void DescribeNewPolicy(Shell& shell) {
  if (!shell.Has(Mode::NewPolicyEntry)) return;
  NewPolicyWizard(shell);
  if (!shell.Screen.Back()) MoveToLocalDrive(shell);
}

void AskDates(Shell& shell) {
  if (IsMidTermAction(shell.HandOff.Flags) || shell.HasAny(Mode::Redate, Mode::RenewCoverage, Mode::RenewPolicy)) {
    AskTransactionDates(shell);
  }
}

void AskTermFactor(Shell& shell) {
  SettleTermFactor(shell);
  if (!shell.Screen.Back()) SetCoverageScope(shell);
}

void AskPrintOptions(Shell& shell) {
  AskWhatToPrint(shell);
  if (shell.Screen.Back()) return;
  SetRatingMode(shell);
  FindFirstCoverage(shell);
}

void ContinueCoverageStep(Shell& shell) {
  if (!shell.Screen.Back()) EnterCoverageStep(shell);
}

void SettleRevisions(Shell& shell) {
  CheckRatingPlan(shell);
  if (shell.Screen.Back()) return;
  PickRevisionsByDate(shell);
  ListUnratableLines(shell);
}

bool HasCoverageToRun(const HandOff& hand_off) {
  return hand_off.RunMode != RunMode::TotalsOnly && hand_off.CoverageScope != CoverageScope::None &&
         hand_off.CoverageScope != CoverageScope::TotalsOnly;
}

// The launcher has refused a pass over the whole policy, so there is nothing to print and nothing to save.
bool IsRefused(const LaunchState& launch, const ModeFlags& flags) {
  return launch.Failed && flags.HasAny(Mode::Cancel, Mode::PrintEntirePolicy, Mode::RequotePolicy, Mode::RenewPolicy);
}

void AfterRating(Shell& shell) {
  if (IsRefused(shell.Launch, shell.HandOff.Flags)) return;
  if (!std::exchange(shell.Launch.Failed, false)) PrintPolicyAfterRating(shell);
}

// When the coverage's program does start, this run ends here and a later one resumes.
void RateCoverages(Shell& shell) {
  if (!shell.Screen.Done() && HasCoverageToRun(shell.HandOff)) LaunchCoverageProgram(shell);
  AfterRating(shell);
}

void FinishRating(Shell& shell) {
  const bool wants_transfer = shell.Installation.Options.QueuesNewPolicies() && shell.Has(Mode::NewPolicy) &&
                              shell.Policy.Texts.Transfer != TransferStatus::Queued &&
                              !shell.Has(Mode::DelayedInterface);
  if (wants_transfer) {
    // The request is a copy of the catalog entry, which is filled in only by a save.
    SavePolicyAndCatalog(shell);
    RunDelayedTransfer(shell);
  }
  SavePolicyAndCatalog(shell);
}

void BackOut(Shell& shell) {
  TransactionCode& code = shell.Policy.Texts.TransactionCode;
  if (!AbandonTransaction(shell.Policy, shell.Session) && shell.Has(Mode::Cancel) && shell.Has(Mode::SavedPolicy)) {
    // A program has run since the choice, and the code is all that can be taken back.
    shell.HandOff.Flags.Clear(Mode::Cancel);
    if (code == TransactionCode::Cancellation) {
      code = TransactionCode::FullTerm;
    } else if (code == TransactionCode::Reinstatement) {
      code = TransactionCode::Cancellation;
    }
  }
  SavePolicyAndCatalog(shell);
}

// False when there is no policy any more.
bool WalkFrom(Shell& shell, Stage first) {
  const bool is_new = shell.Has(Mode::NewPolicyEntry);
  const bool completed =
      RunStepsFrom(shell.Screen, static_cast<int>(first),
                   {[&] { DescribeNewPolicy(shell); }, [&] { AskDates(shell); }, [&] { AskTermFactor(shell); },
                    [&] { AskPrintOptions(shell); }, [&] { ContinueCoverageStep(shell); },
                    [&] { SettleRevisions(shell); }, [&] { SelectCoverage(shell); }, [&] { RateCoverages(shell); }},
                   [&] { return IsRefused(shell.Launch, shell.HandOff.Flags); });

  if (IsRefused(shell.Launch, shell.HandOff.Flags)) {
    // A cancellation that could not be rated is taken back, so that the next save does not store it half done.
    if (shell.Has(Mode::Cancel)) AbandonTransaction(shell.Policy, shell.Session);
  } else if (completed) {
    FinishRating(shell);
  } else if (is_new) {
    return false;
  } else {
    BackOut(shell);
  }
  return true;
}

bool ResumeAtPrint(Shell& shell) {
  AfterRating(shell);
  if (shell.Screen.Back()) return WalkFrom(shell, Stage::CoverageMenu);
  FinishRating(shell);
  return true;
}

void TakeInPremiums(Shell& shell) {
  ComputeCoveragePremiumChange(shell.Policy, shell.HandOff.Flags);
  SetCoverageChangeStatus(shell);
}

}  // namespace

void RunPolicyAction(Shell& shell) { WalkFrom(shell, Stage::Dates); }

bool EnterNewPolicy(Shell& shell) {
  shell.HandOff.Flags.Set(Mode::NewPolicyEntry);
  return WalkFrom(shell, Stage::Information);
}

bool ResumePolicyAction(Shell& shell) {
  const ActionCode action = shell.HandOff.ActionCode;
  if (action == ActionCode::MultiState) {
    if (shell.HasAny(Mode::RequotePolicy, Mode::Cancel, Mode::RenewPolicy)) TakeInPremiums(shell);
    return ResumeAtPrint(shell);
  }
  if (!ResumesAtCoverageStep(action)) return true;

  if (action == ActionCode::RateCoverage) {
    LoadRevisionRecord(shell);
    TakeInPremiums(shell);
  }
  if (action != ActionCode::ExperienceRating && shell.HandOff.CoverageScope == CoverageScope::AllCoverages) {
    EnterCoverageStep(shell);
    return ResumeAtPrint(shell);
  }
  return WalkFrom(shell, Stage::Coverages);
}

}  // namespace qv::shell
