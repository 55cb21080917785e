// The last stretch of every launch: the hand-off file, the log, the key recorder, and the start itself.
#pragma once

#include "platform/error.h"
#include "shell/action_programs.h"

namespace qv::shell {

struct Shell;

// A program would not start. Unlike after any other error, the policy's files are known to be whole.
struct StartFailure : RunError {
  explicit StartFailure(const RunError& cause) : RunError(cause) {}
};

// Starts the program, or leaves it to the outside host and ends. Comes back when the operator gives up, and when the
// host would not find the program.
void LaunchProgram(Shell& shell, const ProgramToStart& program);

// Writes the hand-off file in full and logs the start.
void RecordLaunch(Shell& shell);

}  // namespace qv::shell
