// What the coordinator holds of each state while it runs. A state is known by its index in the state table.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/checked.h"
#include "common/coverage.h"
#include "common/states.h"
#include "policystore/coverage_table.h"

namespace qv::property {

// The states of a run, in the order in which they are to be run.
using StateRunList = std::vector<int>;

// The states that pass a test, in the order of the state table.
inline std::vector<int> StatesWhere(const std::function<bool(int)>& test) {
  std::vector<int> states;
  for (int state = 0; state < StateCount; ++state) {
    if (test(state)) states.push_back(state);
  }
  return states;
}

inline bool Includes(const StateRunList& states, int state) { return std::ranges::count(states, state) != 0; }

struct StateRows {
  CoverageTable Coverages;
  ByCoverage<std::string> RevisionIds;
  std::string MultiplierName;

  // Rated, or about to be.
  bool Involves(Coverage line) const { return Coverages.Has(line) || Coverages[line].IsPending(); }
};

class StateCoverageTable {
 public:
  StateRows& operator[](int state) { return At(states_, state); }
  const StateRows& operator[](int state) const { return At(states_, state); }

  std::vector<int> RatedFor(Coverage line) const {
    return StatesWhere([&](int state) { return (*this)[state].Coverages.Has(line); });
  }

 private:
  std::array<StateRows, StateCount> states_;
};

}  // namespace qv::property
