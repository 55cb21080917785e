/*
 * Works out the coverage's totals and then writes them to two places, the line file and the policy
 * file. PolicyTotals comes first because both writes take their figures from the shared state it
 * fills. The three steps are attempted separately, so a failure in one does not keep the next from
 * running on whatever the state then holds.
 */
#include "glrating/save.h"

#include "glrating/batches.h"
#include "glrating/totals.h"
#include "policystore/policy_file.h"

namespace qv::gl {
namespace {

void CompleteHeader(GlSharedState& state) {
  PolicyIntegers& policy = state.PolicyIntegers;
  // A coverage that reaches the save without a rated status is stored as full term.
  if (!IsLineRated(policy.Status)) policy.Status = LineStatus::FullTerm;
  if (policy.RepeatsPremisesLimits()) policy.ReportedLimits = policy.PremisesLimits;
  for (const Subline subline : Sublines) {
    // Only sublines with current rates are stamped with the program's revision; the others keep
    // the revision they were rated under.
    if (!HasCurrentRates(policy.SublineStatus[subline])) continue;
    state.PolicyTexts.SublineRevision[subline] = state.ProgramNames.RevisionMonthYear();
  }
}

// `amount` is the sublines' annual or pro-rated premium, and `totals` the totals of the same.
void PackPremiumSummary(PremiumSlots& slots, const PremiumSummary& summary, float SublinePremium::*amount,
                        const PremiumTotals& totals) {
  slots[Slot::PremisesOperations] = summary.Sublines[Subline::Premises].*amount;
  slots[Slot::Products] = summary.Sublines[Subline::Products].*amount;
  slots[Slot::OwnersContractors] = summary.Sublines[Subline::OwnersContractors].*amount;
  // The miscellaneous premium, surcharge included, goes in here, so that the first four slots add
  // up to the fifth.
  slots[Slot::LiabilityOther] = PolicyPremiumOther(totals);
  slots[Slot::GeneralLiability] = totals.Total;
}

void SavePremiumFields(const FileSystem& files, const GlSharedState& state) {
  const PremiumSummary& summary = state.PremiumSummary;
  const ShellPolicyFile file(files, state.PolicyFileName);
  file.Update(PolicyRecordType::AnnualPremiums, [&](Policy& policy) {
    PackPremiumSummary(policy.Annual, summary, &SublinePremium::Premium, summary.Annual);
  });
  // With fresh rates there is no pro-rated record to update, and the stored one is left as it is.
  if (!state.HasFreshRates()) {
    file.Update(PolicyRecordType::RpApPremiums, [&](Policy& policy) {
      PackPremiumSummary(policy.RpAp, summary, &SublinePremium::ProRated, summary.ProRated);
    });
  }
  file.Update(PolicyRecordType::RevisionIds, [&](Policy& policy) {
    policy.HighestLineNumbers[state.HandOffIntegers.CoverageRow] = state.PolicyIntegers.HighestLine;
  });
}

}  // namespace

void SaveAll(RatingRun& run) {
  run.Attempt(RatingStep::Totals, [&] { PolicyTotals(run.State, run.Build); });
  run.Attempt(RatingStep::SaveLineFile, [&] {
    run.Lines.WritePolicyRecords();
    // The header has to be completed before WriteHeader, or the status, limits and revisions set
    // here would miss the file.
    CompleteHeader(run.State);
    run.Lines.WriteHeader();
  });
  run.Attempt(RatingStep::SavePolicyFile, [&] { SavePremiumFields(run.Machine.Files, run.State); });
}

}  // namespace qv::gl
