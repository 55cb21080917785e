#pragma once

#include "polselect/session.h"

namespace qv::polselect {

// Finds the work area, reads the installation and the hand-off file, and logs the operator in where the shell has not.
// False, with the reason on the screen, when there is no work area.
bool SelectionStartup(Session& session);

// The four help pages, when they were asked for or the shell's utility list started the program.
void OfferHelp(Session& session);

}  // namespace qv::polselect
