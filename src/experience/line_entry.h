#pragma once

#include <string>
#include <string_view>

#include "experience/experience_line.h"

namespace qv::experience {

// The kinds of plan in force among a line's states. A state without a plan counts as one with a premium plan.
struct PlanKinds {
  bool Premium = false;
  bool LossCost = false;

  bool OnlyPremium() const { return Premium && !LossCost; }
  bool OnlyLossCost() const { return LossCost && !Premium; }
};

// The line that the operator is entering, and what decides which questions it gets.
struct LineEntry {
  experience::Line Line;
  ExperienceLine& Data;
  experience::PlanKinds PlanKinds;
  std::string_view PolicyState;
  std::string_view InceptionDate;

  std::string Name() const { return std::string(TraitsOf(Line).Name); }
};

}  // namespace qv::experience
