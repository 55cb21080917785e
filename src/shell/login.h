// An operator stays logged in, through the hand-off file, until Logout Operator or the shell's exit.
#pragma once

namespace qv::shell {

struct Shell;

// Asks until somebody passes every check, or answers F1. Until then whoever was logged in stays so.
void LoginOperator(Shell& shell);

void LogoutOperator(Shell& shell);

}  // namespace qv::shell
