/*
 * Reads an answer as a single key or as a line ended by Return. Function keys are programmed to
 * type a short token and a Return, so they arrive as ordinary characters and are recognised from
 * the text afterwards. Plain and secret input share one key loop and differ in what they paint
 * after each key.
 */
#include "screen/line_input.h"

#include <algorithm>

#include "common/checked.h"

namespace qv {
namespace {

// Collects keys up to Return, telling `show` of the line after each.
std::string ReadLine(Console& console, const std::function<void(std::string_view)>& show) {
  console.SetCursor(CursorShape::Underline);
  std::string line;
  for (Key key = console.ReadKey(); key != EditKeys::Return; key = console.ReadKey()) {
    if (key == EditKeys::Backspace || key == EditKeys::Left) {
      if (!line.empty()) line.pop_back();
    } else if (key == EditKeys::Escape) {
      line.clear();
    } else if (key == EditKeys::CtrlC || static_cast<unsigned char>(key.Code) >= ' ') {
      // Characters beyond the limit are dropped, but the loop goes on until Return.
      if (Length(line) < LongestAnswer) line += key.Code;
    }
    show(line);
  }
  console.SetCursor(CursorShape::Hidden);
  return line;
}

}  // namespace

void SetFunctionKeys(Console& console) {
  for (int number = 1; const std::string_view token : {KeyToken1, KeyToken2, KeyToken3}) {
    console.ProgramFunctionKey(number++, std::string(token) + '\r');
  }
}

std::string ReadKeyOrToken(Console& console) {
  std::string answer = console.ReadKey().Text();
  if (answer.front() == TokenBar) {
    answer += console.ReadKey().Text();
    // A token typed by hand may have no Return behind it, and an unconditional read would then
    // wait for another key.
    if (console.KeyWaiting()) console.ReadKey();  // The Return that ends a function key's text.
  }
  return answer;
}

std::string ReadPlainLine(Console& console) {
  const int row = console.Row();
  const int column = console.Column();
  // The column counts from 1 and the offset from 0. On an 80-column screen, offset 3 from column
  // 79 falls in column 2 of the next row.
  const auto row_at = [&](int offset) { return row + (column - 1 + offset) / ScreenColumns; };
  const auto column_at = [&](int offset) { return (column - 1 + offset) % ScreenColumns + 1; };

  // What was shown still counts towards the answer, so it comes back when a character typed over it is taken back.
  std::string covered;
  std::string line = ReadLine(console, [&](std::string_view typed) {
    // Cells must be read before they are overwritten, and only when the line first reaches them.
    // The saved text is thus never shorter than the line, which the substr below relies on.
    for (int i = Length(covered); i < Length(typed); ++i) covered += console.CellAt(row_at(i), column_at(i)).Code;
    console.Overwrite(row, column, std::string(typed) + covered.substr(typed.size()));
    console.Locate(row_at(Length(typed)), column_at(Length(typed)));
  });
  console.Locate(std::min(console.Row() + 1, ScreenRows - 1), 1);
  return line;
}

std::string ReadSecretLine(Console& console) {
  std::string line = ReadLine(console, [](std::string_view) {});
  for (const std::string_view token : {KeyToken1, KeyToken2, KeyToken3, EscapeToken, RecorderToken}) {
    if (line.ends_with(token)) return std::string(token);
  }
  return line;
}

}  // namespace qv
