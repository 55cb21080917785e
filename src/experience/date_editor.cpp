#include "experience/date_editor.h"

#include <array>

#include "common/text.h"
#include "experience/experience_line.h"

namespace qv::experience {

std::optional<std::string> EditDate(Screen& screen, std::string date) {
  constexpr std::array<std::size_t, 6> DigitOffsets{0, 1, 3, 4, 6, 7};
  Console& console = screen.Console();
  const int row = console.Row();
  const int column = console.Column();
  date = PadRight(date, DateWidth);

  screen.Select(Color::Highlight);
  console.SetCursor(CursorShape::Underline);
  for (std::size_t digit = 0; digit < DigitOffsets.size();) {
    console.PrintAt(row, column, date);
    console.Locate(row, column + static_cast<int>(DigitOffsets[digit]));
    const std::string key = ReadKeyOrToken(console);
    screen.SetAnswer(key);
    if (key == EditKeys::Return.Text() || screen.Done()) break;
    if (screen.Back() || key == EditKeys::Backspace.Text()) {
      if (digit == 0) break;
      --digit;
    } else if (key.size() == 1 && Key{key.front()}.IsDigit()) {
      date[DigitOffsets[digit++]] = key.front();
    }
  }
  console.SetCursor(CursorShape::Hidden);
  screen.Select(Color::Normal);

  if (screen.Back() || screen.Done()) return std::nullopt;
  return date;
}

}  // namespace qv::experience
