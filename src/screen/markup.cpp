/*
 * Prints text that carries backslash codes for colour, inserted text and cursor movement. A table
 * gives the class of each possible character, and PrintMarkup alternates between a plain run and
 * one code, eating the text from the front. What a code changes in the place is kept for the
 * caller's next text.
 */
#include "screen/markup.h"

#include <algorithm>
#include <array>

#include "common/number_text.h"

namespace qv {
namespace {

// Dropped must stay first: it is the value that a cleared table entry has.
enum class MarkupClass { Dropped, Color, UpperText, LowerText, RowUp, RowDown, Literal, Position, AnswerHere };

constexpr auto MarkupClassTable = [] {
  std::array<MarkupClass, 256> classes{};
  // Entry 0 is skipped and so stays Dropped. The later lines overwrite parts of this fill, so
  // their order after it matters.
  std::fill(classes.begin() + 1, classes.end(), MarkupClass::Literal);
  std::fill(&classes['0'], &classes['5'] + 1, MarkupClass::Color);
  std::fill(&classes['A'], &classes['Z'] + 1, MarkupClass::UpperText);
  std::fill(&classes['a'], &classes['z'] + 1, MarkupClass::LowerText);
  classes['^'] = MarkupClass::RowUp;
  classes[' '] = MarkupClass::RowDown;
  classes['@'] = MarkupClass::Position;
  classes['.'] = MarkupClass::AnswerHere;
  return classes;
}();

// A count beyond the end takes what is left, so the npos of a failed find takes the whole text.
std::string_view Take(std::string_view& text, std::size_t count) {
  const std::string_view taken = text.substr(0, count);
  text.remove_prefix(taken.size());
  return taken;
}

}  // namespace

void PrintMarkup(Console& console, const ScreenTables& tables, std::string_view text, MarkupPlace& place) {
  for (;;) {
    console.Print(Take(text, text.find('\\')));
    // Ends on an empty text and also on a lone backslash at the end, which is not printed.
    if (text.size() < 2) return;
    const char code = Take(text, 2).back();
    switch (MarkupClassTable[static_cast<unsigned char>(code)]) {
      case MarkupClass::Color:
        console.SetColor(tables.ColorOf(static_cast<Color>(code - '0')));
        break;
      case MarkupClass::UpperText:
      case MarkupClass::LowerText:
        // The inserted text is printed as it stands; codes within it are not obeyed.
        console.Print(tables.MarkupText(code));
        break;
      case MarkupClass::RowUp:
        console.Locate(console.Row() - 1, place.StartColumn);
        break;
      case MarkupClass::RowDown:
        console.Locate(console.Row() + 1, place.StartColumn);
        break;
      case MarkupClass::Literal:
        console.Print({&code, 1});
        break;
      // Two digits of row and two of column: 0512 moves to row 5, column 12, and later row moves
      // return to column 12.
      case MarkupClass::Position: {
        const int row = WholeValue(Take(text, 2));
        place.StartColumn = WholeValue(Take(text, 2));
        console.Locate(row, place.StartColumn);
        break;
      }
      case MarkupClass::AnswerHere:
        place.AnswerHere = true;
        break;
      case MarkupClass::Dropped:
        break;
    }
  }
}

}  // namespace qv
