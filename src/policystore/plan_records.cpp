/*
 * Builds and reads the index of rating plans, in which a table of first record numbers leads to
 * each state's run of records. The codes from StateCodes set the order of both the table and the
 * runs, so a state's place in that list is also its place in the header array.
 */
#include "policystore/plan_records.h"

#include "common/checked.h"
#include "common/layout.h"
#include "common/revision_records.h"
#include "common/text.h"

namespace qv::experience {
namespace {

// The state table is spread over the index's first records, after the first two bytes of each.
struct StateTable {
  static constexpr int Records = 3;
  static constexpr int Size = Records * RatingPlanIndexRecord::Size;

  PlanIndexHeader FirstRecords{};

  void Layout(auto& record) {
    constexpr int PerRecord = 18;
    for (int state = 0; state < PlanStateCount; ++state) {
      // A record has room for 18 numbers after its first two bytes. State 17 ends record 1 at
      // bytes 37 and 38, and state 18 goes to 1 * 38 + 3 = 41, the third byte of record 2.
      record.Int16(state / PerRecord * RatingPlanIndexRecord::Size + 3 + state % PerRecord * 2,
                   At(FirstRecords, state));
    }
  }
};

std::vector<std::string> PlanStates(std::string_view UsState::*text, std::string_view company) {
  std::vector<std::string> texts;
  for (int state = 0; state < StateCount; ++state) texts.emplace_back(StateAt(state).*text);
  texts.emplace_back(company);
  return texts;
}

}  // namespace

std::vector<std::string> StateNames() {
  std::vector<std::string> names = PlanStates(&UsState::Name, "Velkenshire");
  At(names, FindState("DC").value()) = "Dist of Colum";  // To fit a column of the state menu.
  return names;
}

std::vector<std::string> StateCodes() { return PlanStates(&UsState::PostalCode, CompanyCode); }

std::string SharedIndexName(std::string_view listed_name) {
  // Padding comes first so that a short name still has characters 7 and 8 to replace; the blanks
  // it added are then trimmed off.
  return TrimRight(PadRight(listed_name, RevisionRecord::NameWidth).replace(6, 2, "00"));
}

PlanIndexHeader ReadStateTable(const File& index) { return ReadRecord<StateTable>(index, 1).FirstRecords; }

std::string EncodePlanIndex(const std::vector<RatingPlanIndexRecord>& records) {
  StateTable table;
  std::string body;
  for (int state = 0; const std::string& code : StateCodes()) {
    std::int16_t& first = At(table.FirstRecords, state++);
    for (const RatingPlanIndexRecord& record : records) {
      if (record.State != code) continue;
      // Set only at a state's first match. With nothing in the body yet, that is record 3 + 0 + 1
      // = 4, right after the table.
      if (first == 0)
        first = static_cast<std::int16_t>(StateTable::Records + Length(body) / RatingPlanIndexRecord::Size + 1);
      body += Encode(record);
    }
  }
  return Encode(table) + body;
}

}  // namespace qv::experience
