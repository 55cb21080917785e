#pragma once

#include "polselect/select_file.h"
#include "polselect/session.h"

namespace qv::polselect {

// Tests every policy in the catalog, showing the counts as it goes.
Selection SearchPolicies(Session& session, const SelectionCriteria& criteria);

// Select Policies for Processing: the criteria, their values, the search and the sort.
void SelectPolicies(Session& session, SelectionCriteria& criteria);

}  // namespace qv::polselect
