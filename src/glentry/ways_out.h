// The two ways in which a run of the entry program ends.
#pragma once

#include "glentry/vocabulary.h"

namespace qv::glentry {

[[noreturn]] void ChainToRating(Session& session);

// From an entry screen: asks for a rating when a field has changed, and for the worksheet after F3. The rating program
// hands back to the start screen.
[[noreturn]] void HandOverToRating(Session& session);

// Leaves the coverage. After F1 its rated status stays as it was.
[[noreturn]] void StepExit(Session& session);

}  // namespace qv::glentry
