/*
 * Paints a field's numbered items and works out where the answer goes. Items stand at the
 * positions listed with the field or, when there is no list, flow into columns sized to the rows
 * left on the screen. Both layouts draw through ShowItem, which starts at the cursor and leaves it
 * on a following row.
 */
#include "screen/menu.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "common/checked.h"
#include "common/picture.h"

namespace qv {
namespace {

constexpr int LastMenuRow = 23;
// The width of "## - ", which precedes an item's text.
constexpr int ItemTextIndent = 5;

// Rounds up, so 16 entries in rows of 13 need 2 columns. The divisor must be above 0.
int DivideUp(int dividend, int divisor) { return (dividend + divisor - 1) / divisor; }

std::optional<ScreenPosition> ListedPosition(const FieldRow& field, int index) {
  if (!InTable(field.Positions, index) || !At(field.Positions, index).IsSet()) return std::nullopt;
  return At(field.Positions, index);
}

void ShowItem(Console& console, const ScreenTables& tables, const FieldRow& field, int item, const MenuLook& look) {
  const int column = console.Column();
  if (field.Flags.Has(FieldFlag::FlagMarks)) {
    console.SetColor(tables.ColorOf(Color::Highlight));
    // Unflagged items get two blanks, which keeps the numbers in line.
    console.Print(look.FlaggedItems.Has(item - 1) ? "* " : "  ");
  }
  // Items count from 1, so a current value of 0 highlights none.
  console.SetColor(tables.ColorOf(static_cast<float>(item) == look.Current ? Color::Highlight : Color::Normal));
  console.Print(Picture("## - ", item));

  std::string_view text;
  // An item with no entry in the list shows its number alone.
  if (InTable(field.Items, item - 1)) text = At(field.Items, item - 1);
  for (std::size_t end = text.find('\r'); end != std::string_view::npos; end = text.find('\r')) {
    console.PrintLine(text.substr(0, end));
    console.Locate(console.Row(), column + ItemTextIndent);
    text.remove_prefix(end + 1);
  }
  console.PrintLine(text);
}

ScreenPosition ShowAtPositions(Console& console, const ScreenTables& tables, const FieldRow& field, int column,
                               const MenuLook& look) {
  // An entry that is absent or unset falls back to the cursor's row and the column of the item
  // placed last, since column is captured by reference.
  const auto place = [&](int index) {
    return ListedPosition(field, index).value_or(ScreenPosition{console.Row(), column});
  };
  const int count = std::abs(field.Count);
  for (int item = 1; item <= count; ++item) {
    const ScreenPosition position = place(item - 1);
    column = position.Column;
    console.Locate(position.Row, column);
    ShowItem(console, tables, field, item, look);
  }
  // The entry after the last item is the answer's: with three items, index 3.
  return place(count);
}

// As few columns as will hold the items and the answer.
ScreenPosition ShowInColumns(Console& console, const ScreenTables& tables, const FieldRow& field, int column,
                             const MenuLook& look) {
  const int top = console.Row();
  const int count = std::abs(field.Count);
  // The answer takes a slot like an item. From row 10, 15 items leave 13 rows, so 16 slots give 2
  // columns of 8. The lower bound of 1 avoids dividing by 0 or less when the menu starts at row 23
  // or below.
  const int columns = DivideUp(count + 1, std::max(LastMenuRow - top, 1));
  const int rows = DivideUp(count + 1, columns);
  const bool double_spaced = look.MayDoubleSpace && top + 2 * count < ScreenRows;
  for (int item = 1; item <= count; ++item) {
    console.Locate(console.Row(), column);
    ShowItem(console, tables, field, item, look);
    if (double_spaced) console.PrintLine();
    // With 8 rows in 2 columns of an 80-column screen, item 8 sends the rest to column 40 at the
    // top row.
    if (item % rows == 0 && rows < count) {
      column = item / rows * (ScreenColumns / columns);
      console.Locate(top, column);
    }
  }
  // Longer menus get an empty row before the answer, except when the last item filled its column
  // and the answer already heads the next.
  if (count > 8 && count % rows != 0) console.PrintLine();
  return {console.Row(), column};
}

}  // namespace

ScreenPosition ShowMenu(Console& console, const ScreenTables& tables, const FieldRow& field, int start_column,
                        const MenuLook& look) {
  return (field.Positions.empty() ? ShowInColumns : ShowAtPositions)(console, tables, field, start_column, look);
}

}  // namespace qv
