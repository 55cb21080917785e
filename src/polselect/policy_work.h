// Copying and deleting one stored policy, whose lock the caller holds.
#pragma once

#include <string>

#include "policystore/catalog.h"
#include "polselect/listing.h"

namespace qv::polselect {

// Copied means that the copy is whole, on disk and in the destination's catalog. After a failure, which the operator
// has been shown, nothing of it remains. `listed` gets the storage ID that the policy was given there.
Outcome CopyPolicy(Session& session, const PolicyDirectoryRecord& entry, const std::string& source_directory,
                   const std::string& destination, SelectRecord& listed);

// Removes the files and frees the slot. `bad_slots` counts the entries that name no slot of their own.
void DeletePolicy(Session& session, const PolicyDirectoryRecord& entry, const std::string& directory, int& bad_slots);

}  // namespace qv::polselect
