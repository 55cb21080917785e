// The test of one stored policy against the criteria.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "policystore/catalog.h"
#include "polselect/calendar.h"
#include "polselect/select_file.h"

namespace qv::polselect {

class PolicyTest {
 public:
  // No more of a policy file than this is looked at.
  static constexpr int LeadingBytes = 2048;

  PolicyTest(const SelectHeaderRecord& criteria, StatusList statuses);

  // The policy's select record, when it meets every criterion in force. `leading_bytes` is asked for the start of the
  // policy file, packed or not, only when the catalog alone does not rule the policy out.
  std::optional<SelectRecord> PolicyMatchesCriteria(const PolicyDirectoryRecord& entry,
                                                    const std::function<std::string()>& leading_bytes) const;

 private:
  bool Asks(Criterion criterion) const { return in_force_.Has(criterion); }
  bool PassesInCatalog(const CatalogColumns& columns) const;
  bool PassesInFile(const SelectRecord& policy) const;

  StatusList statuses_;
  Flags<Criterion> in_force_;
  CalendarDate beginning_;
  CalendarDate cutoff_;
  float minimum_premium_;
  float maximum_premium_;
  int status_;
  std::string state_;
  // In capitals, without trailing blanks.
  std::string producer_;
  std::string zip_code_;
  std::string policy_number_;
};

}  // namespace qv::polselect
