#pragma once

#include "common/coverage.h"

namespace qv::shell {

struct Shell;

// Takes a line of business off the policy, with its premiums and its files. Property, time element and builders' risk
// lose theirs together.
void RemoveCoverage(Shell& shell, Coverage coverage);

// Asks which of the policy's coverages to remove.
void DeleteCoverage(Shell& shell);

}  // namespace qv::shell
