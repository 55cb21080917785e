// The network's print capture around a function program that prints. It lasts until the shell is started again.
#pragma once

namespace qv::shell {

struct Shell;

// Names the print job after the action. Does nothing where the installation does not capture.
void StartFunctionCapture(Shell& shell);

void EndFunctionCapture(Shell& shell);

}  // namespace qv::shell
