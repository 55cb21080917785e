#pragma once

#include <string_view>

#include "platform/file_system.h"
#include "screen/driver.h"

namespace qv {

// Whether a drive ("X:") or a directory (with its final "\") can be looked into. If not, says why at the cursor and
// waits for Return.
bool CheckDiskReady(const FileSystem& files, const Screen& screen, std::string_view path);

}  // namespace qv
