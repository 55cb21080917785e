// The revisions that the open policy can be rated with, and their automatic choice.
#pragma once

#include <string>
#include <vector>

#include "common/loss_cost_records.h"
#include "policystore/revision_list.h"

namespace qv::shell {

struct Shell;

// What the operator chose for commercial automobile or garage, where the state has both.
enum class FacilityKind { None = 0, Iso = 1, Facility = 2 };

struct Revisions {
  RevisionList List;
  ByCoverage<FacilityKind> KindInUse;

  std::string LossCostStatus;  // The operator's; empty for one who may use no multipliers.
  std::vector<LossCostRevisionRecord> Multipliers;
  std::string MultiplierDate;  // Of the chosen one, as the coverage menu shows it.

  bool UsesFacility(Coverage coverage) const { return KindInUse[coverage] == FacilityKind::Facility; }

  // An entry of empty texts where nothing is chosen.
  const RevisionEntry& Chosen(const CoverageTable& table, Coverage coverage) const {
    return List.Chosen(coverage, table[coverage].Revision);
  }
  const RevisionEntry& Alternative(const CoverageTable& table, Coverage coverage) const {
    return List.Chosen(coverage, table.Alternative(coverage));
  }
  // The alternative once the operator has chosen the facility, and otherwise the coverage's own.
  const RevisionEntry& ToRateWith(const CoverageTable& table, Coverage coverage) const {
    return UsesFacility(coverage) ? Alternative(table, coverage) : Chosen(table, coverage);
  }
};

// Finds the operator's loss cost status. One who has none is told so; that gives false and changes nothing.
bool CheckLossCostLogin(Shell& shell, std::string_view operator_id);

// Lists the revisions of the policy's state, and forgets the facility choices made from an earlier list.
void CheckRevisionList(Shell& shell);

// Lists the multiplier revisions and, when the hand-off asks for it, chooses every revision afresh.
void PickRevisionsByDate(Shell& shell);

}  // namespace qv::shell
