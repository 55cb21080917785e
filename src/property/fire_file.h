// The coordinator's work on the fire line file, which carries a policy's states from one of its runs to the next.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "policystore/fire_line_file.h"
#include "policystore/policy.h"
#include "property/state_table.h"

namespace qv::property {

// Open for the whole run. Every change is written at once, but for those of `Header`. A summary whose state number
// is not a state's is passed over.
class FireLineFile {
 public:
  // A new file starts from the policy as it is, which may have been written in one state before.
  void OpenFireLineFile(const FileSystem& files, std::string_view policy_drive, std::string_view storage_id,
                        const Policy& policy);

  // With `drop_idle`, a state that has no revision for any line loses its record.
  StateCoverageTable ReadFireLineFile(bool drop_idle);

  void StoreHeader();

  bool HasLine(int state, Coverage line) const;
  bool HasAnyLine(int state) const;
  void SetLine(int state, Coverage line, bool on);
  void SetHasBlankets(int state, bool on);

  StateSummaryRecord Totals() const;
  void StoreTotals(const StateSummaryRecord& totals);

  std::vector<StateSummaryRecord> States() const;
  std::optional<StateSummaryRecord> FindState(int state) const;
  // Does nothing for a state without a record.
  void UpdateState(int state, const std::function<void(StateSummaryRecord&)>& change);
  // Gives a state that has no record an empty one.
  void AddStateSummary(int state, const StateRows& rows);
  // Stores the choices of the rows. What is rated is only ever stored when a state's program comes back.
  void StoreRows(int state, const StateRows& rows);

  // Forgets what the last transaction changed, here, in the table and at the policy level.
  void ClearChangeAmounts(StateCoverageTable& table, CoverageTable& policy_level);

  // The last record of the type; an empty one when there is none.
  BlanketRecord Blanket(FireRecordType type) const;

  FireHeaderRecord Header;

 private:
  void CreateFireLineFile(std::string_view storage_id, const Policy& policy);
  std::vector<int> StateRecords() const;
  std::optional<int> RecordOfState(int state) const;
  StateSummaryRecord Summary(int number) const;

  File file_;
};

// The rows of a summary as the tables take them: a line that is not rated has only been started, whatever the entry
// says.
StateRows RowsOf(const StateSummaryRecord& summary);

// Replaces one line's amounts, rated kind and change mark in the totals by those of the states together.
void SumStates(StateSummaryRecord& totals, const std::vector<StateSummaryRecord>& states, Coverage line);

}  // namespace qv::property
