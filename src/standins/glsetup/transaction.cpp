/*
 * Moves a stored coverage into a new transaction: statuses are set to their starting values, the
 * final premiums of an endorsement become its prior premiums, and the pro-rated amounts are reset.
 * StartTransaction treats the lines first, then the policy's own statuses and totals, and writes
 * the policy records and header last so that they hold the new figures.
 */
#include "standins/glsetup/transaction.h"

#include <cmath>

#include "common/rounding.h"
#include "standins/premium_shares.h"

namespace qv::standins {
namespace {

using namespace gl;

bool IsEndorsement(TransactionCode transaction) {
  return transaction == TransactionCode::NewEndorsement || transaction == TransactionCode::ContinuingEndorsement;
}

void StartChain(TransactionCode transaction, Chain& chain) {
  // For an endorsement, a final premium of 500 or -500 gives a prior premium of 500. Other
  // transactions start from 0.
  chain.PriorPremium = IsEndorsement(transaction) ? std::abs(chain.FinalPremium) : 0;
  chain.Change = chain.ProRataFactor = chain.ProRatedPremium = 0;
}

void StartLines(GlSharedState& state, LineRecordFile& lines) {
  for (int number = 1; number <= state.PolicyIntegers.HighestLine; ++number) {
    LineIndexRow& row = state.LineIndex[number];
    // A line number without a record is a gap in the numbering.
    if (row.LineRecord == 0) continue;
    row.Status = StatusAtStart(state.TransactionKind, row.Status);
    ClassLine line;
    lines.LoadLine(number, line);
    StartChain(state.TransactionKind, line.PremiumChain.Premium);
    StartChain(state.TransactionKind, line.PremiumChain.Second);
    lines.WriteLine(line);
  }
}

void StartTotals(TransactionCode transaction, float pro_rata_factor, GlCoverage& coverage) {
  PremiumSummary& summary = coverage.PremiumSummary;
  summary.ProRated = {};
  for (SublinePremium& subline : summary.Sublines) subline.ProRated = 0;
  for (MiscAmounts& amounts : coverage.MiscAmounts) {
    // A premium of 1000 with a factor of 0.25 gives 250 where the whole premium is pro-rated.
    amounts.ProRated = ProRatesWholePremium(transaction) ? RoundToWhole(amounts.Premium * pro_rata_factor) : 0;
  }
  const bool surcharged = coverage.PolicyIntegers.SurchargeSwitch == YesNo::Yes;
  summary.SurchargeAtStart = surcharged && IsEndorsement(transaction) ? coverage.MiscAmounts[0].Premium : 0;
}

}  // namespace

LineStatus StatusAtStart(TransactionCode transaction, LineStatus status) {
  using enum LineStatus;
  if (transaction == TransactionCode::Reinstatement) return status == Deleted ? Reinstated : status;
  // A cancellation turns current lines into Deleted but earlier deletions into DeletedEarlier, so
  // a reinstatement brings back only the former.
  if (status == Deleted) return DeletedEarlier;
  // This range test relies on the order of the enumerators from FullTerm to Rated.
  if (status < FullTerm || status > Rated) return status;
  if (transaction == TransactionCode::Cancellation) return Deleted;
  return IsEndorsement(transaction) ? Unchanged : FullTerm;
}

void StartTransaction(GlSharedState& state, LineRecordFile& lines) {
  StartLines(state, lines);
  PolicyIntegers& policy = state.PolicyIntegers;
  policy.Status = StatusAtStart(state.TransactionKind, policy.Status);
  for (LineStatus& status : policy.SublineStatus) status = StatusAtStart(state.TransactionKind, status);
  StartTotals(state.TransactionKind, state.PolicyDates.ProRataFactor, state);
  lines.WritePolicyRecords();
  lines.WriteHeader();
}

}  // namespace qv::standins
