#pragma once

namespace qv::shell {

struct Shell;

// Asks what an unattended pass over the coverages is to print, and where.
void AskWhatToPrint(Shell& shell);

}  // namespace qv::shell
