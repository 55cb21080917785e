#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// What a terminal showed at one moment. Rows and columns count from 1; texts are UTF-8.
class Snapshot {
 public:
  struct Place {
    int Row = 1;
    int Column = 1;
    bool operator==(const Place&) const = default;
  };
  struct Cell {
    std::string Character = " ";
    int Color = 7;  // In the programs' numbering: 1 blue, 4 red, 8 to 15 bright.
  };

  Snapshot(std::vector<std::vector<Cell>> cells, Place cursor);

  // A row from `first_column` on, without its trailing blanks.
  std::string Row(int row, int first_column = 1) const;
  std::string Text() const;
  const Cell& At(Place place) const;
  Place Cursor() const { return cursor_; }

  // Where `text` first begins, reading from the top.
  std::optional<Place> Find(std::string_view text) const;
  // The colour in which `text` begins; throws when it is not shown.
  int ColorOf(std::string_view text) const;

  friend std::ostream& operator<<(std::ostream& out, const Snapshot& snapshot);

 private:
  std::vector<std::vector<Cell>> cells_;
  Place cursor_;
};

// Whether `text` stands on one line of `page`. Any run of blanks matches any other.
bool HoldsText(std::string_view page, std::string_view text);
bool HoldsText(const Snapshot& page, std::string_view text);

// Matches a screen, or a printed report, that holds the text.
MATCHER_P(Shows, text, (negation ? "does not show " : "shows ") + testing::PrintToString(text)) {
  return HoldsText(arg, text);
}

}  // namespace qv
