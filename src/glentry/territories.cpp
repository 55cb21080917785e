#include "glentry/territories.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/checked.h"
#include "common/number_text.h"
#include "glentry/asking.h"
#include "glentry/rules.h"
#include "glrating/library/rules.h"

namespace qv::glentry {
namespace {

// The longer the list, the fewer lines an item gets.
std::string MenuItem(const gl::TerritoryPickText& territory, int count) {
  const std::string code = territory.Code.Text();
  const std::string name = territory.Name.Text();
  const std::string item = count > 13 ? code + " " + name : "Territory Code " + code + "\r" + name;
  return count > 10 && territory.Detail.Empty() ? item : item + "\r" + territory.Detail.Text();
}

void TerritoryNumberEntry(const OpenLine& line) {
  const GlSharedState& state = line.State;
  std::int16_t number = line.Integers.Territory;
  std::optional<int> position;
  while (!position) {
    if (!AskAboutLine(line.Session, Field::TerritoryNumber, number, {.LowerLimit = 100, .UpperLimit = 199})) return;
    position = gl::FindInSortedIntegers(number, state.TerritoryList, state.TerritoryCount);
    if (!position) Tell(line.Session, Field::UnknownTerritory);
  }

  line.Integers.Territory = number;
  // Cleared rather than kept: an earlier pick would go on lending the line its rate column.
  line.Integers.TerritoryChoice = 0;
  line.Texts.TerritoryName = BoroughName(number);
  line.Work.Rate = state.TerritoryRates[line.Row.TerritoryClassPosition][*position];
  line.Row.IsTerritoryClass = line.Work.Rate != 0;
  line.Integers.RateState = line.Row.IsTerritoryClass ? Lookup::Found : Lookup::Missing;
}

void TerritoryPick(const OpenLine& line) {
  const gl::TerritoryPickRange range = line.State.TerritoryPickRanges[line.Integers.Subline];
  std::int16_t& choice = line.Integers.TerritoryChoice;
  if (range.RowCount == 1) {
    choice = 1;
  } else {
    line.Session.Screen.Tables.Row(Field::TerritoryList) = TerritoryMenu(line.State, line.Integers.Subline);
    AskAboutLine(line.Session, Field::TerritoryList, choice);
  }
  // A list of one is not shown, so one walked back past leaves the line's territory as it was.
  if (line.Session.Screen.Back()) return;
  const gl::TerritoryPickText& territory = line.State.TerritoryPickTexts[range.FirstRow + choice - 1];
  line.Integers.Territory = ToInt16(SingleValue(territory.Code));
  line.Texts.TerritoryName = territory.Name.Text() + " " + territory.Detail.Text();
}

}  // namespace

void ChooseTerritory(const OpenLine& line) {
  line.Row.IsTerritoryClass ? TerritoryNumberEntry(line) : TerritoryPick(line);
}

FieldRow TerritoryMenu(const GlSharedState& state, Subline subline) {
  constexpr int SecondColumn = gl::EntryTables::SecondPickColumn;
  const gl::TerritoryPickRange range = state.TerritoryPickRanges[subline];
  const auto packed = [&](int entry) { return state.PickPositions[std::min(entry, 2 * SecondColumn)]; };

  FieldRow menu{.Count = range.RowCount};
  int entry = 0;
  for (int row = range.FirstRow; row < range.FirstRow + range.RowCount; ++row) {
    // A place that comes before the last item's lies past the end of the first column.
    if (!menu.Positions.empty() && packed(entry) < menu.Positions.back().Packed()) entry = SecondColumn;
    menu.Items.push_back(MenuItem(state.TerritoryPickTexts[row], range.RowCount));
    menu.Positions.push_back(ScreenPosition::FromPacked(packed(entry)));
    entry += 1 + static_cast<int>(std::ranges::count(menu.Items.back(), '\r'));
  }
  menu.Positions.push_back(ScreenPosition::FromPacked(packed(entry)));
  return menu;
}

}  // namespace qv::glentry
