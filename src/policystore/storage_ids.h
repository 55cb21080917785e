// Storage IDs: where they come from, and how a policy gets one that nobody else has.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/installation.h"
#include "platform/machine.h"
#include "policystore/storage_areas.h"
#include "services/locks.h"

namespace qv {

std::string RandomStorageId(Random& random);
std::string FollowingStorageId(std::string_view storage_id);  // 99999 is followed by 00000.

// Advances the installation's counter. It is not locked, so two desks may be given the same ID; the policy lock that
// ClaimStorageId takes on it lets only one of them keep it.
std::string CountStorageId(const FileSystem& files, const Installation& installation);

// What guards a policy while somebody works on it. It lies beside the catalog.
LockEntry PolicyLock(std::string_view catalog_directory, std::string_view storage_id, int storage_area, int lock_mode);

// Policies are locked only where the installation uses locks and their area is shared.
bool LocksPolicies(const Machine& machine, const InstallOptions& options, std::string_view area_path);

struct ClaimedId {
  std::string StorageId;
  LockGuard Lock;
};

// The first ID, from `candidate` on, that is not locked, not in the catalog and on no file of the area; locked, where
// policies are. `next` gives the ID to try after one that is taken. Throws when no lock can be made at all.
ClaimedId ClaimStorageId(const Machine& machine, const InstallOptions& options, std::string_view catalog_directory,
                         const StorageArea& area, std::string candidate,
                         const std::function<std::string(std::string_view)>& next);

}  // namespace qv
