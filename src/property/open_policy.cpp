#include "property/open_policy.h"

#include <utility>

#include "policystore/policy_file.h"
#include "property/step_numbers.h"

namespace qv::property {
namespace {

ShellPolicyFile OpenShellPolicyFile(const Coordinator& coordinator) {
  return {coordinator.Machine.Files, coordinator.Installation.Drives.PolicyWork, coordinator.HandOff.StorageId};
}

float TakeManualPremium(PremiumSlots& amounts) {
  const float premium = std::exchange(amounts[Slot::ManuallyRated], 0.0F);
  RecomputeTotal(amounts);
  return premium;
}

}  // namespace

void LoadCoordinatorPolicy(Coordinator& coordinator) {
  const ShellPolicyFile file = OpenShellPolicyFile(coordinator);
  std::optional<Policy> stored = coordinator.Errors.WithRetry(Step::OpenPolicyFile, [&] { return file.Read(); });
  if (!stored) throw RunError(ErrorNumber::InputPastEnd, file.Path());
  Policy& policy = coordinator.Policy = std::move(*stored);

  // A new policy comes here before it has been given a plan.
  if (policy.Texts.RatingPlan != RatingPlan::NonSimplified) policy.Texts.RatingPlan = RatingPlan::Simplified;
  // The file lays the facility revisions over the end of the spare row.
  policy.Coverages[Coverage::Spare].ChangeMark = 0;
  // Both sides keep their manually rated premium aside, so that neither total counts it while the states are rated.
  coordinator.Manual = {TakeManualPremium(policy.Annual), TakeManualPremium(policy.RpAp)};

  if (coordinator.HandOff.RateDateBasis == RateDateBasis::None) {
    coordinator.HandOff.RateDateBasis = RateDateBasis::InceptionDate;
    policy.Texts.PlanCode = DefaultPlanCode;
  }
}

void WritePolicyFile(const Coordinator& coordinator, std::optional<int> state) {
  Policy policy = coordinator.Policy;
  // The stored totals count the manually rated premium again, as every other writer of the file stores them.
  policy.Annual[Slot::ManuallyRated] = coordinator.Manual.Annual;
  policy.RpAp[Slot::ManuallyRated] = coordinator.Manual.RpAp;
  for (int each = 0; each < StateCount; ++each) policy.States.Set(each, coordinator.Fire.HasAnyLine(each));
  if (state) {
    for (const Coverage row : AllCoverageRows) {
      policy.Coverages[row] = coordinator.States[*state].Coverages[row];
      policy.Coverages[row].Pending = coordinator.Policy.Coverages[row].Pending;
    }
  }
  coordinator.Errors.WithRetry(Step::OpenPolicyFile,
                               [&] { OpenShellPolicyFile(coordinator).Write(policy, coordinator.Installation.Firm); });
}

void TurnToState(Policy& policy, int state, const StateSummaryRecord& summary) {
  policy.Texts.StateCode = StateAt(state).PostalCode;
  policy.Texts.StateDescription = StateDescription(state);
  CopySummaryAmounts(summary.Annual, policy.Annual);
  CopySummaryAmounts(summary.RpAp, policy.RpAp);
}

void TurnToTotals(Policy& policy, const StateSummaryRecord& totals, std::span<const Coverage> rows) {
  TurnToState(policy, MultiStateIndex, totals);
  const CoverageTable read = RowsOf(totals).Coverages;
  for (const Coverage row : rows) policy.Coverages[row] = read[row];
}

}  // namespace qv::property
