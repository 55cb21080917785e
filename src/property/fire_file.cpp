/*
 * Keeps the fire line file: a header, a record of the policy's totals, and records for states and
 * blankets. OpenFireLineFile must come first, as it opens the file that the record methods use and
 * creates the first records when it is empty. The header is held in memory and later changes to it
 * reach the file through StoreHeader, while the other records are read when asked for. States are
 * counted from 0 in calls and from 1 in the records.
 */
#include "property/fire_file.h"

#include <algorithm>

#include "common/layout.h"
#include "property/lines.h"

namespace qv::property {
namespace {

constexpr std::int16_t TotalsInsuranceCode = 99;
constexpr std::int16_t StateMark = 2;

// In a state's line flags, where the policy level would be.
constexpr int BlanketsBit = 0;

// A stored number of 0 gives -1, which StateRecords leaves out.
int StateOf(const StateSummaryRecord& summary) { return summary.StateNumber - 1; }

StateSummaryRecord EmptySummary(int state, const StateRows& rows) {
  return {.InsuranceCode = static_cast<std::int16_t>(StateAt(state).Number),
          .Coverages = rows.Coverages,
          .RevisionIds = rows.RevisionIds,
          .StateCode = std::string(StateAt(state).PostalCode),
          .StateDescription = StateDescription(state),
          .StateNumber = static_cast<std::int16_t>(state + 1),
          .MultiplierName = rows.MultiplierName,
          .StateMark = StateMark};
}

StateSummaryRecord WithAmounts(StateSummaryRecord summary, const Policy& policy) {
  CopySummaryAmounts(policy.Annual, summary.Annual);
  CopySummaryAmounts(policy.RpAp, summary.RpAp);
  return summary;
}

bool HasAnyRevision(const CoverageTable& table) {
  return std::ranges::any_of(RatedCoverageRows, [&](Coverage row) { return table[row].Revision.Record != 0; });
}

void ClearChangeMarks(CoverageTable& table) {
  for (const Coverage row : RatedCoverageRows) table[row].ChangeMark = 0;
}

}  // namespace

StateRows RowsOf(const StateSummaryRecord& summary) {
  StateRows rows{summary.Coverages, summary.RevisionIds, summary.MultiplierName};
  // A line that the state does not have gets the status of a new entry, whatever the record held.
  for (const Coverage line : RatedCoverageRows) {
    if (!rows.Coverages.Has(line)) rows.Coverages[line].Status = CoverageEntry{}.Status;
  }
  return rows;
}

void FireLineFile::OpenFireLineFile(const FileSystem& files, std::string_view policy_drive, std::string_view storage_id,
                                    const Policy& policy) {
  file_ = files.Open(FireLinePath(policy_drive, storage_id), OpenMode::Random);
  // An empty file is a new one. Its header is read back below just as an old one's is.
  if (file_.Size() == 0) CreateFireLineFile(storage_id, policy);
  Header = ReadRecord<FireHeaderRecord>(file_, FireHeaderNumber);
}

void FireLineFile::CreateFireLineFile(std::string_view storage_id, const Policy& policy) {
  Header = {.FileName = FireLinePath("", storage_id), .RecordCount = FireTotalsRecord};
  const StateSummaryRecord totals{.InsuranceCode = TotalsInsuranceCode,
                                  .Coverages = policy.Coverages,
                                  .StateCode = policy.Texts.StateCode,
                                  .StateDescription = policy.Texts.StateDescription};
  std::string records = Encode(WithAmounts(totals, policy));

  // Only the first of the policy's states gets a record here, and the policy's own coverages and
  // amounts become that state's.
  if (const auto states = StatesWhere([&](int state) { return policy.States.Has(state); }); !states.empty()) {
    const int state = states.front();
    Header.StateRunList = StateAt(state).PostalCode;
    Header.RecordCount = FirstFireStateRecord;
    for (const Coverage line : RatedCoverageRows) SetLine(state, line, policy.Coverages.Has(line));
    records +=
        Encode(WithAmounts(EmptySummary(state, {policy.Coverages, policy.RevisionIds, policy.MultiplierName}), policy));
  }
  // The header is encoded last, because the state's lines, run list and record count are set in it
  // above. The totals follow it directly, then the state.
  file_.WriteAt(0, Encode(Header) + records);
}

StateCoverageTable FireLineFile::ReadFireLineFile(bool drop_idle) {
  StateCoverageTable table;
  for (const int number : StateRecords()) {
    StateSummaryRecord summary = Summary(number);
    table[StateOf(summary)] = RowsOf(summary);
    // The rows are already in the table, so the caller still gets a state that is dropped here.
    // The record stays in its place as unused, and the numbers of the others do not move.
    if (drop_idle && !HasAnyRevision(summary.Coverages)) {
      summary.Type = FireRecordType::Unused;
      UpdateRecord(file_, number, summary);
    }
  }
  return table;
}

void FireLineFile::StoreHeader() { UpdateRecord(file_, FireHeaderNumber, Header); }

bool FireLineFile::HasLine(int state, Coverage line) const {
  return TestBit(At(Header.StateLineFlags, state), RowNumber(line));
}

// The mark for blankets shares the flags with the lines, so it is left out of the test.
bool FireLineFile::HasAnyLine(int state) const { return ClearBit(At(Header.StateLineFlags, state), BlanketsBit).Any(); }

void FireLineFile::SetLine(int state, Coverage line, bool on) {
  // Changes the header in memory; the caller stores it.
  At(Header.StateLineFlags, state).Set(RowNumber(line), on);
}

void FireLineFile::SetHasBlankets(int state, bool on) { At(Header.StateLineFlags, state).Set(BlanketsBit, on); }

StateSummaryRecord FireLineFile::Totals() const { return Summary(FireTotalsRecord); }

void FireLineFile::StoreTotals(const StateSummaryRecord& totals) { UpdateRecord(file_, FireTotalsRecord, totals); }

std::vector<StateSummaryRecord> FireLineFile::States() const {
  std::vector<StateSummaryRecord> states;
  for (const int number : StateRecords()) states.push_back(Summary(number));
  return states;
}

std::optional<StateSummaryRecord> FireLineFile::FindState(int state) const {
  const std::optional<int> number = RecordOfState(state);
  if (!number) return std::nullopt;
  return Summary(*number);
}

void FireLineFile::UpdateState(int state, const std::function<void(StateSummaryRecord&)>& change) {
  const std::optional<int> number = RecordOfState(state);
  // A state without a record is passed over, and the change is not called.
  if (!number) return;
  StateSummaryRecord summary = Summary(*number);
  change(summary);
  UpdateRecord(file_, *number, summary);
}

void FireLineFile::AddStateSummary(int state, const StateRows& rows) {
  if (RecordOfState(state)) return;
  // Numbered from the file's own size, so a file of 5 records gets number 6.
  Header.RecordCount = static_cast<std::int16_t>(file_.RecordCount(FireRecordSize) + 1);
  WriteRecord(file_, Header.RecordCount, EmptySummary(state, rows));
  StoreHeader();
}

void FireLineFile::StoreRows(int state, const StateRows& rows) {
  UpdateState(state, [&](StateSummaryRecord& summary) {
    for (const Coverage row : AllCoverageRows) {
      // How the row was rated is kept from the file. The amounts and the multiplier name in the
      // record are not touched either.
      const RatingKind rated = summary.Coverages[row].Rated;
      summary.Coverages[row] = rows.Coverages[row];
      summary.Coverages[row].Rated = rated;
    }
    summary.RevisionIds = rows.RevisionIds;
  });
}

void FireLineFile::ClearChangeAmounts(StateCoverageTable& table, CoverageTable& policy_level) {
  ClearChangeMarks(policy_level);
  for (int state = 0; state < StateCount; ++state) ClearChangeMarks(table[state].Coverages);
  std::vector<int> numbers = StateRecords();
  // StateRecords does not give the totals, so they are added here to be cleared too.
  numbers.push_back(FireTotalsRecord);
  for (const int number : numbers) {
    StateSummaryRecord summary = Summary(number);
    summary.RpAp = {};
    ClearChangeMarks(summary.Coverages);
    UpdateRecord(file_, number, summary);
  }
}

BlanketRecord FireLineFile::Blanket(FireRecordType type) const {
  const std::vector<int> numbers = FireRecordsOfType(file_, type);
  // With several records of the type, the last one counts.
  return numbers.empty() ? BlanketRecord{} : ReadRecord<BlanketRecord>(file_, numbers.back());
}

std::vector<int> FireLineFile::StateRecords() const {
  std::vector<int> numbers = FireRecordsOfType(file_, FireRecordType::StateSummary);
  // A record whose state is outside the table is left out, since ReadFireLineFile uses the state
  // as an index.
  std::erase_if(numbers, [this](int number) {
    const int state = StateOf(Summary(number));
    return state < 0 || state >= StateCount;
  });
  return numbers;
}

std::optional<int> FireLineFile::RecordOfState(int state) const {
  for (const int number : FireRecordsOfType(file_, FireRecordType::StateSummary)) {
    if (StateOf(Summary(number)) == state) return number;
  }
  return std::nullopt;
}

StateSummaryRecord FireLineFile::Summary(int number) const { return ReadRecord<StateSummaryRecord>(file_, number); }

void SumStates(StateSummaryRecord& totals, const std::vector<StateSummaryRecord>& states, Coverage line) {
  for (const Slot slot : SlotsOfLine(line)) {
    // Cleared first, so summing again does not add to the old sums. States with 100 and 50 give
    // 150, and no states give 0.
    totals.Annual[slot] = totals.RpAp[slot] = 0;
    for (const StateSummaryRecord& state : states) {
      totals.Annual[slot] += state.Annual[slot];
      totals.RpAp[slot] += state.RpAp[slot];
    }
  }
  CoverageEntry& entry = totals.Coverages[line];
  entry.Rated = RatingKind::None;
  entry.ChangeMark = 0;
  for (const StateSummaryRecord& state : states) {
    // The last state that has the line decides. For the change mark below it is the last one that
    // is not 0, so marks 0, 2, 0 give 2.
    if (state.Coverages.Has(line)) entry.Rated = state.Coverages[line].Rated;
    if (state.Coverages[line].ChangeMark != 0) entry.ChangeMark = state.Coverages[line].ChangeMark;
  }
}

}  // namespace qv::property
