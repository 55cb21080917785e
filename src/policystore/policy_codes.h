#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The codes of a policy, each with the value that the policy file stores, and their names. A file may hold any other
// value: it is carried along, and its name is empty.

namespace qv {

struct InstallationRecord;

enum class PolicyStatus : char {
  Quote = '1',
  Requote = '2',
  LostQuote = '3',
  Issue = '4',
  IssueNoQuote = '5',
  Declined = '6',  // an installation may name three more
};

enum class TransferStatus : char { None = '0', Queued = '1' };

enum class PolicyTerm : char { OneYear = '1', TwoYears = '2', ThreeYears = '3', Other = '4' };

enum class TransactionCode : char {
  NewEndorsement = '1',
  ContinuingEndorsement = '2',
  FullTerm = '3',  // no return or additional premiums
  Cancellation = '4',
  Reinstatement = '5',
  // These three only name a transaction on the screen; an audited policy is stored as full term or cancelled.
  Audit = '6',
  CancellationAudit = '7',
  RetrospectiveAdjustment = '8',
};

enum class PackedState : char { Packed = 1, Unpacked = 2 };

enum class CancellationMethod : char { None = ' ', ProRata = '1', ShortRate = '2', FlatRate = '3', Target = '4' };

// A shell that has not yet opened any policy holds Unread.
enum class RatingPlan : char { Unread = ' ', None = '0', NonSimplified = '1', Simplified = '2' };

enum class MultiStateMark : char { None = ' ', SingleState = '1', MultiState = '2' };

enum class RatesKind : std::int16_t { None = 0, Current = 1, Renewal = 2 };

// The value of a code that is stored as a digit; 0 for any other character.
template <typename Code>
constexpr int DigitOf(Code code) {
  const char digit = static_cast<char>(code);
  return digit >= '0' && digit <= '9' ? digit - '0' : 0;
}

template <typename Code>
constexpr Code CodeOfDigit(int digit) {
  return static_cast<Code>('0' + digit);
}

struct StatusName {
  std::string Name;
  std::string Code;  // As the catalog shows it.
};

// The names of statuses 1 to 9: six of our own, and those that the installation adds.
std::array<StatusName, 9> ReadStatusNames(const InstallationRecord& installation);
StatusName NameOfStatus(const InstallationRecord& installation, PolicyStatus status);

// Blank when nothing is queued. The communications product sets the codes from 2 on.
std::string_view TransferName(TransferStatus status);
std::string_view TermName(PolicyTerm term);
std::string_view MethodName(CancellationMethod method);
std::string_view PlanName(RatingPlan plan);

// "Endorsement", as in "Effective Date of Endorsement"; empty for a full-term policy.
std::string_view TransactionName(TransactionCode code);
// "Continuing Endorsement", "Full Term Policy": where the policy stands.
std::string_view EndorsementStateName(TransactionCode code);
// "Annual    RP/AP": what stands over the two premium columns.
std::string_view PremiumColumnHeading(TransactionCode code);

}  // namespace qv
