// A desk is the unit of ownership and of recovery. Whatever program of the suite runs on a desk holds it from its start
// to its end, and hands the hold on to the program that it becomes; nothing else that it starts, a command interpreter
// or a print queue, takes part. So a program that has just taken its desk knows that nothing else of that desk is at
// work. See docs/formats/locks.md.
#pragma once

#include <string_view>

#include "platform/machine.h"
#include "screen/driver.h"

namespace qv {

enum class DeskStart {
  Fresh,     // Nothing else of the desk is at work: what its killed programs left may go.
  HandedOn,  // From the program of the desk that this one replaced, which may have left work under way.
};

// How a program ends that finds its desk in use: a status of its own, since one that has failed may still have left
// commands for a host.
inline constexpr int BusyDeskStatus = 3;

// Holds the desk of this work drive. While another program holds it, tells the operator so and ends this program,
// having touched nothing of the desk.
DeskStart HoldDesk(Machine& machine, Screen& screen, std::string_view work_drive);

// That the work drive is in use, under the screen's title; waits for a key.
void TellAreaLocked(Screen& screen, std::string_view work_drive);

}  // namespace qv
