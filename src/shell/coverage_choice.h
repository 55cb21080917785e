#pragma once

#include "common/coverage.h"

namespace qv::shell {

struct Shell;

// What follows the choice of a coverage on the menu. True when it is now pending and named in the hand-off, for the
// launcher; otherwise the operator has been told why not. Workers' compensation with a Ferrowind revision is started
// from here.
bool TakeCoverage(Shell& shell, Coverage coverage);

}  // namespace qv::shell
