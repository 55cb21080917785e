// The coordinator in this process, with the test in the place of the shell and of the programs that it starts.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "common/hand_off.h"
#include "common/installation.h"
#include "policystore/fire_line_file.h"
#include "policystore/policy.h"
#include "support/revision_fixtures.h"
#include "support/snapshot.h"
#include "support/test_machine.h"

namespace qv::property {

// What a run can come to, but for the start of a program with another name.
inline const std::string Shell = "TALVEN31.EXE";
inline const std::string Waiting = "waiting for a key";
inline const std::string Ended = "ended";

// The keys that choose an item of a long menu.
inline std::string Item(int number) { return std::to_string(number) + Return; }

// New Jersey and New York have property, crime and general liability, with programs like QNJ.EEX.
class Workbench : public testing::Test {
 protected:
  Workbench();

  // As the shell does: stores the installation, `policy_` and a hand-off for the action, and starts the coordinator.
  std::string Begin(Mode action, const std::string& keys, RunMode mode = RunMode::Interactive);
  // Starts it again on the files as they are.
  std::string Resume(const std::string& keys = "");
  // As a state's program does: changes the policy file and marks the pending line as rated. Then resumes.
  std::string Rate(const std::function<void(Policy&, Coverage)>& rate, const std::string& keys = "");
  std::string Rate(float premium, const std::string& keys = "");

  // Rates a line for New Jersey and New York and goes back to the shell, which reads `policy_` back.
  void RateBothStates(Coverage line, float new_jersey, float new_york);
  // Marks every rated line, as the shell does for an action on the whole policy.
  void MarkWholePolicy();

  Policy StoredPolicy() const;
  HandOff StoredHandOff() const;
  std::vector<StateSummaryRecord> StoredStates() const { return ReadStateSummaries(machine_.Files, "C:", "00001"); }
  std::string FireRecord(int number) const;

  TestMachine machine_;
  Installation office_;
  std::vector<RevisionRecord> revisions_;
  HandOff hand_off_;
  Policy policy_;
};

}  // namespace qv::property
