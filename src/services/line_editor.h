#pragma once

#include <string>

#include "screen/line_input.h"

namespace qv {

// The line editor of the older screen driver: edits the shown value in place, or reads one key.
//
// Left, Right, Home, End, Tab, Delete and Backspace do the usual; Insert toggles inserting; Ctrl-Q clears the line and
// brings it back; Return or Down ends it and Up is F1. Control Break ends the program.
std::string ReadKeyLine(Console& console, EditRequest& request);

}  // namespace qv
