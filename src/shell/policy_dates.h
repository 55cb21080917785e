// The dates and the term of a policy.
#pragma once

namespace qv::shell {

struct Shell;

// Asks the effective date of a mid-term action; for any other, the inception date and, where the installation uses
// one, the revision lookup date.
void EnterTransactionDates(Shell& shell);

void EnterPolicyTerm(Shell& shell);
// Asks only when the term is not a number of years.
void EnterExpirationDate(Shell& shell);
// Asks only where the installation keeps an activity log.
void EnterSubmissionDate(Shell& shell);

}  // namespace qv::shell
