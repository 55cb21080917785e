/*
 * Keeps the shells of an office apart by means of directories on disk; nothing about a held lock
 * is remembered in memory. A starting shell claims its work drive and then enters its name in the
 * user list, and ReleaseSessionLocks takes both back. An installation removes the list and holds
 * its own lock meanwhile, so RegisterUser can tell the state of the office from which of the two
 * directories exists. Where the program drive is not shared, the requests for all locks but the
 * work lock succeed without making a directory.
 */
#include "shell/session_locks.h"

#include "services/desk.h"
#include "services/dos_calls.h"
#include "services/locks.h"
#include "shell/screens.h"
#include "shell/shell.h"

namespace qv::shell {
namespace {

LockEntry OnLockDrive(const Installation& installation, std::string name) {
  return {installation.Drives.Lock, std::move(name), installation.Options.LockMode};
}

// This lock lies on the work drive itself, so shells with different work drives do not compete for
// it.
LockEntry WorkLock(const Installation& installation) {
  return {installation.Drives.Work, "WORK.LOK", installation.Options.LockMode};
}
LockEntry UserList(const Installation& installation) { return OnLockDrive(installation, "QV.LOK"); }
LockEntry InstallLock(const Installation& installation) { return OnLockDrive(installation, "INSTALL.LOK"); }
LockEntry CreateFormsLock(const Installation& installation) { return OnLockDrive(installation, "CF.LOK"); }
LockEntry FillInFormsLock(const Installation& installation) { return OnLockDrive(installation, "FIF.LOK"); }

// The program drive decides whether the locks on the lock drive are used at all, though their
// directories lie elsewhere.
bool SharesPrograms(const Machine& machine, const Installation& installation) {
  return IsSharedDrive(machine, installation.Options, installation.Drives.Program);
}

void TellInaccessible(Screen& screen, std::string_view program, std::string_view reason) {
  // Both inserts must be filled before Tell shows the message.
  screen.Tables.MarkupText(Insert::Program) = program;
  screen.Tables.MarkupText(Insert::ProgramTrouble) = reason;
  Tell(screen, Field::ProgramInaccessible);
}

// The list of users stands only while nobody installs, so removing it succeeds only for the last user.
bool ShutOthersOut(const Machine& machine, const Installation& installation) {
  // The install lock comes first, so that two users who try to install at once cannot both go on
  // to remove the list.
  if (!IsOurs(TakeLockDir(machine, InstallLock(installation)))) return false;
  if (ReleaseLockDir(machine, UserList(installation)) != ReleaseResult::LockRemains) return true;
  // Others are still registered, so this user's entry, which the release took out, is put back.
  // That happens before the install lock is given up, so that this shell stays registered
  // throughout.
  CreateLockDir(machine, UserList(installation));
  ReleaseLockDir(machine, InstallLock(installation));
  return false;
}

}  // namespace

bool IsSharedDrive(const Machine& machine, const InstallOptions& options, std::string_view drive) {
  // The cheap tests come first: the network is asked only when locking is on and a drive is named.
  return options.UsesLocks() && !drive.empty() && IsNetworkDrive(machine, drive);
}

bool ClaimWorkDrive(const Machine& machine, const Installation& installation) {
  if (!IsSharedDrive(machine, installation.Options, installation.Drives.Work)) return true;
  // Shells of one machine on one work drive bear one name. As this one holds the desk, a lock that is already ours is
  // that of the shell that handed the desk on, or of one that was killed, never of another at work.
  return IsOurs(ClaimLockDir(machine, WorkLock(installation)));
}

bool TakeWorkLock(Screen& screen, const Machine& machine, const Installation& installation) {
  if (ClaimWorkDrive(machine, installation)) return true;
  TellAreaLocked(screen, installation.Drives.Work);
  return false;
}

Registration RegisterUser(Screen& screen, const Machine& machine, const Installation& installation) {
  if (!SharesPrograms(machine, installation)) return Registration::Registered;
  const LockEntry users = UserList(installation);
  const LockEntry install = InstallLock(installation);

  // This reason stands when neither directory exists: there is no list to enter, and no
  // installation that would explain its absence.
  std::string_view reason = "No QV.LOK directory found.  GALPER07.EXE should be run to correct this problem";
  if (machine.Files.IsDirectory(users.Path())) {
    if (IsOurs(CreateLockDir(machine, users))) return Registration::Registered;
    reason = "Unknown error, contact KORVEL Customer Service";
  } else if (machine.Files.IsDirectory(install.Path())) {
    // With the list gone and the install lock present, an installation has begun. If the lock can
    // be ours, nobody else is running it, and the caller goes on to finish it; otherwise another
    // user is at work and this shell is refused.
    if (IsOurs(TakeLockDir(machine, install))) return Registration::InstallUnfinished;
    reason = "Someone else is using INSTALL";
  }
  TellInaccessible(screen, "QV", reason);
  return Registration::Refused;
}

void ReleaseSessionLocks(const Machine& machine, const Installation& installation) {
  if (SharesPrograms(machine, installation)) {
    // The list itself stays, also when this was its last user.
    const LockEntry users = UserList(installation);
    // Only this user's entry inside the list is removed. ReleaseLockDir would take the list away
    // with its last user, as ShutOthersOut relies on, and the next RegisterUser would then find
    // neither directory and refuse.
    RemoveDir(machine.Files, users.Path() + '\\' + LockOwnerName(machine, users.Mode));
  }
  // Tested apart from the program drive, since either drive can be shared without the other.
  if (IsSharedDrive(machine, installation.Options, installation.Drives.Work)) {
    ReleaseLockDir(machine, WorkLock(installation));
  }
}

bool TakeInstallLock(Screen& screen, const Machine& machine, const Installation& installation) {
  if (!SharesPrograms(machine, installation) || ShutOthersOut(machine, installation)) return true;
  TellInaccessible(screen, "INSTALL", "Someone else is using QV");
  return false;
}

bool TakeCreateFormsLock(Screen& screen, const Machine& machine, const Installation& installation) {
  if (!SharesPrograms(machine, installation)) return true;
  // Making the directory is both the test and the claim, so of two users who try at once only one
  // succeeds. A directory that already exists counts as taken, even one that this user left
  // behind, and so does any other error.
  if (MakeDir(machine.Files, CreateFormsLock(installation).Path()) == DosError::None) return true;
  TellInaccessible(screen, "CREATE FORMS", "Someone else is using FORMS OPTION OR CREATE FORMS");
  return false;
}

bool TakeFillInFormsLock(Screen& screen, const Machine& machine, const Installation& installation) {
  if (!SharesPrograms(machine, installation)) return true;
  if (machine.Files.IsDirectory(CreateFormsLock(installation).Path())) {
    TellInaccessible(screen, "FORMS OPTION", "Someone else is using CREATE FORMS");
    return false;
  }
  // Any number of operators may fill in forms at once; the lock only shows that somebody does.
  ReleaseLockDir(machine, FillInFormsLock(installation));
  TakeLockDir(machine, FillInFormsLock(installation));
  return true;
}

void ReleaseInstallLock(const Machine& machine, const Installation& installation) {
  if (!SharesPrograms(machine, installation)) return;
  // The list is back before the install lock goes. In the other order, a shell starting in between
  // would find neither directory and be refused with the advice to run a repair.
  TakeLockDir(machine, UserList(installation));
  ReleaseLockDir(machine, InstallLock(installation));
}

void ReleaseFormsLock(const Machine& machine, const Installation& installation, ActionCode action) {
  if (!SharesPrograms(machine, installation)) return;
  // An action code other than these two leaves both forms locks alone.
  if (action == ActionCode::CreateForms) ReleaseLockDir(machine, CreateFormsLock(installation));
  if (action == ActionCode::FillInForms) ReleaseLockDir(machine, FillInFormsLock(installation));
}

}  // namespace qv::shell
