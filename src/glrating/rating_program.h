// The rating half of the general liability pair. The entry program hands over to it after every change; for an
// unattended run the set-up program does.
#pragma once

#include "glrating/rating_build.h"
#include "platform/machine.h"

namespace qv::gl {

// Does what the shared block asks for, stores the result, and hands back to the entry program or, when unattended,
// goes on to the next coverage.
[[noreturn]] void GlRatingStart(Machine& machine, const RatingBuild& build);

}  // namespace qv::gl
