#pragma once

#include "screen/tables.h"

namespace qv::shell {

// Fills in the shell's inserted texts, prompts, field kinds and fixed menus. A menu whose items depend on the
// installation or the policy gets them from the step that shows it.
void DefineScreens(ScreenTables& tables);

}  // namespace qv::shell
