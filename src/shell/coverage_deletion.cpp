/*
 * Takes coverages off a policy, both in memory and on the work drive. DeleteCoverage builds a list
 * of what the policy has and passes the operator's pick to RemoveCoverage, which clears the
 * entries and then brings the totals derived from them up to date.
 */
#include "shell/coverage_deletion.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/checked.h"
#include "policystore/premium_rules.h"
#include "policystore/revision_choice.h"
#include "services/policy_files.h"
#include "shell/policy_memory.h"
#include "shell/screens.h"
#include "shell/shell.h"

namespace qv::shell {
namespace {

// A line file's name is one of its coverage's letters, a state's code and the storage ID.
constexpr ByCoverage<std::string_view> LineFileLetters{{"", "P", "P", "P", "I", "C", "S", "G", "AO", "W", "J", ""}};

void RemoveLineFiles(const Shell& shell, Coverage coverage) {
  // Without a proper storage ID the pattern would no longer be tied to this one policy's files.
  if (!IsStorageId(shell.HandOff.StorageId)) return;
  // One pass per letter: "AO" removes two sets of files, and an empty entry removes none.
  for (const char letter : LineFileLetters[coverage]) {
    shell.Machine.Files.RemoveMatching(shell.Installation.Drives.PolicyWork + letter + "??" + shell.HandOff.StorageId +
                                       ".");
  }
}

void Clear(PremiumSlots& amounts, std::span<const Slot> slots) {
  for (const Slot slot : slots) amounts[slot] = 0;
}

}  // namespace

void RemoveCoverage(Shell& shell, Coverage coverage) {
  Policy& policy = shell.Policy;
  // The rating kind goes from this coverage alone; the loop below clears premium, revision ID and
  // status for the rows sharing its revision, but leaves their kinds.
  policy.Coverages[coverage].Rated = RatingKind::None;
  RemoveLineFiles(shell, coverage);

  for (const Coverage row : RowsSharingRevision(coverage)) {
    policy.Annual[SlotOf(row)] = 0;
    policy.RevisionIds[row].clear();
    policy.Coverages[row].Status = {};
  }
  if (IsPropertyFamily(coverage)) Clear(policy.Annual, EnumRange<Slot::PropertyFirst, Slot::TimeElementOther>);
  if (coverage == Coverage::GeneralLiability) Clear(policy.Annual, LiabilitySublines);
  // The total is summed again only after every slot above is zero, and the premium change is
  // worked out last, from the finished amounts.
  RecomputeTotal(policy.Annual);
  ClearAbsentGroups(policy);
  ComputeCoveragePremiumChange(policy, shell.HandOff.Flags);
  shell.Session.DeletedCoverage = coverage;
}

void DeleteCoverage(Shell& shell) {
  std::vector<Coverage> rated;
  std::vector<std::string> items;
  for (const Coverage coverage : EnumRange<Coverage::Property, Coverage::Garage>) {
    if (!shell.Policy.Coverages.Has(coverage)) continue;
    // Both lists grow together, so that a position in the menu is also a position in the
    // coverages.
    rated.push_back(coverage);
    items.emplace_back(CoverageName(coverage));
  }
  if (rated.empty()) return;

  shell.Screen.Tables.Row(Field::CoverageToDelete).SetItems(std::move(items));
  std::int16_t item = 0;  // No default: Return alone must not delete anything.
  Ask(shell.Screen, Field::CoverageToDelete, item, {.KeyLabel2 = Field::IfNone});
  if (item == 0) return;
  shell.HandOff.ListPosition = item;
  // Items count from 1: with Property and Glass on the policy, answer 2 reads index 1, Glass.
  RemoveCoverage(shell, At(rated, item - 1));
  // Follows the removal, so that it sees the table without the deleted coverage.
  ReturnUnusedFacilities(shell.Revisions.List, shell.Policy.Coverages);
}

}  // namespace qv::shell
