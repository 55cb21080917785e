/*
 * Loads the minimum premiums of a policy's coverage groups from the file that its revision names.
 * LoadRevisionRecord finds the revision and the file's name; LoadSectionFactors reads the file,
 * writes the minimums to the policy and then clears the adjustments where no transaction is under
 * way.
 */
#include "policystore/section_factors.h"

#include <string>

#include "common/layout.h"
#include "common/revision_records.h"
#include "common/text.h"

namespace qv {

std::int16_t& SectionFactorRecord::Minimum(Group group) {
  constexpr EnumArray<Group, std::size_t, 6, 1> FactorOf{{26, 27, 28, 29, 34, 34}};
  return Factors.at(FactorOf[group]);
}

SectionFactorRecord ReadSectionFactors(const FileSystem& files, std::string_view path) {
  return ReadRecord<SectionFactorRecord>(files.Open(path, OpenMode::Read), 1);
}

// Takes the record by value because Minimum hands out a reference that can be written through, and
// so cannot be called on a const record.
void SetMinimumPremiums(CoverageGroups& groups, SectionFactorRecord factors, bool apply) {
  constexpr std::int16_t UsualMinimum = 100;
  for (const Group group : EnumRange<Group::Property, Group::Garage>) {
    const std::int16_t filed = factors.Minimum(group) != 0 ? factors.Minimum(group) : UsualMinimum;
    groups[group].MinimumPremium = apply ? filed : std::int16_t{0};
  }
}

void LoadSectionFactors(const FileSystem& files, const Installation& installation, std::string_view name,
                        Policy& policy) {
  SetMinimumPremiums(policy.Groups, ReadSectionFactors(files, installation.Drives.Program + std::string(name)),
                     installation.Record.AppliesMinimumPremiums());
  // A transaction under way keeps them, and those held at its start, since its RP/AP rests on them in any run.
  if (policy.Texts.HasRpAp()) return;
  for (const Group group : MinimumGroups) policy.Groups[group].ClearAdjustments();
}

void LoadRevisionRecord(const FileSystem& files, const Installation& installation, Policy& policy) {
  const auto revision =
      ReadRevisionRecord(files, installation.Drives.Program, policy.Coverages[Coverage::PolicyLevel].Revision.Record);
  if (!revision) throw RunError(ErrorNumber::BadRecordNumber, RevisionFileName);
  const bool simplified = policy.Texts.RatingPlan == RatingPlan::Simplified;
  const std::string name = revision->FileName(simplified ? NameColumn::SimplifiedDataFile1 : NameColumn::DataFile1);
  // A name that starts with a blank means that the revision names no such file; the policy's
  // minimums and adjustments then stay as they are.
  if (CharAt(name, 1) != ' ') LoadSectionFactors(files, installation, name, policy);
}

}  // namespace qv
