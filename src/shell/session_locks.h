// The locks that keep the shells of one office, their installation program and their forms programs apart. None is
// taken unless locking is on. Whoever is refused one has been told why.
#pragma once

#include <string_view>

#include "common/hand_off.h"
#include "common/installation.h"
#include "platform/machine.h"
#include "screen/driver.h"

namespace qv::shell {

// Whether locking is on and other desks can reach this drive.
bool IsSharedDrive(const Machine& machine, const InstallOptions& options, std::string_view drive);

// Keeps the shell of another machine's desk off the work drive.
bool TakeWorkLock(Screen& screen, const Machine& machine, const Installation& installation);
bool ClaimWorkDrive(const Machine& machine, const Installation& installation);  // The same without a word.

enum class Registration {
  Registered,
  Refused,
  InstallUnfinished,  // An installation broke off, and this user now holds the lock to finish it.
};

// Enters this user among those who are using the suite.
Registration RegisterUser(Screen& screen, const Machine& machine, const Installation& installation);

// Undoes both of the above.
void ReleaseSessionLocks(const Machine& machine, const Installation& installation);

// Shuts everybody else out; refused while anybody else is registered.
bool TakeInstallLock(Screen& screen, const Machine& machine, const Installation& installation);
bool TakeCreateFormsLock(Screen& screen, const Machine& machine, const Installation& installation);
// Refused while somebody is creating forms.
bool TakeFillInFormsLock(Screen& screen, const Machine& machine, const Installation& installation);

// Lets the others back in when the installation program has not been started after all.
void ReleaseInstallLock(const Machine& machine, const Installation& installation);
// Frees the forms lock that goes with the action code, if one does.
void ReleaseFormsLock(const Machine& machine, const Installation& installation, ActionCode action);

}  // namespace qv::shell
