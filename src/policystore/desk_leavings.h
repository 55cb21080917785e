// A desk is the unit of ownership and of recovery: whatever program runs on a desk holds it, so a program that has
// just taken its desk knows that no other program of that desk is at work, and may clear all that its killed
// predecessors left behind.
#pragma once

#include <string_view>

#include "common/hand_off.h"
#include "common/installation.h"
#include "platform/machine.h"

namespace qv {

// Clears what this desk's killed programs left: called only by a program that has just taken the desk. The hand-off
// file as it was read names the policy that the program resumes, if it resumes one; that one is kept.
//
// Gone are the copy or delete that was cut off, the placeholder of a new policy that was never saved, and every
// policy lock of this desk's owner name in the system drive's catalog and in each catalog that the desk noted.
void ClearDeskLeavings(const Machine& machine, const Installation& installation, const HandOff& hand_off);

// To be called before this desk takes a policy lock beside a catalog other than the system drive's, so that the next
// start looks there too.
void NoteLockDirectory(const Machine& machine, const Installation& installation, std::string_view catalog_directory);

}  // namespace qv
