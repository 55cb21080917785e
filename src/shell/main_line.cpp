#include "shell/main_line.h"

#include "services/desk.h"
#include "shell/banner_screen.h"
#include "shell/delayed_printouts.h"
#include "shell/login.h"
#include "shell/main_menu.h"
#include "shell/policy_loop.h"
#include "shell/saved_policy_flow.h"
#include "shell/shell.h"
#include "shell/shell_exit.h"
#include "shell/start_up.h"
#include "shell/step_numbers.h"

namespace qv::shell {
namespace {

constexpr int FailureStatus = 1;

void Greet(Shell& shell) { ShowBanner(shell.Screen, shell.Installation.Firm.Name, shell.HandOff.ReturnProgram); }

void WorkOnPolicy(Shell& shell, PolicyEntry entry) {
  AtStep(Step::PolicyMenu, [&] { PolicyLoop(shell, entry); });
}

// A pulled policy, once left, leads back to the saved-policy menu.
void WorkOnSavedPolicies(Shell& shell) {
  for (;;) {
    const PullOutcome outcome = AtStep(Step::SavedPolicies, [&] { return SavedPolicyFlow(shell); });
    if (outcome == PullOutcome::None) return;
    WorkOnPolicy(shell, outcome == PullOutcome::Pulled ? PolicyEntry::Pulled : PolicyEntry::Revalidated);
  }
}

// Until the operator chooses the exit.
void ResumeAtMainMenu(Shell& shell) {
  for (;;) {
    ShellMainMenuScreen(shell);
    if (shell.Has(Mode::Exit)) return;

    if (shell.Has(Mode::NewPolicy)) {
      WorkOnPolicy(shell, PolicyEntry::New);
    } else if (shell.Has(Mode::SavedPolicy)) {
      WorkOnSavedPolicies(shell);
    } else if (shell.Has(Mode::DelayedPrintouts)) {
      DelayedPrintouts(shell);
    } else if (shell.Has(Mode::LoginOperator)) {
      LoginOperator(shell);
    } else {
      if (shell.Has(Mode::LogoutOperator)) LogoutOperator(shell);
      Greet(shell);
    }
  }
}

// Finishes what the last run of the shell was doing when it started a program. All ways end at the main menu.
void DispatchActionCode(Shell& shell) {
  const ActionCode action = shell.HandOff.ActionCode;
  if (NeedsOpenPolicy(action)) {
    WorkOnPolicy(shell, PolicyEntry::Resumed);
    if (!shell.Has(Mode::NewPolicy)) WorkOnSavedPolicies(shell);
  } else if (action < ActionCode::InstallSystem || action > ActionCode::ProductionReport) {
    Greet(shell);
  }
}

// The status that the shell ends with.
int RunSession(Shell& shell) {
  switch (AtStep(Step::StartUp, [&] { return StartUpSequence(shell); })) {
    case StartResult::Ready:
      break;
    case StartResult::Refused:
      return FailureStatus;
    case StartResult::DeskInUse:
      // Kept off by the shell of another machine's desk, it ends as one kept off by a program of this machine.
      return BusyDeskStatus;
  }
  if (shell.Has(Mode::Exit)) return 0;
  DispatchActionCode(shell);
  AtStep(Step::MainMenu, [&] { ResumeAtMainMenu(shell); });
  return 0;
}

// The errors that a step can get over never come this far; the session ends in any of the others.
int ShellErrorTrap(Shell& shell) {
  try {
    return RunSession(shell);
  } catch (const RunError& error) {
    shell.Errors.Show(error);
    return FailureStatus;
  }
}

}  // namespace

void ShellMain(Machine& machine) {
  Shell shell(machine);
  int status = FailureStatus;
  DespiteBreakdown([&] { status = ShellErrorTrap(shell); });
  ExitShell(shell, status);
}

}  // namespace qv::shell
