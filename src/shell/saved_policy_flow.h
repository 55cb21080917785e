// The main menu's Saved Policy: from its menu to a pulled policy, or back.
#pragma once

namespace qv::shell {

struct Shell;

enum class PullOutcome {
  None,              // The operator has left the menu.
  Pulled,            // A policy is open.
  PulledAndChanged,  // Some of its codes had to be asked again: it wants saving.
};

PullOutcome SavedPolicyFlow(Shell& shell);

}  // namespace qv::shell
