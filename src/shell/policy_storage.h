// The open policy and its storage area: getting a place there, saving, and going home again.
//
// The open policy is the one that the hand-off names by storage ID, catalog slot and storage area. Its files lie on
// the policy work drive, its catalog on the system drive.
#pragma once

namespace qv::shell {

struct Shell;

// The first new-policy step: empties the policy in memory and gives it an area, a storage ID, a catalog slot and its
// lock. Answers F1 when there is no room. Entered with F1, it takes all that back.
void ChooseStorageArea(Shell& shell);

// Makes the local drive, where one is installed, the policy work drive of a new policy.
void MoveToLocalDrive(Shell& shell);

// Writes the policy file, and the catalog entry and index key where they no longer agree with it.
void SavePolicyAndCatalog(Shell& shell);

// Stores a copy under a new storage ID. The open policy, its place and its lock stay as they are.
void CopyOpenPolicy(Shell& shell);

// Removes every trace of the open policy, its lock included.
void DiscardNewPolicy(Shell& shell);

// Returns the policy's files to their area and frees its lock. False when they cannot get there: the operator has
// been told, and the policy is still open, whole and locked.
bool PutPolicyBack(Shell& shell);

// To be called before the policy is loaded again at a start: a shell that was cut off while it put the policy back
// may have left it packed or unlocked. False when the policy cannot be taken up; the operator has been told.
bool ResumeStoredPolicy(Shell& shell);

// Frees the open policy's lock without touching its files.
void ReleasePolicyLock(const Shell& shell);

// Queues the open policy for delayed transfer, or withdraws its request.
void RunDelayedTransfer(Shell& shell);

}  // namespace qv::shell
