/*
 * Shows a notice and refuses when rights are checked and the operator's mask holds none of those
 * asked for.
 */
#include "shell/rights.h"

#include <algorithm>

#include "shell/screens.h"
#include "shell/shell.h"

namespace qv::shell {

bool CheckRight(Shell& shell, std::initializer_list<AccessRight> rights) {
  const auto held = [&](AccessRight right) { return HasRight(shell.HandOff.RightsMask, right); };
  // With checking on, an empty list is refused.
  if (!shell.Installation.Options.ChecksRights() || std::ranges::any_of(rights, held)) return true;
  Tell(shell.Screen, Field::NoAccess);
  return false;
}

}  // namespace qv::shell
