#include "shell/policy_loop.h"

#include "shell/activity.h"
#include "shell/launch_program.h"
#include "shell/policy_action.h"
#include "shell/policy_information.h"
#include "shell/policy_menu.h"
#include "shell/policy_storage.h"
#include "shell/shell.h"
#include "shell/shell_exit.h"

namespace qv::shell {
namespace {

void CarryOutAction(Shell& shell) {
  shell.HandOff.RateDateBasis = RateDateBasis::InceptionDate;
  if (shell.Has(Mode::CopyPolicy)) {
    CopyOpenPolicy(shell);
  } else if (shell.Has(Mode::ChangePolicyInformation)) {
    ChangePolicyInformation(shell);
    SavePolicyAndCatalog(shell);
  } else if (shell.Has(Mode::AssignPolicyNumber)) {
    AssignPolicyNumber(shell);
    SavePolicyAndCatalog(shell);
  } else {
    if (shell.Has(Mode::DelayedInterface)) RunDelayedTransfer(shell);
    RunPolicyAction(shell);
  }
}

// False when the policy could not be put back and is still open.
bool LeavePolicy(Shell& shell) {
  const bool unsaved = shell.Has(Mode::NewPolicy) && !shell.HandOff.SaveRequested;
  if (unsaved && shell.Installation.Options.DiscardsUnsavedPolicies()) {
    DiscardNewPolicy(shell);
    return true;
  }
  if (!PutPolicyBack(shell)) return false;
  LogEvent(shell, events::PolicyLeft());
  return true;
}

void RunPolicyMenu(Shell& shell) {
  for (;;) {
    shell.Launch.Failed = false;
    PolicyMenu(shell);
    const bool leaving = shell.Screen.Back() || shell.Screen.Done();
    SetTransactionStatus(shell);
    if (!leaving) {
      CarryOutAction(shell);
    } else if (LeavePolicy(shell)) {
      return;
    }
  }
}

// What comes before the policy menu. False when the operator has backed out of a new policy, which is then gone.
bool Enter(Shell& shell, PolicyEntry entry) {
  if (entry == PolicyEntry::New) return EnterNewPolicy(shell);
  if (entry == PolicyEntry::Resumed) return ResumePolicyAction(shell);
  if (entry == PolicyEntry::Revalidated) SavePolicyAndCatalog(shell);
  return true;
}

// The shell is about to end with the policy's files whole. Left as it is, the policy would stay locked, and the work on
// a local drive would be overwritten by the next pull.
void RescuePolicy(Shell& shell) {
  if (!shell.HandOff.StorageId.empty()) DespiteBreakdown([&] { PutPolicyBack(shell); });
}

}  // namespace

void PolicyLoop(Shell& shell, PolicyEntry entry) {
  try {
    if (Enter(shell, entry)) RunPolicyMenu(shell);
  } catch (const StartFailure&) {
    RescuePolicy(shell);
    throw;
  } catch (const InputClosed&) {
    RescuePolicy(shell);
    throw;
  }
  ForgetPolicy(shell);
}

void ForgetPolicy(Shell& shell) {
  HandOff& hand_off = shell.HandOff;
  hand_off.StorageId.clear();
  hand_off.PolicyMenuChoice = 0;
  hand_off.PolicyMenuState = 0;
  hand_off.CoverageRow = 0;
  hand_off.ListPosition = 0;
  hand_off.StateCount = 0;
  hand_off.RatingChanged = false;
  hand_off.Flags.ClearRange(Mode::PrintEntirePolicy, Mode::Last);
  shell.Session = {};
  WriteFreshHandOff(shell);
}

}  // namespace qv::shell
