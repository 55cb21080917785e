// The programs that an installation adds to the main menu and the policy menu. See docs/formats/utility-lists.md.
#pragma once

namespace qv::shell {

struct Shell;

// Where a list has exactly one utility for a menu, the menu's item takes that utility's text.
void ReadUtilityLists(Shell& shell);

// Lets the operator choose, for the launcher, from the list that the action code names. That code becomes none when
// nothing is to be started.
void UtilityMenu(Shell& shell);

}  // namespace qv::shell
