#pragma once

#include "common/work_record.h"
#include "experience/plan_files.h"
#include "screen/driver.h"

namespace qv::experience {

// Lets the operator move the effective dates of a line group's plan revisions, state by state. On a network this needs
// the suite to itself, and is refused while anybody else is in it.
void ChangeRevisionDate(Machine& machine, Screen& screen, const WorkRecord& work, const PlanFiles& plans,
                        LineCode lines);

}  // namespace qv::experience
