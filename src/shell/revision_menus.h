// The operator's own choice of a revision.
#pragma once

#include <optional>

#include "common/coverage.h"
#include "policystore/coverage_table.h"
#include "policystore/revision_list.h"

namespace qv::shell {

struct Shell;

// The coverage menu's Change Revision. Gives commercial automobile or garage when the operator went through its
// facility choice, and so has chosen that coverage for rating.
std::optional<Coverage> ChangeCoverageRevision(Shell& shell);

// Whether the coverage is still to be added, in a state that rates it both by the bureau and through a facility.
bool NeedsFacilityChoice(const CoverageTable& table, const RevisionList& list, Coverage coverage);

// Asks which of the two is to be used and with which revision, until F1 or F2. True after F2.
bool AskFacilityKind(Shell& shell, Coverage coverage);

}  // namespace qv::shell
