// Giving a policy a place in a storage area, copying a stored policy and deleting one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/storage_access.h"

namespace qv::shell {

// Why a policy needs a place, which decides the storage IDs that are tried.
enum class Purpose { NewPolicy, CopyOfOpenPolicy, CopyOfSavedPolicy, CopyAll };

struct Reservation {
  PolicyPlace Place;
  LockGuard Lock;
};

// Reserves a storage ID and a slot for the new policy in memory. When the area is full the operator is told, and the
// answer is F1.
std::optional<Reservation> SavePolicyToArea(Shell& shell, std::string_view catalog_directory, const StorageArea& area);

// Copies the policy, which is also the one in memory, into an area of a catalog. A catalog that is not ready is asked
// for again, and the answer replaces it. A copy that fails is undone and reported. The answer is F1 when the operator
// gives up or there is no room.
void CopySavedPolicy(Shell& shell, Purpose purpose, const StoredPolicy& source, std::string& target_catalog);

// Replaces the open policy's files in one directory with those in another. False when the operator has been told that
// it failed.
bool TransferOpenPolicy(Shell& shell, std::string_view from, std::string_view to);

// When a file cannot be deleted the operator is told, and the slot stays.
void DeleteSavedPolicy(Shell& shell, const StoredPolicy& policy, const LoggedPolicy& logged);

// The area for a copy. When there is none the operator is told, and the answer is F1.
std::optional<StorageArea> PickTargetArea(Shell& shell, std::string_view catalog_directory);

}  // namespace qv::shell
