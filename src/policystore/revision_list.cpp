/*
 * Turns a state's stored revision records into one list per coverage, and finds an entry again
 * from a choice made in it. BuildRevisionList depends on the order of the records, since a change
 * of coverage row is what gets property's revisions copied to time element and builders' risk.
 * Choices carry a record number and a position counted from 1, so that 0 can mean none. The rest
 * decides from a line program's name whether it rates endorsements.
 */
#include "policystore/revision_list.h"

#include <algorithm>

#include "common/checked.h"
#include "common/text.h"

namespace qv {
namespace {

// A list holds this many different revisions, and this many entries once property's have been copied.
constexpr int MostRevisions = 99;
constexpr int MostEntries = 135;
// With 18 property revisions copied to both rows, 99 revisions make 99 + 2 * 18 = 135 entries.
// From there on the copies can use up the entries before the list has 99 different revisions.
constexpr int ManyPropertyRevisions = 18;

constexpr std::array RowsFollowingProperty{Coverage::TimeElement, Coverage::BuildersRisk};

bool FollowsProperty(Coverage coverage) { return IsPropertyFamily(coverage) && coverage != Coverage::Property; }

int EntryCount(const RevisionList& list) {
  int count = 0;
  for (const auto& row : list.Rows) count += Length(row);
  return count;
}

// Leaves the copies out when counting revisions, but not when counting entries. With 20 property
// revisions, their 40 copies and 75 others there are only 95 revisions, yet the 135 entries make
// the list full.
bool IsFull(const RevisionList& list) {
  const int entries = EntryCount(list);
  const int revisions = entries - Length(list[Coverage::TimeElement]) - Length(list[Coverage::BuildersRisk]) -
                        Length(list[Coverage::Spare]);
  return revisions >= MostRevisions ||
         (Length(list[Coverage::Property]) >= ManyPropertyRevisions && entries >= MostEntries);
}

// Each time that property's revisions are followed by another coverage's, time element and builders' risk take them in
// place of what they had.
void CopyPropertyRevisions(RevisionList& list) {
  const auto& property = list[Coverage::Property];
  for (const Coverage row : RowsFollowingProperty) {
    // Cleared before the room is measured, or the row's old entries would take up space meant for
    // the new. With builders' risk empty and 100 entries in the other rows, 20 of them property's,
    // time element gets all 20 and builders' risk the 15 that still fit.
    list.Rows[row].clear();
    const int count = std::clamp(MostEntries - EntryCount(list), 0, Length(property));
    list.Rows[row].assign(property.begin(), property.begin() + count);
  }
}

bool IsFacilityEntry(const RevisionEntry& entry) { return IsFacilityRevision(entry.Id); }

std::string Extension(std::string_view program) { return Mid(program, 9, 4); }

bool NonSimplifiedTakesEndorsements(Coverage coverage, std::string_view program) {
  const std::string edition = Mid(program, 4, 3);
  const bool annual_edition = edition == "NHG" || edition == "ISO";
  switch (coverage) {
    case Coverage::PolicyLevel:
    case Coverage::Spare:
      return true;
    case Coverage::CommercialAuto:
      return !program.starts_with('A') && !annual_edition;
    case Coverage::Garage:
      return !annual_edition;
    case Coverage::WorkersCompensation:
      return false;
    default:
      return Extension(program) != ".EXE";
  }
}

bool SimplifiedTakesEndorsements(Coverage coverage, std::string_view program) {
  if (IsPropertyFamily(coverage)) return !program.starts_with('P');
  switch (coverage) {
    case Coverage::InlandMarine:
      return !program.starts_with('I');
    case Coverage::Crime:
      return Extension(program) == ".EEX";
    case Coverage::Glass:
      return Extension(program) == ".PEX";
    case Coverage::GeneralLiability:
      return !program.starts_with('G');
    default:
      return true;
  }
}

}  // namespace

std::vector<Coverage> RowsSharingRevision(Coverage coverage) {
  if (IsPropertyFamily(coverage)) return {PropertyFamily.begin(), PropertyFamily.end()};
  return {coverage};
}

const RevisionEntry& RevisionList::Chosen(Coverage coverage, RevisionChoice choice) const {
  static const RevisionEntry none;
  // Position 0 becomes index -1, which is in no row, so a choice of nothing ends at the empty
  // entry.
  const int index = choice.Position - 1;
  const RevisionEntry& listed = InTable(Rows[coverage], index) ? At(Rows[coverage], index) : none;
  if (!IsPropertyFamily(coverage) || listed.Record == choice.Record) return listed;
  // Time element and builders' risk may list revisions of their own, or none, where the family's choice is property's.
  for (const Coverage row : PropertyFamily) {
    const RevisionChoice found = ChoiceOfRecord(row, choice.Record);
    if (found.Position != 0) return At(Rows[row], found.Position - 1);
  }
  return none;
}

RevisionChoice RevisionList::ChoiceOf(Coverage coverage, std::size_t index) const {
  return {.Record = At(Rows[coverage], index).Record, .Position = static_cast<std::uint8_t>(index + 1)};
}

RevisionChoice RevisionList::ChoiceOfRecord(Coverage coverage, std::int16_t record) const {
  const auto& entries = Rows[coverage];
  const auto found = std::ranges::find(entries, record, &RevisionEntry::Record);
  // Record 0 stands for no revision and is not accepted as a match. The record number is kept in
  // the result even where the row does not list it, so Chosen can still look for it in the rest of
  // the family.
  if (record == 0 || found == entries.end()) return {.Record = record};
  return ChoiceOf(coverage, static_cast<std::size_t>(found - entries.begin()));
}

bool RevisionList::HasFacility(Coverage coverage) const { return std::ranges::any_of(Rows[coverage], IsFacilityEntry); }

// False for an empty row as well, since all_of holds where there is nothing to test.
bool RevisionList::HasIso(Coverage coverage) const { return !std::ranges::all_of(Rows[coverage], IsFacilityEntry); }

void RevisionList::StoreCounts(CoverageTable& table) const {
  for (const Coverage row : AllCoverageRows) table[row].RevisionCount = static_cast<std::uint8_t>(Rows[row].size());
}

RevisionDating DatingOf(const InstallationRecord& installation, const PolicyTexts& texts) {
  return {.DateSlot = installation.Company(texts.Company).DateSlot, .Rates = texts.Rates};
}

RevisionEntry EntryOf(const RevisionRecord& record, RevisionDating dating) {
  const RevisionDates dates = record.DatesOfSlot(dating.DateSlot);
  return {.Id = record.Id,
          .Date = (dating.Rates == RatesKind::Renewal ? dates.Renewal : dates.Current).Text(),
          .Record = record.Number,
          .Program = record.Names[NameColumn::Program],
          .DataFileNames = {record.Names[NameColumn::DataFile1], record.Names[NameColumn::DataFile2]}};
}

RevisionList BuildRevisionList(std::span<const RevisionRecord> records, RevisionDating dating,
                               const RevisionFilter& admits) {
  RevisionList list;
  std::optional<int> previous_row;
  for (const RevisionRecord& record : records) {
    const std::optional<Coverage> row = CoverageOfRow(record.Row);
    // A record that is turned down leaves previous_row alone, so it neither sets off the copying
    // nor clears a row.
    if (row && !admits(*row, record, list)) continue;
    if (record.Row != previous_row) {
      if (previous_row == RowNumber(Coverage::Property)) CopyPropertyRevisions(list);
      // Revisions of time element's or builders' risk's own replace property's there, and are all that the row counts:
      // counted with property's, the row would run on into the next coverage's revisions.
      if (row && FollowsProperty(*row)) list.Rows[*row].clear();
      previous_row = record.Row;
    }
    // Records of a row that is no coverage's are not listed, but they have by now ended property's
    // run and so set off the copying.
    if (!row) continue;
    // Asked only when another admitted record is waiting, so that a list of exactly 99 revisions
    // with no more to come does not count as cut short.
    list.CutShort = IsFull(list);
    if (list.CutShort) break;
    list.Rows[*row].push_back(EntryOf(record, dating));
  }
  return list;
}

std::string RevisionLimitWarning(bool spaced) {
  // The text spells out the 99 itself, so a change of MostRevisions has to be made here too.
  return std::string(R"(\ \1WARNING:\0 \199\0 Revisions exist for this state.\ )"
                     R"(         Use Install to \1Delete\0 un-necessary revisions.\ )") +
         (spaced ? R"(\ )" : "") + R"(\0\J \1Return \0to continue      \.\ \ )";
}

bool HasEndorsementOption(Coverage coverage, RatingKind kind, std::string_view program) {
  switch (kind) {
    case RatingKind::NonSimplified:
      return NonSimplifiedTakesEndorsements(coverage, program);
    case RatingKind::Simplified:
      return SimplifiedTakesEndorsements(coverage, program);
    default:
      return true;
  }
}

}  // namespace qv
