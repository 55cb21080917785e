// A policy's whole file set as one file. See docs/formats/packed-policy.md.
#pragma once

#include <string_view>

#include "platform/file_system.h"

namespace qv {

// One of these, or else the number of a DosError. The operator is shown the number.
enum class PackResult {
  Done = 0,
  NoDirectoryEntries = 1,
  WriteFailed = 19,  // A full disk, most likely.
  NotAPolicy = 20,   // The policy file, or what is packed in it, is damaged.
  NotRenamed = 22,
};

// Packs the policy's files, packed already or not, into a new file, which is on disk when the result is Done.
// `target_name` is "RGN" + ID + "." or ID + ".TMP", and gives the copy its storage ID; only the first form also renews
// a placeholder policy number. After a failure the target stays as far as it was written.
[[nodiscard]] PackResult CopyPolicyFiles(const FileSystem& files, std::string_view source_id,
                                         std::string_view target_name, std::string_view source_directory,
                                         std::string_view target_directory);

// Packs the files into their own policy file and removes the others. Whatever fails, the policy stays whole.
PackResult PackPolicyInPlace(const FileSystem& files, std::string_view storage_id, std::string_view directory);

// Splits the policy file into its members, beside it. Whatever fails, the policy stays whole: the packed file is
// replaced last, and a failure removes what was made until then.
[[nodiscard]] PackResult UnpackPolicyFiles(const FileSystem& files, std::string_view storage_id,
                                           std::string_view directory);

// Whether the policy file carries the mark of a packed one. Saving over such a file would destroy its other members.
bool IsPackedPolicy(const FileSystem& files, std::string_view storage_id, std::string_view directory);

}  // namespace qv
