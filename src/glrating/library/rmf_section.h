// The rating modification factors, as the worksheet and the entry program's dialogue list them.
#pragma once

#include "glrating/library/report.h"
#include "glrating/library/session.h"

namespace qv::gl {

enum class RmfListing {
  Applied,   // only the factors that are not 1
  Numbered,  // all of them, under the numbers that the operator chooses them by
};

// The factors, then their product, and last the option factor of a policy that can have one.
void PrintRmfSection(Report& report, const GlSharedState& state, RmfListing listing);

// The numbered listing, on the screen at the cursor.
void PrintRmfSection(Session& session);

}  // namespace qv::gl
