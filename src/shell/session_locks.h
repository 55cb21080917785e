// The locks that keep the shells of one office, their installation program and their forms programs apart. None is
// taken unless locking is on and the drive concerned is shared. Whoever is refused one has been told why.
#pragma once

#include <string_view>

namespace qv::shell {

struct Shell;

// Whether locking is on and other machines can reach this drive.
bool IsSharedDrive(const Shell& shell, std::string_view drive);

// Keeps a second shell off the work drive.
bool TakeWorkLock(Shell& shell);
bool ClaimWorkDrive(const Shell& shell);  // The same without a word.

enum class Registration {
  Registered,
  Refused,
  InstallUnfinished,  // An installation broke off, and this user now holds the lock to finish it.
};

// Enters this user among those who are using the suite.
Registration RegisterUser(Shell& shell);

// Undoes both of the above.
void ReleaseSessionLocks(const Shell& shell);

// Shuts everybody else out; refused while anybody else is registered.
bool TakeInstallLock(Shell& shell);
bool TakeCreateFormsLock(Shell& shell);
// Refused while somebody is creating forms.
bool TakeFillInFormsLock(Shell& shell);

// Lets the others back in when the installation program has not been started after all.
void ReleaseInstallLock(const Shell& shell);
// Frees the forms lock that goes with the action code, if one does.
void ReleaseFormsLock(const Shell& shell);

}  // namespace qv::shell
