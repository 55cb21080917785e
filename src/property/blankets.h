// Blankets over several states: which can be had, and what the summary shows of them.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "policystore/property_line_file.h"

namespace qv::property {

// The items of the three menus. A choice is an item's number, counted from 1.
inline constexpr std::array<std::string_view, 9> BlanketProcedureNames{
    "Building",
    "Contents",
    "Buildings and Contents - Seperate Average Rates",
    "Buildings and Contents - Combined Average Rates",
    "Value Reporting",
    "Buildings and Value Reporting - Seperate Average Rates",
    "Contents and Value Reporting - Seperate Average Rates",
    "Buildings, Contents, and Value Reporting - Seperate Average Rates",
    "Buildings and Contents - Combined Average Rates\r   and Value Reporting - Seperate Average Rates"};
inline constexpr std::array<std::string_view, 5> TimeElementTypeNames{
    "Business Income", "Business Income - Extended Period", "Business Income - Maximum Period",
    "Business Income - Monthly Limit", "Extra Expense"};
inline constexpr std::array<std::string_view, 4> TimeElementMethodNames{
    "Develop Blanket Time Element Rates Based on Building Floor Area", "Use Highest 80% Coinsurance Building Rates",
    "Develop Blanket Time Element Rates Based on Time Element Limits", "Use Building Blanket Rates"};

// How many states use each item of a menu. It takes two of them to make a multi-state blanket.
class Usage {
 public:
  explicit Usage(std::size_t items) : counts_(items) {}

  void Count(int item, int states = 1);  // An item that the menu does not have is ignored.

  bool Offers(int item) const;
  int MostStates() const;
  // The item itself when it is offered; otherwise the first of the most used, or 0 when none is offered.
  std::int16_t OrDefault(int item) const;

 private:
  std::vector<int> counts_;
};

struct BlanketOffers {
  Usage Procedures{BlanketProcedureNames.size()};
  Usage Types{TimeElementTypeNames.size()};  // Each counts as much as its most used method.
  std::vector<Usage> MethodsOfType{TimeElementTypeNames.size(), Usage(TimeElementMethodNames.size())};
  bool AnyTimeElement = false;
};

BlanketOffers OffersOf(std::span<const PropertyHeaderRecord> states);

// The rows of a state's blankets that belong to the blankets over all states.
Flags<BlanketRow> RowsTakingPart(const PropertyLine& state, const BlanketChoices& choices,
                                 const BlanketTable& all_states);

struct BlanketLine {
  std::string Caption;
  BlanketCells Cells;
};

// Those of `rows` that have a first rate. Under combined average rates, the contents go with the building.
std::vector<BlanketLine> SummaryLines(const BlanketTable& table, Flags<BlanketRow> rows, int procedure);

}  // namespace qv::property
