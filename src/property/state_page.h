// What the Select States menu shows beside the names of the states.
#pragma once

#include <span>

#include "property/coordinator.h"

namespace qv::property {

inline constexpr int StatesPerPage = 10;
inline constexpr int FirstStateRow = 10;

// Tells of each revision that a state with the line has still to be given.
void TellOfMissingRevisions(Coordinator& coordinator, std::span<const int> states);

// Draws the title and each state's premiums and revisions.
void ShowStatePage(Coordinator& coordinator, std::span<const int> states, bool has_more_pages);

}  // namespace qv::property
