/*
 * Sets up the coordinator's screen with its tables, and reads the revision header through the
 * error box's retry.
 */
#include "property/coordinator.h"

#include "property/screens.h"
#include "property/step_numbers.h"
#include "services/line_editor.h"

namespace qv::property {

Coordinator::Coordinator(qv::Machine& machine)
    : Machine(machine), Screen(machine, Edition::Older, ReadKeyLine), Errors(Screen, {.Tag = " FS"}) {
  Screen.State.WorkAreaRow = 5;
  DefineScreens(Screen.Tables);
}

void RefreshRevisionHeader(Coordinator& coordinator) {
  // The installation must have been read by now, as it names the program drive.
  coordinator.RevisionHeader = coordinator.Errors.WithRetry(Step::ReadRevisionHeader, [&] {
    return ReadRevisionHeader(coordinator.Machine.Files, coordinator.Installation.Drives.Program);
  });
}

}  // namespace qv::property
