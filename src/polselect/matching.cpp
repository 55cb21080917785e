#include "polselect/matching.h"

#include <algorithm>
#include <cmath>

#include "common/checked.h"
#include "common/layout.h"
#include "common/text.h"
#include "policystore/policy_file.h"

namespace qv::polselect {
namespace {

constexpr int CatalogNumberWidth = 15;

std::string Comparable(std::string_view text) { return ToUpper(TrimRight(text)); }

SelectRecord SelectRecordOf(const PolicyDigest& policy, std::string_view storage_id, int status) {
  const Date inception = ParseDate(policy.InceptionDate);
  return {.StorageId = storage_id,
          .InsuredName = policy.InsuredName,
          .ZipCode = PadRight(policy.ZipCode, 9),
          .PolicyNumber = policy.PolicyNumber,
          .Status = status,
          .State = policy.StateCode,
          // A damaged date is stored as 0 rather than as a negative byte, which would end the run.
          .Inception = {std::max(inception.Month, 0), std::max(inception.Day, 0), inception.Year},
          .Premium = policy.Premium,
          .Producer = PadRight(policy.ProducerCode, 8)};
}

}  // namespace

PolicyTest::PolicyTest(const SelectHeaderRecord& criteria, StatusList statuses)
    : statuses_(std::move(statuses)),
      in_force_(criteria.InForce),
      beginning_(CalendarDate::Of(criteria.BeginningDate)),
      cutoff_(CalendarDate::Of(criteria.CutoffDate)),
      minimum_premium_(criteria.MinimumPremium),
      maximum_premium_(criteria.MaximumPremium),
      status_(criteria.Status),
      state_(PostalCodeOf(criteria.RatingState)),
      producer_(Comparable(criteria.Producer)),
      zip_code_(Comparable(criteria.ZipCode)),
      policy_number_(Comparable(criteria.PolicyNumber)) {}

std::optional<SelectRecord> PolicyTest::PolicyMatchesCriteria(const PolicyDirectoryRecord& entry,
                                                              const std::function<std::string()>& leading_bytes) const {
  if (!PassesInCatalog(entry.Columns)) return std::nullopt;
  const std::string bytes = leading_bytes();
  if (Length(bytes) < PolicyRecordSize) return std::nullopt;
  const SelectRecord policy =
      SelectRecordOf(DigestOf(bytes), entry.StorageId, statuses_.IndexOf(entry.Columns.StatusCode));
  return PassesInFile(policy) ? std::optional(policy) : std::nullopt;
}

bool PolicyTest::PassesInCatalog(const CatalogColumns& columns) const {
  if (Asks(Criterion::InceptionDate)) {
    // Compared as dates with their century: as two-digit yy/mm/dd texts, 2001 would come before 1999.
    const CalendarDate inception = CalendarDate::Of(columns.InceptionDate);
    const bool undated = inception.Month == 0;  // Which would otherwise count as the year 2000.
    if (undated || inception < beginning_ || inception > cutoff_) return false;
  }
  if (Asks(Criterion::Status) && statuses_.IndexOf(columns.StatusCode) != status_) return false;
  if (Asks(Criterion::RatingState) && columns.State != state_) return false;
  return !Asks(Criterion::PolicyNumber) || Length(policy_number_) > CatalogNumberWidth ||
         ToUpper(columns.PolicyNumber).starts_with(policy_number_);
}

bool PolicyTest::PassesInFile(const SelectRecord& policy) const {
  if (!std::isfinite(policy.Premium)) return false;  // A damaged file.
  const bool premium_in_range = policy.Premium >= minimum_premium_ && policy.Premium <= maximum_premium_;
  if (Asks(Criterion::Premium) && !premium_in_range) return false;
  if (Asks(Criterion::Producer) && Comparable(policy.Producer) != producer_) return false;
  if (Asks(Criterion::ZipCode) && !ToUpper(policy.ZipCode).starts_with(zip_code_)) return false;
  return !Asks(Criterion::PolicyNumber) || Length(policy_number_) <= CatalogNumberWidth ||
         ToUpper(policy.PolicyNumber).starts_with(policy_number_);
}

}  // namespace qv::polselect
