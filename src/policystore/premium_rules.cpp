/*
 * Applies minimum premiums to groups of coverages: it works out what lifts a group to its minimum,
 * what a change does to the RP/AP amount, and which status the group shows. The results are kept
 * in the policy's groups, where the status rules, the adjusted lines and the totals read them, so
 * ComputeCoveragePremiumChange has to run before those when premiums have changed. Commercial auto
 * and garage share the automobile minimum, and results for it are copied to the garage's own
 * entry.
 */
#include "policystore/premium_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "common/rounding.h"

namespace qv {
namespace {

// The coverages of a group, in the order in which they take precedence for showing its adjustments.
std::span<const Coverage> Members(Group group) {
  using enum Coverage;
  // The coverages of one group must stay next to each other, since the span ends at the first row
  // of another group. The array is static because the span that is returned points into it. A
  // group that GroupOf never gives, such as Garage, yields an empty span.
  static constexpr std::array Rows{Property, TimeElement,      BuildersRisk,   Glass, InlandMarine,
                                   Crime,    GeneralLiability, CommercialAuto, Garage};
  const auto in_group = [group](Coverage coverage) { return GroupOf(coverage) == group; };
  const auto first = std::find_if(Rows.begin(), Rows.end(), in_group);
  return {first, std::find_if_not(first, Rows.end(), in_group)};
}

float Sum(const PremiumSlots& amounts, Group group) {
  float sum = 0;
  for (const Coverage coverage : Members(group)) sum += amounts[SlotOf(coverage)];
  return sum;
}

float Minimum(const Policy& policy, Group group) { return policy.Groups[group].MinimumPremium; }

bool IsOnPolicy(const Policy& policy, Group group) { return policy.Coverages.HasAnyOf(Members(group)); }

bool WasChanged(const Policy& policy, Group group) {
  const auto members = Members(group);
  return std::any_of(members.begin(), members.end(),
                     [&](Coverage coverage) { return policy.Coverages[coverage].ChangeMark != 0; });
}

bool IsFacility(const Policy& policy, Coverage coverage) { return policy.RevisionIds[coverage].starts_with('F'); }

bool HasMinimum(const Policy& policy, Group group, const PremiumChangeRules& rules) {
  // With facility automobile exempt, only a garage coverage still brings the group under its
  // minimum.
  if (group == Group::Automobile && rules.FacilityExempt && IsFacility(policy, Coverage::CommercialAuto)) {
    return policy.Coverages.Has(Coverage::Garage);
  }
  return IsOnPolicy(policy, group);
}

// The order matters: a cancellation clears the prior adjustment before the endorsement rules read
// it, and these also need the new annual adjustment. Where both kinds of rule apply, the
// endorsement's RP/AP amount replaces the cancellation's.
void ComputeGroup(Policy& policy, Group id, const PremiumChangeRules& rules) {
  CoverageGroup& group = policy.Groups[id];
  const bool with_fee = id == Group::Property && rules.FireFeeOnTop;
  const float fee = with_fee ? policy.Annual[Slot::FireFee] : 0.0F;
  const float fee_rpap = with_fee ? policy.RpAp[Slot::FireFee] : 0.0F;
  const float annual = AnnualTotal(policy, id);
  const float rpap = Sum(policy.RpAp, id);
  const float factor = policy.Texts.TermFactor;
  const bool below = IsBelowMinimum(policy, id);
  const bool endorsed = rules.Endorse && WasChanged(policy, id);

  if (below && rules.Cancel) {
    group.PriorAdjustment = 0;
    // Brings the group's RP/AP to the minimum times the term factor: with a minimum of 500, a
    // factor of 0.5 and an RP/AP of 210, the adjustment is 40.
    group.RpApAdjustment = RoundToWhole(Minimum(policy, id) * factor - rpap);
  }
  // With a minimum of 500 and an annual 420 the adjustment is 80. A fire fee of 20 on top makes it
  // 100, for a total of 520. A group without any annual premium gets none.
  group.Adjustment = below && annual != 0 ? Minimum(policy, id) - annual + fee : 0.0F;
  if (endorsed) {
    if (!below) {
      // The group has risen above its minimum, so the earlier adjustment is given back. The floor
      // is taken before the sign, which rounds toward zero: 85 at a factor of 0.5 gives -42.
      group.RpApAdjustment = -std::floor(std::abs(group.PriorAdjustment) * factor);
    } else if (group.Adjustment > 0 && group.PriorAdjustment > 0) {
      group.RpApAdjustment = -(rpap - fee_rpap);  // at the minimum before and after: nothing changes hands
    } else {
      // Here the floor is taken of the signed amount, so a return is rounded away from zero: from
      // a prior 85 to 0 at a factor of 0.5 gives -43.
      group.RpApAdjustment = std::floor((group.Adjustment - group.PriorAdjustment - fee_rpap) * factor);
    }
  }

  if (id != Group::Automobile) return;
  if (below) policy.Groups[Group::Garage].Adjustment = group.Adjustment;
  if (endorsed) policy.Groups[Group::Garage].RpApAdjustment = group.RpApAdjustment;
}

ChangeStatus StatusAfterChange(const Policy& policy, Group id) {
  const CoverageGroup& group = policy.Groups[id];
  // With a minimum of 500 and an annual 420, an adjustment of 80 both before and now means the
  // change stayed under the minimum; a prior 60 makes it an ordinary change. The amounts are
  // compared exactly, as they stand in the group.
  const bool as_before =
      group.Adjustment == Minimum(policy, id) - AnnualTotal(policy, id) && group.PriorAdjustment == group.Adjustment;
  return as_before ? ChangeStatus::ChangedAtMinimum : ChangeStatus::Changed;
}

bool HasOneMember(Group group) { return Members(group).size() == 1; }

// Whether a deletion took the last coverage out of its group. It is looked at with that group's rows, except that the
// groups of one coverage are all looked at with the first of them.
bool EmptiedGroup(const CoverageTable& table, Coverage deleted, Group looking_at) {
  const std::optional<Group> group = GroupOf(deleted);
  if (!group) return false;
  // True at the first group of one coverage that is looked at, whichever was deleted; the caller
  // then marks the deleted coverage's own group.
  if (HasOneMember(*group)) return HasOneMember(looking_at);
  if (*group != looking_at) return false;
  // Only glass is looked for, so the rest of the property family counts as gone together with the
  // deleted coverage.
  if (IsPropertyFamily(deleted)) return !table.Has(Coverage::Glass);
  if (deleted == Coverage::Glass) return !table.HasAnyOf(PropertyFamily);
  // Only the automobile pair is left here, and each of the two empties the group when the other is
  // not on the policy.
  return !table.Has(deleted == Coverage::Garage ? Coverage::CommercialAuto : Coverage::Garage);
}

bool AddedByEndorsement(const Policy& policy, Coverage coverage, Group group) {
  // A clear bit means that the coverage was not on the policy before the endorsement.
  const auto is_new = [&](Coverage row) { return !TestBit(policy.Texts.PriorCoverages, RowNumber(row)); };
  const auto added = [&](Coverage row) { return policy.Coverages.Has(row) && is_new(row); };
  if (group == Group::Property) {
    // The group is new only if neither property nor glass was there before; adding one beside the
    // other does not count.
    return IsOnPolicy(policy, group) && is_new(Coverage::Property) && is_new(Coverage::Glass);
  }
  if (group == Group::Automobile) return added(Coverage::CommercialAuto) && added(Coverage::Garage);
  return added(coverage);
}

// Each rule that applies overrides those before it, as a later coverage of the group overrides an earlier one.
void SetStatusFrom(Policy& policy, Coverage coverage, Group group, const ChangeStatusRules& rules,
                   std::optional<Coverage>& deleted) {
  ChangeStatus& status = policy.Groups[group].Status;
  const TransactionCode code = policy.Texts.TransactionCode;
  const bool group_on = IsOnPolicy(policy, group);
  const bool coverage_on = policy.Coverages.Has(coverage);

  if (rules.MarkAbsentGroups && !group_on) status = ChangeStatus::OffPolicy;
  // Either automobile coverage keeps their shared group on the policy, whereas elsewhere the
  // coverage at hand must itself be there.
  if (group == Group::Automobile ? group_on : coverage_on) status = ChangeStatus::OnPolicy;
  if (policy.Coverages[coverage].ChangeMark != 0) status = StatusAfterChange(policy, group);
  if (code == TransactionCode::Cancellation && group_on) status = ChangeStatus::Cancelled;
  if (code == TransactionCode::Reinstatement && coverage_on) status = ChangeStatus::Reinstated;
  if (deleted && EmptiedGroup(policy.Coverages, *deleted, group)) {
    // The status set here may belong to another group than the one at hand. EmptiedGroup is false
    // for a coverage without a group, so the fallback is not reached.
    policy.Groups[GroupOf(*deleted).value_or(group)].Status = ChangeStatus::OffPolicy;
    // Resetting it keeps the deletion from being applied again at a later row, and shows the
    // caller that it has been dealt with.
    deleted.reset();
  }
  if (rules.Endorse && policy.Texts.IsEndorsement() && AddedByEndorsement(policy, coverage, group))
    status = ChangeStatus::Added;
}

// A coverage carries its group's adjustments unless an earlier member is on the policy with an
// annual premium: property at 300 keeps them from time element, property at 0 does not. The
// coverage's own premium is not looked at.
bool CarriesAdjustments(const Policy& policy, Coverage coverage, Group group, Coverage facility_row) {
  // Facility automobile does not take the adjustments away from the garage, whatever its premium.
  if (coverage == Coverage::Garage && IsFacility(policy, facility_row)) return true;
  for (const Coverage earlier : Members(group)) {
    if (earlier == coverage) break;
    if (policy.Coverages.Has(earlier) && policy.Annual[SlotOf(earlier)] != 0) return false;
  }
  return true;
}

void ReplaceManualSlot(PremiumSlots& amounts, float sum) {
  // The old amount must come out of the total before the slot is overwritten: a total of 1000 with
  // 150 replaced by 200 becomes 1050. Running it again with the same sum changes nothing.
  amounts[Slot::Total] = amounts[Slot::Total] - amounts[Slot::ManuallyRated] + sum;
  amounts[Slot::ManuallyRated] = sum;
}

}  // namespace

// Garage belongs to Group::Automobile here; Group::Garage is never given. Coverages without a
// minimum of their own group have none.
std::optional<Group> GroupOf(Coverage coverage) {
  switch (coverage) {
    case Coverage::Property:
    case Coverage::TimeElement:
    case Coverage::BuildersRisk:
    case Coverage::Glass:
      return Group::Property;
    case Coverage::InlandMarine:
      return Group::InlandMarine;
    case Coverage::Crime:
      return Group::Crime;
    case Coverage::GeneralLiability:
      return Group::GeneralLiability;
    case Coverage::CommercialAuto:
    case Coverage::Garage:
      return Group::Automobile;
    default:
      return std::nullopt;
  }
}

float AnnualTotal(const Policy& policy, Group group) { return Sum(policy.Annual, group); }

// A premium that equals the minimum is not below it.
bool IsBelowMinimum(const Policy& policy, Group group) { return AnnualTotal(policy, group) < Minimum(policy, group); }

void ComputeCoveragePremiumChange(Policy& policy, const PremiumChangeRules& rules) {
  for (const Group group : MinimumGroups) {
    if (HasMinimum(policy, group, rules)) {
      ComputeGroup(policy, group, rules);
    } else if (rules.ClearsAbsentGroups) {
      policy.Groups[group].ClearAdjustments();
    }
  }
}

void ClearAbsentGroups(Policy& policy) {
  for (const Group group : MinimumGroups) {
    if (IsOnPolicy(policy, group)) continue;
    policy.Groups[group].ClearAdjustments();
    // The garage's entry goes only when both automobile coverages are off the policy, as the group
    // counts either of them.
    if (group == Group::Automobile) policy.Groups[Group::Garage].ClearAdjustments();
  }
}

// Goes through the coverages, not the groups, so a group of several is set more than once and the
// last row that sets it decides. `deleted` is emptied once its group has been marked.
void SetCoverageChangeStatus(Policy& policy, const ChangeStatusRules& rules, std::optional<Coverage>& deleted) {
  for (const Coverage coverage : RatedCoverageRows) {
    if (const auto group = GroupOf(coverage)) SetStatusFrom(policy, coverage, *group, rules, deleted);
  }
  // Copied after the loop, when the automobile status is final.
  policy.Groups[Group::Garage].Status = policy.Groups[Group::Automobile].Status;
}

void SetCoverageChangeStatus(Policy& policy, const ChangeStatusRules& rules) {
  std::optional<Coverage> none;
  SetCoverageChangeStatus(policy, rules, none);
}

PremiumLine AdjustedPremiums(const Policy& policy, Coverage coverage, Coverage facility_row) {
  PremiumLine line{.Annual = policy.Annual[SlotOf(coverage)], .RpAp = policy.RpAp[SlotOf(coverage)]};
  const std::optional<Group> group = GroupOf(coverage);
  if (!group || !CarriesAdjustments(policy, coverage, *group, facility_row)) return line;
  line.AtMinimum = IsBelowMinimum(policy, *group);
  if (line.AtMinimum) line.Annual += policy.Groups[*group].Adjustment;
  // Added even when the group is not below its minimum, because rising above it leaves an RP/AP
  // adjustment of its own.
  line.RpAp += policy.Groups[*group].RpApAdjustment;
  return line;
}

// Adds the adjustments to a local sum and leaves the Total slot without them, so calling it twice
// does not count them twice.
float AddSectionPremiums(const Policy& policy) {
  float total = policy.Annual[Slot::Total];
  for (const Group group : MinimumGroups) total += policy.Groups[group].Adjustment;
  return total;
}

// Sums the RP/AP amounts and their adjustments; PriorAdjustment plays no part in it.
float AddPriorSectionPremiums(const Policy& policy) {
  float total = policy.RpAp[Slot::Total];
  for (const Group group : MinimumGroups) total += policy.Groups[group].RpApAdjustment;
  return total;
}

void TotalManualCoverages(Policy& policy) {
  float annual = 0;
  float rpap = 0;
  for (const ManualCoverage& coverage : policy.Manual) {
    annual += coverage.Annual;
    rpap += coverage.RpAp;
  }
  ReplaceManualSlot(policy.Annual, annual);
  ReplaceManualSlot(policy.RpAp, rpap);
}

int SectionOf(const ManualCoverage& coverage) {
  const float section = std::nearbyint(coverage.Section);
  // The range is tested before the cast, which is undefined for a float that no int can hold. A
  // stored 2.6 gives 3, while 12, -1 or a value that is not a number gives 0.
  return section >= 0 && section <= 9 ? static_cast<int>(section) : 0;
}

}  // namespace qv
