#pragma once

namespace qv::shell {

struct Shell;

// Shows the main menu until the operator answers F1 or makes a choice that the shell itself carries out, whose flag is
// then set. The functions that are programs of their own are started from here.
void ShellMainMenuScreen(Shell& shell);

}  // namespace qv::shell
