// Carrying a policy's files between its storage area and a workstation's local drive.
#pragma once

#include <string_view>

#include "platform/file_system.h"

namespace qv {

// Makes the policy's files in `to` the same as those in `from`, which stay as they are. Whatever fails, and whenever,
// `to` holds the policy it had before, or the new one, whole. Gives 0, or the number to show the operator.
[[nodiscard]] int TransferPolicyFiles(const FileSystem& files, std::string_view storage_id, std::string_view from,
                                      std::string_view to);

}  // namespace qv
