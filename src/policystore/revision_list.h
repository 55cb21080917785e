// The revisions that one state offers for each coverage.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/coverage.h"
#include "common/installation.h"
#include "common/revision_records.h"
#include "policystore/coverage_table.h"
#include "policystore/policy.h"

namespace qv {

constexpr bool IsSimplifiedRevision(std::string_view id) { return id.starts_with('s'); }
constexpr bool IsFacilityRevision(std::string_view id) { return id.starts_with('F'); }   // automobile and garage
constexpr bool IsFerrowindRevision(std::string_view id) { return id.starts_with('C'); }  // workers' compensation

// The coverage itself, or all three of the property family.
std::vector<Coverage> RowsSharingRevision(Coverage coverage);

// Texts are blank-padded, as stored.
struct RevisionEntry {
  std::string Id;
  std::string Date;  // "mm/dd/yy": when it takes effect for the policy's company and kind of rates
  std::int16_t Record = 0;
  std::string Program;
  std::array<std::string, 2> DataFileNames;  // of a PMF/Deviations revision

  // As menus and panels show it.
  std::string Text() const { return Id + "  " + Date; }
  RatingKind Kind() const { return IsSimplifiedRevision(Id) ? RatingKind::Simplified : RatingKind::NonSimplified; }
};

struct RevisionList {
  ByCoverage<std::vector<RevisionEntry>> Rows;
  bool CutShort = false;  // the state has more revisions than a list holds

  const std::vector<RevisionEntry>& operator[](Coverage coverage) const { return Rows[coverage]; }

  // The entry at a choice's position. Where there is none, an entry whose texts are empty and whose record is 0. The
  // property family shares one choice, and a row of it gives the entry of the choice's record wherever the family
  // lists it.
  const RevisionEntry& Chosen(Coverage coverage, RevisionChoice choice) const;

  // Where a row lists a record: none, at position 0, where it does not.
  RevisionChoice ChoiceOfRecord(Coverage coverage, std::int16_t record) const;

  // The choice of a row's entry, counted from 0.
  RevisionChoice ChoiceOf(Coverage coverage, std::size_t index) const;

  bool HasFacility(Coverage coverage) const;
  bool HasIso(Coverage coverage) const;  // any revision that is not a facility's
  bool HasBothKinds(Coverage coverage) const { return HasFacility(coverage) && HasIso(coverage); }

  // Notes the length of each row in the table.
  void StoreCounts(CoverageTable& table) const;
};

// Which of a record's dates holds.
struct RevisionDating {
  int DateSlot = 0;
  RatesKind Rates = RatesKind::Current;
};

RevisionDating DatingOf(const InstallationRecord& installation, const PolicyTexts& texts);

RevisionEntry EntryOf(const RevisionRecord& record, RevisionDating dating);

// Says whether a record is listed, given what has been listed before it.
using RevisionFilter = std::function<bool(Coverage, const RevisionRecord&, const RevisionList& so_far)>;

// Lists a state's records. Time element and builders' risk get property's revisions when another coverage's follow
// them; a state whose list ends with property's leaves the two without.
RevisionList BuildRevisionList(std::span<const RevisionRecord> records, RevisionDating dating,
                               const RevisionFilter& admits);

// The markup of the one-key message for a list that was cut short.
std::string RevisionLimitWarning(bool spaced);

// Whether a line program rates endorsements and cancellations of a coverage of this kind.
bool HasEndorsementOption(Coverage coverage, RatingKind kind, std::string_view program);

}  // namespace qv
