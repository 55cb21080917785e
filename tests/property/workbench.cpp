/*
 * Runs the coordinator inside the test process and plays the programs around it. The constructor
 * fills the fields with an installation, revision records, a hand-off and a policy, and Begin
 * writes them to the test machine's files before the first start. After that, state passes from
 * one start to the next through those files: Rate edits the stored policy and Resume starts the
 * coordinator on the result. A change to the fields therefore has to come before Begin, because
 * Resume writes none of them.
 */
#include "workbench.h"

#include <algorithm>

#include "common/layout.h"
#include "policystore/policy_file.h"
#include "property/program.h"

namespace qv::property {

Workbench::Workbench() {
  // The hand-off goes through W:, the policy and revision files through C:. These drives have to
  // agree with the ones spelled out in Begin, StoredPolicy and StoredHandOff.
  machine_.Environment.Set("QVD", "W:");
  office_.Options.LinesPerPage = 200;
  office_.InstallationFile = "QVINST";
  office_.Drives = {.Program = "C:", .PolicyWork = "C:", .Data = "C:", .Work = "W:"};
  office_.Record.MinimumPremiumSwitch = 1;

  revisions_ = {{.Family = "++", .Names = {{"MORDAK31.EXE", "BLANKET.EXE", "CRIMES.EXE", "LIABS.EXE"}}},
                {.Family = "CW", .Id = "QV", .Names = {{Shell}}},
                {.Family = "CW", .Id = "QV10", .Names = {{"N74WK.EXE"}}},
                {.Family = "CW", .Id = "EX-1", .Names = {{"BRENTA01.EXE"}}}};
  for (const std::string state : {"NJ", "NY"}) {
    revisions_.push_back(Revision(state, Coverage::PolicyLevel, "s95", "01/01/95", ""));
    revisions_.back().Names[NameColumn::SimplifiedDataFile1] = "MINIMUMS";
    revisions_.push_back(Revision(state, Coverage::Property, "s95", "01/01/95", "Q" + state + ".EEX"));
    revisions_.push_back(Revision(state, Coverage::Crime, "s95", "01/01/95", "CRIME0" + state + ".EEX"));
    revisions_.push_back(Revision(state, Coverage::GeneralLiability, "s95", "01/01/95", "L" + state + ".EEX"));
  }
  // Only names with a period get an empty file on C:. MINIMUMS has none, so it is skipped here and
  // written with its contents below.
  for (const RevisionRecord& record : revisions_) {
    for (const std::string& name : record.Names) {
      if (Contains(name, ".")) machine_.WriteFile("C:" + name, "");
    }
  }
  // The property section's minimum is 250; the others have the usual 100.
  std::string minimums(128, '\0');
  PutInt16(minimums, 76, 250);
  machine_.WriteFile("C:MINIMUMS", minimums);

  hand_off_ = {.StorageId = "00001",
               .DelayedPrintFile = "QV.PRT",
               .OperatorId = "PAT",
               .ReturnProgram = Shell,
               .ActionCode = ActionCode::MultiState,
               .CoverageScope = CoverageScope::OneCoverage,
               .PrintDestination = PrintDestination::Delayed,
               .RateDateBasis = RateDateBasis::InceptionDate};
  policy_.Texts = {.InsuredName = "Acme Hardware",
                   .PolicyNumber = "CP-77",
                   .StateCode = "++",
                   .StateDescription = "Multi-state(00)",
                   .MultiState = MultiStateMark::MultiState,
                   .PolicyType = 1,
                   .Rates = RatesKind::Current,
                   .InceptionDate = "04/01/97"};
}

std::string Workbench::Begin(Mode action, const std::string& keys, RunMode mode) {
  WriteWorkFile(machine_.Files, office_);
  WriteInstallationRecord(machine_.Files, "C:QVINST", office_.Record);
  WriteRevisionFile(machine_.Files, "C:", revisions_);
  ShellPolicyFile(machine_.Files, "C:", "00001").Write(policy_, office_.Firm);
  // The run's mode and flags go into a copy, so a later Begin does not inherit them through
  // `hand_off_`.
  HandOff hand_off = hand_off_;
  hand_off.RunMode = mode;
  hand_off.Flags.Set(action);
  if (action == Mode::NewPolicyEntry) hand_off.Flags.Set(Mode::NewPolicy);
  WriteParameterFile(machine_.Files, "W:", hand_off);
  return Resume(keys);
}

// The exception that ends the run becomes the result, and a plain return leaves it empty. For a
// started program the first three characters of its path are dropped, so the rest can equal a name
// such as Shell. Keys left unread fail the test.
std::string Workbench::Resume(const std::string& keys) {
  std::string outcome;
  machine_.Type(keys);
  try {
    MultiStateMain(machine_);
  } catch (const InputClosed&) {
    outcome = Waiting;
  } catch (const ProgramEnd&) {
    outcome = Ended;
  } catch (const ProgramStarted& started) {
    outcome = Mid(started.Path, 4);
  }
  EXPECT_TRUE(machine_.AllKeysRead()) << machine_.Seen();
  return outcome;
}

std::string Workbench::Rate(const std::function<void(Policy&, Coverage)>& rate, const std::string& keys) {
  Policy policy = StoredPolicy();
  // The line is the one in the stored hand-off, so the caller does not name it.
  const Coverage line{StoredHandOff().CoverageRow};
  // Pending moves to Rated and is cleared before the callback runs, so the callback can still
  // change both.
  policy.Coverages[line].Rated = std::exchange(policy.Coverages[line].Pending, RatingKind::None);
  rate(policy, line);
  ShellPolicyFile(machine_.Files, "C:", "00001").Write(policy, office_.Firm);
  return Resume(keys);
}

std::string Workbench::Rate(float premium, const std::string& keys) {
  return Rate([&](Policy& policy, Coverage line) { policy.Annual[SlotOf(line)] = premium; }, keys);
}

void Workbench::RateBothStates(Coverage line, float new_jersey, float new_york) {
  Begin(Mode::NewPolicyEntry, Item(RowNumber(line)) + Item(1) + Item(2) + F2);
  Rate(new_jersey);
  // Property is back in the shell right after New York is rated. The other lines need one more
  // start, in which nothing is rated, and that start takes the two F2 keys.
  const bool follow_up = line != Coverage::Property;
  if (follow_up) Rate(new_york);
  EXPECT_EQ(follow_up ? Resume(F2 + F2) : Rate(new_york, F2 + F2), Shell);
  policy_ = StoredPolicy();
}

// Changes only the fields, so it belongs before Begin. The policy must hold at least one of
// RatedCoverageRows, because the first match is used without a check.
void Workbench::MarkWholePolicy() {
  for (CoverageEntry& row : policy_.Coverages.Rows) row.Pending = row.Rated;
  const auto* first = std::ranges::find_if(RatedCoverageRows, [&](Coverage row) { return policy_.Coverages.Has(row); });
  hand_off_.CoverageRow = static_cast<std::int16_t>(*first);
  hand_off_.CoverageScope = CoverageScope::AllCoverages;
}

Policy Workbench::StoredPolicy() const { return ShellPolicyFile(machine_.Files, "C:", "00001").Read().value(); }

HandOff Workbench::StoredHandOff() const { return ReadParameterFile(machine_.Files, "W:"); }

// Records count from 1: number 3 starts at character 2 * FireRecordSize + 1.
std::string Workbench::FireRecord(int number) const {
  return Mid(machine_.ReadFile("C:FGN00001"), (number - 1) * FireRecordSize + 1, FireRecordSize);
}

}  // namespace qv::property
