#pragma once

#include <array>
#include <string>

namespace qv {

// The product's name in block letters, for the shell's first screen and a report's closing page.
std::array<std::string, 11> BannerLines();

}  // namespace qv
