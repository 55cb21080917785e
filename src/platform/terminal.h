// The device behind the console: it shows frames and yields keys.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/keys.h"

namespace qv {

inline constexpr int ScreenRows = 25;
inline constexpr int ScreenColumns = 80;

struct Cell {
  char Code = ' ';
  std::uint8_t Foreground = 7;
  std::uint8_t Background = 0;

  bool operator==(const Cell&) const = default;
};

enum class CursorShape : std::uint8_t { Hidden, Underline, Block };

struct Frame {
  std::array<std::array<Cell, ScreenColumns>, ScreenRows> Cells;
  int Row = 1;
  int Column = 1;  // 81 after a character in the last column: the line wraps only when another follows.
  CursorShape Cursor = CursorShape::Hidden;

  std::string RowText(int row) const;  // In UTF-8, without trailing blanks.
};

class Terminal {
 public:
  virtual ~Terminal() = default;

  virtual void Show(const Frame& frame) = 0;
  // Shows a frame that is about to scroll for long enough that a reader can stop the report with a key.
  virtual void Linger(const Frame& frame) = 0;
  // Shows the frame and waits. Throws InputClosed when no key can come.
  virtual Key AwaitKey(const Frame& frame) = 0;
  virtual std::optional<Key> PollKey() = 0;
};

}  // namespace qv
