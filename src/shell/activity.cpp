/*
 * Appends an event to the log on the work drive, under the shell's retry handling, if the
 * installation's options ask for it.
 */
#include "shell/activity.h"

#include "shell/shell.h"
#include "shell/step_numbers.h"

namespace qv::shell {

void LogEvent(Shell& shell, const Activity& activity) {
  if (!shell.Installation.Options.LogsActivity()) return;
  shell.Errors.WithRetry(Step::AppendActivityLog,
                         [&] { AppendActivityLog(shell.Machine, shell.Installation.Drives.Work, activity); });
}

}  // namespace qv::shell
