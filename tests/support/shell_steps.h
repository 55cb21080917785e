#pragma once

#include <string>
#include <string_view>

#include "support/operator.h"

// The stretches through the shell that most journeys share.
namespace qv {

struct PolicyOutline {
  std::string Insured = "Acme Hardware";
  std::string State = "New York";
  std::string Inception = "040197";  // Month, day and year, as typed.
  std::string Type = "Monoline";
};

// From the main menu to the coverage menu of a new one-year quote.
void StartNewPolicy(Operator& clerk, const PolicyOutline& policy = {});
// From either page of the coverage menu to the policy menu, printing nothing.
void LeaveCoverageMenu(Operator& clerk);
// From the policy menu to the main menu.
void LeavePolicy(Operator& clerk);
// From the main menu to whatever this action does with the first saved policy of this insured.
void ChooseSavedPolicy(Operator& clerk, std::string_view action, std::string_view insured);
// From the main menu to the policy menu of the first saved policy of this insured.
void PullPolicy(Operator& clerk, std::string_view insured);

}  // namespace qv
