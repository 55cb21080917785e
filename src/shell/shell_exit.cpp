#include "shell/shell_exit.h"

#include <exception>

#include "services/resident_calls.h"
#include "shell/screens.h"
#include "shell/session_locks.h"
#include "shell/shell.h"

namespace qv::shell {
namespace {

// What broke `work` off, if anything did. A program start and a deliberate end are no breakdowns, and pass.
std::exception_ptr BreakdownOf(const std::function<void()>& work) {
  try {
    work();
    return nullptr;
  } catch (const RunError&) {
    return std::current_exception();
  } catch (const Interrupted&) {
    return std::current_exception();
  } catch (const InputClosed&) {
    return std::current_exception();
  }
}

// An empty job puts the network's default print settings back.
void ResetPrintCapture(const Residents& residents, const InstallOptions& options) {
  if (!options.CapturesPrinter()) return;
  const std::array<std::int16_t, 3> settings = {options.CaptureSettings.front(), 1, 1};
  NetworkPrintCapture(residents, settings, "LST", CaptureOperation::Start);
  NetworkPrintCapture(residents, settings, "LST", CaptureOperation::End);
}

void DismissResidents(Shell& shell) {
  ResetPrintCapture(shell.Machine.Residents, shell.Installation.Options);
  // The suite's own title, not that of a step or a program start that a failure broke off.
  shell.Screen.ShowScreenTitle(ProductTitle);
  if (UnloadFileDriver(shell.Machine.Residents)) shell.Screen.Console().PrintLine("File Handler Unloaded");
}

// The exit form is written while the work drive is still locked, so that it cannot land on the next shell's state.
void GiveUpWorkDrive(Shell& shell) {
  HandOff& hand_off = shell.HandOff;
  if (hand_off.DelayedPrintFile.empty()) hand_off.DelayedPrintFile = DefaultDelayedPrintFile;
  DespiteBreakdown([&] { WriteExitParameterFile(shell.Machine.Files, shell.Installation.Drives.Work, hand_off); });
  ReleaseSessionLocks(shell.Machine, shell.Installation);
}

// Frees the locks whatever the action code: only the hand-over to the workers' compensation interface keeps them (see
// ExitToHost), and a code of 15 left from one that has come back would otherwise keep them after the shell has gone.
void ShellLogout(Shell& shell) {
  // A shell that has not seen the hand-off file, or may not touch it, leaves it to its owner.
  if (shell.ReachedHandOff && ClaimWorkDrive(shell.Machine, shell.Installation)) GiveUpWorkDrive(shell);
  DismissResidents(shell);
  AskHere(shell.Screen, Field::BackInDos);
}

}  // namespace

void ExitShell(Shell& shell, int status) {
  DespiteBreakdown([&] { ShellLogout(shell); });
  throw ProgramEnd{status};
}

void ExitToHost(Shell& shell) {
  DespiteBreakdown([&] { DismissResidents(shell); });
  throw ProgramEnd{};
}

void OnBreakdown(const std::function<void()>& work, const std::function<void()>& tidy) {
  if (const std::exception_ptr cause = BreakdownOf(work)) {
    tidy();
    std::rethrow_exception(cause);
  }
}

void DespiteBreakdown(const std::function<void()>& work) { BreakdownOf(work); }

}  // namespace qv::shell
