/*
 * Keeps an in-memory screen and a queue of typed keys between a program and the terminal. Printing
 * goes through Put and EndLine, which wrap and scroll; Overwrite sets cells directly. Keys enter
 * through Queue, which expands programmed function keys, and leave through ReadKey. Screen and
 * queue form the contents that Saved and Restore hand over; the pen and the function keys are not
 * part of them.
 */
#include "platform/console.h"

#include <algorithm>

namespace qv {
namespace {

constexpr int LastScrollingRow = 24;
constexpr int TabStop = 8;

auto& CellOf(auto& frame, int row, int column) {
  return frame.Cells[static_cast<std::size_t>(std::clamp(row, 1, ScreenRows) - 1)]
                    [static_cast<std::size_t>(std::clamp(column, 1, ScreenColumns) - 1)];
}

Cell Drawn(char code, Cell pen) { return {code, pen.Foreground, pen.Background}; }

}  // namespace

void Console::Clear() {
  for (auto& row : contents_.Screen.Cells) row.fill(pen_);
  Locate(1, 1);
}

void Console::Locate(int row, int column) {
  contents_.Screen.Row = std::clamp(row, 1, ScreenRows);
  contents_.Screen.Column = std::clamp(column, 1, ScreenColumns);
}

// After a character in the last column the stored column is 81, and the line ends only when the
// next one is put. Callers see 80 meanwhile.
int Console::Column() const { return std::min(contents_.Screen.Column, ScreenColumns); }

void Console::SetColor(int foreground) { pen_.Foreground = foreground & 15; }

void Console::SetColor(int foreground, int background) {
  SetColor(foreground);
  pen_.Background = background & 7;
}

const Cell& Console::CellAt(int row, int column) const { return CellOf(contents_.Screen, row, column); }

void Console::Print(std::string_view text) {
  char previous = 0;
  for (const char code : text) {
    if (code == '\r' || code == '\n') {
      // A line feed right after a carriage return is skipped, so the pair ends one line. This is
      // remembered within one call only.
      if (code == '\r' || previous != '\r') EndLine();
    } else if (code == '\t') {
      // Puts at least one blank: from column 1 or 8 the cursor goes to 9, from 9 to 17.
      do Put(' ');
      while ((contents_.Screen.Column - 1) % TabStop != 0);
    } else if (code == '\f') {
      Clear();
    } else {
      Put(code);
    }
    previous = code;
  }
}

void Console::PrintLine(std::string_view text) {
  Print(text);
  EndLine();
}

void Console::PrintAt(int row, int column, std::string_view text) {
  Locate(row, column);
  Print(text);
}

void Console::Tab(int column) {
  column = std::clamp(column, 1, ScreenColumns);
  if (contents_.Screen.Column > column) EndLine();
  while (contents_.Screen.Column < column) Put(' ');
}

void Console::Overwrite(int row, int column, std::string_view text) {
  int offset = column - 1;
  for (const char code : text) {
    // Starting at row 2, column 79, the third character has offset 80 and lands in row 3, column
    // 1.
    const int cell_row = row + offset / ScreenColumns;
    if (cell_row > ScreenRows) return;
    CellOf(contents_.Screen, cell_row, offset % ScreenColumns + 1) = Drawn(code, pen_);
    ++offset;
  }
}

void Console::Put(char code) {
  Frame& frame = contents_.Screen;
  if (frame.Column > ScreenColumns) EndLine();
  CellOf(frame, frame.Row, frame.Column++) = Drawn(code, pen_);
}

void Console::EndLine() {
  Frame& frame = contents_.Screen;
  // From row 25 too, this scrolls the rows above and leaves the cursor in row 24.
  if (frame.Row >= LastScrollingRow) {
    std::shift_left(frame.Cells.begin(), frame.Cells.begin() + LastScrollingRow, 1);
    frame.Cells[LastScrollingRow - 1].fill(pen_);
  }
  Locate(std::min(frame.Row + 1, LastScrollingRow), 1);
}

Key Console::ReadKey() {
  std::vector<Key>& waiting = contents_.TypedAhead;
  // Queue adds at least one key, since a function key with an empty text is queued as itself;
  // front() below relies on that.
  if (waiting.empty()) Queue(terminal_.AwaitKey(contents_.Screen));
  const Key key = waiting.front();
  waiting.erase(waiting.begin());
  return key;
}

bool Console::KeyWaiting() {
  if (contents_.TypedAhead.empty()) {
    if (const auto key = terminal_.PollKey()) Queue(*key);
  }
  return !contents_.TypedAhead.empty();
}

void Console::DiscardKeys() {
  while (KeyWaiting()) contents_.TypedAhead.clear();
}

void Console::ProgramFunctionKey(int number, std::string_view text) {
  function_keys_.at(static_cast<std::size_t>(number - 1)) = text;
}

void Console::Queue(Key key) {
  for (int number = 1; const std::string& text : function_keys_) {
    if (key != FunctionKey(number++) || text.empty()) continue;
    // The characters go straight into the queue, not through Queue, so a text cannot set off
    // another function key.
    for (const char code : text) contents_.TypedAhead.push_back({code});
    return;
  }
  contents_.TypedAhead.push_back(key);
}

}  // namespace qv
