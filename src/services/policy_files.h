// A policy is a set of files in one directory, each named by a three-character prefix and the policy's storage ID.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace qv {

inline constexpr std::string_view PolicyFilePrefix = "RGN";
inline constexpr int StorageIdLength = 5;

// Exactly five digits. Anything else could widen a pattern to files that are not the policy's.
bool IsStorageId(std::string_view text);

std::string PolicyFileName(std::string_view storage_id);  // "RGN12345"

// The names of all its files, the policy file last. Error 64 for what is not a storage ID.
std::vector<std::string> ListPolicyFiles(const FileSystem& files, std::string_view directory,
                                         std::string_view storage_id);

// Stops at the first failure. The policy file goes first: as long as it is there, so is the rest.
DosError DeletePolicyFiles(const FileSystem& files, std::string_view directory, std::string_view storage_id);

}  // namespace qv
