// LOSSCOST\LOSREV: the installed revisions of the loss cost multipliers. See docs/formats/loss-cost-revisions.md.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace qv {

inline constexpr std::string_view LossCostDirectory = "LOSSCOST";

// In a multiplier name, in place of a policy type's digit.
inline constexpr char AllPolicyTypes = 'L';

struct LossCostRevisionRecord {
  static constexpr int Size = 32;

  std::string StateCode;
  std::string Date;  // "mmddyy"
  // Of the multiplier file. Its three last characters say whom it is for: the policy type or "L" for all of them, the
  // loss cost status, and the rating company counted from 1.
  std::string Name;
  std::string SecondName;

  std::int16_t Number = 0;  // Not stored: where in the file the record was read.

  std::string DateText() const;  // "mm/dd/yy"
  bool IsForAllPolicyTypes() const;
  bool IsForPolicyType(int policy_type) const;
  bool IsFor(int company, std::string_view status) const;

  // The name that the same revision has for another policy type.
  std::string NameForPolicyType(char policy_type) const;

  void Layout(auto& record) {
    record.Text(1, 2, StateCode);
    record.Text(3, 6, Date);
    record.Text(9, 12, Name);
    record.Text(21, 12, SecondName);
  }
};

bool HasLossCostDirectory(const FileSystem& files, std::string_view data_drive);

// A state's revisions in file order. None when the file is missing or too short to hold any, or the state is unknown.
std::optional<std::vector<LossCostRevisionRecord>> ReadLossCostRecords(const FileSystem& files,
                                                                       std::string_view data_drive,
                                                                       std::string_view state_code);

// For the installer: replaces the file, and makes its directory when there is none. A state's records keep their order.
void WriteLossCostFile(const FileSystem& files, std::string_view data_drive,
                       std::vector<LossCostRevisionRecord> records);

}  // namespace qv
