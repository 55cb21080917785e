#include "policystore/revision_choice.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "common/dates.h"
#include "common/text.h"

namespace qv {
namespace {

using EntryTest = std::function<bool(const RevisionEntry&)>;

bool AnyEntry(const RevisionEntry& /*entry*/) { return true; }
bool FacilityEntry(const RevisionEntry& entry) { return IsFacilityRevision(entry.Id); }
bool IsoEntry(const RevisionEntry& entry) { return !FacilityEntry(entry); }

// The letters beyond "A" mark the rates of other workers' compensation products, and only Ferrowind's can be run.
bool RunnableCompensationEntry(const RevisionEntry& entry) {
  return IsFerrowindRevision(entry.Id) || CharAt(entry.Id, 1) <= 'A';
}

bool SuitsPlan(const RevisionEntry& entry, RatingPlan plan) {
  return plan == RatingPlan::None || IsSimplifiedRevision(entry.Id) == (plan == RatingPlan::Simplified);
}

RevisionChoice RevisionWithId(const RevisionList& list, Coverage row, std::string_view id) {
  for (std::size_t index = 0; index < list[row].size(); ++index) {
    if (TrimRight(list[row][index].Id) == TrimRight(id)) return list.ChoiceOf(row, index);
  }
  return {};
}

// The latest revision in effect; of equal dates the first. Among PMF revisions a later first letter counts for more
// than a later date, and one taken for its letter sets the date to beat: the latest of that letter wins in any order.
RevisionChoice LatestRevision(const RevisionList& list, Coverage row, int lookup_day, const EntryTest& considers) {
  RevisionChoice choice;
  std::pair best{0, DateNumber(EarliestDate)};
  for (std::size_t index = 0; index < list[row].size(); ++index) {
    const RevisionEntry& entry = list[row][index];
    const int letter = row == Coverage::PolicyLevel ? static_cast<unsigned char>(CharAt(entry.Id, 1)) : 0;
    const std::pair rank{letter, DateNumber(entry.Date)};
    if (!considers(entry) || rank.second > lookup_day || rank <= best) continue;
    choice = list.ChoiceOf(row, index);
    best = rank;
  }
  return choice;
}

// A revision of the policy's rating plan where one is in effect, and otherwise any.
RevisionChoice RevisionInEffect(const RevisionList& list, Coverage row, const RevisionTerms& terms,
                                const EntryTest& considers) {
  if (row != Coverage::PolicyLevel) {
    const RevisionChoice suited = LatestRevision(list, row, terms.LookupDay, [&](const RevisionEntry& entry) {
      return considers(entry) && SuitsPlan(entry, terms.Plan);
    });
    if (suited.Record != 0) return suited;
  }
  return LatestRevision(list, row, terms.LookupDay, considers);
}

// The three property lines count as one.
bool IsRated(const CoverageTable& table, Coverage row) {
  return IsPropertyFamily(row) ? table.HasAnyOf(PropertyFamily) : table.Has(row);
}

// Property's position would name another entry in a row that lists revisions of its own, or none; such a row takes
// property's record at no position of its own.
void SharePropertyRevision(const RevisionList& list, CoverageTable& table) {
  const std::int16_t record = table[Coverage::Property].Revision.Record;
  for (const Coverage row : PropertyFamily) table[row].Revision = list.ChoiceOfRecord(row, record);
}

void ChooseAutomobileRevisions(const RevisionList& list, Coverage row, const RevisionTerms& terms,
                               std::string_view rated_id, CoverageTable& table) {
  RevisionChoice& choice = table[row].Revision;
  RevisionChoice& alternative = table.Alternative(row);
  if (terms.Keep && table.Has(row)) {
    choice = RevisionWithId(list, row, rated_id);
    if (choice.Record != 0 && IsFacilityRevision(rated_id) && list.HasIso(row) && terms.IsNewPolicy) {
      alternative = std::exchange(choice, {});
    }
  } else if (list.HasIso(row) || !terms.IsNewPolicy) {
    choice = RevisionInEffect(list, row, terms, IsoEntry);
    const RevisionChoice facility = LatestRevision(list, row, terms.LookupDay, FacilityEntry);
    if (facility.Record != 0) alternative = facility;
  } else {
    choice = RevisionInEffect(list, row, terms, AnyEntry);
  }

  // A coverage that is placed with a facility stays there when its revision is chosen by date.
  const bool redated = !terms.Keep && table.Has(row) && IsFacilityRevision(rated_id);
  if (!list.HasFacility(row) || !(terms.IsRenewal || terms.IsNewPolicy || redated)) return;
  if (IsFacilityRevision(rated_id)) {
    std::swap(choice, alternative);
  } else if (!list.HasIso(row)) {
    alternative = choice;
  }
}

}  // namespace

RevisionTerms TermsOfRevisionChoice(const HandOff& hand_off, const PolicyTexts& texts, bool uses_lookup_date) {
  const ModeFlags& flags = hand_off.Flags;
  const bool endorsing = flags.Has(Mode::Endorse);
  const std::string& policy_date = uses_lookup_date ? texts.RevisionLookupDate : texts.InceptionDate;
  const bool by_endorsement_date = endorsing && hand_off.RateDateBasis == RateDateBasis::EndorsementDate;
  return {.Keep = (endorsing && hand_off.RateDateBasis == RateDateBasis::InceptionDate) ||
                  flags.HasAny(Mode::RequoteCoverage, Mode::RequotePolicy, Mode::Cancel, Mode::PrintCoverage,
                               Mode::PrintEntirePolicy),
          .LookupDay = DateNumber(by_endorsement_date ? texts.EffectiveDate : policy_date),
          .Plan = texts.RatingPlan,
          .IsNewPolicy = flags.Has(Mode::NewPolicy),
          .IsRenewal = flags.HasAny(Mode::RenewCoverage, Mode::RenewPolicy)};
}

void ChooseRevisions(const RevisionList& list, const RevisionTerms& terms, const ByCoverage<std::string>& rated_ids,
                     CoverageTable& table) {
  for (const Coverage row : AllCoverageRows) {
    if (HasFacilityRevisions(row)) {
      ChooseAutomobileRevisions(list, row, terms, rated_ids[row], table);
    } else if (terms.Keep && (row == Coverage::PolicyLevel || IsRated(table, row))) {
      table[row].Revision = RevisionWithId(list, row, rated_ids[row]);
    } else {
      const bool compensation = row == Coverage::WorkersCompensation;
      table[row].Revision = RevisionInEffect(list, row, terms, compensation ? RunnableCompensationEntry : AnyEntry);
    }
  }
  SharePropertyRevision(list, table);
}

void ReturnUnusedFacilities(const RevisionList& list, CoverageTable& table) {
  for (const Coverage row : {Coverage::CommercialAuto, Coverage::Garage}) {
    if (!table.Has(row) && list.HasIso(row) && FacilityEntry(list.Chosen(row, table[row].Revision))) {
      std::swap(table[row].Revision, table.Alternative(row));
    }
  }
}

void ChooseStateRevisions(const RevisionList& list, const RevisionTerms& terms,
                          const ByCoverage<std::string>& rated_ids, CoverageTable& table) {
  for (const Coverage row : AllCoverageRows) {
    const bool rated = IsRated(table, row) || (row == Coverage::PolicyLevel && !IsBlank(rated_ids[row]));
    table[row].Revision =
        terms.Keep && rated ? RevisionWithId(list, row, rated_ids[row]) : RevisionInEffect(list, row, terms, AnyEntry);
  }
  SharePropertyRevision(list, table);
}

}  // namespace qv
