// The minimum premiums of the package sections, which apply to all states together.
#pragma once

#include "property/coordinator.h"

namespace qv::property {

// Takes the minimums from the parameter file of the state that was run last. Without one nothing changes.
void ReadProgramParameters(Coordinator& coordinator);

// Works out each section's adjustment to its minimum, and the return or additional premium of that.
void ComputePremiumChange(Policy& policy, const ModeFlags& flags);

void SetLineChangeStatus(Policy& policy, const ModeFlags& flags);

}  // namespace qv::property
