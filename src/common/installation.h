// The installation record, which all workstations share. See docs/formats/installation-record.md.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/work_record.h"

namespace qv {

// The name under which the package policy type is known, whichever rating plan it has.
inline constexpr std::string_view PackageTypeName = "SMP/CPP   ";

// The plan code of a policy whose type has none of its own.
inline constexpr std::int16_t DefaultPlanCode = 2;

// Texts are blank-padded, as stored.
struct InstallationRecord {
  static constexpr int Size = 384;
  // Where the storage-ID counter lies, for those who advance it in place.
  static constexpr int StorageIdCounterPosition = 310;

  struct ExtraStatus {
    std::string Name;
    std::string Code;  // Blank: there is no such status.
  };

  struct RatingCompany {
    std::string Name;
    std::string CodeText;
    std::uint8_t DateSlot = 0;  // Which of a revision's dates hold for this company.
  };

  // The plan codes of one policy type.
  struct PlanEntry {
    std::uint8_t PolicyType = 0;
    std::uint8_t NonSimplified = 0;
    std::uint8_t Simplified = 0;
  };

  InstallOptions Options;
  std::array<std::string, 4> PolicyTypeNames;  // Policy type 1 first.
  std::array<PlanEntry, 4> PlanTable;
  std::array<ExtraStatus, 3> ExtraStatuses;      // Policy statuses 7 to 9.
  std::array<RatingCompany, 6> RatingCompanies;  // Company 0 first.
  std::int16_t MinimumPremiumSwitch = 0;
  std::int16_t LookupDateSwitch = 0;
  std::string StorageIdMode;
  std::int32_t StorageIdCounter = 0;

  bool AppliesMinimumPremiums() const { return MinimumPremiumSwitch == 1; }
  bool UsesLookupDate() const { return LookupDateSwitch == 1; }
  bool CountsStorageIds() const { return StorageIdMode == "2"; }

  // These take codes from policy files: one outside its table gives an empty name or company.
  std::string PolicyTypeName(int policy_type) const;
  RatingCompany Company(int code) const;

  // The plan code of a policy type under a rating plan; 2 where the table has none.
  std::int16_t PlanCode(int policy_type, bool simplified) const;
};

// All that a program knows about the place where it runs.
struct Installation : WorkRecord {
  InstallationRecord Record;

  std::string InstallationPath() const { return Drives.Data + InstallationFile; }
  std::string OperatorPath() const { return Drives.Data + OperatorFile; }
};

// Reads the record that the work file names; its options 10 to 16 replace the work file's.
Installation ReadInstallationRecord(const FileSystem& files, const WorkRecord& work);

// For the installer: replaces the file.
void WriteInstallationRecord(const FileSystem& files, std::string_view path, const InstallationRecord& record);

}  // namespace qv
