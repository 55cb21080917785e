// The policy index, a bit-sliced signature file. An entry is a catalog slot; a search yields candidates, some of which
// may be false. See docs/formats/policy-index.md.
//
// Each operation opens the index, locks only the blocks in hand and closes it again. None creates it, and none throws:
// a failure is a status, and a line on the standard error stream.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/layout.h"
#include "platform/file_system.h"

namespace qv {

inline constexpr int IndexKeySize = 128;
inline constexpr int EntriesPerGroup = 1024;

enum class IndexStatus {
  Done = 0,
  OpenFailed = -3,  // Or its header makes no sense.
  CloseFailed = -4,
  NoSuchEntry = -5,
  NotActive = -6,
  ReadFailed = -8,
  WriteFailed = -9,
};

// Where one field lies in a key.
using KeyField = FieldPlace;

// Makes the entry a candidate for `key`, as well as for any key that it had before.
IndexStatus IDXADD(const FileSystem& files, std::int32_t entry, std::string_view index_path, std::string_view key);

// Forgets every key of the entry but this one. Unlike deleting and adding it, this never hides the entry.
IndexStatus KeepOnlyKey(const FileSystem& files, std::int32_t entry, std::string_view index_path, std::string_view key);

IndexStatus Idxdelete(const FileSystem& files, std::int32_t entry, std::string_view index_path);

struct Candidates {
  IndexStatus Status = IndexStatus::Done;
  int Group = 0;  // From 1; 0 when there are none.
  std::string Bitmap;

  // The first candidate that is not below `entry`; 0 when the group has no more.
  std::int32_t From(std::int32_t entry) const;
};

// The candidates of the first group, from `first_group` on, that has any. Blank fields of the key ask for nothing.
Candidates IDXFIND(const FileSystem& files, std::string_view index_path, std::string_view key, int first_group);

// For the installer: the contents of an index without entries.
std::string EmptyIndex(std::span<const KeyField> fields);

}  // namespace qv
