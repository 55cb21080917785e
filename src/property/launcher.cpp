/*
 * Leaves this run for another program: a state's, a line's program for all states, or the shell.
 * What the next program is to read goes to disk first, ending with the hand-off, because a start
 * that succeeds does not return. The start goes directly through the machine or, under an outside
 * host, by a command left in the host's file and a thrown `ProgramEnd`. `Launch` serves both
 * `StartProgram` overloads and returns only if nothing was started; `StartShell` serves
 * `ExitToShell` and `EndRun`.
 */
#include "property/launcher.h"

#include "common/text.h"
#include "common/text_input.h"
#include "policystore/activity_log.h"
#include "property/lines.h"
#include "property/open_policy.h"
#include "property/screens.h"
#include "property/step_numbers.h"
#include "services/program_start.h"
#include "services/resident_calls.h"

namespace qv::property {
namespace {

constexpr std::string_view OwnProgram = "MORDAK31.EXE";
constexpr std::string_view ShellTitle = "Quorvanta";
constexpr std::string_view HostInterpreter = "KX.EXE";

std::string OnProgramDrive(const Coordinator& coordinator, std::string_view name) {
  return coordinator.Installation.Drives.Program + std::string(name);
}

// Whether the program drive holds the file.
bool FindFileDTA(const Coordinator& coordinator, std::string_view name) {
  return coordinator.Machine.Files.Exists(OnProgramDrive(coordinator, name));
}

HostCommandFile HostCommandsOf(const Coordinator& coordinator) {
  return {coordinator.Machine.Files, coordinator.Installation.Drives.Work};
}

std::optional<RevisionRecord> ReadRecordNumbered(const Coordinator& coordinator, int number) {
  return ReadRevisionRecord(coordinator.Machine.Files, coordinator.Installation.Drives.Program, number);
}

void WriteHandOff(const Coordinator& coordinator, Step step) {
  coordinator.Errors.WithRetry(step, [&] {
    WriteParameterFile(coordinator.Machine.Files, coordinator.Installation.Drives.Work, coordinator.HandOff);
  });
}

// A function without a revision record is taken to be a program name itself, less its trailing
// blanks.
std::string FunctionProgram(const Coordinator& coordinator, std::string_view function) {
  const auto record = FindFunctionRecord(coordinator.Machine.Files, coordinator.Installation.Drives.Program, function);
  return record ? record->FileName(NameColumn::Program) : TrimRight(function);
}

NameColumn FollowUpColumn(Coverage line) {
  if (HasBlankets(line)) return NameColumn::BlanketProgram;
  if (line == Coverage::Crime) return NameColumn::CrimeProgram;
  return line == Coverage::GeneralLiability ? NameColumn::LiabilityProgram : NameColumn::Program;
}

std::string FindMultiStateProgram(const Coordinator& coordinator) {
  const Coverage line = coordinator.Line();
  if (line == Coverage::WorkersCompensation) return FunctionProgram(coordinator, WorkersCompensationFunction);
  if (line == ExperienceRating) return FunctionProgram(coordinator, ExperienceFunction);

  // The multi-state records stand right behind the list's header, and the first of them names the programs.
  constexpr int FirstMultiStateRecord = 2;
  const auto record = ReadRecordNumbered(coordinator, FirstMultiStateRecord);
  return record ? record->FileName(FollowUpColumn(line)) : std::string{};
}

// The name with which the start batch file runs the shell, whose version digits may be any.
std::string ShellNamedInBatchFile(const Coordinator& coordinator) {
  constexpr std::string_view BatchFile = "QV.BAT";
  if (!FindFileDTA(coordinator, BatchFile)) return {};
  for (TextInput text(coordinator.Machine.Files.ReadAll(OnProgramDrive(coordinator, BatchFile))); !text.AtEnd();) {
    const std::string line = text.ReadLine();
    if ((Contains(line, "TAL") || Contains(line, "tal")) && (Contains(line, ".EXE") || Contains(line, ".exe"))) {
      // The first line that matches wins. Its first nine characters are kept, so the name must
      // open the line and have eight characters before the dot: `ABTAL123.exe /X` gives
      // `ABTAL123.` and then `ABTAL123.EXE`.
      return Left(line, 9) + "EXE";
    }
  }
  return {};
}

// The batch file is read only when the revision list names no shell. The result is empty when
// neither names one.
std::string FindShellProgram(const Coordinator& coordinator) {
  const auto listed = coordinator.Errors.WithRetry(Step::ReadRevisionHeader, [&] {
    return FindShellProgramName(coordinator.Machine.Files, coordinator.Installation.Drives.Program);
  });
  if (listed) return *listed;
  return coordinator.Errors.WithRetry(Step::ReadStartBatchFile, [&] { return ShellNamedInBatchFile(coordinator); });
}

std::string_view MultiStateTitle(Coverage line) {
  switch (line) {
    case Coverage::Property:
      return "Multi-state Property";
    case Coverage::TimeElement:
      return "Multi-state Time Element";
    case Coverage::Crime:
      return "Multi-state Crime";
    case Coverage::GeneralLiability:
      return "Multi-state General Liability";
    case Coverage::WorkersCompensation:
      return "Ferrowind";
    case ExperienceRating:
      return "Experience Rating";
    default:
      return {};
  }
}

// Takes the action code and the line from the hand-off, so it has to follow the caller's changes
// to them.
void LogStart(const Coordinator& coordinator) {
  if (!coordinator.Installation.Options.LogsActivity()) return;
  const HandOff& hand_off = coordinator.HandOff;
  const Activity start = events::ProgramStarted(static_cast<int>(hand_off.ActionCode), hand_off.CoverageRow,
                                                hand_off.CoverageScope == CoverageScope::OneCoverage);
  coordinator.Errors.WithRetry(Step::AppendActivityLog, [&] {
    AppendActivityLog(coordinator.Machine, coordinator.Installation.Drives.Work, start);
  });
}

// Returns when the program is not there.
void HandToHost(const Coordinator& coordinator, const std::string& program) {
  if (program == WorkersCompensationProgram) {
    // This command replaces whatever the host's file holds, and the program is not looked for on
    // the program drive first. Other programs are looked for, and their command is added behind
    // those already there.
    HostCommandsOf(coordinator).Replace({WorkersCompensationCommand(coordinator.HandOff.Flags)});
    if (UnloadFileDriver(coordinator.Machine.Residents)) coordinator.Machine.Console.PrintLine("File Handler Unloaded");
    throw ProgramEnd{};
  }
  if (!FindFileDTA(coordinator, program)) return;
  HostCommandsOf(coordinator).Append({RunCommand(program)});
  throw ProgramEnd{};
}

// Returns when the program cannot be started.
void TryStart(const Coordinator& coordinator, const std::string& program) {
  try {
    coordinator.Machine.StartProgram(OnProgramDrive(coordinator, program));
  } catch (const RunError&) {
    return;
  }
}

void CancelStart(const Coordinator& coordinator) {
  coordinator.Errors.WithRetry(Step::WriteFreshHandOff, [&] {
    WriteFreshParameterFile(coordinator.Machine.Files, coordinator.Installation.Drives.Work, coordinator.HandOff);
  });
}

// `find_program` is asked again where the operator may have changed the program disk.
void Launch(Coordinator& coordinator, std::string_view launch_code, const std::function<std::string()>& find_program) {
  Screen& screen = coordinator.Screen;
  std::string program = find_program();
  coordinator.HandOff.SavedTitle = "Multi-State";
  coordinator.HandOff.ReturnProgram = OwnProgram;
  WriteHandOff(coordinator, Step::WriteHandOffForStart);
  LogStart(coordinator);
  SendKeyRecorderCommand(coordinator.Machine.Residents, launch_code);

  const bool hosted = HasOutsideHost(coordinator.Machine.Environment);
  const bool seeks_again =
      coordinator.Installation.Options.SwapsProgramDisks() && !coordinator.HandOff.SeeksProgramOnce();
  // A start that succeeds never reaches the message below. Going back ends the loop. Otherwise it
  // tries again, under a newly found name where disks are swapped, or under the same name without
  // a host; with a host and no second search, one message ends it.
  do {
    hosted ? HandToHost(coordinator, program) : TryStart(coordinator, program);
    screen.Tables.MarkupText(Insert::ProgramDisk) = screen.State.ScreenTitle;
    Tell(screen, Field::ProgramNotFound);
    if (screen.Back()) {
      CancelStart(coordinator);
    } else if (seeks_again) {
      program = find_program();
    }
  } while (!screen.Back() && (seeks_again || !hosted));
  screen.State.ScreenTitle = ProgramTitle;
}

[[noreturn]] void StartShell(Coordinator& coordinator, bool through_host) {
  const std::string shell = coordinator.HandOff.ReturnProgram = FindShellProgram(coordinator);
  coordinator.HandOff.SavedTitle = ShellTitle;
  WriteHandOff(coordinator, Step::WriteHandOffForShell);
  // A direct start that succeeds does not return, so the host's file is written only for the host.
  // A `RunError` is not caught here as it is in `TryStart`.
  if (!through_host) coordinator.Machine.StartProgram(OnProgramDrive(coordinator, shell));
  HostCommandsOf(coordinator).Replace({RunCommand(shell)});
  throw ProgramEnd{};
}

}  // namespace

void StartProgram(Coordinator& coordinator, int state) {
  const Coverage line = coordinator.Line();
  const CoverageTable& rows = coordinator.States[state].Coverages;
  const auto revision = ReadRecordNumbered(coordinator, rows[line].Revision.Record);
  if (!revision) {
    Tell(coordinator.Screen, Field::NoRevisionsLoaded, StateAt(state).Name);
    // Nothing has been written yet, so the start can simply be dropped; `KeyToken1` is left as the
    // screen's answer when control goes back.
    coordinator.Screen.SetAnswer(KeyToken1);
    return;
  }

  ShowStandby(coordinator.Screen, std::string(LineName(line)) + " - " + StateDescription(state));
  WritePolicyFile(coordinator, state);
  // The data file names come from the record of the state's policy-level row, not from the line's;
  // when that record is not found, an empty one stands in.
  const auto pmf =
      ReadRecordNumbered(coordinator, rows[Coverage::PolicyLevel].Revision.Record).value_or(RevisionRecord{});
  coordinator.HandOff.DataFileNames = {pmf.Names[NameColumn::SimplifiedDataFile1],
                                       pmf.Names[NameColumn::SimplifiedDataFile2]};
  coordinator.HandOff.ActionCode = ActionCode::StateReturn;
  // Asked again, a state's program is looked for under its own name: the line's multi-state program is not the state's.
  Launch(coordinator,
         CoverageLaunchCode(RowNumber(line), StateAt(state).PostalCode, static_cast<int>(rows[line].Pending)),
         [&] { return revision->FileName(NameColumn::Program); });
}

// Unlike the overload for a state, this leaves the policy file as it is. The launch code carries
// `FunctionFamily` where a state's has the postal code, and the rating plan's digit where a
// state's has the pending kind.
void StartProgram(Coordinator& coordinator, ActionCode comes_back_with) {
  const Coverage line = coordinator.Line();
  ShowStandby(coordinator.Screen, MultiStateTitle(line));
  coordinator.HandOff.ActionCode = comes_back_with;
  coordinator.HandOff.ListPosition = 0;
  Launch(coordinator, CoverageLaunchCode(RowNumber(line), FunctionFamily, DigitOf(coordinator.Policy.Texts.RatingPlan)),
         [&] { return FindMultiStateProgram(coordinator); });
}

void ExitToShell(Coordinator& coordinator) {
  ShowStandby(coordinator.Screen, ShellTitle);
  // The policy keeps its own package row: the multi-state record's is the one it had when the file was made.
  TurnToTotals(coordinator.Policy, coordinator.Fire.Totals(), RatedCoverageRows);
  // Writes the policy as it stands in memory, so it has to follow `TurnToTotals`, or the file
  // could get a single state's amounts.
  WritePolicyFile(coordinator);

  HandOff& hand_off = coordinator.HandOff;
  coordinator.SetLine(Coverage::PolicyLevel);
  hand_off.ActionCode = ActionCode::MultiState;
  // The run mode comes from the fire line file's header, where it was kept when the selection
  // began, so changes made to it since do not reach the shell.
  hand_off.RunMode = coordinator.Fire.Header.StartingRunMode;
  hand_off.ListPosition = 0;
  hand_off.StateCount = 1;
  StartShell(coordinator, HasOutsideHost(coordinator.Machine.Environment));
}

// Writes the hand-off but not the policy file. The way to the shell depends on whether `KX.EXE` is
// on the program drive, where `ExitToShell` goes by the environment.
void EndRun(Coordinator& coordinator) { StartShell(coordinator, FindFileDTA(coordinator, HostInterpreter)); }

}  // namespace qv::property
