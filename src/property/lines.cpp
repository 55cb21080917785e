/*
 * Maps a line to its name, its amount slots and its pending mark, keeping no state of its own.
 */
#include "property/lines.h"

#include "policystore/fire_line_file.h"

namespace qv::property {

std::string_view LineName(Coverage line) {
  switch (line) {
    case Coverage::PolicyLevel:
      return "PMF";
    case Coverage::WorkersCompensation:
      return "Workers Compensation";
    case ExperienceRating:
      return "Experience Rating";
    default:
      return CoverageName(line);
  }
}

// A property-family line gets the slots of the whole family, since one program rates them; general
// liability adds its sublines to its own slot.
std::vector<Slot> SlotsOfLine(Coverage line) {
  std::vector<Slot> slots;
  const auto add = [&](const auto& more) { slots.insert(slots.end(), more.begin(), more.end()); };
  if (IsPropertyFamily(line)) {
    add(EnumRange<Slot::Property, Slot::BuildersRisk>);
    add(PropertySublines);
    add(TimeElementSublines);
    add(EarthquakeSlots);
    return slots;
  }
  slots.push_back(SlotOf(line));
  if (line == Coverage::GeneralLiability) add(LiabilitySublines);
  return slots;
}

void MakeOnlyPending(CoverageTable& table, Coverage line) {
  ClearOtherPending(table, line);
  // The clearing above passes over `line`, so its old mark is replaced here: `Simplified` up to
  // general liability, `NonSimplified` after it.
  table[line].Pending = PendingKindOf(line);
}

void ClearOtherPending(CoverageTable& table, Coverage line) {
  for (const Coverage row : RatedCoverageRows) {
    if (row != line) table[row].Pending = RatingKind::None;
  }
}

}  // namespace qv::property
