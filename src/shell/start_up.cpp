#include "shell/start_up.h"

#include <utility>

#include "policystore/desk_leavings.h"
#include "services/desk.h"
#include "services/resident_calls.h"
#include "shell/activity.h"
#include "shell/function_capture.h"
#include "shell/launcher.h"
#include "shell/policy_loop.h"
#include "shell/policy_memory.h"
#include "shell/policy_storage.h"
#include "shell/revisions.h"
#include "shell/screens.h"
#include "shell/session_locks.h"
#include "shell/shell.h"
#include "shell/step_numbers.h"
#include "shell/transaction.h"
#include "shell/utilities.h"

namespace qv::shell {
namespace {

// What every release of the shell's program name begins with.
constexpr std::string_view OwnNamePrefix = "TAL";

constexpr std::string_view LeftByAnotherUser =
    R"(\2Another user left this desk in the middle of a program.\ \2What they were doing is theirs alone,)"
    R"(\ \2so this desk starts afresh.)";

DeskStart ReadInstallation(Shell& shell) {
  const FileSystem& files = shell.Machine.Files;
  const std::string work_drive = RequireWorkDrive(shell.Machine.Environment);
  const WorkRecord work = shell.Errors.WithRetry(Step::ReadWorkFile, [&] { return ReadWorkFile(files, work_drive); });

  shell.Screen.Tables.TakeLookFrom(work);
  shell.Screen.State.ScreenTitle = ProductTitle;
  shell.Errors.UseScreenTables();
  ShowStandby(shell.Screen);
  // Beyond the steps of a start: a shell of a desk that is in use ends here, having touched nothing.
  const DeskStart desk = HoldDesk(shell.Machine, shell.Screen, work.Drives.Work);

  shell.Installation =
      shell.Errors.WithRetry(Step::ReadInstallationRecord, [&] { return ReadInstallationRecord(files, work); });
  return desk;
}

enum class HandOffFound {
  Plain,
  Password,  // Which is never kept in memory.
  Private,   // Another user's run, cut off while the form held their password, left what only they may read.
};

// A private form is left unread, and the shell starts afresh: that run's place is its user's alone, and what it
// worked on is stored. Nothing is written until this shell holds the desk.
HandOffFound ReadHandOff(Shell& shell) {
  shell.ReachedHandOff = true;
  try {
    AtStep(Step::ReadHandOff,
           [&] { ReadParameterFile(shell.Machine.Files, shell.Installation.Drives.Work, shell.HandOff); });
  } catch (const RunError& error) {
    if (!error.IsRefusal()) throw;
    shell.HandOff = {.DelayedPrintFile = std::string(DefaultDelayedPrintFile)};
    return HandOffFound::Private;
  }
  shell.HandOff.DataFileNames = {};
  return std::exchange(shell.HandOff.PasswordLine, "").empty() ? HandOffFound::Plain : HandOffFound::Password;
}

void ReadRevisionList(Shell& shell) {
  const FileSystem& files = shell.Machine.Files;
  const std::string& drive = shell.Installation.Drives.Program;
  HandOff& hand_off = shell.HandOff;
  shell.Errors.WithRetry(Step::ReadRevisionHeader, [&] {
    shell.RevisionHeader = ReadRevisionHeader(files, drive);
    if (hand_off.ActionCode == ActionCode::None || !hand_off.ReturnProgram.starts_with(OwnNamePrefix)) {
      hand_off.ReturnProgram = FindShellProgramName(files, drive).value_or(hand_off.ReturnProgram);
    }
  });
  shell.Installation.Options.StateCount = static_cast<std::int16_t>(shell.RevisionHeader.InstalledStates().size());
}

StartResult CheckStartLocks(Shell& shell) {
  shell.Policy.Texts.RatingPlan = RatingPlan::Unread;
  SendKeyRecorderCommand(shell.Machine.Residents, "00CW  ");
  if (!TakeWorkLock(shell.Screen, shell.Machine, shell.Installation)) return StartResult::DeskInUse;

  const Registration registration = RegisterUser(shell.Screen, shell.Machine, shell.Installation);
  if (registration == Registration::Refused) return StartResult::Refused;
  if (registration == Registration::InstallUnfinished) {
    shell.HandOff.ActionCode = ActionCode::InstallSystem;
    LaunchCoverageProgram(shell);
  }
  ReleaseFormsLock(shell.Machine, shell.Installation, shell.HandOff.ActionCode);
  EndFunctionCapture(shell);
  return StartResult::Ready;
}

// Empty unless an endorsement or an audit is under way.
std::string_view ContinuedTransactionTitle(const ModeFlags& flags, const PolicyTexts& texts) {
  if (flags.Has(Mode::Endorse)) return "Continuing Endorsement";
  if (flags.Has(Mode::Audit)) return "Audit";
  if (flags.Has(Mode::CancellationAudit)) return texts.IsCancelled() ? "Cancellation Audit" : "Audit Adjustment";
  if (flags.Has(Mode::RetrospectiveAdjustment)) return "Retrospective Adjustment";
  return "";
}

// An endorsement goes on only after a coverage's program; an audit after any program that it started.
void ContinueTransaction(Shell& shell) {
  const ModeFlags& flags = shell.HandOff.Flags;
  const std::string_view title = ContinuedTransactionTitle(flags, shell.Policy.Texts);
  const std::optional<Coverage> coverage = CoverageOfRow(shell.HandOff.CoverageRow);
  if (title.empty() || (!coverage && !IsAudit(flags))) return;
  shell.Screen.State.ScreenTitle = title;
  // The policy level keeps its loss cost multiplier revision in the place of the mark.
  if (coverage && *coverage != Coverage::PolicyLevel) shell.Policy.Coverages[*coverage].ChangeMark = 1;
}

// A policy that cannot be read back is given up, unsaved, for the main menu.
void ReopenPolicy(Shell& shell) {
  if (ResumeStoredPolicy(shell) && LoadPolicyFile(shell)) {
    ContinueTransaction(shell);
    return;
  }
  ReleasePolicyLock(shell);
  ForgetPolicy(shell);
  shell.HandOff.ActionCode = ActionCode::None;
}

}  // namespace

StartResult StartUpSequence(Shell& shell) {
  const DeskStart desk = ReadInstallation(shell);
  const HandOffFound found = ReadHandOff(shell);
  CheckLossCostLogin(shell, shell.HandOff.OperatorId);
  ReadRevisionList(shell);
  ReadUtilityLists(shell);

  if (const StartResult locks = CheckStartLocks(shell); locks != StartResult::Ready) {
    shell.HandOff.Flags.Set(Mode::Exit);
    return locks;
  }
  if (found != HandOffFound::Plain) WriteHandOff(shell);
  if (found == HandOffFound::Private) Tell(shell.Screen, LeftByAnotherUser);
  // Beyond the steps of a start, and only at a fresh one: what this desk's killed programs left goes. A desk handed on
  // from program to program carries their work under way.
  if (desk == DeskStart::Fresh) ClearDeskLeavings(shell.Machine, shell.Installation, shell.HandOff);

  if (shell.HandOff.ActionCode == ActionCode::None) {
    LogEvent(shell, events::ShellStarted(shell.Installation.Firm.Workstation));
  } else if (NeedsOpenPolicy(shell.HandOff.ActionCode)) {
    ReopenPolicy(shell);
  }
  return StartResult::Ready;
}

}  // namespace qv::shell
