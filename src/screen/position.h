#pragma once

namespace qv {

// A place on the screen, from row 1 and column 1. One that is not set, such as {}, is wherever the cursor has got to.
struct ScreenPosition {
  int Row = 0;
  int Column = 0;

  // Tables that cross between programs hold a place in one number, row * 100 + column.
  static constexpr ScreenPosition FromPacked(int packed) { return {packed / 100, packed % 100}; }
  constexpr int Packed() const { return Row * 100 + Column; }

  constexpr bool IsSet() const { return Row > 0 || Column > 0; }
  bool operator==(const ScreenPosition&) const = default;
};

}  // namespace qv
