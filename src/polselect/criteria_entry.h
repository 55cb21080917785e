// The criteria screens.
#pragma once

#include "polselect/criteria.h"
#include "screen/driver.h"

namespace qv::polselect {

// Each choice switches a criterion on or off, until F1 or F2.
void ChooseCriteria(Screen& screen, Flags<Criterion>& in_force);

// Asks for the values of the criteria in force.
void EnterSelectionCriteria(Screen& screen, const Clock& clock, SelectionCriteria& criteria);

}  // namespace qv::polselect
