#pragma once

#include <optional>

#include "policystore/policy.h"

// Minimum premiums, and what they do to a transaction's return or additional premium (RP/AP).

namespace qv {

// None for the policy level and for workers' compensation, which have no minimum.
std::optional<Group> GroupOf(Coverage coverage);

// The group's annual premium before any adjustment.
float AnnualTotal(const Policy& policy, Group group);
bool IsBelowMinimum(const Policy& policy, Group group);

struct PremiumChangeRules {
  bool Cancel = false;
  bool Endorse = false;
  // Both hold for a single state only: New York's fire fee comes on top of the property minimum, and automobile
  // business placed with a facility has no minimum of ours.
  bool FireFeeOnTop = true;
  bool FacilityExempt = true;
  bool ClearsAbsentGroups = false;  // otherwise a group that is off the policy keeps its adjustments
};

// Brings each group on the policy up to its minimum, and works out the RP/AP of doing so.
void ComputeCoveragePremiumChange(Policy& policy, const PremiumChangeRules& rules);

// Drops the three adjustments of every group that has no coverage on the policy.
void ClearAbsentGroups(Policy& policy);

struct ChangeStatusRules {
  bool MarkAbsentGroups = false;  // otherwise a group that is off the policy keeps its status
  bool Endorse = false;
};

// Sets the change status of every group. `deleted` is the coverage that was deleted last; it is cleared once its
// group's status shows that.
void SetCoverageChangeStatus(Policy& policy, const ChangeStatusRules& rules, std::optional<Coverage>& deleted);
void SetCoverageChangeStatus(Policy& policy, const ChangeStatusRules& rules);

// A coverage's premiums as they are shown: the first coverage of each group carries the group's adjustments.
struct PremiumLine {
  float Annual = 0;
  bool AtMinimum = false;
  float RpAp = 0;
};

// Garage carries the adjustments beside commercial automobile when `facility_row` is rated with a facility revision.
PremiumLine AdjustedPremiums(const Policy& policy, Coverage coverage, Coverage facility_row);

// The policy's totals with the adjustments of all groups: the annual premium, and the RP/AP.
float AddSectionPremiums(const Policy& policy);
float AddPriorSectionPremiums(const Policy& policy);

// Puts the sums of the manually rated coverages into their slots, keeping the totals in step.
void TotalManualCoverages(Policy& policy);

// The package section of a manually rated coverage, 1 to 9, or 0 when it belongs to none.
int SectionOf(const ManualCoverage& coverage);

}  // namespace qv
