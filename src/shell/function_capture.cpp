/*
 * Brackets a function program with the start and the end of the network's print capture. The two
 * calls are tied together by a mark in the hand-off rather than by a local variable, so an end
 * without a marked start does nothing.
 */
#include "shell/function_capture.h"

#include "services/resident_calls.h"
#include "shell/action_programs.h"
#include "shell/session_locks.h"
#include "shell/shell.h"

namespace qv::shell {

void StartFunctionCapture(Shell& shell) {
  const InstallOptions& options = shell.Installation.Options;
  if (!options.CapturesPrinter()) return;
  NetworkPrintCapture(shell.Machine.Residents, options.CaptureSettings, ActionLabel(shell.HandOff.ActionCode),
                      CaptureOperation::Start);
  shell.HandOff.PrintCaptureMark = 1;
}

void EndFunctionCapture(Shell& shell) {
  const InstallOptions& options = shell.Installation.Options;
  if (shell.HandOff.PrintCaptureMark == 0 || !options.HasFileServer()) return;
  if (!IsSharedDrive(shell.Machine, shell.Installation.Options, shell.Installation.Drives.Program)) return;
  // Cleared only after the checks above have passed, so a second call finds no mark and ends
  // nothing twice.
  shell.HandOff.PrintCaptureMark = 0;
  NetworkPrintCapture(shell.Machine.Residents, options.CaptureSettings, "", CaptureOperation::End);
}

}  // namespace qv::shell
