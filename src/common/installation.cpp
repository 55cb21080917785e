#include "common/installation.h"

#include <algorithm>

#include "common/checked.h"
#include "common/layout.h"

namespace qv {
namespace {

// What earlier installations call the package policy type.
constexpr std::string_view OldPackageTypeName = "SMP       ";

// Both records of the file, as one.
struct StoredInstallation : InstallationRecord {
  static constexpr int Size = 2 * InstallationRecord::Size;

  void Layout(auto& record) {
    record.Part(1, Options);
    record.Texts(142, 10, PolicyTypeNames);
    for (int index = 0; PlanEntry & entry : PlanTable) {
      record.Byte(182 + index, entry.PolicyType);
      record.Byte(186 + index, entry.NonSimplified);
      record.Byte(190 + index, entry.Simplified);
      ++index;
    }
    for (int index = 0; ExtraStatus & status : ExtraStatuses) {
      record.Text(194 + 10 * index, 10, status.Name);
      record.Text(224 + 3 * index, 3, status.Code);
      ++index;
    }
    record.Int16(287, MinimumPremiumSwitch);
    record.Int16(289, LookupDateSwitch);
    record.Text(309, 1, StorageIdMode);
    record.Int32(StorageIdCounterPosition, StorageIdCounter);

    constexpr int SecondRecord = InstallationRecord::Size;
    for (int index = 0; RatingCompany & company : RatingCompanies) {
      record.Text(233 + 9 * index, 9, company.CodeText);
      record.Text(SecondRecord + 1 + 60 * index, 60, company.Name);
      record.Byte(SecondRecord + 361 + index, company.DateSlot);
      ++index;
    }
  }
};

void TakeSharedOptions(const InstallOptions& shared, InstallOptions& options) {
  options.LoginMode = shared.LoginMode;
  options.LogMode = shared.LogMode;
  options.TransferMode = shared.TransferMode;
  options.RatingCompanyCount = shared.RatingCompanyCount;
  options.PolicyTypeCount = shared.PolicyTypeCount;
  options.StateCount = shared.StateCount;
  options.ExtraStatusCount = shared.ExtraStatusCount;
}

}  // namespace

std::string InstallationRecord::PolicyTypeName(int policy_type) const {
  return InTable(PolicyTypeNames, policy_type - 1) ? At(PolicyTypeNames, policy_type - 1) : "";
}

InstallationRecord::RatingCompany InstallationRecord::Company(int code) const {
  return InTable(RatingCompanies, code) ? At(RatingCompanies, code) : RatingCompany{};
}

std::int16_t InstallationRecord::PlanCode(int policy_type, bool simplified) const {
  const auto entry = std::ranges::find(PlanTable, policy_type, &PlanEntry::PolicyType);
  if (entry == PlanTable.end()) return DefaultPlanCode;
  const std::int16_t code = simplified ? entry->Simplified : entry->NonSimplified;
  return code == 0 ? DefaultPlanCode : code;
}

Installation ReadInstallationRecord(const FileSystem& files, const WorkRecord& work) {
  Installation installation{work, {}};
  InstallationRecord& record = installation.Record;
  record = ReadRecord<StoredInstallation>(files.Open(installation.InstallationPath(), OpenMode::Read), 1);
  if (record.PolicyTypeNames[1] == OldPackageTypeName) record.PolicyTypeNames[1] = PackageTypeName;
  TakeSharedOptions(record.Options, installation.Options);
  return installation;
}

void WriteInstallationRecord(const FileSystem& files, std::string_view path, const InstallationRecord& record) {
  files.Replace(path, Encode(StoredInstallation{record}));
}

}  // namespace qv
