/*
 * Builds the shell's state and writes its hand-off to the work drive, which the installation
 * record must have named by then.
 */
#include "shell/shell.h"

#include "services/line_editor.h"
#include "shell/prompts.h"
#include "shell/step_numbers.h"

namespace qv::shell {

// Members are built in the order of their declaration, so Screen must stay declared ahead of
// Errors, which receives it.
Shell::Shell(qv::Machine& machine)
    : Machine(machine),
      Screen(machine, Edition::Older, ReadKeyLine),
      Errors(Screen, {.Tag = " QV"}),
      Random(machine.Clock.RandomSeed()) {
  Screen.State.WorkAreaRow = 5;
  DefineScreens(Screen.Tables);
}

std::vector<RevisionRecord> ReadFunctionRecords(const Shell& shell) {
  return ReadRevisionFamily(shell.Machine.Files, shell.Installation.Drives.Program, FunctionFamily);
}

void WriteHandOff(const Shell& shell) {
  WriteParameterFile(shell.Machine.Files, shell.Installation.Drives.Work, shell.HandOff);
}

void WriteFreshHandOff(Shell& shell) {
  shell.Errors.WithRetry(Step::WriteFreshHandOff, [&] {
    WriteFreshParameterFile(shell.Machine.Files, shell.Installation.Drives.Work, shell.HandOff);
  });
  // Reached only once the write has returned without an exception.
  shell.Screen.State.ScreenTitle = shell.HandOff.SavedTitle;
}

}  // namespace qv::shell
