// The screens that fill and change what a policy says about itself.
#pragma once

#include "shell/fields.h"

namespace qv::shell {

struct Shell;

// Runs only for New Policy. Entered with F1, it resumes at its last step; it answers F1 when the operator backs out of
// its first.
void NewPolicyWizard(Shell& shell);

// These run only for the policy menu's action of the same name.
void ChangePolicyInformation(Shell& shell);
void AssignPolicyNumber(Shell& shell);

// `notice` is a key label that says why the question is asked. With one, any answer but F1 is stored.
void AskRatingCompany(Shell& shell, Field notice = Field::None);
void AskPolicyType(Shell& shell, Field notice = Field::None);
void AskPolicyStatus(Shell& shell, Field notice = Field::None);

}  // namespace qv::shell
