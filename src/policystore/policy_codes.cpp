/*
 * Gives the display names of the codes that a policy stores as digit characters. The fixed names
 * come from lists ordered by digit, through one lookup that answers with an empty text for a code
 * it has no name for. Status names are the exception: they are built from the installation record
 * at each call, since an installation can add its own.
 */
#include "policystore/policy_codes.h"

#include <algorithm>
#include <initializer_list>

#include "common/checked.h"
#include "common/installation.h"
#include "common/text.h"

namespace qv {
namespace {

// `names` begins with the name of code 1.
std::string_view NameOf(auto code, std::initializer_list<std::string_view> names) {
  // Code '1' takes index 0. Code '0' and characters that are not digits give -1, which falls
  // outside the list and so has no name. The views returned point at string literals, so they
  // outlive the list.
  const int index = DigitOf(code) - 1;
  return InTable(names, index) ? names.begin()[index] : std::string_view();
}

}  // namespace

std::array<StatusName, 9> ReadStatusNames(const InstallationRecord& installation) {
  std::array<StatusName, 9> names{{{"Quote", "Q"},
                                   {"Requote", "R"},
                                   {"Lost Quote", "LQ"},
                                   {"Issue", "I"},
                                   {"Issue No Quote", "INQ"},
                                   {"Declined", "D"}}};
  // Declined is '6', so the extra names start at index 6, the seventh place. The array has room
  // for three of them.
  std::transform(installation.ExtraStatuses.begin(), installation.ExtraStatuses.end(),
                 names.begin() + DigitOf(PolicyStatus::Declined), [](const auto& extra) {
                   return StatusName{TrimPadding(extra.Name), TrimPadding(extra.Code)};
                 });
  return names;
}

StatusName NameOfStatus(const InstallationRecord& installation, PolicyStatus status) {
  // A status that is not a digit from 1 to 9 must be caught here, before 1 is subtracted for the
  // index.
  return DigitOf(status) == 0 ? StatusName{} : At(ReadStatusNames(installation), DigitOf(status) - 1);
}

std::string_view TransferName(TransferStatus status) {
  return NameOf(status, {"Trans", "Pull", "Delete", "Cancel", "Sent", "Pulled", "Booked", "NoBook"});
}

std::string_view TermName(PolicyTerm term) { return NameOf(term, {"1 Year", "2 Year", "3 Year", "Other"}); }

std::string_view MethodName(CancellationMethod method) {
  return NameOf(method, {"Pro Rata", "Short Rate", "Flat Rate", "Target"});
}

std::string_view PlanName(RatingPlan plan) { return NameOf(plan, {"Non-Simplified", "Simplified"}); }

std::string_view TransactionName(TransactionCode code) {
  // The empty third name keeps the place of FullTerm; without it the later names would move down
  // one code.
  return NameOf(code, {"Endorsement", "Endorsement", "", "Cancellation", "Reinstatement", "Audit", "Cancellation Audit",
                       "Retro Adjustment"});
}

std::string_view EndorsementStateName(TransactionCode code) {
  return NameOf(code, {"Continuing Endorsement", "Completed Endorsement", "Full Term Policy", "Cancellation",
                       "Reinstatement", "Audit", "Cancellation Audit", "Retrospective Adjustment"});
}

std::string_view PremiumColumnHeading(TransactionCode code) {
  // The list stops at Reinstatement, so the audit and adjustment codes get no heading.
  return NameOf(code, {"Annual    RP/AP", "Annual    RP/AP", "", "Annual   Return", "Annual   AP"});
}

}  // namespace qv
