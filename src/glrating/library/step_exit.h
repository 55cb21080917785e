#pragma once

#include "glrating/library/session.h"

namespace qv::gl {

// Finishes the coverage: records it as rated in the policy file (unless the last answer was F1), deletes a line file
// that holds nothing, and starts the program of the next coverage still to run, or else the return program.
[[noreturn]] void GlStepExit(Session& session);

}  // namespace qv::gl
