// Records of the revision list and the loss cost revision file, in as few words as a test can say them.
#pragma once

#include <string>

#include "common/coverage.h"
#include "common/dates.h"
#include "common/loss_cost_records.h"
#include "common/revision_records.h"
#include "common/text.h"

namespace qv {

// In effect from `date` for every company, and for renewals too.
inline RevisionRecord Revision(const std::string& state, Coverage row, const std::string& id, const std::string& date,
                               const std::string& program = "QPROPRTY.EEX") {
  const Date parsed = ParseDate(date);
  const RevisionDate stored{static_cast<std::uint8_t>(parsed.Month), static_cast<std::uint8_t>(parsed.Day),
                            static_cast<std::uint8_t>(parsed.Year)};
  RevisionRecord record{.Family = state, .Row = static_cast<std::int16_t>(row), .Id = PadRight(id, 6)};
  record.Dates.fill({stored, stored});
  record.Names[NameColumn::Program] = PadRight(program, RevisionRecord::NameWidth);
  return record;
}

// `audience` is the policy type, the loss cost status and the company: "LO1".
inline LossCostRevisionRecord Filing(const std::string& state, const std::string& date, const std::string& stem,
                                     const std::string& audience = "LO1") {
  return {.StateCode = state, .Date = date, .Name = PadRight(stem, 9) + audience};
}

}  // namespace qv
