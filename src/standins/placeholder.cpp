#include "standins/placeholder.h"

#include "common/coverage.h"
#include "standins/stand_in.h"

namespace qv::standins {
namespace {

bool RatesCoverage(ActionCode action) {
  return action == ActionCode::RateCoverage || action == ActionCode::WorkersCompensation ||
         action == ActionCode::StateReturn;
}

// A line's program that starts the next coverage of a pass leaves the hand-off file naming the one that the pass
// began with. The coverage to stand in for is then the first that is still pending.
std::optional<Coverage> CoverageStoodFor(const StandIn& placeholder) {
  const std::optional<Coverage> named = CoverageOfRow(placeholder.HandOff.CoverageRow);
  if (!RatesCoverage(placeholder.HandOff.ActionCode)) return std::nullopt;
  const std::optional<Policy> policy = placeholder.PolicyFile().Read();
  if (!policy || (named && policy->Coverages[*named].IsPending())) return named;
  const std::optional<Coverage> next = FirstPending(policy->Coverages);
  return next ? next : named;
}

std::string ProductName(ActionCode action, std::optional<Coverage> coverage) {
  if (coverage) return "The " + std::string(CoverageName(*coverage)) + " rating program";
  switch (action) {
    case ActionCode::CreateForms:
    case ActionCode::FillInForms:
    case ActionCode::DravimaxDataEntry:
      return "The forms product";
    case ActionCode::Communications:
    case ActionCode::Interface:
      return "The communications product";
    case ActionCode::QueueManager:
      return "The queue manager";
    case ActionCode::ProductionReport:
      return "The production report";
    default:
      return "This product";
  }
}

}  // namespace

void RunPlaceholder(Machine& machine) {
  StandIn placeholder(machine, "Not Installed");
  const std::optional<Coverage> coverage = CoverageStoodFor(placeholder);
  if (coverage) placeholder.ClearPendingMark(RowNumber(*coverage));
  placeholder.Tell(ProductName(placeholder.HandOff.ActionCode, coverage) +
                   " is not installed.\rIt is no part of Quorvanta; this screen stands in for it.");
  placeholder.StartReturnProgram();
}

}  // namespace qv::standins
