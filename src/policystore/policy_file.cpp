/*
 * Converts a policy to and from a file of fixed-size records, where the first is the header and
 * each later one names its type in its first two bytes. One dispatch function lays out most record
 * types for reading and writing alike, so both directions share the same fields. A full save
 * rebuilds the whole file and replaces the old one, while an update rewrites a single record in
 * place. Reading stops at the first record whose type is outside the policy family.
 */
#include "policystore/policy_file.h"

#include "common/layout.h"
#include "policystore/policy_records.h"

namespace qv {
namespace {

using namespace policy_records;
using Type = PolicyRecordType;

constexpr int NamedAmountsStep = 20;
constexpr int MemoStep = 10;
constexpr int RecordEndMark = 2;
constexpr int RecordEndPosition = 127;

// The installed firm is written for other readers, and never taken back.
struct FirmFields {
  std::string Name;
  PostalAddress Address;
};

constexpr int Number(Type type) { return static_cast<int>(type); }
Type TypeOf(std::string_view record) { return static_cast<Type>(Int16At(record, 1)); }

// Any record from outside this family ends the file.
bool IsPolicyRecord(Type type) { return Number(type) / 1000 == Number(Type::Header) / 1000; }
bool IsMemo(Type type) { return type >= Type::FirstMemo && type <= Type::LastMemo; }

// Whole records only: a partial one at the end is not counted.
int RecordCount(std::string_view bytes) { return Length(bytes) / PolicyRecordSize; }

// Records are numbered from 1, as are positions within them, so record 1 starts at position 1.
std::string_view RecordAt(std::string_view bytes, int number) {
  return TextAt(bytes, (number - 1) * PolicyRecordSize + 1, PolicyRecordSize);
}

// The first record's type is not looked at.
int LastLiveRecord(std::string_view bytes) {
  // The result is 1 even when there are no records, so loops that start from record 2 simply do
  // not run.
  int last = 1;
  while (last < RecordCount(bytes) && IsPolicyRecord(TypeOf(RecordAt(bytes, last + 1)))) ++last;
  return last;
}

std::optional<NamedAmountsRecord> NamedAmountsOf(Type type, Policy& policy) {
  const int offset = Number(type) - Number(Type::FirstNamedAmounts);
  if (offset < 0 || type > Type::LastNamedAmounts || offset % NamedAmountsStep != 0) return std::nullopt;
  // Each type holds two neighbouring manual coverages. An offset of 40 is the third type, 40 / 20
  // = 2, and holds entries 4 and 5.
  const int first = 2 * (offset / NamedAmountsStep);
  return NamedAmountsRecord{At(policy.Manual, first), At(policy.Manual, first + 1)};
}

// Reads or writes a record of any type but the header's and the memo's. An unknown type has no fields.
void LayRecord(Type type, Policy& policy, FirmFields& firm, auto record) {
  PolicyTexts& texts = policy.Texts;
  switch (type) {
    case Type::AnnualPremiums:
      return PremiumVectorRecord{policy.Annual}.Layout(record);
    case Type::RpApPremiums:
      return PremiumVectorRecord{policy.RpAp}.Layout(record);
    case Type::PackageSections:
      return PackageSectionRecord{policy.Groups}.Layout(record);
    case Type::Amounts:
      return PolicyAmountsRecord{policy.Annual, policy.Carried}.Layout(record);
    case Type::RpApAmounts:
      return PriorAmountsRecord{policy.RpAp, policy.Carried}.Layout(record);
    case Type::Detail:
      return PolicyDetailRecord{texts, firm.Name}.Layout(record);
    case Type::Coverages:
      return CoverageTableRecord{policy.Coverages}.Layout(record);
    case Type::Producer:
      return ProducerRecord{texts}.Layout(record);
    case Type::Names:
      return PolicyNamesRecord{texts, policy.Names}.Layout(record);
    case Type::Dates:
      return PolicyDatesRecord{texts, policy.History, policy.Carried}.Layout(record);
    case Type::RevisionIds:
      return RevisionIdsRecord{policy}.Layout(record);
    case Type::InsuredAddress:
      return InsuredAddressRecord{texts}.Layout(record);
    case Type::FirmAddress:
      return FirmAddressRecord{firm.Address}.Layout(record);
    case Type::ProducerAddress:
      return ProducerAddressRecord{texts}.Layout(record);
    default:
      if (auto amounts = NamedAmountsOf(type, policy)) amounts->Layout(record);
  }
}

std::string EmptyRecord(Type type) {
  // The filler is what remains in bytes that no field covers: zero bytes for the revision IDs,
  // blanks for the other types.
  std::string record(PolicyRecordSize, type == Type::RevisionIds ? '\0' : ' ');
  PutInt16(record, 1, Number(type));
  PutInt16(record, RecordEndPosition, RecordEndMark);
  return record;
}

// The records that follow the header, back to back.
std::string DetailRecords(Policy& policy, FirmFields firm) {
  std::string records;
  const auto add = [&](Type type, bool when_blank = true) {
    std::string record = EmptyRecord(type);
    LayRecord(type, policy, firm, RecordWriter(record));
    // The comparison is with a record of the same type that has no fields laid in it, so an
    // address record is left out when its fields add nothing.
    if (when_blank || record != EmptyRecord(type)) records += record;
  };

  const PolicyTexts& texts = policy.Texts;
  // Must stay first: DigestOf takes the premium from record 2 without looking at its type.
  add(Type::AnnualPremiums);
  if (texts.HasRpAp()) add(Type::RpApPremiums);
  add(Type::PackageSections);
  add(Type::Amounts);
  if (texts.HasRpAp()) add(Type::RpApAmounts);
  add(Type::Detail);
  add(Type::Coverages);
  if (!texts.ProducerCode.empty() || !texts.ProducerName.empty()) add(Type::Producer);
  for (const Type type : {Type::Names, Type::Dates, Type::RevisionIds}) add(type);
  for (const Type type : {Type::InsuredAddress, Type::FirmAddress, Type::ProducerAddress}) add(type, false);

  auto type = Type::FirstNamedAmounts;
  // The loop ends when the type passes LastNamedAmounts and NamedAmountsOf returns nothing. An
  // unused pair is skipped but still uses up its type, because the type alone tells a reader which
  // coverages the amounts belong to.
  while (const auto amounts = NamedAmountsOf(type, policy)) {
    if (amounts->IsUsed()) add(type);
    type = static_cast<Type>(Number(type) + NamedAmountsStep);
  }
  return records;
}

std::string MemoRecords(std::string_view memo) {
  std::string records;
  auto type = Type::FirstMemo;
  // An empty memo makes no records, and text beyond what the memo types can hold is dropped.
  for (int start = 1; start <= Length(memo) && IsMemo(type); start += MemoRecord::Width) {
    records += EncodeOver(EmptyRecord(type), MemoRecord{Mid(memo, start, MemoRecord::Width)});
    type = static_cast<Type>(Number(type) + MemoStep);
  }
  return records;
}

}  // namespace

Policy DecodePolicy(std::string_view bytes) {
  Policy policy;
  // Set before the check for an empty file, so even that gives sequence 1 and not the 0 of a newly
  // constructed policy.
  policy.Texts.TransactionSequence = 1;
  if (RecordCount(bytes) == 0) return policy;

  // The header works on the policy's own texts, so decoding it fills the policy. The storage ID it
  // reads is not used.
  PolicyFileHeader header{.Texts = policy.Texts, .StorageId = {}};
  DecodeInto(RecordAt(bytes, 1), header);
  // Needed only to give the firm's fields somewhere to go; what is read into it is discarded.
  FirmFields firm;
  for (int number = 2, last = LastLiveRecord(bytes); number <= last; ++number) {
    const std::string_view record = RecordAt(bytes, number);
    if (!IsMemo(TypeOf(record))) {
      LayRecord(TypeOf(record), policy, firm, RecordReader(record));
    } else if (Length(policy.Memo) < Policy::MemoLength) {
      policy.Memo += Decode<MemoRecord>(record).Piece;
    }
  }
  return policy;
}

// Picks a few fields straight from their positions instead of decoding the whole policy. These
// positions must therefore agree with the layouts of the header, annual premiums, producer and
// insured address records.
PolicyDigest DigestOf(std::string_view bytes) {
  PolicyDigest digest{.InsuredName = TextAt(bytes, 26, 60),
                      .PolicyNumber = TextAt(bytes, 86, 25),
                      .StateCode = TextAt(bytes, 112, 2),
                      .InceptionDate = TextAt(bytes, 114, 8)};
  if (RecordCount(bytes) >= 2) digest.Premium = SingleAt(RecordAt(bytes, 2), 3);
  for (int number = 3; number <= RecordCount(bytes); ++number) {
    const std::string_view record = RecordAt(bytes, number);
    const Type type = TypeOf(record);
    if (type <= Type::Header || type > Type::LastMemo) break;  // A stale record, or the next packed member.
    if (type == Type::Producer) digest.ProducerCode = TextAt(record, 3, 8);
    if (type == Type::InsuredAddress) digest.ZipCode = TextAt(record, 84, 9);
  }
  return digest;
}

// The policy is taken by value because the totals are recomputed in it before it is laid out.
// `previous` is the file as it stands, or empty for a new one.
std::string EncodePolicy(Policy policy, std::string_view storage_id, const Firm& firm, std::string_view previous) {
  RecomputeTotal(policy.Annual);
  RecomputeTotal(policy.RpAp);
  std::string records =
      DetailRecords(policy, {firm.Name, {firm.Address1, firm.Address2, firm.City, firm.State, firm.Zip}}) +
      MemoRecords(policy.Memo);
  // Keeps the file from getting shorter. If 9 records follow the new header and the old file had
  // 12 in all, old records 11 and 12 are appended with their type changed to Stale and their other
  // bytes kept.
  for (int number = RecordCount(records) + 2; number <= RecordCount(previous); ++number) {
    std::string stale(RecordAt(previous, number));
    PutInt16(stale, 1, Number(Type::Stale));
    records += stale;
  }
  // The count covers the header and the stale records too, so this has to come after the loop.
  const PolicyFileHeader header{policy.Texts, std::string(storage_id), RecordCount(records) + 1};
  return EncodeOver(EmptyRecord(Type::Header), header) + records;
}

// The directory is joined as it is, so it must already end with its separator.
ShellPolicyFile::ShellPolicyFile(const FileSystem& files, std::string_view directory, std::string_view storage_id)
    : files_(files), path_(std::string(directory) + "RGN" + std::string(storage_id)), storage_id_(storage_id) {}

// The storage ID is the last five characters of the path once trailing dots and blanks are cut: a
// path ending in "RGN00012." gives "00012".
ShellPolicyFile::ShellPolicyFile(const FileSystem& files, std::string_view path)
    : files_(files), path_(path), storage_id_(Right(path.substr(0, path.find_last_not_of(". ") + 1), 5)) {}

std::optional<Policy> ShellPolicyFile::Read() const {
  const std::string bytes = files_.ReadAll(path_);
  if (RecordCount(bytes) == 0) return std::nullopt;
  Policy policy = DecodePolicy(bytes);
  // Totals are worked out again from the premiums that were read, as EncodePolicy does before
  // writing.
  RecomputeTotal(policy.Annual);
  RecomputeTotal(policy.RpAp);
  for (CoverageEntry& row : policy.Coverages.Rows) {
    // A row that is not on the policy gets the status of a fresh row, whatever the file held
    // there.
    if (!row.OnPolicy()) row.Status = CoverageEntry{}.Status;
  }
  return policy;
}

// Written beside the old file and put in its place once on disk, so that a failure leaves the policy as it was.
void ShellPolicyFile::Write(const Policy& policy, const Firm& firm) const {
  // The old bytes are needed to carry surplus records over as stale ones.
  const std::string previous = Exists() ? files_.ReadAll(path_) : std::string();
  files_.Replace(path_, EncodePolicy(policy, storage_id_, firm, previous));
}

// Changes the first live record of the given type and leaves the rest of the file alone. `change`
// gets a policy in which only that record's fields are filled and the others have their defaults,
// so it must not rely on them. The header is never matched, since the search starts at record 2.
bool ShellPolicyFile::Update(PolicyRecordType type, const std::function<void(Policy&)>& change) const {
  File file = files_.Open(path_, OpenMode::Update);
  const std::string bytes = file.ReadAll();
  for (int number = 2, last = LastLiveRecord(bytes); number <= last; ++number) {
    std::string record(RecordAt(bytes, number));
    if (TypeOf(record) != type) continue;
    Policy policy;
    FirmFields firm;
    LayRecord(type, policy, firm, RecordReader(record));
    change(policy);
    // Laid over the record as read, so bytes that belong to no field keep their values.
    LayRecord(type, policy, firm, RecordWriter(record));
    file.WriteRecord(number, record);
    file.Close();
    return true;
  }
  // No record of this type exists; none is added and nothing has been written.
  return false;
}

}  // namespace qv
