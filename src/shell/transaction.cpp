/*
 * Keeps two copies of the open policy in the session so that an action can begin, continue or be
 * taken back. SetTransactionStatus takes BeforeAction ahead of its own changes, and
 * SetChangesAside takes SetAside just before it clears the return and additional premiums.
 * NumberTransaction counts on from the first copy. ContinuePriorEndorsement puts the premiums back
 * and stays within the action, while AbandonTransaction draws on both copies and then drops them.
 */
#include "shell/transaction.h"

#include <cstdlib>

#include "common/checked.h"
#include "shell/policy_storage.h"
#include "shell/shell.h"

namespace qv::shell {
namespace {

TransactionCode CodeOfAction(const ModeFlags& flags, bool cancelled) {
  if (flags.Has(Mode::Endorse)) return TransactionCode::NewEndorsement;
  if (flags.Has(Mode::Cancel)) return cancelled ? TransactionCode::Reinstatement : TransactionCode::Cancellation;
  return flags.Has(Mode::CancellationAudit) && cancelled ? TransactionCode::Cancellation : TransactionCode::FullTerm;
}

// The policy level's change mark is the multiplier revision, which a transaction leaves alone.
void SetChangesAside(Policy& policy, PolicySession& session) {
  // The copy comes first, because RestoreChanges can give back only what it holds from before the
  // clearing below.
  session.SetAside = policy;
  policy.RpAp = {};
  for (const Group id : MinimumGroups) {
    policy.Groups[id].PriorAdjustment = policy.Groups[id].Adjustment;
    policy.Groups[id].RpApAdjustment = 0;
  }
  policy.Texts.PriorCoverages = {RowNumber(Coverage::PolicyLevel)};
  for (const Coverage row : RatedCoverageRows) {
    policy.Coverages[row].ChangeMark = 0;
    policy.Texts.PriorCoverages.Set(RowNumber(row), policy.Coverages.Has(row));
  }
  for (ManualCoverage& line : policy.Manual) line.RpAp = 0;
}

// Manual coverages are matched by position, so the earlier policy must have at least as many lines
// as this one. Prior coverages are texts and come back through RestoreTransactionTexts.
void RestoreChanges(const Policy& earlier, Policy& policy) {
  policy.RpAp = earlier.RpAp;
  for (const Group id : MinimumGroups) {
    policy.Groups[id].PriorAdjustment = earlier.Groups[id].PriorAdjustment;
    policy.Groups[id].RpApAdjustment = earlier.Groups[id].RpApAdjustment;
  }
  for (const Coverage row : RatedCoverageRows) policy.Coverages[row].ChangeMark = earlier.Coverages[row].ChangeMark;
  for (int line = 0; line < Length(policy.Manual); ++line) At(policy.Manual, line).RpAp = At(earlier.Manual, line).RpAp;
}

void TakeChangesUpAgain(Policy& policy, PolicySession& session) {
  if (session.SetAside) RestoreChanges(*session.SetAside, policy);
  session.SetAside.reset();
}

void RestoreTransactionTexts(const PolicyTexts& earlier, PolicyTexts& texts) {
  texts.TransactionCode = earlier.TransactionCode;
  texts.TransactionSequence = earlier.TransactionSequence;
  texts.PriorCoverages = earlier.PriorCoverages;
  texts.EffectiveDate = earlier.EffectiveDate;
  texts.TermFactor = earlier.TermFactor;
  texts.Method = earlier.Method;
  texts.MethodMark = earlier.MethodMark;
  texts.RatedBy = earlier.RatedBy;
}

void CompleteTransaction(Shell& shell) {
  PolicyTexts& texts = shell.Policy.Texts;
  const PolicyTexts before = texts;
  // F2 drops the sign of the number, so -3 becomes 3; F1 leaves it as it is.
  if (shell.Screen.Done()) texts.TransactionSequence = static_cast<std::int16_t>(std::abs(texts.TransactionSequence));
  if (texts.TransactionCode == TransactionCode::NewEndorsement) {
    texts.TransactionCode = TransactionCode::ContinuingEndorsement;
  }
  if (texts != before) SavePolicyAndCatalog(shell);
}

}  // namespace

bool IsAudit(const ModeFlags& flags) {
  return flags.HasAny(Mode::Audit, Mode::CancellationAudit, Mode::RetrospectiveAdjustment);
}

bool IsMidTermAction(const ModeFlags& flags) { return IsAudit(flags) || flags.HasAny(Mode::Endorse, Mode::Cancel); }

bool RatesAfresh(const ModeFlags& flags) {
  return flags.HasAny(Mode::RequoteCoverage, Mode::RequotePolicy, Mode::RenewCoverage, Mode::RenewPolicy);
}

void SetTransactionStatus(Shell& shell) {
  if (shell.Screen.Back() || shell.Screen.Done()) return CompleteTransaction(shell);
  const ModeFlags& flags = shell.HandOff.Flags;
  if (!IsMidTermAction(flags) && !RatesAfresh(flags)) return;

  PolicyTexts& texts = shell.Policy.Texts;
  // Taken before the operator, the sequence and the code change below, since AbandonTransaction
  // restores all three from this copy.
  shell.Session.BeforeAction = shell.Policy;
  texts.RatedBy = shell.HandOff.OperatorId;
  if (RatesAfresh(flags)) texts.TransactionSequence = 0;

  const TransactionCode code = CodeOfAction(flags, texts.IsCancelled());
  // With the code already in place the premiums stay, and for an endorsement NumberTransaction
  // clears them later. An audit goes on regardless, because full term may follow full term and
  // still be a new transaction.
  if (code == texts.TransactionCode && !IsAudit(flags)) return;
  SetChangesAside(shell.Policy, shell.Session);
  texts.TransactionCode = code;
  if (flags.Has(Mode::Endorse)) shell.Screen.State.ScreenTitle = "New Endorsement";
}

const PolicyTexts& TextsBeforeAction(const Policy& policy, const PolicySession& session) {
  return session.BeforeAction ? session.BeforeAction->Texts : policy.Texts;
}

// Counts from the copy taken before the action, so stepping back and forth does not raise the
// number: after 4 it stays 5. Without that copy each call would add one. The test of SetAside
// keeps a repeated call from replacing the saved premiums with cleared ones.
void NumberTransaction(Shell& shell) {
  const PolicyTexts& before = TextsBeforeAction(shell.Policy, shell.Session);
  shell.Policy.Texts.TransactionSequence = static_cast<std::int16_t>(before.TransactionSequence + 1);
  if (!shell.Has(Mode::Endorse)) return;
  // An endorsement that follows another before the policy is left finds the transaction code as it wants it.
  if (!shell.Session.SetAside) SetChangesAside(shell.Policy, shell.Session);
  shell.Session.ContinuesEndorsement = false;
  shell.Screen.State.ScreenTitle = "New Endorsement";
}

void ContinuePriorEndorsement(Shell& shell) {
  TakeChangesUpAgain(shell.Policy, shell.Session);
  const PolicyTexts& before = TextsBeforeAction(shell.Policy, shell.Session);
  shell.Policy.Texts.TransactionSequence = before.TransactionSequence;
  // The prior factor returns with the number, and the flag below makes the term factor step offer
  // it instead of working out a new one.
  shell.Policy.Texts.TermFactor = before.TermFactor;
  shell.Session.ContinuesEndorsement = true;
  shell.Screen.State.ScreenTitle = EndorsementStateName(TransactionCode::NewEndorsement);
}

bool AbandonTransaction(Policy& policy, PolicySession& session) {
  if (!session.BeforeAction) return false;
  const Policy& earlier = *session.BeforeAction;
  TakeChangesUpAgain(policy, session);
  RestoreTransactionTexts(earlier.Texts, policy.Texts);
  for (const Group id : EnumRange<Group::Property, Group::Garage>) {
    policy.Groups[id].ProRataFactor = earlier.Groups[id].ProRataFactor;
  }
  // Last, because the reference to the earlier policy points into this copy.
  session.BeforeAction.reset();
  return true;
}

}  // namespace qv::shell
