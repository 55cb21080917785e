/*
 * Draws the banner as eleven lines of text, with # marking the filled cells.
 */
#include "common/banner.h"

#include <algorithm>

namespace qv {

std::array<std::string, 11> BannerLines() {
  // A single byte of the DOS character set, not UTF-8. As it replaces one # each time, the lines
  // keep their lengths and the letters stay aligned.
  constexpr char HalfBlock = '\xDD';
  std::array<std::string, 11> lines = {
      "",
      "   ##   #  #   ##   ###   #   #   ##   #   #  #####   ##",
      "  #  #  #  #  #  #  #  #  #   #  #  #  ##  #    #    #  #",
      "  #  #  #  #  #  #  #  #  #   #  #  #  ##  #    #    #  #",
      "  #  #  #  #  #  #  ###   #   #  #  #  # # #    #    #  #",
      "  #  #  #  #  #  #  # #    # #   ####  # # #    #    ####",
      "  #  #  #  #  #  #  #  #   # #   #  #  #  ##    #    #  #",
      "  # ##  #  #  #  #  #  #   # #   #  #  #  ##    #    #  #",
      "   ##    ##    ##   #  #    #    #  #  #   #    #    #  #",
      "     #",
      "",
  };
  for (std::string& line : lines) std::ranges::replace(line, '#', HalfBlock);
  return lines;
}

}  // namespace qv
