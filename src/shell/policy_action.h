// The road that a new policy and every rating or printing action take: dates, term factor, print options, coverages,
// the policy print, and the save. Steps that an action has no use for pass in silence; F1 walks back along the road.
#pragma once

namespace qv::shell {

struct Shell;

// For the action just chosen from the policy menu.
void RunPolicyAction(Shell& shell);

// The road begins earlier for a new policy, with its information. False when the operator backs out of that too.
bool EnterNewPolicy(Shell& shell);

// Takes the road up again where the program that has just ended was started. False as for EnterNewPolicy.
bool ResumePolicyAction(Shell& shell);

}  // namespace qv::shell
