#pragma once

namespace qv::shell {

struct Shell;

// Settles the share of the term that the action applies to, and for a cancellation its method.
void SettleTermFactor(Shell& shell);

}  // namespace qv::shell
