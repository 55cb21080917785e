// The dates and the term of a policy.
#pragma once

#include <optional>
#include <string_view>

#include "screen/driver.h"

namespace qv::shell {

struct Shell;

// Asks the effective date of a mid-term action, which must lie within the term; for any other action, the inception
// date and, where the installation uses one, the revision lookup date. Entered with F1, it asks only the last of these.
void AskTransactionDates(Shell& shell);

void AskPolicyTerm(Shell& shell);
// Asks only when the term is not a number of years.
void AskExpirationDate(Shell& shell);
// Asks only where the installation keeps an activity log.
void AskSubmissionDate(Shell& shell);

struct FactorOffer {
  float Default = 0;
  float Largest = 0;
};

// Asks a term factor by its name, under a line of dates. None after F1.
std::optional<float> AskFactor(Screen& screen, std::string_view dates, std::string_view name, FactorOffer offer);

}  // namespace qv::shell
