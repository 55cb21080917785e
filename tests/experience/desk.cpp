/*
 * Sets up an office, a policy and rating plans on a test machine, and runs the experience rating
 * program on them with typed keys. The policy, the revisions and the plans are gathered in memory
 * and written out by Run, so a test must make its changes before that call. Store and Stored go
 * straight to the experience file of the same policy, to prepare a run or to look at its result.
 */
#include "desk.h"

#include "common/hand_off.h"
#include "common/revision_records.h"
#include "common/text.h"
#include "experience/experience_file.h"
#include "experience/program.h"
#include "policystore/fire_line_file.h"
#include "policystore/policy_file.h"

namespace qv::experience {

Desk::Desk() {
  machine_.Environment.Set("QVD", "W:");
  machine_.WriteFile("C:CALLER.EXE", "");
  office_.Options.LinesPerPage = 200;
  office_.InstallationFile = "QVINST";
  office_.Drives = {.Program = "C:", .PolicyWork = "C:", .Data = "C:", .Work = "W:", .Lock = "C:", .System = "C:"};
  WriteParameterFile(
      machine_.Files,
      "W:", {.StorageId = "00001", .DelayedPrintFile = "QV.PRT", .OperatorId = "PAT", .ReturnProgram = "CALLER.EXE"});
  WriteRevisionFile(machine_.Files,
                    "C:", {{.Family = "CW", .Id = "EX-1", .Names = {{"BRENTA01.EXE", "EXPIDX31.NDX", "PLANS"}}}});

  policy_.Texts.InsuredName = "Acme Hardware";
  policy_.Texts.PolicyNumber = "GL-77";
  policy_.Texts.StateCode = "NY";
  policy_.Texts.StateDescription = "New York(31)";
  policy_.Texts.InceptionDate = "04/01/97";
  for (const Line line : AllLines) policy_.Coverages[TraitsOf(line).CoverageRow].Rated = RatingKind::Simplified;
}

void Desk::AddRevision(const std::string& state, const std::string& id, Date effective, const std::string& key) {
  // The lines are the digits at the front of the id, after an optional L. An id without digits
  // there makes stoi throw.
  const auto lines = static_cast<LineCode>(std::stoi(id.substr(id.starts_with('L') ? 1 : 0)));
  revisions_.push_back({state, lines, effective, 0, key.empty() ? id : key, id});
}

void Desk::AddPlan(const std::string& key, const PlanData& data, int maximum_percent) {
  // Each plan has a head of 22 bytes, with the key twice in ten bytes and the percentage at 21,
  // and its data follows directly.
  plans_ +=
      RawBytes(22).Text(1, PadRight(key, 10) + PadRight(key, 10)).Integers(21, {maximum_percent}).Bytes + data.Bytes;
}

void Desk::MakeMultiState(const std::vector<std::string>& states, Coverage coverage) {
  policy_.Texts.StateCode = "++";
  policy_.Texts.MultiState = MultiStateMark::MultiState;
  StateSummaryRecord summary{.StateCode = "++"};
  summary.Coverages[coverage].Rated = RatingKind::Simplified;
  // Wyoming comes first among the states and has no rated coverage, so a run also meets a state
  // that it has nothing to rate in.
  std::string file = Encode(FireHeaderRecord{}) + Encode(summary) + Encode(StateSummaryRecord{.StateCode = "WY"});
  for (const std::string& state : states) {
    summary.StateCode = state;
    // An unknown state code throws here, through value().
    summary.StateDescription = StateDescription(FindState(state).value());
    file += Encode(summary);
  }
  machine_.WriteFile("C:FGN00001", file);
}

bool Desk::Run(const std::string& keys) {
  WriteWorkFile(machine_.Files, office_);
  WriteInstallationRecord(machine_.Files, "C:QVINST", office_.Record);
  machine_.WriteFile("C:RGN00001", EncodePolicy(policy_, "00001", office_.Firm));
  machine_.WriteFile("C:PLANS", plans_);
  // A test that has written an index of its own keeps it.
  if (!machine_.Files.Exists("C:EXPIDX00.NDX")) machine_.WriteFile("C:EXPIDX00.NDX", EncodePlanIndex(revisions_));
  machine_.Type(keys);
  try {
    ExpRateMain(machine_);
  } catch (const InputClosed&) {
    // The keys ran out while the program still wanted input.
    return false;
  } catch (const ProgramStarted& started) {
    // The normal end is a start of the return program named in the parameter file. By then no
    // typed key may be left over.
    EXPECT_EQ(started.Path, "C:\\CALLER.EXE");
    EXPECT_TRUE(machine_.AllKeysRead()) << machine_.Seen();
    return true;
  }
}

void Desk::Store(Line which, const ExperienceLine& line) {
  Experience lines;
  ExperienceFile file;
  // Loaded first, so that saving one line starts from what is stored for the others.
  file.LoadExperienceFile(machine_.Files, "C:", "00001", lines);
  lines[which] = line;
  file.SaveExperienceFile(which, lines);
}

ExperienceLine Desk::Stored(Line line) const {
  Experience lines;
  ExperienceFile().LoadExperienceFile(machine_.Files, "C:", "00001", lines);
  return lines[line];
}

// Every band holds the same values, so the result does not depend on the band that a premium falls
// in. The integers fill 401 to 600, the singles 601 to 1000, and 25 more integers follow from
// 1001.
RawBytes FlatDamagePlan() {
  RawBytes plan = RawBytes().Bounds(1, 1, 99);
  for (int band = 0; band < 100; ++band) plan.Integers(401 + 2 * band, {500}).Singles(601 + 4 * band, {3000});
  for (int band = 0; band < 25; ++band) plan.Integers(1001 + 2 * band, {900});
  return plan;
}

RawBytes FlatLiabilityPlan() {
  RawBytes plan = RawBytes().Bounds(145, 1, 99);
  // The 200 integers end at 944, just before the singles at 945.
  for (int entry = 0; entry < 200; ++entry) plan.Integers(545 + 2 * entry, {500}).Singles(945 + 4 * entry, {3000});
  return plan;
}

}  // namespace qv::experience
