#include "services/desk.h"

#include <string>

#include "screen/line_input.h"

namespace qv {

DeskStart HoldDesk(Machine& machine, Screen& screen, std::string_view work_drive) {
  // The drive's own folder stays while programs come and go, whatever the network mode and whoever locks what in it.
  switch (machine.HoldDirectory(std::string(work_drive.substr(0, 2)) + '\\')) {
    case DirectoryHold::Taken:
      return DeskStart::Fresh;
    case DirectoryHold::HeldHere:
      return DeskStart::HandedOn;
    case DirectoryHold::Refused:
      break;
  }
  try {
    TellAreaLocked(screen, work_drive);
  } catch (const InputClosed&) {
    // Whoever was told has gone; the program ends as it would have.
  }
  throw ProgramEnd{BusyDeskStatus};
}

void TellAreaLocked(Screen& screen, std::string_view work_drive) {
  screen.ShowScreenTitle();
  screen.PrintMarkup(R"(\2That area is locked right now. \ \2Set \1)" + std::string(work_drive) +
                     R"( \2drive to another area.\ \ \0Press \1Return \0to continue )");
  ReadKeyOrToken(screen.Console());
}

}  // namespace qv
