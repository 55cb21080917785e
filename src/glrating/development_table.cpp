/*
 * Prints a premium chain as a full table or as one condensed summary. PrintDevelopmentTable picks
 * the last item by the line's status, lets BuildChainItemList choose what is worth showing, cuts
 * the list into blocks and hands each to PrintBlock. PrintSummaryLine skips that choice and prints
 * a fixed set of items. Both take their captions from ChainItemLabel, and both only read the line
 * and the shared state.
 */
#include "glrating/development_table.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "common/number_text.h"
#include "common/picture.h"
#include "common/text.h"

namespace qv::gl {
namespace {

constexpr std::size_t ItemsPerBlock = 8;

// Where 1 is neutral the sign is ignored, so a stored -1 is hidden just like 1. A subtotal depends
// on its neighbour instead of its value, and a kind with no case here is hidden.
bool IsShown(ItemKind kind, float value, bool next_works_on_it) {
  switch (kind) {
    case ItemKind::Always:
    case ItemKind::AlwaysOperand:
      return true;
    case ItemKind::UnlessOne:
      return std::abs(value) != 1;
    case ItemKind::UnlessZero:
      return value != 0;
    case ItemKind::Subtotal:
      return next_works_on_it;
    default:
      return false;
  }
}

// A line that the transaction touched goes on to its return or additional premium.
ChainItem LastItem(const ClassLine& line, ChainKind chain) {
  const LineStatus status = line.BatchIntegers.Status;
  const bool touched = IsLineInUse(status) && status != LineStatus::FullTerm && status != LineStatus::Unchanged;
  return touched && chain != ChainKind::Minimum ? ChainItem::ProRatedPremium : ChainItem::Premium;
}

// Only the change and what is made of it have a sign of their own.
float ShownValue(const Chain& chain, ChainItem item) {
  return item == ChainItem::Change || item == ChainItem::ProRatedPremium ? chain[item] : std::abs(chain[item]);
}

bool IsWhole(float value) { return value == std::trunc(value); }

// With multipliers on, a rate of 2 outside the minimum chain goes through PrintRate and keeps two
// decimals, where another item worth 2 takes the whole-number picture.
std::string ValueText(const GlSharedState& state, ChainKind chain, ChainItem item, float value) {
  if (item == ChainItem::Rate && chain != ChainKind::Minimum && state.LossCostMultiplierSwitch) return PrintRate(value);
  return Picture(IsWhole(value) ? state.PrintPictures.Whole : state.PrintPictures.Factor, value);
}

void PrintBlock(Report& report, const GlSharedState& state, const ClassLine& line, ChainKind chain,
                std::span<const ChainItem> items, ChainItem premium) {
  report.Select(Color::Emphasis);
  // The printed number is the enumerator's own value, so reordering ChainItem renumbers the
  // printout.
  for (const ChainItem item : items) report.Print(Picture(state.PrintPictures.Whole, static_cast<int>(item)));
  report.PrintLine();
  report.Select(Color::Normal);
  for (const ChainItem item : items) report.Print(PadLeft(ChainItemLabel(state, line, chain, item), ColumnWidth));
  report.PrintLine();
  for (const ChainItem item : items) {
    const float value = ShownValue(line.PremiumChain[chain], item);
    // `premium` is the last item of the whole list, not of the block, so only the final block has
    // an emphasised value.
    report.Select(item == premium ? Color::Emphasis : Color::Normal);
    report.Print(item == premium ? Picture(state.PrintPictures.Premium, value) : ValueText(state, chain, item, value));
  }
  report.Select(Color::Normal);
  report.PrintLine();
}

std::string ModificationLabel(const GlSharedState& state, const ClassLine& line) {
  constexpr Table<std::string_view, 3, 1> ByScheduleKind{{"*RMF", "*PMF", "*M0 "}};
  // ScheduleKind counts only for a line whose class state is Fixed; other lines take entry 1.
  return std::string(ByScheduleKind[line.BatchIntegers.ClassState == Lookup::Fixed ? state.ScheduleKind : 1]);
}

}  // namespace

ChainItemList BuildChainItemList(const ByChainItem<ItemKind>& kinds, const Chain& chain, ChainItem last) {
  ChainItemList list;
  bool next_works_on_it = false;
  // Runs from the last item to the first, because a subtotal is kept only if the next kept item
  // works on it. A hidden item leaves the flag as it was: if the factor after a subtotal is 1 and
  // hidden, the item kept after that factor decides.
  for (int number = static_cast<int>(last); number >= 0; --number) {
    const auto item = static_cast<ChainItem>(number);
    if (!IsShown(kinds[item], chain[item], next_works_on_it)) continue;
    list.push_back(item);
    next_works_on_it = kinds[item] != ItemKind::Always && kinds[item] != ItemKind::Subtotal;
  }
  std::ranges::reverse(list);
  return list;
}

std::string PrintRate(float rate) {
  // 0.182 prints with three decimals, 4.25 with two, 37.5 with one and 120 with none. The pictures
  // are all nine wide, so columns line up.
  return Picture(rate < 0.25F ? "#####.###" : rate < 10 ? "######.##" : rate < 100 ? "#######.#" : "#########", rate);
}

std::string ChainItemLabel(const GlSharedState& state, const ClassLine& line, ChainKind chain, ChainItem item) {
  const bool has_deductible = line.PremiumChain[chain].Deductible != 0;
  if (item == ChainItem::Modification) return ModificationLabel(state, line);
  // This label opens the bracket that the deductible's label closes, so both must depend on the
  // same test.
  if (item == ChainItem::IncreasedLimits) return has_deductible ? "*(ILF" : "*ILF";
  if (item == ChainItem::Deductible && has_deductible) return "-Ded)";
  return state.ChainItemLabels[chain][item].Text();
}

void PrintDevelopmentTable(Report& report, const GlSharedState& state, const ClassLine& line, ChainKind chain,
                           int gap) {
  const ChainItemList items =
      BuildChainItemList(state.ChainItemKinds[chain], line.PremiumChain[chain], LastItem(line, chain));
  for (std::size_t first = 0; first < items.size(); first += ItemsPerBlock) {
    // Three printed rows and the gap: this count must follow a change to the rows of PrintBlock.
    report.PrintReportLine(3 + gap);
    const auto block = std::span(items).subspan(first, std::min(ItemsPerBlock, items.size() - first));
    // The last item is asked for only inside the loop, so an empty list prints nothing.
    PrintBlock(report, state, line, chain, block, items.back());
    for (int empty = 0; empty < gap; ++empty) report.PrintLine();
  }
}

void PrintSummaryLine(Report& report, const GlSharedState& state, const ClassLine& line) {
  std::string labels;
  std::string values;
  const auto add = [&](ChainKind chain, ChainItem item) {
    // Every label but the rate's begins with its operator.
    const std::string label = ChainItemLabel(state, line, chain, item);
    labels += PadLeft(item == ChainItem::Rate ? label : Mid(label, 2), ColumnWidth);
    const float value = std::abs(line.PremiumChain[chain][item]);
    // The fraction test comes first, so a premium with cents takes the factor picture and only a
    // whole one goes to MoneyField.
    values += !IsWhole(value)              ? Picture(state.PrintPictures.Factor, value)
              : item == ChainItem::Premium ? MoneyField(value, ColumnWidth)
                                           : PadLeft(DecimalText(value), ColumnWidth);
  };
  for (const ChainItem item : {ChainItem::Rate, ChainItem::IncreasedLimits, ChainItem::Modification,
                               ChainItem::ModifiedRate, ChainItem::Exposure, ChainItem::Premium}) {
    add(ChainKind::Premium, item);
  }
  add(ChainKind::Minimum, ChainItem::Premium);

  // Labels, values and two empty lines make the four.
  report.PrintReportLine(4);
  report.PrintLine(labels);
  report.PrintLine(values);
  report.PrintLine();
  report.PrintLine();
}

}  // namespace qv::gl
