// The questions about the coverage as a whole. A new coverage goes through all of them; later each is a field of the
// coverage screen.
#pragma once

#include "glentry/vocabulary.h"

namespace qv::glentry {

// F1 on the first question leaves the coverage, and does not return.
void PolicyStepSequence(Session& session);

void RatingOptionDialogue(Session& session);
void ModificationFactorDialogue(Session& session);
void PolicyFormDialogue(Session& session);
void CoverageFormDialogue(Session& session);

}  // namespace qv::glentry
