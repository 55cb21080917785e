/*
 * Updates a policy's fire file after the states of a line are done. RunFollowUp opens the file and
 * picks at most one pass by the line in the hand-off: a property line has its blanket records
 * combined, a cancelled general liability line has its state summaries pro rated. Both passes
 * rewrite records in the open file, which is closed before control goes to the return program.
 */
#include "standins/follow_up.h"

#include "common/layout.h"
#include "policystore/property_line_file.h"
#include "standins/premium_shares.h"
#include "standins/stand_in.h"

namespace qv::standins {
namespace {

// Over the record of the same type, or else behind the last one.
void StoreBlanket(File& fire, const BlanketRecord& blanket) {
  // A second run finds the record that the first one stored and overwrites it, so the file does
  // not grow.
  const std::vector<int> earlier = FireRecordsOfType(fire, blanket.Type);
  WriteRecord(fire, earlier.empty() ? fire.RecordCount(FireRecordSize) + 1 : earlier.back(), blanket);
}

void CombineBlankets(const StandIn& program, File& fire) {
  const FileSystem& files = program.Machine.Files;
  const std::string& drive = program.Work.Drives.PolicyWork;
  const std::string& storage_id = program.HandOff.StorageId;
  auto header = ReadRecord<FireHeaderRecord>(fire, FireHeaderNumber);
  // Emptied first, because the loop appends a code for each state with blanketed rows and a rerun
  // would otherwise list them twice.
  header.BlanketStates.clear();
  BlanketCell buildings;
  for (const StateSummaryRecord& state : ReadStateSummaries(files, drive, storage_id)) {
    const PropertyLine line = ReadPropertyLine(files, PropertyLinePath(drive, state.StateCode, storage_id));
    if (line.Header.BlanketedRows.None()) continue;
    header.BlanketStates += state.StateCode;
    buildings += line.Blankets.Rows.front().front();
  }

  BlanketRecord blanket;
  // With no building limit the blanket keeps its defaults, and it is still stored, so that it
  // replaces an earlier one.
  if (buildings.Limit > 0) blanket.Rows.front().front() = BlanketOf(buildings.Premium, buildings.Limit);
  StoreBlanket(fire, blanket);
  StoreBlanket(fire, {.Type = FireRecordType::ValueReportingBlanket});
  // Counted after both blankets are stored, since either may have lengthened the file.
  header.RecordCount = static_cast<std::int16_t>(fire.RecordCount(FireRecordSize));
  UpdateRecord(fire, FireHeaderNumber, header);
}

void ProRateLiability(const PolicyTexts& texts, File& fire) {
  for (const int number : FireRecordsOfType(fire, FireRecordType::StateSummary)) {
    auto state = ReadRecord<StateSummaryRecord>(fire, number);
    if (!state.Coverages.Has(Coverage::GeneralLiability)) continue;
    float total = 0;
    // Starts from the annual premium, not from the RpAp figure it replaces, so a rerun does not
    // pro rate twice.
    for (const Slot slot : LiabilitySublines) total += state.RpAp[slot] = ProRatedPremium(state.Annual[slot], texts);
    state.RpAp[Slot::GeneralLiability] = total;
    RecomputeTotal(state.RpAp);
    state.Coverages[Coverage::GeneralLiability].ChangeMark = 1;
    UpdateRecord(fire, number, state);
  }
}

}  // namespace

void RunFollowUp(Machine& machine) {
  const StandIn program(machine, "Multi-state");
  const HandOff& hand_off = program.HandOff;
  const std::optional<Coverage> line = CoverageOfRow(hand_off.CoverageRow);
  File fire = machine.Files.Open(FireLinePath(program.Work.Drives.PolicyWork, hand_off.StorageId), OpenMode::Update);
  if (line && IsPropertyFamily(*line)) {
    CombineBlankets(program, fire);
  } else if (line == Coverage::GeneralLiability && hand_off.Flags.Has(Mode::Cancel)) {
    ProRateLiability(program.PolicyFile().Read().value_or(Policy{}).Texts, fire);
  }
  fire.Close();
  program.StartReturnProgram();
}

}  // namespace qv::standins
