// The entry program's figures, all invented, and the names of the codes that it stores.

#include <array>
#include <string_view>

#include "common/checked.h"
#include "screen/position.h"
#include "standins/glsetup/entry_screens.h"

namespace qv::standins {
namespace {

using gl::Subline;

struct PackageGroup {
  std::string_view Code;
  std::string_view Name;
  // A multiplier, so 0.90 is a credit of 10 percent and 1.00 changes nothing. In the table below,
  // the preferred factor is never above the standard one.
  float Standard;
  float Preferred;
};

// A monoline policy takes the first without being asked.
constexpr std::array<PackageGroup, 7> PackageGroups{{
    {"(10)", "No Package Credit", 1.00F, 1.00F},
    {"(21)", "Stores", 0.90F, 0.85F},
    {"(22)", "Offices", 0.85F, 0.80F},
    {"(23)", "Apartments and Hotels", 0.90F, 0.85F},
    {"(24)", "Services and Institutions", 0.95F, 0.90F},
    {"(25)", "Manufacturers", 0.95F, 0.90F},
    {"(26)", "Contractors", 1.00F, 0.95F},
}};

struct OptionalItem {
  std::string_view Name;
  // Lowest and highest figure allowed. Equal bounds, as in {900, 900}, leave a single value.
  gl::ItemBounds Bounds;
};

// The first two exclude each other, and so do the last two, which bring a rate deduction instead of a factor. Only the
// seventh reaches the products premium.
constexpr std::array<OptionalItem, 9> OptionalItems{{
    {"Personal and Advertising Injury Exclusion", {900, 900}},
    {"Advertising Injury Exclusion", {950, 950}},
    {"Fire Damage Exclusion", {950, 990}},
    {"Employees as Insureds Exclusion", {960, 990}},
    {"Designated Premises Limitation", {850, 990}},
    {"Aggregate Limit for Each Location", {1010, 1200}},
    {"Contractual Liability Limitation", {900, 990}},
    {"Medical Payments Exclusion, All Premises", {}},
    {"Medical Payments Exclusion, Some Premises", {}},
}};

// The place of a name in its list is its code, so new names go at the end. Where 0 is no real
// code, an empty text holds its place. The menus stop at the first empty name, so the lists must
// have no gaps.
void FillNames(gl::GlSharedState& state) {
  state.StatusNames = {"", "Full Term", "Added", "Reinstated", "Unchanged", "Changed", "Deleted", "Deleted Earlier"};
  state.FormNames = {"Mercantile", "Miscellaneous", "Manufacturing", "Buildings", "Contracting"};
  state.RatingBasisNames = {"", "Occurrence", "Claims Made"};
  state.MaturityNames = {"", "First", "Second", "Third", "Fourth", "Mature"};
  state.DeductibleBasisNames = {"", "Per Claim", "Per Occurrence"};
  state.PremiumBaseNames = {"", "Admissions", "Total Cost", "Area", "Payroll", "Gross Sales", "Other", "Units", "Each"};
  // Runs parallel to the premium base names above: code 4 is "Payroll" and "P".
  state.BasisSymbols = {"", "M", "C", "A", "P", "S", "T", "U", "E"};
  state.PackageStatusNames = {"Package", "Standard Package", "Preferred Package"};
  state.RmfTexts = {"Package", "Company", "Exper.", "Schedule", "Expense", "Term",
                    "Size",    "Other",   "Target", "Deviat.",  "RMF"};
  state.SublineTitles = {
      {"Premises and Operations", "Products and Completed Operations", "Owners and Contractors Protective"}};

  for (const Subline subline : gl::Sublines) {
    const bool lettered = subline == Subline::Products;
    state.LimitLevelNames[subline] = lettered ? gl::Names<4>{"", "A", "B", "C"} : gl::Names<4>{"", "1", "2", "3"};
    for (const int level : {1, 2, 3}) {
      // Copies the level name set just above, so the two assignments cannot change places.
      state.LimitFactorNames[subline][level] = gl::NameOf(state.LimitLevelNames[subline], level);
    }
  }

  state.CoverageTitle = {"Commercial", "General Liability"};
  state.OptionTitle = "Package Modification";
  state.CodeListHeading = "  # Code  Description";
  state.OtherText = "Other";
  state.NumbersCodeList = true;
}

void FillOptions(gl::GlSharedState& state) {
  // Groups count from 1, as the menu does. Factor rows 1 and 2 match the codes of "Standard
  // Package" and "Preferred Package", so preferred stores, group 2, get OptionFactorTable[2][2],
  // which is 0.85.
  for (int sub_option = 1; const PackageGroup& group : PackageGroups) {
    At(state.PackageGroupNames, sub_option) = group.Code;
    At(state.PackageGroupDescriptions, sub_option) = group.Name;
    state.OptionFactorTable[1][sub_option] = group.Standard;
    state.OptionFactorTable[2][sub_option] = group.Preferred;
    ++sub_option;
  }
  // Counts from 0, unlike the groups above; the menu of optional items reads its names from 0 to
  // match.
  for (int number = 0; const OptionalItem& item : OptionalItems) {
    At(state.PolicyFactorTexts, number) = item.Name;
    state.OptionalItemBounds[number] = item.Bounds;
    ++number;
  }

  // The place of "Term" in RmfTexts, counted from 0.
  constexpr int TermFactor = 5;
  // The complement marks all factors but the deviation.
  state.JudgmentFactors = ~FlagWord{gl::rmf::Deviation};
  state.MinimumFactors = {gl::rmf::Option, TermFactor, gl::rmf::Deviation};
}

// Lays out two columns of equal length from row 8, at screen columns 1 and 41. Index 0 is {8, 1}
// and index Lines is {8, 41}, beside it. The entry after both columns has a place of its own in
// row 23.
void FillPickPositions(gl::EntryTables& tables) {
  constexpr int Lines = gl::EntryTables::SecondPickColumn;
  const auto packed = [](ScreenPosition position) { return static_cast<std::int16_t>(position.Packed()); };
  for (int line = 0; line < Lines; ++line) {
    tables.PickPositions[line] = packed({8 + line, 1});
    tables.PickPositions[Lines + line] = packed({8 + line, 41});
  }
  tables.PickPositions[2 * Lines] = packed({23, 41});
}

}  // namespace

void FillEntryTables(gl::GlSharedState& state) {
  FillNames(state);
  FillOptions(state);
  FillPickPositions(state);
  // Codes between the ranges, such as 25000, belong to none of them.
  state.CodeRanges = {{{{10000, 19999}, {40000, 49999}, {50000, 59999}, {60000, 69999}, {90000, 99999}}}};

  using enum gl::LineStatus;
  // The position in a row is the present status, in the order of StatusNames, and the entry is the
  // new one. Deleting an added line leaves None, while deleting an unchanged line gives Deleted,
  // which turns back to Unchanged when the line is chosen again. Changed lines give Rated both
  // ways.
  state.StatusTransitionTable = {
      .WhenDeleted = {{None, None, None, DeletedEarlier, Deleted, Rated, Deleted, DeletedEarlier}},
      .WhenChosen = {{Added, FullTerm, Added, Reinstated, Unchanged, Rated, Unchanged, Reinstated}},
  };
}

}  // namespace qv::standins
