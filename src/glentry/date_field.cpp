/*
 * Edits a date on the screen digit by digit and stores it once it is valid. EditField repeats
 * EditPass on the same text until IsValid accepts it or F1 or F2 ends the editing; the length of
 * the text decides which date it is.
 */
#include "glentry/date_field.h"

#include <string_view>

#include "common/checked.h"
#include "common/number_text.h"
#include "common/text.h"

namespace qv::glentry {
namespace {

constexpr int FirstColumn = 10;
constexpr int FullDateLength = 8;
constexpr int MonthYearLength = 5;
constexpr int EarliestYear = 80;
constexpr std::string_view MonthLengths = "312831303130313130313031";

bool IsFullDate(std::string_view text) { return Length(text) == FullDateLength; }

bool IsValid(std::string_view text) {
  const int month = WholeValue(Left(text, 2));
  if (month < 1 || month > 12 || WholeValue(Right(text, 2)) < EarliestYear) return false;
  // The lengths stand two characters to a month and are compared as text: for 04/31/85 the lookup
  // starts at the 7th character and finds 30, so 31 is refused.
  return !IsFullDate(text) || Mid(text, 4, 2) <= Mid(MonthLengths, 2 * month - 1, 2);
}

// Positions count from 0, and every third holds a separator.
int NextDigit(int position) { return position + (position % 3 == 1 ? 2 : 1); }
// From position 0 this gives -1, which ends the pass; that is how F1 leaves the field.
int PreviousDigit(int position) { return position - (position == 3 || position == 6 ? 2 : 1); }

// Takes keys until the cursor leaves the text at either end, and returns the last of them.
std::string EditPass(Console& console, int row, std::string& text) {
  std::string key;
  for (int position = 0; position >= 0 && position < Length(text);) {
    console.Locate(row, FirstColumn + position);
    const Key pressed = console.ReadKey();
    key = pressed.Text();
    if (pressed.Code == TokenBar) {
      key += console.ReadKey().Text();
      console.ReadKey();  // The Return that ends a token.
    }

    // Only a full date can be emptied, so F2 is passed over in a month and year.
    if (key == KeyToken2 && IsFullDate(text)) break;
    // Return on the first digit offers the date for checking as it stands; further on it only
    // moves the cursor.
    if (pressed == EditKeys::Return && position == 0) break;
    if (pressed.IsDigit()) {
      console.Print(key);
      At(text, position) = pressed.Code;
    }
    if (pressed.IsDigit() || pressed == EditKeys::Return || pressed == EditKeys::Right) {
      position = NextDigit(position);
    } else if (key == KeyToken1 || (pressed == EditKeys::Left && position > 0)) {
      position = PreviousDigit(position);
    }
  }
  return key;
}

}  // namespace

void EditField(Screen& screen, std::string text, gl::PolicyTexts& dates) {
  if (!IsFullDate(text)) text = PadRight(text, MonthYearLength);
  Console& console = screen.Console();
  const int row = console.Row();
  console.PrintAt(row, FirstColumn, text);

  console.SetCursor(CursorShape::Underline);
  do {
    screen.SetAnswer(EditPass(console, row, text));
  } while (!IsValid(text) && !screen.Back() && !screen.Done());
  console.SetCursor(CursorShape::Hidden);

  if (screen.Back()) return;
  if (IsFullDate(text)) {
    dates.RetroDate = screen.Done() ? "" : text;
  } else {
    dates.ClaimsMadeSince = text;
  }
}

}  // namespace qv::glentry
