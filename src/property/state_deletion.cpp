#include "property/state_deletion.h"

#include "policystore/revision_list.h"
#include "property/lines.h"
#include "services/dos_calls.h"
#include "services/policy_files.h"

namespace qv::property {
namespace {

// A line file's name is its line's letter, the state's code and the storage ID.
constexpr ByCoverage<std::string_view> LineFileLetters{{"", "P", "P", "P", "I", "C", "S", "G", "O", "W", "J", ""}};

void RemoveLineFile(const Coordinator& coordinator, int state) {
  const std::string& storage_id = coordinator.HandOff.StorageId;
  if (!IsStorageId(storage_id)) return;
  // Nothing refers to a file that stays behind.
  DosResult([&] {
    coordinator.Machine.Files.RemoveIfPresent(coordinator.Installation.Drives.PolicyWork +
                                              std::string(LineFileLetters[coordinator.Line()]) +
                                              std::string(StateAt(state).PostalCode) + storage_id);
  });
}

// All but the status, which tells what the row was last chosen with.
void ClearKeepingStatus(CoverageEntry& entry) { entry = {.Status = entry.Status}; }

}  // namespace

void DeleteStateLine(Coordinator& coordinator, int state) {
  const Coverage line = coordinator.Line();
  const std::vector<Coverage> rows = RowsSharingRevision(line);
  StateRows& table = coordinator.States[state];
  for (const Coverage row : rows) {
    ClearKeepingStatus(table.Coverages[row]);
    table.RevisionIds[row].clear();
  }
  RemoveLineFile(coordinator, state);
  coordinator.Fire.SetLine(state, line, false);
  coordinator.Fire.StoreHeader();

  coordinator.Fire.UpdateState(state, [&](StateSummaryRecord& summary) {
    // The earthquake amounts of a property line go with it, or the totals would keep them.
    for (const Slot slot : SlotsOfLine(line)) summary.Annual[slot] = summary.RpAp[slot] = 0;
    RecomputeTotal(summary.Annual);
    RecomputeTotal(summary.RpAp);
    for (const Coverage row : rows) {
      summary.Coverages[row] = table.Coverages[row];
      summary.RevisionIds[row].clear();
    }
    if (!summary.Coverages.HasAnyOf(RatedCoverageRows)) summary.Type = FireRecordType::Unused;
  });
}

}  // namespace qv::property
