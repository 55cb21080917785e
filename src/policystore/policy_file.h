// The policy file "RGN" + storage ID. See docs/formats/policy-file.md.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/work_record.h"
#include "platform/file_system.h"
#include "policystore/policy.h"

namespace qv {

inline constexpr int PolicyRecordSize = 128;

// In the order of the file.
enum class PolicyRecordType : std::int16_t {
  Stale = 0,
  Header = 18000,
  AnnualPremiums = 18100,
  RpApPremiums = 18110,
  PackageSections = 18120,
  Amounts = 18130,
  RpApAmounts = 18140,
  Detail = 18200,
  Coverages = 18210,
  Producer = 18220,
  Names = 18230,
  Dates = 18240,
  RevisionIds = 18250,
  InsuredAddress = 18300,
  FirmAddress = 18310,
  ProducerAddress = 18320,
  FirstNamedAmounts = 18400,  // One record for each two manually rated coverages, in steps of 20.
  LastNamedAmounts = 18480,
  FirstMemo = 18600,  // One record for each 80 characters, in steps of 10.
  LastMemo = 18620,
};

// The values in a policy file's bytes, or in any leading part of them, exactly as stored. What has no record there is
// as in an empty policy, with the transaction sequence 1.
Policy DecodePolicy(std::string_view bytes);

// The little that a search over thousands of policies needs of each. Its texts lie in the bytes it was made from.
struct PolicyDigest {
  std::string_view InsuredName;
  std::string_view PolicyNumber;
  std::string_view StateCode;
  std::string_view InceptionDate;
  std::string_view ProducerCode;  // Empty, like the zip code, when its record is not among the bytes.
  std::string_view ZipCode;
  float Premium = 0;  // The stored total, without minimum premium adjustments.
};

// From the leading records, one at least, of a policy file that may be packed.
PolicyDigest DigestOf(std::string_view bytes);

// The file that holds `policy`, with both premium totals summed afresh. `previous` is what the file held before: a file
// never gets shorter, so the records that are left over stay, marked as stale.
std::string EncodePolicy(Policy policy, std::string_view storage_id, const Firm& firm, std::string_view previous = {});

// The file of one policy. It is open only within a call.
class ShellPolicyFile {
 public:
  // `directory` is a drive, or a path that ends in a backslash.
  ShellPolicyFile(const FileSystem& files, std::string_view directory, std::string_view storage_id);
  // For a program that has been handed the file's path.
  ShellPolicyFile(const FileSystem& files, std::string_view path);

  const std::string& Path() const { return path_; }
  bool Exists() const { return files_.Exists(path_); }

  // As stored, except that the totals are summed afresh and a coverage that is off the policy has its first status.
  // None when the file is shorter than a record; error 53 when it is missing.
  std::optional<Policy> Read() const;

  // Creates or replaces the file, in one write.
  void Write(const Policy& policy, const Firm& firm) const;

  // Changes the first record of a type where it lies; false when the file has none. `change` is given a policy that
  // holds this record's values, and nothing else that it sets is stored. No total is recomputed.
  bool Update(PolicyRecordType type, const std::function<void(Policy&)>& change) const;

 private:
  const FileSystem& files_;
  std::string path_;
  std::string storage_id_;
};

}  // namespace qv
