#pragma once

#include <string_view>

#include "screen/driver.h"

namespace qv::shell {

// Waits for a key. The version shown is the seventh and eighth character of the shell's program name.
void ShowBanner(Screen& screen, std::string_view firm_name, std::string_view program_name);

}  // namespace qv::shell
