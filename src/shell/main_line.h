#pragma once

#include "platform/machine.h"

namespace qv::shell {

// One run of the shell, from its start to the start of another program or to its exit.
[[noreturn]] void ShellMain(Machine& machine);

}  // namespace qv::shell
