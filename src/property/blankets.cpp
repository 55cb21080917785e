/*
 * Counts how many states use each menu item to find the blankets that can be combined, and picks
 * the rows that a summary shows. OffersOf feeds the menus; RowsTakingPart then filters a state's
 * rows by the choices made, and SummaryLines turns the rows left into lines to print.
 */
#include "property/blankets.h"

#include <algorithm>

#include "common/checked.h"
#include "common/text.h"

namespace qv::property {
namespace {

constexpr int FewestStates = 2;

constexpr auto BlanketRows = EnumRange<BlanketRow::Building, BlanketRow::ValueReporting>;
constexpr auto TimeElementRows = EnumRange<BlanketRow::FirstTimeElement, BlanketRow::LastTimeElement>;
// These rows follow the procedure chosen; the other rows follow the time element type and method.
constexpr Flags<BlanketRow> ProcedureRows{BlanketRow::Building, BlanketRow::Contents, BlanketRow::ValueReporting};

// The row flags in which a state must agree with the blanket over all states.
constexpr FlagWord MatchingTerms{1, 2, 3, 9};

// Menu numbers counted from 1: the two names that have buildings and contents at combined average
// rates.
constexpr std::array CombinedRateProcedures{4, 9};

// Counted from 0.
int TypeIndex(BlanketRow row) { return static_cast<int>(row) - static_cast<int>(BlanketRow::FirstTimeElement); }

bool TakesPart(const PropertyHeaderRecord& state, const BlanketChoices& choices, BlanketRow row) {
  if (ProcedureRows.Has(row)) return state.BlanketProcedure == choices.BlanketProcedure;
  return TestBit(state.TimeElementTypes, choices.TimeElementBlanketType) &&
         state.TimeElementMethod == choices.TimeElementMethod;
}

std::string Caption(BlanketRow row) {
  switch (row) {
    case BlanketRow::Building:
      return "Building";
    case BlanketRow::Contents:
      return "Contents";
    case BlanketRow::ValueReporting:
      return "Value Reporting";
    default:
      // Cut to fit the report, so "Business Income - Monthly Limit" becomes "Business Income".
      return Left(At(TimeElementTypeNames, TypeIndex(row)), 15);
  }
}

}  // namespace

void Usage::Count(int item, int states) {
  if (InTable(counts_, item - 1)) At(counts_, item - 1) += states;
}

bool Usage::Offers(int item) const { return InTable(counts_, item - 1) && At(counts_, item - 1) >= FewestStates; }

int Usage::MostStates() const { return std::ranges::max(counts_); }

std::int16_t Usage::OrDefault(int item) const {
  // With counts 0, 2, 3, 3 item 1 is not offered and item 3, the first of the highest, takes its
  // place. With 1, 0, 1 that would be item 1, which one state alone uses, so the result is 0.
  if (!Offers(item)) item = static_cast<int>(std::ranges::max_element(counts_) - counts_.begin()) + 1;
  return static_cast<std::int16_t>(Offers(item) ? item : 0);
}

BlanketOffers OffersOf(std::span<const PropertyHeaderRecord> states) {
  BlanketOffers offers;
  for (const PropertyHeaderRecord& state : states) {
    if (state.BlanketedRows.HasAny(ProcedureRows)) offers.Procedures.Count(state.BlanketProcedure);
    for (const BlanketRow row : TimeElementRows) {
      if (!state.BlanketedRows.Has(row)) continue;
      offers.AnyTimeElement = true;
      At(offers.MethodsOfType, TypeIndex(row)).Count(state.TimeElementMethod);
    }
  }
  // Two states with the same type but different methods count as 1, which is too few to offer the
  // type.
  for (int type = 1; const Usage& methods : offers.MethodsOfType) offers.Types.Count(type++, methods.MostStates());
  return offers;
}

Flags<BlanketRow> RowsTakingPart(const PropertyLine& state, const BlanketChoices& choices,
                                 const BlanketTable& all_states) {
  const auto terms = [](const BlanketTable& table, BlanketRow row) { return At(table.RowFlags, row) & MatchingTerms; };
  Flags<BlanketRow> rows;
  for (const BlanketRow row : BlanketRows) {
    rows.Set(row, terms(state.Blankets, row) == terms(all_states, row) && TakesPart(state.Header, choices, row));
  }
  return rows;
}

std::vector<BlanketLine> SummaryLines(const BlanketTable& table, Flags<BlanketRow> rows, int procedure) {
  const auto listed = [&](BlanketRow row) { return rows.Has(row) && At(table.Rows, row).front().Rate != 0; };
  // Settled before the contents are cleared. Without a building line to join, the contents keep
  // their own.
  const bool combined = std::ranges::count(CombinedRateProcedures, procedure) != 0 && listed(BlanketRow::Building);
  if (combined) rows.Clear(BlanketRow::Contents);

  std::vector<BlanketLine> lines;
  for (const BlanketRow row : BlanketRows) {
    if (listed(row)) lines.push_back({Caption(row), At(table.Rows, row)});
  }
  if (combined) {
    // The building is the first row looked at and is known to be listed, so it is in front.
    lines.front().Caption = "Bldg. and Cnts.";
    for (int column = 0; column < BlanketColumnCount; ++column) {
      At(lines.front().Cells, column) += At(At(table.Rows, BlanketRow::Contents), column);
    }
  }
  return lines;
}

}  // namespace qv::property
