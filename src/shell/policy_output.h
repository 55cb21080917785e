#pragma once

namespace qv::shell {

struct Shell;

// Prints the policy as the print options said, or else offers the print menu, which ends with F1 or F2.
void PrintPolicyAfterRating(Shell& shell);

}  // namespace qv::shell
