// The limits of liability, and the increased limits factors of limits that the tables lack.
#pragma once

#include "glentry/vocabulary.h"

namespace qv::glentry {

// For a subline that is being added. The first subline of a coverage settles the limits of premises and products alike;
// a subline added later takes those over, and is asked only for factors that the tables lack.
void SublineLimitsDialogue(Session& session, Subline subline);

// These two are fields, and return whether they changed anything. F1 out of either changes nothing.
bool ChangeLimits(Session& session);
bool ChangeLimitFactors(Session& session, Subline subline);

}  // namespace qv::glentry
