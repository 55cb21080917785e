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

}  // namespace

void DeleteStateLine(Coordinator& coordinator, int state) {
  const std::vector<Coverage> lines = RowsSharingRevision(coordinator.Line());
  StateRows& rows = coordinator.States[state];
  for (const Coverage line : lines) {
    rows.Coverages[line] = {};
    rows.RevisionIds[line].clear();
    coordinator.Fire.SetLine(state, line, false);
  }
  RemoveLineFile(coordinator, state);
  coordinator.Fire.StoreHeader();

  coordinator.Fire.UpdateState(state, [&](StateSummaryRecord& summary) {
    for (const Slot slot : SlotsOfLine(coordinator.Line())) summary.Annual[slot] = summary.RpAp[slot] = 0;
    RecomputeTotal(summary.Annual);
    RecomputeTotal(summary.RpAp);
    for (const Coverage line : lines) {
      summary.Coverages[line] = {};
      summary.RevisionIds[line].clear();
    }
    if (!summary.Coverages.HasAnyOf(RatedCoverageRows)) summary.Type = FireRecordType::Unused;
  });
}

}  // namespace qv::property
