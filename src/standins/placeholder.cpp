#include "standins/placeholder.h"

#include "common/coverage.h"
#include "standins/stand_in.h"

namespace qv::standins {
namespace {

bool RatesCoverage(ActionCode action) {
  return action == ActionCode::RateCoverage || action == ActionCode::WorkersCompensation ||
         action == ActionCode::StateReturn;
}

std::string ProductName(const HandOff& hand_off) {
  if (const auto coverage = CoverageOfRow(hand_off.CoverageRow); coverage && RatesCoverage(hand_off.ActionCode)) {
    return "The " + std::string(CoverageName(*coverage)) + " rating program";
  }
  switch (hand_off.ActionCode) {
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
  const HandOff& hand_off = placeholder.HandOff;
  if (RatesCoverage(hand_off.ActionCode)) placeholder.ClearPendingMark(hand_off.CoverageRow);
  placeholder.Tell(ProductName(hand_off) +
                   " is not installed.\rIt is no part of Quorvanta; this screen stands in for it.");
  placeholder.StartReturnProgram();
}

}  // namespace qv::standins
