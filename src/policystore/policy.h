#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/checked.h"
#include "common/coverage.h"
#include "common/flag_word.h"
#include "common/text.h"
#include "policystore/coverage_table.h"
#include "policystore/policy_codes.h"
#include "policystore/premiums.h"

namespace qv {

struct PostalAddress {
  std::string Street1;
  std::string Street2;
  std::string City;
  std::string State;
  std::string Zip;

  bool operator==(const PostalAddress&) const = default;
};

// What the operator enters about a policy. Dates are "mm/dd/yy", and blank when there is none. A text may carry
// trailing blanks.
struct PolicyTexts {
  std::string InsuredName;
  PostalAddress InsuredAddress;
  std::string County;
  std::string Township;

  std::string ProducerCode;
  std::string ProducerName;
  PostalAddress ProducerAddress;
  std::string ProducerPhone;  // 14 digits: area code, exchange, number and extension
  std::string ProducerFax;

  std::string PolicyNumber;  // a double quote and the storage ID until a number is assigned
  std::string PreviousPolicyNumber;
  PolicyStatus Status = PolicyStatus::Quote;
  TransferStatus Transfer = TransferStatus::None;
  PackedState Packing = PackedState::Unpacked;

  std::string StateCode;         // "NY", or "++" for a multi-state policy
  std::string StateDescription;  // "New York(31)"
  MultiStateMark MultiState = MultiStateMark::None;

  int Company = 0;  // among the installed rating companies, from 0
  std::string CompanyCode;
  int PolicyType = 0;  // among the installed policy programs, from 1; 0 until one is chosen
  std::string PolicyTypeText;
  qv::RatingPlan RatingPlan = qv::RatingPlan::None;
  std::int16_t PlanCode = 0;      // from the installation's plan table, for the line programs
  std::int16_t RatePosition = 0;  // where the line programs find the company's and the type's rates
  RatesKind Rates = RatesKind::None;

  std::string InceptionDate;
  std::string ExpirationDate;
  PolicyTerm Term = PolicyTerm::OneYear;
  std::string RevisionLookupDate;
  std::string SubmissionDate;

  qv::TransactionCode TransactionCode = qv::TransactionCode::FullTerm;
  std::int16_t TransactionSequence = 0;
  std::string EffectiveDate;  // of the transaction
  float TermFactor = 1;       // the share of the term that the transaction applies to
  CancellationMethod Method = CancellationMethod::None;
  std::string MethodMark;   // " *P/R"
  FlagWord PriorCoverages;  // a bit for each row that was on the policy when the transaction began
  std::string RatedBy;      // the operator who last rated the policy

  // Set by programs outside the suite, and carried for them.
  std::string ReservedDate;
  std::string ReservedText;

  bool IsMultiState() const { return MultiState == MultiStateMark::MultiState; }
  bool IsCancelled() const { return TransactionCode == qv::TransactionCode::Cancellation; }
  bool IsEndorsement() const {
    return TransactionCode == qv::TransactionCode::NewEndorsement ||
           TransactionCode == qv::TransactionCode::ContinuingEndorsement;
  }
  bool HasRpAp() const { return TransactionCode != qv::TransactionCode::FullTerm; }
  // A ZozadureDuveza package, which the outside host rates.
  bool IsZozadureDuveza() const { return ToUpper(PolicyTypeText).starts_with("BOP"); }

  bool operator==(const PolicyTexts&) const = default;
};

// The names of the policy's codes as of the last save, for readers that have no tables of their own.
struct PolicyNames {
  std::string Status;
  std::string Term;
  std::string Method;
  std::string Transaction;
  std::string Company;

  bool operator==(const PolicyNames&) const = default;
};

struct PolicyHistory {
  static constexpr std::string_view NoDate = "*";

  std::string Created{NoDate};
  std::string PreviousReference{NoDate};
  std::string LastReference{NoDate};

  bool operator==(const PolicyHistory&) const = default;
};

// The states of a multi-state policy, by their index (from 0) in the state table.
struct StateSet {
  std::array<FlagWord, 4> Words;

  bool Has(int state) const { return At(Words, state / 16).Has(state % 16); }
  void Set(int state, bool member = true) { At(Words, state / 16).Set(state % 16, member); }

  bool operator==(const StateSet&) const = default;
};

// Fields of the policy file that mean something only to programs outside the suite.
struct CarriedFields {
  std::string AmountsText;
  std::array<std::int16_t, 2> AmountsIntegers{};
  std::string RpApAmountsText;
  std::string DatesText;
  float DatesAmount = 0;
  std::int16_t DatesInteger = 0;
  float RevisionsAmount = 0;

  bool operator==(const CarriedFields&) const = default;
};

// Everything the policy file holds. As constructed it is an empty new policy: a full-term quote for one year.
struct Policy {
  static constexpr int MemoLength = 240;
  static constexpr int RevisionIdWidth = 6;

  PolicyTexts Texts;
  PolicyNames Names;
  PolicyHistory History;
  StateSet States;
  std::string Memo;

  PremiumSlots Annual;
  PremiumSlots RpAp;
  CoverageGroups Groups;
  ManualCoverages Manual;

  CoverageTable Coverages;
  ByCoverage<std::string> RevisionIds;  // what each coverage is rated with; blank when it has not been
  ByCoverage<std::int16_t> HighestLineNumbers;
  std::string MultiplierName;  // of the loss cost multiplier revision

  CarriedFields Carried;

  // Not stored: set when the policy has been pulled, so that the next save moves the reference dates on.
  bool Referenced = false;

  bool operator==(const Policy&) const = default;
};

}  // namespace qv
