#pragma once

#include "glentry/batch.h"

namespace qv::glentry {

// A territory class is given its city territory by number, and with it its rate, not yet converted to the latest
// premium base. Any other line picks from its subline's list.
void ChooseTerritory(const OpenLine& line);

// The pick list of a subline as a menu, in two columns when it is long.
FieldRow TerritoryMenu(const GlSharedState& state, Subline subline);

}  // namespace qv::glentry
