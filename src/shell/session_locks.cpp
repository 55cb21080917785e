#include "shell/session_locks.h"

#include "services/dos_calls.h"
#include "services/locks.h"
#include "shell/screens.h"
#include "shell/shell.h"

namespace qv::shell {
namespace {

LockEntry OnLockDrive(const Installation& installation, std::string name) {
  return {installation.Drives.Lock, std::move(name), installation.Options.LockMode};
}

LockEntry WorkLock(const Installation& installation) {
  return {installation.Drives.Work, "WORK.LOK", installation.Options.LockMode};
}
LockEntry UserList(const Installation& installation) { return OnLockDrive(installation, "QV.LOK"); }
LockEntry InstallLock(const Installation& installation) { return OnLockDrive(installation, "INSTALL.LOK"); }
LockEntry CreateFormsLock(const Installation& installation) { return OnLockDrive(installation, "CF.LOK"); }
LockEntry FillInFormsLock(const Installation& installation) { return OnLockDrive(installation, "FIF.LOK"); }

bool SharesPrograms(const Shell& shell) { return IsSharedDrive(shell, shell.Installation.Drives.Program); }

void TellInaccessible(Screen& screen, std::string_view program, std::string_view reason) {
  screen.Tables.MarkupText(Insert::Program) = program;
  screen.Tables.MarkupText(Insert::ProgramTrouble) = reason;
  Tell(screen, Field::ProgramInaccessible);
}

// The list of users stands only while nobody installs, so removing it succeeds only for the last user.
bool ShutOthersOut(const Machine& machine, const Installation& installation) {
  if (!IsOurs(TakeLockDir(machine, InstallLock(installation)))) return false;
  if (ReleaseLockDir(machine, UserList(installation)) != ReleaseResult::LockRemains) return true;
  CreateLockDir(machine, UserList(installation));
  ReleaseLockDir(machine, InstallLock(installation));
  return false;
}

}  // namespace

bool IsSharedDrive(const Shell& shell, std::string_view drive) {
  return shell.Installation.Options.UsesLocks() && !drive.empty() && IsNetworkDrive(shell.Machine, drive);
}

bool ClaimWorkDrive(const Shell& shell) {
  return !IsSharedDrive(shell, shell.Installation.Drives.Work) ||
         IsOurs(ClaimLockDir(shell.Machine, WorkLock(shell.Installation)));
}

bool TakeWorkLock(Shell& shell) {
  if (ClaimWorkDrive(shell)) return true;
  shell.Screen.Tables.MarkupText(Insert::Drive) = shell.Installation.Drives.Work;
  Tell(shell.Screen, Field::AreaLocked);
  return false;
}

Registration RegisterUser(Shell& shell) {
  if (!SharesPrograms(shell)) return Registration::Registered;
  const Machine& machine = shell.Machine;
  const LockEntry users = UserList(shell.Installation);
  const LockEntry install = InstallLock(shell.Installation);

  std::string_view reason = "No QV.LOK directory found.  GALPER07.EXE should be run to correct this problem";
  if (machine.Files.IsDirectory(users.Path())) {
    if (IsOurs(CreateLockDir(machine, users))) return Registration::Registered;
    reason = "Unknown error, contact KORVEL Customer Service";
  } else if (machine.Files.IsDirectory(install.Path())) {
    if (IsOurs(TakeLockDir(machine, install))) return Registration::InstallUnfinished;
    reason = "Someone else is using INSTALL";
  }
  TellInaccessible(shell.Screen, "QV", reason);
  return Registration::Refused;
}

void ReleaseSessionLocks(const Shell& shell) {
  const Machine& machine = shell.Machine;
  if (SharesPrograms(shell)) {
    // The list itself stays, also when this was its last user.
    const LockEntry users = UserList(shell.Installation);
    RemoveDir(machine.Files, users.Path() + '\\' + LockOwnerName(machine, users.Mode));
  }
  if (IsSharedDrive(shell, shell.Installation.Drives.Work)) ReleaseLockDir(machine, WorkLock(shell.Installation));
}

bool TakeInstallLock(Shell& shell) {
  if (!SharesPrograms(shell) || ShutOthersOut(shell.Machine, shell.Installation)) return true;
  TellInaccessible(shell.Screen, "INSTALL", "Someone else is using QV");
  return false;
}

bool TakeCreateFormsLock(Shell& shell) {
  if (!SharesPrograms(shell)) return true;
  if (MakeDir(shell.Machine.Files, CreateFormsLock(shell.Installation).Path()) == DosError::None) return true;
  TellInaccessible(shell.Screen, "CREATE FORMS", "Someone else is using FORMS OPTION OR CREATE FORMS");
  return false;
}

bool TakeFillInFormsLock(Shell& shell) {
  if (!SharesPrograms(shell)) return true;
  if (shell.Machine.Files.IsDirectory(CreateFormsLock(shell.Installation).Path())) {
    TellInaccessible(shell.Screen, "FORMS OPTION", "Someone else is using CREATE FORMS");
    return false;
  }
  // Any number of operators may fill in forms at once; the lock only shows that somebody does.
  ReleaseLockDir(shell.Machine, FillInFormsLock(shell.Installation));
  TakeLockDir(shell.Machine, FillInFormsLock(shell.Installation));
  return true;
}

void ReleaseInstallLock(const Shell& shell) {
  if (!SharesPrograms(shell)) return;
  TakeLockDir(shell.Machine, UserList(shell.Installation));
  ReleaseLockDir(shell.Machine, InstallLock(shell.Installation));
}

void ReleaseFormsLock(const Shell& shell) {
  if (!SharesPrograms(shell)) return;
  const ActionCode action = shell.HandOff.ActionCode;
  if (action == ActionCode::CreateForms) ReleaseLockDir(shell.Machine, CreateFormsLock(shell.Installation));
  if (action == ActionCode::FillInForms) ReleaseLockDir(shell.Machine, FillInFormsLock(shell.Installation));
}

}  // namespace qv::shell
