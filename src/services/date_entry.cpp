/*
 * Lets the operator overtype a date digit by digit, passing over the separators. ReadDateEntry
 * hands the work to EditDate and returns a date or a token, while OvertypeDate returns the text
 * and leaves its last key as the screen's answer.
 */
#include "services/date_entry.h"

#include <array>

#include "common/checked.h"
#include "common/dates.h"
#include "common/text.h"
#include "screen/line_input.h"

namespace qv {
namespace {

constexpr int DateWidth = 8;
// In 12/31/99 the digits stand at 0, 1, 3, 4, 6 and 7, so digit 2 is the 3 at offset 3.
constexpr std::array DigitOffsets = {0, 1, 3, 4, 6, 7};
constexpr int LastDigit = Length(DigitOffsets) - 1;

std::string EditDate(Console& console, int row, int column, std::string text) {
  std::string_view token;  // Stands once typed, and is returned by the Return that follows it.
  for (int digit = 0; digit <= LastDigit;) {
    console.Locate(row, column + At(DigitOffsets, digit));
    const Key key = console.ReadKey();
    if (key == EditKeys::ControlBreak) throw ProgramEnd{};
    if (key == EditKeys::Return || key == EditKeys::Down) break;
    if (key == EditKeys::Up) return std::string(KeyToken1);
    if (key == EditKeys::Left && digit > 0) --digit;
    if (key == EditKeys::Right && digit < LastDigit) ++digit;
    if (key == EditKeys::Home) digit = 0;
    if (key == EditKeys::End) digit = LastDigit;
    if (key.IsDigit()) {
      // The sixth digit raises the index to 6, which ends the loop without Return.
      At(text, At(DigitOffsets, digit++)) = key.Code;
      console.Overwrite(row, column, text);
    }
    if (key.Code == TokenBar) {
      // A token arrives as the bar and one more key, so both are read before comparing.
      const std::string typed = TokenBar + console.ReadKey().Text();
      if (typed == ShellToken) return std::string(ShellToken);
      // Digits typed after this still show, but the token wins over them at the end.
      if (typed == KeyToken1) token = KeyToken1;
      // The key that follows is read and dropped, and editing goes on at the same digit.
      if (typed == KeyToken2) console.ReadKey();
    }
  }
  return token.empty() ? text : std::string(token);
}

}  // namespace

std::string ReadDateEntry(Machine& machine, int row, int column, std::string_view date) {
  Console& console = machine.Console;
  console.SetCursor(CursorShape::Underline);
  std::string result = EditDate(console, row == 0 ? console.Row() : row, column,
                                date.empty() ? DateText(Today(machine.Clock)) : PadRight(date, DateWidth));
  console.SetCursor(CursorShape::Hidden);
  return result;
}

std::string OvertypeDate(Screen& screen, std::string_view date) {
  Console& console = screen.Console();
  const int row = console.Row();
  const int column = console.Column();
  // Padding a short date to eight characters lets offsets up to 7 be written.
  std::string text = PadRight(date, DateWidth);
  screen.Select(Color::Highlight);
  console.SetCursor(CursorShape::Underline);
  console.Overwrite(row, column, text);
  // The index leaves the table at either end: 6 after the last digit, -1 after a step back from
  // the first.
  for (int digit = 0; InTable(DigitOffsets, digit);) {
    console.Locate(row, column + At(DigitOffsets, digit));
    const std::string key = ReadKeyOrToken(console);
    // Done and Back judge the answer, so the key is set before they are asked.
    screen.SetAnswer(key);
    if (key == EditKeys::Return.Text() || screen.Done()) break;
    if (key == EditKeys::Backspace.Text() || screen.Back()) --digit;
    if (Key{key.front()}.IsDigit()) At(text, At(DigitOffsets, digit++)) = key.front();
    console.Overwrite(row, column, text);
  }
  console.SetCursor(CursorShape::Hidden);
  screen.Select(Color::Normal);
  return text;
}

}  // namespace qv
