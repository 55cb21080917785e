/*
 * Records a launch and then tries to carry it out until the program is started, handed to the
 * outside host or given up. Without a host the program is started directly. With one, the commands
 * are appended to the host's command file and the shell ends by throwing ProgramEnd. The hand-off
 * file is written before the first try, so whatever changes later, such as a password or a run
 * mode, needs a further write before the shell leaves.
 */
#include "shell/launch_program.h"

#include "common/text.h"
#include "services/operator_check.h"
#include "services/program_start.h"
#include "services/resident_calls.h"
#include "shell/activity.h"
#include "shell/forms_product.h"
#include "shell/screens.h"
#include "shell/shell.h"
#include "shell/shell_exit.h"
#include "shell/step_numbers.h"

namespace qv::shell {
namespace {

std::string LaunchCode(const HandOff& hand_off, const Policy& policy) {
  const std::optional<Coverage> coverage = CoverageOfRow(hand_off.CoverageRow);
  // A rating action whose row names no coverage falls through to the function's code.
  if (hand_off.ActionCode == ActionCode::RateCoverage && coverage) {
    return CoverageLaunchCode(hand_off.CoverageRow, policy.Texts.StateCode,
                              static_cast<int>(policy.Coverages[*coverage].Pending));
  }
  return FunctionLaunchCode(hand_off.ActionCode, static_cast<char>(policy.Texts.RatingPlan));
}

// The communications product logs in to the mainframe as the operator. No other program gets to see the password.
void HandOverPassword(const Shell& shell) {
  // The password goes into a copy, so it reaches the file but stays out of the shell's own
  // hand-off, which later writes and the log work from.
  HandOff hand_off = shell.HandOff;
  if (hand_off.ActionCode != ActionCode::Communications && hand_off.ActionCode != ActionCode::Interface) return;
  hand_off.PasswordLine = OperatorPassword(shell.Machine.Files, shell.Installation, hand_off.OperatorId);
  WriteParameterFile(shell.Machine.Files, shell.Installation.Drives.Work, hand_off);
}

std::string PathOf(const Drives& drives, std::string_view program_text) {
  // The text may carry arguments after the program's name; with "NAME ARG" the file looked for is
  // NAME.
  return drives.Program + FirstWord(program_text);
}

[[noreturn]] void StartDirectly(Shell& shell, std::string_view program_text) {
  HandOverPassword(shell);
  try {
    shell.Machine.StartProgram(PathOf(shell.Installation.Drives, program_text),
                               {.Arguments = ArgumentsOf(program_text)});
  } catch (const RunError& error) {
    // The separate type lets a handler further up tell a failed start from other run errors.
    throw StartFailure(error);
  }
}

void LeaveForHost(const Shell& shell, const HostCommands& commands) {
  HandOverPassword(shell);
  HostCommandFile(shell.Machine.Files, shell.Installation.Drives.Work).Append(commands);
}

// Whether the operator has changed the disk, so that it is worth looking again.
bool ReportMissingProgram(Shell& shell) {
  Tell(shell.Screen, Field::ProgramNotFound);
  if (shell.Screen.Back()) {
    // RecordLaunch has already written a hand-off file for the program that will not run now, so a
    // fresh one replaces it.
    WriteFreshHandOff(shell);
    return false;
  }
  // A second look makes sense only where program disks are swapped, and not when the hand-off asks
  // for a single try.
  return shell.Installation.Options.SwapsProgramDisks() && !shell.HandOff.SeeksProgramOnce();
}

// Comes back with true when the program is to be looked for again.
bool TryToStart(Shell& shell, std::string program_text) {
  HostCommands commands = {RunCommand(program_text)};
  const ActionCode action = shell.HandOff.ActionCode;
  if (action == ActionCode::QueueManager || action == ActionCode::DravimaxDataEntry) {
    const std::optional<FormsProduct> product = AskFormsProduct(shell, program_text);
    if (!product) return false;
    // From here on the product replaces the action's own program, both for the direct start and
    // for the file lookup below.
    program_text = product->Program;
    commands = product->Commands;
  }

  // Never comes back from the direct start, so everything below applies to an outside host only.
  if (!HasOutsideHost(shell.Machine.Environment)) StartDirectly(shell, program_text);
  // The interface has a command of its own, built from the hand-off's flags, and leaves ahead of
  // the file lookup.
  if (program_text == WorkersCompensationProgram) {
    LeaveForHost(shell, {WorkersCompensationCommand(shell.HandOff.Flags)});
    ExitToHost(shell);
  }
  if (!shell.Machine.Files.Exists(PathOf(shell.Installation.Drives, program_text))) return ReportMissingProgram(shell);
  LeaveForHost(shell, commands);
  // The locks stay, for the start that the host gives the shell afterwards.
  throw ProgramEnd{};
}

// The disk that was put in may have its own name for a function's program.
std::string RefreshProgramList(const Shell& shell, const std::string& program_text) {
  const ActionCode action = shell.HandOff.ActionCode;
  // These programs do not come from the function records: a utility's is chosen on its menu and a
  // coverage's comes from its revision. Their text therefore stays the same on every try.
  if (IsUtility(action) || action == ActionCode::RateCoverage) return program_text;
  return FindFunctionProgram(ReadFunctionRecords(shell), action).Text;
}

}  // namespace

void RecordLaunch(Shell& shell) {
  const HandOff& hand_off = shell.HandOff;
  WriteHandOff(shell);
  LogEvent(shell, events::ProgramStarted(static_cast<int>(hand_off.ActionCode), hand_off.CoverageRow,
                                         hand_off.CoverageScope == CoverageScope::OneCoverage));
}

void LaunchProgram(Shell& shell, const ProgramToStart& program) {
  const auto& [first, second] = program.DataFileNames;
  // Padded to the fixed width of the record's name field, and set before RecordLaunch, which
  // writes them to the hand-off file.
  shell.HandOff.DataFileNames = {PadRight(first, RevisionRecord::NameWidth),
                                 PadRight(second, RevisionRecord::NameWidth)};
  shell.Errors.WithRetry(Step::LaunchProgram, [&] {
    RecordLaunch(shell);
    SendKeyRecorderCommand(shell.Machine.Residents, LaunchCode(shell.HandOff, shell.Policy));
    std::string text = program.Text;
    while (TryToStart(shell, text)) text = RefreshProgramList(shell, text);
  });
}

}  // namespace qv::shell
