// What the shell's storage steps share: the catalog and the storage areas, with their retries and their messages.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/hand_off.h"
#include "common/installation.h"
#include "policystore/activity_log.h"
#include "policystore/catalog.h"
#include "policystore/policy.h"
#include "policystore/storage_areas.h"
#include "screen/driver.h"
#include "services/locks.h"
#include "services/resident_calls.h"

namespace qv::shell {

struct Shell;

// The policy that the hand-off names, on the policy work drive.
StoredPolicy OpenPolicy(const Drives& drives, const HandOff& hand_off);
void SetOpenPlace(HandOff& hand_off, const PolicyPlace& place);

LockEntry LockOf(const InstallOptions& options, const StoredPolicy& policy);
bool HoldsPolicyFile(const FileSystem& files, std::string_view directory, std::string_view storage_id);
bool IsSameDirectory(const FileSystem& files, std::string_view first, std::string_view second);

// What the catalog and the log say about the policy in memory.
CatalogColumns ColumnsOfPolicy(const PolicyTexts& texts, const InstallationRecord& installation);
LoggedPolicy LoggedOpenPolicy(const HandOff& hand_off, const PolicyTexts& texts);

Catalog OpenPolicyDirectory(Shell& shell, std::string_view directory);

// Tests the drive of a directory over an empty work area. When it is not ready the operator is told, and it is false.
bool IsDriveReady(Shell& shell, std::string_view directory);

// Both tell the operator about every area that cannot be used. Locating then answers F1. Picking is for a catalog
// whose drive has just been found ready.
std::optional<StorageArea> PickStorageArea(Shell& shell, std::string_view catalog_directory, AreaAccess access);
std::optional<std::string> LocateStorageArea(Shell& shell, std::string_view catalog_directory, std::int16_t area,
                                             AreaAccess access);

// Also in the work file, where the rating programs look for it.
void SetPolicyWorkDrive(Shell& shell, std::string_view drive);

// Only where the installation captures the printer and has a file server.
void StartPolicyCapture(const Shell& shell);

// These tell the operator and answer F1.
void Refuse(Screen& screen, std::string_view markup);
void RefusePolicy(Screen& screen, std::string_view reason);  // "That Policy is busy."

// The key that the operator presses stays the answer.
void ReportCopyError(Screen& screen, int error);

}  // namespace qv::shell
