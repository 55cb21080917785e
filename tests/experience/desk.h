#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "common/installation.h"
#include "experience/experience_line.h"
#include "experience/plan_files.h"
#include "fixtures.h"
#include "policystore/policy.h"
#include "support/test_machine.h"

namespace qv::experience {

// The whole program in this process, on drive C with policy 00001: a New York policy that incepts on 04/01/97 and has
// general liability, automobile and garage.
class Desk : public testing::Test {
 protected:
  Desk();

  // The key is the id unless another is given.
  void AddRevision(const std::string& state, const std::string& id, Date effective = {1, 1, 95},
                   const std::string& key = "");
  void AddPlan(const std::string& key, const PlanData& data, int maximum_percent = 25);
  void MakeMultiState(const std::vector<std::string>& states, Coverage coverage);

  // Installs the members, and runs the program until the keys run out. True when it has returned to its caller instead.
  bool Run(const std::string& keys);
  void Store(Line which, const ExperienceLine& line);
  ExperienceLine Stored(Line line) const;

  TestMachine machine_;
  Installation office_;
  Policy policy_;
  std::vector<RatingPlanIndexRecord> revisions_;
  std::string plans_;
};

// A physical damage plan: bands of 1,000, and in each an expected ratio of .5 and a maximum single loss of 3,000.
RawBytes FlatDamagePlan();
// A liability plan of the same figures, without development.
RawBytes FlatLiabilityPlan();

}  // namespace qv::experience
