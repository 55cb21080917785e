#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "common/coverage.h"
#include "common/flag_word.h"

namespace qv {

// The kind of revision that a coverage was rated with, or is about to be.
enum class RatingKind : std::uint8_t {
  None = 0,
  NonSimplified = 1,
  Simplified = 2,
  Ferrowind = 3,  // workers' compensation only, and never pending
};

enum class CoverageStatus {
  Started = 0,                  // The coverage's program has been started
  NonSimplifiedEndorsable = 1,  // ... with a revision that takes endorsements and cancellations.
  SimplifiedEndorsable = 2,
};

constexpr CoverageStatus EndorsableStatus(RatingKind kind) {
  return kind == RatingKind::Simplified ? CoverageStatus::SimplifiedEndorsable
                                        : CoverageStatus::NonSimplifiedEndorsable;
}

// What the operator knows the two rating plans as.
constexpr std::string_view KindName(RatingKind kind) {
  return kind == RatingKind::Simplified ? "Simplified" : "Non-Simplified";
}

// Which revision a coverage is rated with. Both numbers are 0 when none is chosen.
struct RevisionChoice {
  std::int16_t Record = 0;    // in the revision list file
  std::uint8_t Position = 0;  // among the state's revisions for the coverage, from 1

  bool operator==(const RevisionChoice&) const = default;
};

// One row of the coverage table.
struct CoverageEntry {
  static constexpr int Size = 10;

  RatingKind Rated = RatingKind::None;
  RatingKind Pending = RatingKind::None;
  RevisionChoice Revision;
  Flags<CoverageStatus> Status{CoverageStatus::Started};
  std::uint8_t RevisionCount = 0;  // how many revisions the state lists for the coverage
  // Not 0 when the current transaction changed the coverage. The policy level keeps the record number of the chosen
  // loss cost multiplier revision here instead.
  std::int16_t ChangeMark = 0;

  bool OnPolicy() const { return Rated != RatingKind::None; }
  bool IsPending() const { return Pending != RatingKind::None; }

  // Its files are then in a form that only a program with the endorsements and cancellations option reads.
  bool WasStartedEndorsable(RatingKind kind) const {
    return Status.Has(CoverageStatus::Started) && Status.Has(EndorsableStatus(kind));
  }

  // The row as the policy file and the fire line file both store it, from position `first` on.
  void Layout(auto& record, int first) {
    record.Byte(first, Rated);
    record.Int16(first + 1, Revision.Record);
    record.Byte(first + 3, Pending);
    record.Flags(first + 4, Status);
    record.Byte(first + 6, RevisionCount);
    record.Int16(first + 7, ChangeMark);
    record.Byte(first + 9, Revision.Position);
  }

  bool operator==(const CoverageEntry&) const = default;
};

// What is on the policy and what is still to be rated. The rating programs follow its pending marks from one to the
// next.
struct CoverageTable {
  ByCoverage<CoverageEntry> Rows;
  RevisionChoice AutoAlternative;  // the facility revisions
  RevisionChoice GarageAlternative;

  CoverageEntry& operator[](Coverage coverage) { return Rows[coverage]; }
  const CoverageEntry& operator[](Coverage coverage) const { return Rows[coverage]; }

  // `coverage` is commercial automobile or garage.
  RevisionChoice& Alternative(Coverage coverage) {
    return coverage == Coverage::Garage ? GarageAlternative : AutoAlternative;
  }
  const RevisionChoice& Alternative(Coverage coverage) const {
    return coverage == Coverage::Garage ? GarageAlternative : AutoAlternative;
  }

  bool Has(Coverage coverage) const { return Rows[coverage].OnPolicy(); }
  bool HasAnyOf(const auto& coverages) const {
    return std::any_of(coverages.begin(), coverages.end(), [this](Coverage coverage) { return Has(coverage); });
  }

  // One program rates the property family, so a choice of any of the three goes to the row it is already rated under.
  // Property and time element together go under builders' risk.
  Coverage RowToRate(Coverage chosen) const {
    using enum Coverage;
    if (!IsPropertyFamily(chosen) || !HasAnyOf(PropertyFamily)) return chosen;
    if (Has(Property)) return Has(TimeElement) && !Has(BuildersRisk) ? BuildersRisk : Property;
    return Has(TimeElement) ? TimeElement : BuildersRisk;
  }

  std::int16_t& MultiplierRecord() { return Rows[Coverage::PolicyLevel].ChangeMark; }
  std::int16_t MultiplierRecord() const { return Rows[Coverage::PolicyLevel].ChangeMark; }

  bool operator==(const CoverageTable&) const = default;
};

}  // namespace qv
