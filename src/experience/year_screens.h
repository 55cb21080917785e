#pragma once

#include "experience/line_entry.h"
#include "screen/driver.h"

namespace qv::experience {

// The list of a line's experience years, from which each is entered or deleted, until F1 or F2; a list reached by one
// of those keys is passed over. Years not in use are then emptied.
void EnterExperienceYears(Screen& screen, const LineEntry& entry);

}  // namespace qv::experience
