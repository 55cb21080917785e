// The section factor file of a PMF/Deviations revision, of which the suite itself uses only the minimum premiums. See
// docs/formats/section-factor-file.md.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/installation.h"
#include "platform/file_system.h"
#include "policystore/policy.h"

namespace qv {

struct SectionFactorRecord {
  static constexpr int Size = 128;

  std::array<std::int16_t, 45> Factors{};
  std::int16_t CaptureMark = 0;  // The property coordinator hands it on to the state programs.

  // The factor that is the group's minimum premium. Garage shares commercial automobile's.
  std::int16_t& Minimum(Group group);

  void Layout(auto& record) {
    record.Int16s(24, Factors);
    record.Int16(114, CaptureMark);
  }
};

SectionFactorRecord ReadSectionFactors(const FileSystem& files, std::string_view path);

// Gives every group its minimum from the record, 100 where that has none; or no minimum at all, unless they `apply`.
void SetMinimumPremiums(CoverageGroups& groups, SectionFactorRecord factors, bool apply);

// Takes the minimum premiums from a file on the program drive, and drops the adjustments that rested on the old ones,
// except in a transaction under way.
void LoadSectionFactors(const FileSystem& files, const Installation& installation, std::string_view name,
                        Policy& policy);

// The same from the file that the policy's PMF/Deviations revision names, if it names one. Error 63 when the revision
// list no longer has that revision's record.
void LoadRevisionRecord(const FileSystem& files, const Installation& installation, Policy& policy);

}  // namespace qv
