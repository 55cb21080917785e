// The lines of business as the coordinator knows them: the rows of the coverage table, under its own names.
#pragma once

#include <string_view>
#include <vector>

#include "common/coverage.h"
#include "policystore/coverage_table.h"
#include "policystore/premiums.h"

namespace qv::property {

// The line menu offers it in the spare row's place.
inline constexpr Coverage ExperienceRating = Coverage::Spare;

std::string_view LineName(Coverage line);

// The package lines are run under the Simplified plan, which the others do not have.
constexpr RatingKind PendingKindOf(Coverage line) {
  return line <= Coverage::GeneralLiability ? RatingKind::Simplified : RatingKind::NonSimplified;
}

// Only property and time element can be blanketed over several states.
constexpr bool HasBlankets(Coverage line) { return line == Coverage::Property || line == Coverage::TimeElement; }

// The amounts that the line's program writes.
std::vector<Slot> SlotsOfLine(Coverage line);

// Leaves `line` as the table's only pending row.
void MakeOnlyPending(CoverageTable& table, Coverage line);
void ClearOtherPending(CoverageTable& table, Coverage line);

}  // namespace qv::property
