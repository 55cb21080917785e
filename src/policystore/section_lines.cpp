/*
 * Builds the printed lines of a policy's premiums as text. SectionLines sums the section totals
 * when it is constructed, and Take then adds the lines in print order: the sections, their total,
 * automobile, garage and workers' compensation, and last what belongs to no section. The same
 * class serves the whole policy and a single state; whole_policy_ decides whether minimum premiums
 * and manual coverages count. What gets left out is decided on the plain amounts, before a minimum
 * is applied.
 */
#include "policystore/section_lines.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "common/checked.h"
#include "common/picture.h"
#include "common/text.h"
#include "policystore/premium_rules.h"

namespace qv {
namespace {

constexpr int NoSection = 0;
constexpr int PropertySection = 1;  // With inland marine, crime and glass.
constexpr int LiabilitySection = 2;
constexpr int LastSection = 9;

using SublineNames = std::array<std::string_view, 6>;
constexpr SublineNames NonSimplifiedNames{"Fire", "EC", "VMM", "SL", "OP/AOP", "Other"};
// Names go with the sub-line slots by position, so the nameless fourth place has to stay to keep
// the later ones in step.
constexpr SublineNames SimplifiedNames{"Basic Group I", "Basic Group II", "Broad Form", "", "Special Form", "Other"};
constexpr SublineNames TexasNames{"Fire", "EC", "VMM", "SEC/OP", "OCSF", "SCPF"};
constexpr SublineNames LiabilityNames{"Premises/Oper", "Storekeepers", "Products/Comp Oper",
                                      "OCP",           "Contractual",  "Other"};

bool AnyRated(const Policy& policy, RatingKind kind, std::span<const Coverage> coverages) {
  return std::any_of(coverages.begin(), coverages.end(),
                     [&](Coverage coverage) { return policy.Coverages[coverage].Rated == kind; });
}

bool UsesTexasNames(const Policy& policy) {
  return policy.Texts.StateCode == "TX" && AnyRated(policy, RatingKind::Simplified, PropertyFamily);
}

SublineNames PropertyNames(const Policy& policy) {
  if (UsesTexasNames(policy)) return TexasNames;
  const bool simplified =
      AnyRated(policy, RatingKind::Simplified, std::array{Coverage::Property, Coverage::BuildersRisk});
  return simplified ? SimplifiedNames : NonSimplifiedNames;
}

// Asks the opposite of PropertyNames: one non-simplified coverage in the family is enough for the
// non-simplified names. With property simplified and time element not, outside Texas, property
// prints "Basic Group I" and time element "Fire".
SublineNames TimeElementNames(const Policy& policy) {
  SublineNames names =
      AnyRated(policy, RatingKind::NonSimplified, PropertyFamily) ? NonSimplifiedNames : SimplifiedNames;
  if (UsesTexasNames(policy)) names = TexasNames;
  // Only the Texas names end otherwise; time element's last sub-line is "Other" there too.
  names.back() = "Other";
  return names;
}

bool MayHaveFireFee(const Policy& policy) {
  const std::string state = TrimRight(policy.Texts.StateDescription);
  return state == "New York(31)" || state == "Multi-state(00)";
}

// By section number; the first holds what belongs to no section.
using SectionTotals = std::array<PremiumLine, LastSection + 1>;

void Add(PremiumLine& total, const PremiumLine& line) {
  total.Annual += line.Annual;
  total.RpAp += line.RpAp;
}

bool HasAmount(const PremiumLine& line) { return line.Annual != 0 || line.RpAp != 0; }

PremiumLine Plain(const Policy& policy, Slot slot) {
  return {.Annual = policy.Annual[slot], .RpAp = policy.RpAp[slot]};
}

PremiumLine Plain(const ManualCoverage& coverage) { return {.Annual = coverage.Annual, .RpAp = coverage.RpAp}; }

SectionTotals SumSections(const Policy& policy, std::span<const ManualCoverage> manual) {
  SectionTotals totals;
  for (const ManualCoverage& line : manual) Add(At(totals, SectionOf(line)), Plain(line));
  PremiumLine package;
  for (const Slot slot : EnumRange<Slot::Property, Slot::Glass>) Add(package, Plain(policy, slot));
  Add(At(totals, PropertySection), package);
  Add(At(totals, LiabilitySection), Plain(policy, Slot::GeneralLiability));
  return totals;
}

PremiumLine SumFrom(const SectionTotals& totals, int first_section) {
  PremiumLine sum;
  for (int section = first_section; section <= LastSection; ++section) Add(sum, At(totals, section));
  return sum;
}

float AnnualWithMinimum(const Policy& policy, Coverage coverage) {
  return policy.Coverages.Has(coverage) ? AdjustedPremiums(policy, coverage, Coverage::Garage).Annual : 0.0F;
}

// The total of all sections with the minimum premiums, which the section totals leave out.
PremiumLine AdjustedTotal(const Policy& policy, const SectionTotals& totals) {
  // The RP/AP starts from the section's plain total and gets the groups' adjustments below. The
  // annual side starts at 0 instead and is put together anew from the premiums with their
  // minimums.
  PremiumLine property{.RpAp = At(totals, PropertySection).RpAp};
  if (policy.Coverages.HasAnyOf(PropertyFamily) || policy.Coverages.Has(Coverage::Glass)) {
    property.Annual = policy.Groups[Group::Property].Adjustment + AnnualTotal(policy, Group::Property);
  }
  property.Annual += AnnualWithMinimum(policy, Coverage::InlandMarine);
  property.Annual += AnnualWithMinimum(policy, Coverage::Crime);
  for (const Group group : EnumRange<Group::Property, Group::Crime>)
    property.RpAp += policy.Groups[group].RpApAdjustment;

  // Sections III to IX hold manual coverages only, to which no minimum is applied.
  PremiumLine total = SumFrom(totals, LiabilitySection + 1);
  Add(total, property);
  total.Annual += AnnualWithMinimum(policy, Coverage::GeneralLiability);
  total.RpAp += At(totals, LiabilitySection).RpAp + policy.Groups[Group::GeneralLiability].RpApAdjustment;
  total.Annual = std::max(total.Annual, SumFrom(totals, PropertySection).Annual);
  return total;
}

// A line that does not apply is left empty rather than left out, so that the layout stays the same.
class SectionLines {
 public:
  SectionLines(const Policy& policy, bool whole_policy)
      : policy_(policy),
        whole_policy_(whole_policy),
        manual_(policy.Manual.data(), whole_policy ? policy.Manual.size() : 0),
        totals_(SumSections(policy, manual_)) {}

  PremiumLine AllSections() const { return SumFrom(totals_, PropertySection); }

  std::vector<std::string> Take() && {
    for (int section = PropertySection; section <= LastSection; ++section) {
      if (HasAmount(At(totals_, section))) AddSection(section);
    }
    AddAllSections();
    for (const Coverage coverage : {Coverage::CommercialAuto, Coverage::Garage, Coverage::WorkersCompensation}) {
      AddCoverage(coverage);
    }
    AddManualCoverages(NoSection);
    if (AddSubline("", Slot::Further)) AddEmptyLine();
    // A plain return would copy the member. Moving it uses the object up, which is why Take can be
    // called only on an rvalue.
    return std::move(lines_);
  }

 private:
  bool ShowsSections() const { return policy_.Texts.RatingPlan == RatingPlan::NonSimplified; }

  // Below the minimum the fee is on a line of its own; otherwise it stays within property's last sub-line.
  bool SplitsFireFee() const { return MayHaveFireFee(policy_) && IsBelowMinimum(policy_, Group::Property); }

  void AddEmptyLine() { lines_.emplace_back(); }

  void AddLine(std::string_view name, const PremiumLine& line) {
    // The "M" and the blank on the next line fill the same place, so the RP/AP column stays
    // aligned. A name padded to 25 and an amount of 11 characters put it behind 37 characters.
    std::string text = PadRight(name, 25) + PremiumText(line.Annual) + (line.AtMinimum ? "M" : "");
    if (policy_.Texts.HasRpAp()) text += (line.AtMinimum ? "" : " ") + PremiumText(line.RpAp);
    lines_.push_back(std::move(text));
  }

  void AddLineIf(bool applies, std::string_view name, const PremiumLine& line) {
    applies ? AddLine(name, line) : AddEmptyLine();
  }

  bool AddCoverage(Coverage coverage) {
    const PremiumLine plain = Plain(policy_, SlotOf(coverage));
    // Tests the plain amounts, so a coverage without them gets no line whatever its minimum is.
    // The result lets a caller leave out the sub-lines as well.
    if (!HasAmount(plain)) return false;
    AddLine(CoverageName(coverage), whole_policy_ ? AdjustedPremiums(policy_, coverage, Coverage::Garage) : plain);
    AddEmptyLine();
    return true;
  }

  // Has three outcomes: no line where the slot is zero, an empty line where it has an amount that
  // is not to be shown, and otherwise the amount. The result is true for the last two.
  bool AddSubline(std::string_view name, Slot slot) {
    PremiumLine line = Plain(policy_, slot);
    if (!HasAmount(line)) return false;
    bool applies = slot != Slot::FireFee || SplitsFireFee();
    if (slot == Slot::PropertyOther && SplitsFireFee()) {
      // Takes out the fee that has a line of its own. An "Other" of 120.00 that includes a fee of
      // 20.00 prints as 20.00 and 100.00; an "Other" of 20.00 leaves nothing, and its line is
      // empty. Where the fee is not split off, the 120.00 prints whole and the fee's line is
      // empty.
      Add(line, {.Annual = -policy_.Annual[Slot::FireFee], .RpAp = -policy_.RpAp[Slot::FireFee]});
      applies = line.Annual > 0 || (policy_.Texts.HasRpAp() && line.RpAp > 0);
    }
    AddLineIf(applies, "  " + std::string(name), line);
    return true;
  }

  void AddSublines(const SublineNames& names, std::span<const Slot, 6> slots) {
    for (int index = 0; index < Length(slots); ++index) AddSubline(At(names, index), At(slots, index));
  }

  void AddPropertySection() {
    // Builders' risk shares property's sub-lines, and has a line only in its place.
    if (AddCoverage(Coverage::Property) || AddCoverage(Coverage::BuildersRisk)) {
      if (MayHaveFireFee(policy_)) AddSubline("N.Y. Fire Fee", Slot::FireFee);
      AddSublines(PropertyNames(policy_), PropertySublines);
      AddSubline("Earthquake", Slot::PropertyEarthquake);
      AddEmptyLine();
    }
    if (AddCoverage(Coverage::TimeElement)) {
      AddSublines(TimeElementNames(policy_), TimeElementSublines);
      AddSubline("Earthquake", Slot::TimeElementEarthquake);
      AddEmptyLine();
    }
    for (const Coverage coverage : {Coverage::InlandMarine, Coverage::Crime, Coverage::Glass}) AddCoverage(coverage);
  }

  void AddLiabilitySection() {
    if (!AddCoverage(Coverage::GeneralLiability)) return;
    AddSublines(LiabilityNames, LiabilitySublines);
    AddEmptyLine();
  }

  void AddManualCoverages(int section) {
    for (const ManualCoverage& coverage : manual_) {
      const PremiumLine line = Plain(coverage);
      if (HasAmount(line) && SectionOf(coverage) == section) AddLine(coverage.Name, line);
    }
  }

  void AddSection(int section) {
    if (ShowsSections()) {
      lines_.push_back("SECTION " + std::string(SectionNumeral(section)));
      AddEmptyLine();
    }
    if (section == PropertySection) AddPropertySection();
    if (section == LiabilitySection) AddLiabilitySection();
    AddManualCoverages(section);
    // This is the plain total without minimums, so it can be lower than the coverage lines above
    // it add up to.
    if (ShowsSections()) AddLine("Section Total", At(totals_, section));
    AddEmptyLine();
  }

  void AddAllSections() {
    if (!HasAmount(AllSections())) return;
    AddLineIf(ShowsSections(), "TOTAL ALL SECTIONS", whole_policy_ ? AdjustedTotal(policy_, totals_) : AllSections());
    AddEmptyLine();
  }

  const Policy& policy_;
  bool whole_policy_;
  // Declared ahead of totals_, which is summed from it: members are initialised in the order of
  // their declaration. Empty for a single state.
  std::span<const ManualCoverage> manual_;
  SectionTotals totals_;
  std::vector<std::string> lines_;
};

}  // namespace

std::string PremiumText(float amount) { return Picture("$$######.##", amount); }

std::string_view SectionNumeral(int section) {
  constexpr std::array<std::string_view, 10> Numerals{"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
  return InTable(Numerals, section) ? At(Numerals, section) : "";
}

std::vector<std::string> PolicySectionLines(Policy& policy) {
  // Both sides, not the RP/AP alone, so that the total premium printed below always agrees with the lines above it.
  TotalManualCoverages(policy);
  SectionLines lines(policy, true);
  // Stores the plain sums; the printed "TOTAL ALL SECTIONS" can be higher, since it counts the
  // minimum premiums. The section totals were fixed when the object was constructed, so writing to
  // these slots does not change them.
  policy.Annual[Slot::AllSections] = lines.AllSections().Annual;
  policy.RpAp[Slot::AllSections] = lines.AllSections().RpAp;
  return std::move(lines).Take();
}

std::vector<std::string> StateSectionLines(const Policy& state) { return SectionLines(state, false).Take(); }

}  // namespace qv
