// Beginning, continuing and abandoning a transaction: an endorsement, a cancellation, an audit or a new rating.
#pragma once

#include <optional>

#include "common/coverage.h"
#include "common/hand_off.h"
#include "policystore/policy.h"

namespace qv::shell {

struct Shell;

// What the policy steps remember until the next program is started.
struct PolicySession {
  std::optional<Policy> BeforeAction;  // As it was when the action under way was chosen.
  std::optional<Policy> SetAside;      // As it was before its return and additional premiums were cleared.
  bool ContinuesEndorsement = false;
  std::optional<Coverage> DeletedCoverage;

  float EnteredTermFactor = 0;  // For a term that is not a number of years; 0 when none was entered.
  float HoursSpent = 0;         // On a new policy, outside the suite.
};

// The three actions that only workers' compensation knows.
bool IsAudit(const ModeFlags& flags);
// An audit, an endorsement, a cancellation or a reinstatement: the actions that take effect on a date within the term.
bool IsMidTermAction(const ModeFlags& flags);
// A requote or a renewal, of one coverage or of all.
bool RatesAfresh(const ModeFlags& flags);

// After the policy menu. Gives the policy the transaction code of the chosen action and, where that begins a new
// transaction, clears the return and additional premiums. After F1 or F2 it completes an endorsement instead.
void SetTransactionStatus(Shell& shell);

// The texts from before the action under way, however often the operator has stepped back and forth within it.
const PolicyTexts& TextsBeforeAction(const Policy& policy, const PolicySession& session);

// Gives the transaction the next number. An endorsement starts with no return or additional premiums.
void NumberTransaction(Shell& shell);

// Takes up the previous endorsement again, with its number and its return and additional premiums.
void ContinuePriorEndorsement(Shell& shell);

// Undoes what choosing the action did to the policy. False, and nothing is undone, for an action that begins no
// transaction and once a program has been started for it.
bool AbandonTransaction(Policy& policy, PolicySession& session);

}  // namespace qv::shell
