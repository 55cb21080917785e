/*
 * Works out the states in which the chosen line is rated, and the kinds of plan in effect there. A
 * caller passes the built list to ClassifyStatePlans, which looks up a plan for each entry by its
 * code. The list depends on the chosen line, so it must be built again when that changes.
 */
#include "experience/state_list.h"

#include "common/text.h"
#include "experience/modification.h"
#include "experience/statement_line.h"
#include "policystore/fire_line_file.h"

namespace qv::experience {

PolicyStateList BuildStateList(const Session& session) {
  PolicyStateList states;
  const auto add = [&](const std::string& name, const std::string& code) {
    states.push_back({TrimRight(name), code});
    // The extra entry has a code of its own, so PlanInEffect looks up its plan apart from
    // Indiana's.
    if (code == Indiana && session.Menu.ExperienceLineChoice != Line::GeneralLiability) {
      states.push_back({"Indiana Velkenshire", std::string(CompanyCode)});
    }
  };
  if (!session.Policy.MultiState) {
    // A policy file without records names no state, and then there is none to rate.
    if (!session.Policy.StateCode.empty()) add(session.Policy.StateDescription, session.Policy.StateCode);
    return states;
  }
  AtStep(StatementLine::BuildStateList, [&] {
    for (const auto& state :
         ReadStateSummaries(session.Machine.Files, session.Office.Drives.PolicyWork, session.HandOff.StorageId)) {
      if (state.Coverages.Has(session.ChosenTraits().CoverageRow)) add(state.StateDescription, state.StateCode);
    }
  });
  return states;
}

std::optional<RatingPlanIndexRecord> PlanInEffect(const Session& session, std::string_view state) {
  return session.Lookup().FindRatingPlan(state, session.ChosenTraits().LineCode, session.Policy.InceptionDate);
}

PlanKinds ClassifyStatePlans(const Session& session, const PolicyStateList& states) {
  PlanKinds kinds;
  for (const PolicyState& state : states) {
    // A state without a plan counts as Premium; beside a loss cost state it sets both flags.
    const std::optional<RatingPlanIndexRecord> plan = PlanInEffect(session, state.Code);
    (plan && IsLossCostPlan(plan->PlanId) ? kinds.LossCost : kinds.Premium) = true;
  }
  return kinds;
}

}  // namespace qv::experience
