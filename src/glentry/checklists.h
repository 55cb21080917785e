// The two lists on which the operator ticks items, or after F3 takes the ticks off again.
#pragma once

#include <optional>

#include "glentry/vocabulary.h"

namespace qv::glentry {

void OptionalItemsDialogue(Session& session);

enum class SublineListUse { NewCoverage, CoverageScreen };

// Choosing a new subline asks for its limits, deductible and lines. On the coverage screen, choosing one that is on the
// policy already ends the list and returns it.
std::optional<Subline> SublineListDialogue(Session& session, SublineListUse use);

}  // namespace qv::glentry
