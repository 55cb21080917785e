/*
 * Turns a frame into escape sequences by comparing it with the frame that the terminal is taken to
 * show. Paint fits the frame to the window, writes the cells that differ, places the cursor last
 * and keeps the fitted frame for the next comparison. That holds only while each returned string
 * reaches the terminal and nothing else writes there; after anything else, Forget makes the next
 * Paint clear the window and start again.
 */
#include "platform/painter.h"

#include <algorithm>
#include <string_view>

#include "platform/code_page.h"

namespace qv {
namespace {

constexpr std::string_view ClearScreen = "\x1b[0;37;40m\x1b[2J";
constexpr std::string_view HideCursor = "\x1b[?25l";
constexpr std::string_view TooSmall = "\x1b[HQuorvanta needs a window of\r\n80 x 24 or more.";

std::string MoveTo(int row, int column) { return "\x1b[" + std::to_string(row) + ';' + std::to_string(column) + 'H'; }

// The screen numbers its colours blue, green, red from the lowest bit; the terminal red, green, blue.
int TerminalColor(int color) { return (color & 1) << 2 | (color & 2) | (color & 4) >> 2; }

std::string Colors(const Cell& cell) {
  // The fourth bit means bright and moves the base from 30 to 90. Colour 9 gives 90 + 4 = 94,
  // bright blue.
  const int foreground = (cell.Foreground < 8 ? 30 : 90) + TerminalColor(cell.Foreground);
  return "\x1b[" + std::to_string(foreground) + ';' + std::to_string(40 + TerminalColor(cell.Background)) + 'm';
}

// What the window shows of a frame. A blank looks the same in every colour.
Frame View(Frame frame, WindowSize window) {
  if (window.Rows < ScreenRows) {
    if (frame.Row == ScreenRows) {
      std::shift_left(frame.Cells.begin(), frame.Cells.end(), 1);
      --frame.Row;
    }
    // This row has no place in the window, and after the shift its content is unspecified.
    frame.Cells.back() = {};
  }
  for (auto& row : frame.Cells) {
    for (Cell& cell : row) {
      if (cell.Code == ' ') cell.Foreground = Cell{}.Foreground;
    }
  }
  frame.Column = std::min(frame.Column, ScreenColumns);
  return frame;
}

std::string ChangedCells(const Frame& before, const Frame& after) {
  std::string bytes;
  // Empty at the start of each call, so the first changed cell sends its colours whatever the
  // terminal was left with.
  std::optional<Cell> pen;
  for (std::size_t row = 0; row < after.Cells.size(); ++row) {
    if (after.Cells[row] == before.Cells[row]) continue;
    bool in_place = false;
    for (std::size_t column = 0; column < after.Cells[row].size(); ++column) {
      const Cell& cell = after.Cells[row][column];
      if (cell == before.Cells[row][column]) {
        in_place = false;
        continue;
      }
      // A glyph moves the terminal's cursor on by itself, so only the first cell of a changed run
      // needs a move.
      if (!in_place) bytes += MoveTo(static_cast<int>(row) + 1, static_cast<int>(column) + 1);
      const bool same_ink = pen && (pen->Foreground == cell.Foreground || cell.Code == ' ');
      if (!same_ink || pen->Background != cell.Background) bytes += Colors(pen.emplace(cell));
      AppendGlyph(bytes, cell.Code);
      in_place = true;
    }
  }
  return bytes;
}

std::string PlaceCursor(const Frame& frame) {
  std::string bytes = MoveTo(frame.Row, frame.Column);
  if (frame.Cursor == CursorShape::Hidden) return bytes;
  return bytes + (frame.Cursor == CursorShape::Block ? "\x1b[2 q" : "\x1b[4 q") + "\x1b[?25h";
}

}  // namespace

std::string Painter::Paint(const Frame& frame, WindowSize window) {
  std::string bytes(HideCursor);
  if (window.Rows < ScreenRows - 1 || window.Columns < ScreenColumns) {
    Forget();
    return bytes.append(ClearScreen).append(TooSmall);
  }
  if (!shown_ || window != window_) {
    bytes += ClearScreen;
    shown_.emplace();
    window_ = window;
  }
  const Frame view = View(frame, window);
  bytes += ChangedCells(*shown_, view) + PlaceCursor(view);
  shown_ = view;
  return bytes;
}

std::string PlainText(const Frame& frame) {
  std::string text;
  for (int row = 1; row <= ScreenRows; ++row) {
    if (const std::string line = frame.RowText(row); !line.empty()) text += line + '\n';
  }
  return text;
}

}  // namespace qv
