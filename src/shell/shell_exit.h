// The ways in which a run of the shell ends without starting a program.
#pragma once

#include <functional>

namespace qv::shell {

struct Shell;

// Frees the locks, leaves the exit form of the hand-off file and ends the program with `status`. Nothing that fails on
// the way is reported.
[[noreturn]] void ExitShell(Shell& shell, int status = 0);

// Makes room for the workers' compensation interface. The locks and the hand-off file stay, since the host starts the
// shell again afterwards.
[[noreturn]] void ExitToHost(Shell& shell);

// Runs `work`. When that ends in an error, a Ctrl-C at the error box or the loss of the terminal, `tidy` runs before
// the cause is passed on.
void OnBreakdown(const std::function<void()>& work, const std::function<void()>& tidy);

// Runs `work` on the way out, where nothing is to be done about a breakdown.
void DespiteBreakdown(const std::function<void()>& work);

}  // namespace qv::shell
